/*
 * Creates each kind of page control at a design position, names it, and leaves the shared sizing
 * to place. forFont picks the horizontal scale from the page font. rows lays out channel rows in
 * passes, while reportLine and diskSizeLine pair each caption with the control it names.
 */
#include "window/Placement.h"

#include "controls/EditComboBox.h"
#include "controls/Panel.h"
#include "controls/UpDown.h"
#include "estimate/DvrEstimate.h"
#include "estimate/ReportCaptions.h"
#include "window/Translated.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Channel c's row starts at 72 + 24 × ((c − 1) mod RowsPerColumn), and each later column starts
// 312 further right.
constexpr int RowTop = 72;
constexpr int RowPitch = 24;
constexpr int RowHeight = 24;
constexpr int ColumnPitch = 312;

QString channelSuffix(int channel)
{
    // Channel 5 gives "05", so its tick box is named NVRCheckBox05.
    return QString::asprintf("%02d", channel);
}

QString channelCaption(int channel)
{
    return QString::fromStdString(rp::channelCaption(channel));
}

} // namespace

Placement Placement::forFont(const QFont &pageFont, const QStyle &style)
{
    const QFontMetrics metrics(pageFont);
    const int indicator = style.pixelMetric(QStyle::PM_IndicatorWidth)
                          + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const int needed =
        metrics.horizontalAdvance(Translated::text(rp::RecordMobileStreamCaption)) + indicator + 6;
    // The result is the width the mobile-stream caption needs over the 153 it was designed for,
    // never below 1, so controls only grow. Example: 184 needed gives a factor of about 1.2.
    return Placement(std::max(1.0, needed / 153.0));
}

QLabel *Placement::label(QWidget *parent, const QString &name, const QString &text, int left,
                         int top) const
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    // Only the left edge is scaled; top is used as given, and adjustSize fits the label to its
    // text.
    l->move(x(left), top);
    l->adjustSize();
    return l;
}

// A label whose text changes later: it gets the room up to the given width.
// It keeps no accessible name of its own, so that a screen reader speaks the
// figure it shows; what the figure is comes from its caption or description.
QLabel *Placement::valueLabel(QWidget *parent, const QString &name, const QString &text, int left,
                              int top, int width, int height) const
{
    auto *l = place(new QLabel(text, parent), name, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QCheckBox *Placement::checkBox(QWidget *parent, const QString &name, const QString &text, int left,
                               int top, int width, int height, bool checked) const
{
    auto *c = place(new QCheckBox(text, parent), name, left, top, width, height);
    c->setChecked(checked);
    return c;
}

EditComboBox *Placement::comboBox(QWidget *parent, const QString &name, int left, int top,
                                  int width, const QString &accessibleName) const
{
    // Every selector is one row high, whatever the caller's layout.
    auto *c = place(new EditComboBox(parent), name, left, top, width, RowHeight);
    c->setAccessibleName(accessibleName);
    // Screen readers on Unix speak a combo box by its text and the field that
    // takes the typing by its own name.
    c->lineEdit()->setAccessibleName(accessibleName);
    return c;
}

QPushButton *Placement::button(QWidget *parent, const QString &name, const QString &text, int left,
                               int top, int width, int height, const QString &accessibleName) const
{
    // Placement puts the button and gives it its name before it is made Enter-pressable.
    auto *b = place(new QPushButton(text, parent), name, left, top, width, height);
    // Enter presses the focused button, as Space does; outside a dialog Qt
    // leaves that off.
    b->setAutoDefault(true);
    b->setAccessibleName(accessibleName);
    return b;
}

QGroupBox *Placement::group(QWidget *parent, const QString &name, const QString &title, int left,
                            int top, int width, int height) const
{
    return place(new QGroupBox(title, parent), name, left, top, width, height);
}

Panel *Placement::panel(QWidget *parent, const QString &name, int left, int top, int width,
                        const QString &description) const
{
    auto *p = place(new Panel(parent), name, left, top, width, RowHeight);
    p->setAccessibleDescription(description);
    return p;
}

UpDown *Placement::frameRateUpDown(QWidget *parent, const QString &name, int left, int top,
                                   int width, const QString &spokenName) const
{
    auto *up = place(new UpDown(parent), name, left, top, width, RowHeight);
    up->setRange(0, rp::DVRMaxFrameRate(rp::DVRStartsWithPal));
    up->setWrap(true);
    up->setSpokenName(spokenName);
    return up;
}

QWidget *Placement::rowControl(QWidget *page, const RowColumn &column, int channel) const
{
    const QString name = column.name + channelSuffix(channel);
    // With 16 rows per column, channel 17 gives (16 / 16) = 1, so it sits one pitch right; 16 mod
    // 16 = 0 puts it at the top, 72.
    const int left = column.left + ColumnPitch * ((channel - 1) / RowsPerColumn);
    const int top = RowTop + RowPitch * ((channel - 1) % RowsPerColumn);
    // spoken is a template with %1 for the channel caption; an empty template gives an empty name.
    const QString spoken =
        column.spoken.isEmpty() ? QString() : column.spoken.arg(channelCaption(channel));
    switch (column.kind) {
    case RowColumn::Kind::CheckBox:
        // A tick box's own caption is the channel caption, and it starts unchecked.
        return checkBox(page, name, channelCaption(channel), left, top, column.width, RowHeight,
                        false);
    case RowColumn::Kind::Selector:
        return comboBox(page, name, left, top, column.width, spoken);
    case RowColumn::Kind::FrameRate:
        return frameRateUpDown(page, name, left, top, column.width, spoken);
    case RowColumn::Kind::FrameRatePanel:
        return panel(page, name, left, top, column.width, spoken);
    case RowColumn::Kind::HourFigure: {
        // The placeholder text is "HourData" plus the channel suffix, for example HourData05,
        // until figures are written.
        QLabel *hour = valueLabel(page, name, QStringLiteral("HourData") + channelSuffix(channel),
                                  left, top, column.width, RowHeight);
        hour->setAccessibleDescription(spoken);
        return hour;
    }
    }
    // Reached only for a kind the switch does not list.
    Q_UNREACHABLE();
    return nullptr;
}

void Placement::rows(QWidget *page, int count, std::initializer_list<RowColumn> columns) const
{
    // A pass is one column plus any following columns marked withPrevious. Within a pass, channel
    // 1's controls are made, then channel 2's, and so on. For the NVR page, all ticks come first,
    // then bitrate 1, hour 1, bitrate 2, hour 2.
    const RowColumn *pass = columns.begin();
    while (pass != columns.end()) {
        const RowColumn *passEnd = pass + 1;
        while (passEnd != columns.end() && passEnd->withPrevious)
            ++passEnd;
        for (int channel = 1; channel <= count; ++channel) {
            for (const RowColumn *c = pass; c != passEnd; ++c)
                c->bind(channel, rowControl(page, *c, channel));
        }
        pass = passEnd;
    }
}

std::pair<QLabel *, QLabel *> Placement::reportLine(QWidget *report, const QString &prefix,
                                                    const ReportLineText &line, int top,
                                                    ValueAt value) const
{
    const QString role = prefix + QLatin1String(line.role);
    QLabel *caption = label(report, role + QLatin1String("Label"),
                            Translated::text(line.caption) + " :", 16, top);
    QLabel *figure = valueLabel(report, role + QLatin1String("ValueLabel"), line.placeholder,
                                value.left, value.top, value.width);
    // The buddy links the caption to its figure.
    caption->setBuddy(figure);
    return {caption, figure};
}

std::pair<QLabel *, EditComboBox *> Placement::diskSizeLine(QWidget *report, const QString &prefix,
                                                            int top, const QString &selectorName,
                                                            ValueAt selector) const
{
    const QString name = Translated::text(rp::DiskSizeCaption);
    // The caption's text is also the selector's accessible name, so both speak the same words.
    QLabel *caption = label(report, prefix + QLatin1String("DiskSizeLabel"), name + " :", 16, top);
    EditComboBox *box =
        comboBox(report, selectorName, selector.left, selector.top, selector.width, name);
    caption->setBuddy(box);
    return {caption, box};
}

void emphasise(QLabel *figure, const QFont &pageFont)
{
    // A copy of the page font, so only the weight differs from the page.
    QFont bold = pageFont;
    bold.setBold(true);
    figure->setFont(bold);
}

void hideUntilModelChosen(std::initializer_list<QWidget *> controls)
{
    // Only hides; showModel shows the controls again when a model is chosen.
    for (QWidget *control : controls)
        control->setVisible(false);
}
