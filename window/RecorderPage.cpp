#include "window/RecorderPage.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "controls/FromView.h"
#include "controls/UpDown.h"
#include "controls/WarningBox.h"
#include "estimate/ReportCaptions.h"
#include "window/PageReport.h"
#include "window/Placement.h"
#include "window/ReportPanel.h"
#include "window/Selection.h"
#include "window/Signs.h"
#include "window/Translated.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <vector>

RecorderPage::RecorderPage(const PageContext &context, const QString &name,
                           std::string_view tabCaption)
    : m_tabs(context.tabs),
      m_selection(context.selection),
      m_catalogue(context.catalogue)
{
    setObjectName(name);
    setFont(context.font);
    m_tabs->addTab(this, fromView(tabCaption));
}

void RecorderPage::build(rp::Page page)
{
    for (const std::string &name : catalogue().offeredModels(page))
        m_model->addItem(QString::fromStdString(name));
    m_model->setCurrentIndex(-1);
    m_model->setText(QString());
    EditComboBox *diskSize = m_report->diskSize();
    for (const rp::DiskSize &size : rp::DiskSizeItems)
        diskSize->addItem(fromView(size.text));
    diskSize->setText(fromView(rp::DefaultDiskSize));
    resetRows();
    connect(m_model, &EditComboBox::changed, this, &RecorderPage::chooseModel);
    connect(m_hotKeyAll, &QCheckBox::toggled, this, &RecorderPage::tickAllChannels);
    connect(m_calculate, &QPushButton::clicked, this, &RecorderPage::calculate);
    m_report->connectPage(m_model, m_calculate);
    // Enter in any field of the page, outside an open list, presses
    // "Calculate": the mark first, as Enter would give it anyway; then the
    // estimate, which may open a warning box.
    for (EditComboBox *box : findChildren<EditComboBox *>()) {
        connect(box->lineEdit(), &QLineEdit::returnPressed, m_calculate, [this, box] {
            box->checkReadable();
            m_calculate->click();
        });
    }
    connectControls();
    Signs::readModels(m_model, catalogue(), page);
    Signs::readDiskSizes(diskSize);
    readSelectors();
    followSettings();
}

void RecorderPage::focusModelSelector()
{
    m_model->setFocus();
}

void RecorderPage::chooseModel()
{
    if (!isCurrent())
        return;
    showModel(m_model->textUtf8());
    selectShownModel();
}

void RecorderPage::selectShownModel()
{
    // A text that names no model (a typo, a name half typed) chooses nothing,
    // so "Calculate" and "Set" leave the page and its report alone. A typed
    // name of a larger model gets all the page's rows, no more.
    const std::string name = m_model->textUtf8();
    select(catalogue().knows(name) ? name : std::string(), m_rows);
}

void RecorderPage::resumeModel()
{
    // The rows are the ones its box last showed; only the choice was forgotten.
    const std::string name = m_model->textUtf8();
    if (catalogue().knows(name))
        select(name, m_rows);
}

void RecorderPage::tickAllChannels()
{
    const bool checked = m_hotKeyAll->isChecked();
    for (int i = 1; i <= hotKeyRowCount(); ++i)
        tick(i)->setChecked(checked);
}

bool RecorderPage::isCurrent() const
{
    return m_tabs->currentWidget() == this;
}

void RecorderPage::select(std::string model, int channelCount)
{
    m_selection->choose(std::move(model), channelCount);
}

int RecorderPage::hotKeyRowCount() const
{
    return m_selection->hotKeyRows();
}

void RecorderPage::waitForModel(std::initializer_list<QPushButton *> buttons)
{
    const std::vector<QPushButton *> waiting(buttons);
    const auto update = [this, waiting] {
        const bool chosen = m_selection->chosen() && isCurrent();
        const QString why = chosen ? QString() : tr("Choose a model first");
        for (QPushButton *button : waiting) {
            button->setEnabled(chosen);
            button->setToolTip(why);
            button->setAccessibleDescription(why);
        }
    };
    connect(m_selection, &Selection::changed, this, update);
    update();
}

void RecorderPage::showWarning(const QString &text, const QString &detail)
{
    WarningBox::show(window(), text, detail);
}

void RecorderPage::createStatusLine(const Placement &layout, const QString &name, int left, int top,
                                    int width, int height)
{
    // No name of its own: a screen reader speaks its text, and hears it change.
    m_status = layout.place(new QLabel(this), name, left, top, width, height);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setAccessibleDescription(tr("Status"));
}

void RecorderPage::followSettings()
{
    ReportPanel *report = m_report;
    // Connected after the page's handlers, so each check sees what they did.
    for (EditComboBox *box : findChildren<EditComboBox *>())
        connect(box, &EditComboBox::changed, this, &RecorderPage::recheckSettings);
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, this, &RecorderPage::recheckSettings);
    for (QRadioButton *button : findChildren<QRadioButton *>())
        connect(button, &QRadioButton::toggled, this, &RecorderPage::recheckSettings);
    // A rate set by code comes with a change of its own (a model, the video
    // system, "Set"): only the arrows need following, not every row a model
    // choice resets.
    for (UpDown *upDown : findChildren<UpDown *>())
        connect(upDown, &UpDown::clicked, this, &RecorderPage::recheckSettings);
    // "Set", "Calculate".
    for (QPushButton *button : findChildren<QPushButton *>())
        connect(button, &QPushButton::clicked, this, &RecorderPage::recheckSettings);
    connect(report, &ReportPanel::retentionDaysChanged, this, &RecorderPage::recheckSettings);
    connect(&report->report(), &PageReport::availabilityChanged, this, &RecorderPage::updateStatus);
}

void RecorderPage::recheckSettings()
{
    if (m_report->report().available())
        m_report->setCurrent(settingsAsReported());
    updateStatus();
    emit settingsChanged();
}

std::vector<RecorderPage::ReadField> RecorderPage::readFields() const
{
    std::vector<ReadField> fields = channelFields();
    fields.push_back({m_report->diskSize(),
                      Translated::text(rp::DiskSizeCaption),
                      {rp::PageField::Kind::DiskSize, 0}});
    return fields;
}

bool RecorderPage::fieldsReadable(bool takeFocus)
{
    // Whether the page can be reported is the plan's to say, as for every
    // other report; the marks only show it.
    const std::optional<rp::Refusal> refusal = unreadableField();
    // A model the catalogue does not know chose nothing: no rows to mark.
    if (refusal && refusal->field.kind == rp::PageField::Kind::Model)
        return false;
    EditComboBox *first = nullptr;
    for (const ReadField &field : readFields()) {
        field.box->checkReadable();
        if (refusal && field.field == refusal->field)
            first = field.box;
    }
    m_stopped = refusal.has_value();
    updateStatus();
    if (first && takeFocus) {
        first->setFocus(Qt::OtherFocusReason);
        first->lineEdit()->selectAll();
    }
    return !refusal;
}

void RecorderPage::updateStatus()
{
    QString text;
    if (m_stopped) {
        // Named until the field can be read again; the next unreadable one then.
        for (const ReadField &field : readFields()) {
            if (!field.box->readable()) {
                text = tr("%1: %2").arg(field.name, field.box->hint());
                break;
            }
        }
        m_stopped = !text.isEmpty();
    }
    if (text.isEmpty() && m_report && m_report->report().available()
        && !m_report->report().current())
        text = PageReport::staleReason();
    if (m_status && m_status->text() != text)
        m_status->setText(text);
}

void RecorderPage::showFigures()
{
    // Focus stays where it is: the page may be hidden.
    if (fieldsReadable(false))
        estimate(false);
}

rp::ReportContext RecorderPage::reportContext() const
{
    return m_report->reportContext();
}

void RecorderPage::calculate()
{
    if (isCurrent() && selection().chosen() && fieldsReadable())
        estimate(true);
}
