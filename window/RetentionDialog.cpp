/*
 * Builds a dialog that turns the page's GB per hour into the disk needed to keep a number of days.
 * There are three spin boxes (days, hours per day, recorded share) and three selectable figure
 * labels. Every change to an entry updates that entry's flag in m_readable and calls showNeed.
 * showNeed either clears the figures and disables "Use This Size" with the first reason it finds,
 * or recomputes m_need through rp::diskForRetention and shows it. chosenSize then offers m_need's
 * smallest listed size, but only after the dialog was accepted.
 */
#include "window/RetentionDialog.h"

#include "catalogue/ChoiceLists.h"
#include "controls/FromView.h"
#include "estimate/NumberFormat.h"
#include "estimate/ReportCaptions.h"
#include "window/Translated.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// The decimal separator is moved into a member because showNeed formats every figure with it, not
// only the intro line.
RetentionDialog::RetentionDialog(double totalGBPerHour, std::string decimalSeparator, int days,
                                 rp::RecordingSchedule schedule, QWidget *parent)
    : QDialog(parent),
      m_totalGBPerHour(totalGBPerHour),
      m_decimalSeparator(std::move(decimalSeparator))
{
    setObjectName(QStringLiteral("RetentionDialog"));
    setWindowTitle(tr("Disk for a Retention Period"));
    setAccessibleDescription(tr("The disk that keeps the chosen number of days, recorded on the "
                                "chosen schedule, from the page's last estimate"));

    // The entries are made in the order Days, Hours, Share, which is also their Tab order and the
    // order in which showNeed looks for an unreadable one.
    entry(Days, "RetentionDays", rp::MinRetentionDays, rp::MaxRetentionDays, days,
          tr("Days to keep"),
          tr("From %1 to %2 days").arg(rp::MinRetentionDays).arg(rp::MaxRetentionDays));
    entry(Hours, "RetentionHours", rp::MinRecordingHours, rp::MaxRecordingHours,
          schedule.hoursPerDay, tr("Recording hours per day"),
          tr("From %1 to %2 hours").arg(rp::MinRecordingHours).arg(rp::MaxRecordingHours));
    entry(Share, "RetentionShare", rp::MinRecordedShare, rp::MaxRecordedShare,
          schedule.sharePercent, tr("Share of those hours recorded"),
          tr("From %1 to %2 percent; less than %2 when recording on motion or events")
              .arg(rp::MinRecordedShare)
              .arg(rp::MaxRecordedShare));
    // Made after the entries, so that Tab reaches them after the entries too.
    m_capacity = figure(tr("Usable capacity needed in GB"));
    m_disk = figure(tr("Hard disk size needed in GB"));
    m_listed = figure(tr("Smallest listed hard disk size"));

    // The hourly figure is shown with three decimals and the caller's separator, the same pattern
    // showNeed uses for the capacity and disk figures.
    auto *intro =
        new QLabel(tr("Recording %1 GB per hour, as the last estimate of this page shows:")
                       .arg(QString::fromStdString(rp::formatFloat(
                           totalGBPerHour, rp::NumberPattern::ThreeDecimals, m_decimalSeparator))),
                   this);
    intro->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Days to &keep:"), m_entries[Days]);
    form->addRow(tr("Recording &hours per day:"), m_entries[Hours]);
    form->addRow(tr("&Share of those hours recorded (%):"), m_entries[Share]);
    // Each figure's caption is the shared translated report caption with a colon added, so the
    // dialog and the report use the same words.
    const auto caption = [](rp::Source text) { return Translated::text(text) + QLatin1Char(':'); };
    form->addRow(caption(rp::RetentionCapacityCaption), m_capacity);
    form->addRow(caption(rp::RetentionDiskCaption), m_disk);
    form->addRow(caption(rp::RetentionListedCaption), m_listed);

    auto *buttons = new QDialogButtonBox(this);
    // An AcceptRole button emits accepted, which is connected to accept, so result() becomes
    // Accepted and chosenSize returns the size.
    m_use = buttons->addButton(tr("&Use This Size"), QDialogButtonBox::AcceptRole);
    m_use->setObjectName(QStringLiteral("RetentionUseButton"));
    // The standard Close button has RejectRole, so it and Escape reach reject through the rejected
    // signal.
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Room for the longest statement, so that the dialog keeps its size as
    // the entries change: the most disks these figures can ever need.
    const int mostDisks = rp::diskForRetention(rp::MaxRetentionDays, totalGBPerHour).largestCount;
    // The count used for measuring is never below 2, so the reserved width always fits a statement
    // with a count of at least two.
    m_listed->setMinimumWidth(
        m_listed->fontMetrics().horizontalAdvance(noListedSize(std::max(mostDisks, 2))));
    // Every m_readable flag starts true, so this first call computes and shows the figures for the
    // values passed in.
    showNeed();
    // Selecting the days text means the first thing typed replaces it rather than adding to it.
    m_entries[Days]->setFocus();
    m_entries[Days]->selectAll();
}

// Sets the range before the value, so a value outside the default range is not clamped. Both
// connections report which entry changed, so only that entry's flag is updated.
QSpinBox *RetentionDialog::entry(Entry which, const char *objectName, int low, int high, int value,
                                 const QString &name, const QString &description)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(QLatin1String(objectName));
    box->setRange(low, high);
    box->setValue(value);
    box->setAccessibleName(name);
    box->setAccessibleDescription(description);
    m_entries[which] = box;
    // valueChanged fires only for a value inside the range, so the entry is readable again.
    connect(box, &QSpinBox::valueChanged, this, [this, which] {
        m_readable[which] = true;
        showNeed();
    });
    // An empty or out-of-range entry changes no value, and the spin box then
    // emits no textChanged either: its figures would stay. Its editor tells
    // what the user typed.
    connect(box->findChild<QLineEdit *>(), &QLineEdit::textEdited, this, [this, which, box] {
        // For example, clearing the days box or typing a number above rp::MaxRetentionDays leaves
        // hasAcceptableInput false, so the figures clear and the button is disabled.
        m_readable[which] = box->hasAcceptableInput();
        showNeed();
    });
    return box;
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

// Static, so the constructor can measure its longest form. The largest size is the last entry of
// rp::DiskSizeItems.
QString RetentionDialog::noListedSize(int largestCount)
{
    // The same "N x size" as the report's warning.
    return tr("None alone is enough: %1 x %2 (the largest) would hold the days.")
        .arg(largestCount)
        .arg(fromView(rp::DiskSizeItems.back().text));
}

// True only when all three flags are true, whatever the spin boxes' current values.
bool RetentionDialog::entriesReadable() const
{
    return std::all_of(m_readable.begin(), m_readable.end(),
                       [](bool readable) { return readable; });
}

QString RetentionDialog::chosenSize() const
{
    // result() stays Rejected until accept is called, so before exec or after Close this gives an
    // empty text.
    return result() == QDialog::Accepted ? fromView(m_need.smallestListed) : QString();
}

// Days and any other value fall through to the default branch.
QString RetentionDialog::whyUnreadable(Entry which) const
{
    switch (which) {
    case Hours:
        return tr("Type a number of hours from %1 to %2")
            .arg(rp::MinRecordingHours)
            .arg(rp::MaxRecordingHours);
    case Share:
        return tr("Type a share from %1 to %2 percent")
            .arg(rp::MinRecordedShare)
            .arg(rp::MaxRecordedShare);
    default:
        return tr("Type a number of days from %1 to %2")
            .arg(rp::MinRetentionDays)
            .arg(rp::MaxRetentionDays);
    }
}

// Only the first unreadable entry's reason is shown. The return leaves m_need as it was at the
// last readable values.
void RetentionDialog::showNeed()
{
    for (Entry which : {Days, Hours, Share}) {
        if (m_readable[which])
            continue;
        for (QLabel *figure : {m_capacity, m_disk, m_listed})
            figure->clear();
        const QString why = whyUnreadable(which);
        m_use->setEnabled(false);
        m_use->setDefault(false);
        m_use->setToolTip(why);
        m_use->setAccessibleDescription(why);
        return;
    }
    // The schedule is built as hours per day, then share.
    m_need = rp::diskForRetention(m_entries[Days]->value(), m_totalGBPerHour,
                                  {m_entries[Hours]->value(), m_entries[Share]->value()});
    const auto text = [this](double value) {
        return QString::fromStdString(
            rp::formatFloat(value, rp::NumberPattern::ThreeDecimals, m_decimalSeparator));
    };
    m_capacity->setText(text(m_need.capacityGB));
    m_disk->setText(text(m_need.diskGB));
    // When nothing is recorded, the smallest listed size is still offered, together with a note
    // that any disk holds it.
    if (m_need.nothingRecorded)
        m_listed->setText(
            tr("%1 (nothing is recorded: any disk holds it)").arg(fromView(m_need.smallestListed)));
    else if (m_need.smallestListed.empty())
        m_listed->setText(noListedSize(m_need.largestCount));
    else
        m_listed->setText(fromView(m_need.smallestListed));
    // The button is the default only while enabled, so Enter never triggers a disabled button. The
    // tooltip set while an entry was unreadable is cleared here.
    m_use->setEnabled(!m_need.smallestListed.empty());
    m_use->setDefault(m_use->isEnabled());
    m_use->setToolTip(QString());
    m_use->setAccessibleDescription(m_use->isEnabled()
                                        ? tr("Sets the page's hard disk size to %1 and calculates")
                                              .arg(fromView(m_need.smallestListed))
                                        : tr("No listed size is enough"));
}
