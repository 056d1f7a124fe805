#include "window/RetentionDialog.h"

#include "catalogue/ChoiceLists.h"
#include "controls/FromView.h"
#include "estimate/NumberFormat.h"
#include "estimate/ReportCaptions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

RetentionDialog::RetentionDialog(double totalGBPerHour, std::string decimalSeparator, int days,
                                 QWidget *parent)
    : QDialog(parent),
      m_totalGBPerHour(totalGBPerHour),
      m_decimalSeparator(std::move(decimalSeparator)),
      m_days(new QSpinBox(this)),
      m_capacity(figure(tr("Usable capacity needed in GB"))),
      m_disk(figure(tr("Hard disk size needed in GB"))),
      m_listed(figure(tr("Smallest listed hard disk size")))
{
    setObjectName(QStringLiteral("RetentionDialog"));
    setWindowTitle(tr("Disk for a Retention Period"));
    setAccessibleDescription(tr("The disk that keeps the chosen number of days, from the "
                                "page's last estimate"));

    m_days->setObjectName(QStringLiteral("RetentionDays"));
    m_days->setRange(rp::MinRetentionDays, rp::MaxRetentionDays);
    m_days->setValue(days);
    m_days->setAccessibleName(tr("Days to keep"));
    m_days->setAccessibleDescription(
        tr("From %1 to %2 days").arg(rp::MinRetentionDays).arg(rp::MaxRetentionDays));

    auto *intro =
        new QLabel(tr("Recording %1 GB per hour, as the last estimate of this page shows:")
                       .arg(QString::fromStdString(rp::formatFloat(
                           totalGBPerHour, rp::NumberPattern::ThreeDecimals, m_decimalSeparator))),
                   this);
    intro->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Days to &keep:"), m_days);
    const auto caption = [](std::string_view text) { return fromView(text) + QLatin1Char(':'); };
    form->addRow(caption(rp::RetentionCapacityCaption), m_capacity);
    form->addRow(caption(rp::RetentionDiskCaption), m_disk);
    form->addRow(caption(rp::RetentionListedCaption), m_listed);

    auto *buttons = new QDialogButtonBox(this);
    m_use = buttons->addButton(tr("&Use This Size"), QDialogButtonBox::AcceptRole);
    m_use->setObjectName(QStringLiteral("RetentionUseButton"));
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Room for the longest statement, so that the dialog keeps its size as
    // the days change.
    m_listed->setMinimumWidth(m_listed->fontMetrics().horizontalAdvance(noListedSize()));
    connect(m_days, &QSpinBox::valueChanged, this, &RetentionDialog::showNeed);
    // An empty or out-of-range count changes no value, and the spin box then
    // emits no textChanged either: its figures would stay. Its editor tells
    // what the user typed.
    connect(m_days->findChild<QLineEdit *>(), &QLineEdit::textEdited, this,
            &RetentionDialog::readDays);
    showNeed();
    m_days->setFocus();
    m_days->selectAll();
}

QLabel *RetentionDialog::figure(const QString &description)
{
    // Reached with Tab and read out like any field; selectable to be copied.
    // No name of its own, so that a screen reader speaks the figure, then
    // the caption that is its buddy and this description.
    auto *label = new QLabel(this);
    label->setAccessibleDescription(description);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QString RetentionDialog::noListedSize()
{
    return tr("None: even the largest listed size, %1, is not enough.")
        .arg(fromView(rp::DiskSizeItems.back().text));
}

QString RetentionDialog::chosenSize() const
{
    return result() == QDialog::Accepted ? fromView(m_need.smallestListed) : QString();
}

void RetentionDialog::showNeed()
{
    m_daysReadable = true;
    m_need = rp::diskForRetention(m_days->value(), m_totalGBPerHour);
    const auto text = [this](double value) {
        return QString::fromStdString(
            rp::formatFloat(value, rp::NumberPattern::ThreeDecimals, m_decimalSeparator));
    };
    m_capacity->setText(text(m_need.capacityGB));
    m_disk->setText(text(m_need.diskGB));
    if (m_need.nothingRecorded)
        m_listed->setText(
            tr("%1 (nothing is recorded: any disk holds it)").arg(fromView(m_need.smallestListed)));
    else if (m_need.smallestListed.empty())
        m_listed->setText(noListedSize());
    else
        m_listed->setText(fromView(m_need.smallestListed));
    m_use->setEnabled(!m_need.smallestListed.empty());
    m_use->setDefault(m_use->isEnabled());
    m_use->setToolTip(QString());
    m_use->setAccessibleDescription(m_use->isEnabled()
                                        ? tr("Sets the page's hard disk size to %1 and calculates")
                                              .arg(fromView(m_need.smallestListed))
                                        : tr("No listed size is enough"));
}

void RetentionDialog::readDays()
{
    m_daysReadable = m_days->hasAcceptableInput();
    if (m_daysReadable) {
        showNeed();
        return;
    }
    for (QLabel *figure : {m_capacity, m_disk, m_listed})
        figure->clear();
    const QString why =
        tr("Type a number of days from %1 to %2").arg(rp::MinRetentionDays).arg(rp::MaxRetentionDays);
    m_use->setEnabled(false);
    m_use->setDefault(false);
    m_use->setToolTip(why);
    m_use->setAccessibleDescription(why);
}
