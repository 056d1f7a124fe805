#include "window/RecorderPage.h"

#include "catalogue/ChoiceLists.h"
#include "controls/EditComboBox.h"
#include "controls/FromView.h"
#include "controls/WarningBox.h"
#include "window/Selection.h"
#include "window/Signs.h"

#include <QPushButton>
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
        Signs::waitForModel(waiting, m_selection->chosen() && isCurrent());
    };
    connect(m_selection, &Selection::changed, this, update);
    update();
}

void RecorderPage::showWarning(const QString &text)
{
    WarningBox::show(window(), text);
}

void RecorderPage::offerChoices(EditComboBox *model, EditComboBox *diskSize, rp::Page page) const
{
    for (const std::string &name : catalogue().offeredModels(page))
        model->addItem(QString::fromStdString(name));
    model->setCurrentIndex(-1);
    model->setText(QString());
    for (const rp::DiskSize &size : rp::DiskSizeItems)
        diskSize->addItem(fromView(size.text));
    diskSize->setText(fromView(rp::DefaultDiskSize));
}
