#pragma once

#include "controls/ChannelArray.h"
#include "controls/FromView.h"
#include "estimate/Phrase.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

class EditComboBox;
class Panel;
class QCheckBox;
class QFont;
class QGroupBox;
class QLabel;
class QPushButton;
class QStyle;
class QWidget;
class UpDown;

// One column of a page's channel rows: the control family it fills, its object
// name before the two-digit channel, its designed left edge and width, and
// what a screen reader says for it (a selector's or spinner's name, a
// figure's description): a translatable sentence, marked with
// QT_TRANSLATE_NOOP in the "Placement" context, whose %1 is the channel's
// "CHnn". A column built with the one before it is created
// channel by channel together with it, which keeps the focus order.
struct RowColumn {
    enum class Kind { CheckBox, Selector, FrameRate, FrameRatePanel, HourFigure };
    Kind kind;
    QString name;
    int left;
    int width;
    QString spoken;
    bool withPrevious;
    std::function<void(int channel, QWidget *control)> bind;
};

enum class RowPass { Own, WithPrevious };

template <typename T, int N>
RowColumn column(ChannelArray<T, N> &array, const char *name, int left, int width,
                 const char *spoken = "", RowPass pass = RowPass::Own)
{
    using Kind = RowColumn::Kind;
    Kind kind = Kind::HourFigure;
    if constexpr (std::is_same_v<T, QCheckBox>)
        kind = Kind::CheckBox;
    else if constexpr (std::is_same_v<T, EditComboBox>)
        kind = Kind::Selector;
    else if constexpr (std::is_same_v<T, UpDown>)
        kind = Kind::FrameRate;
    else if constexpr (std::is_same_v<T, Panel>)
        kind = Kind::FrameRatePanel;
    else
        static_assert(std::is_same_v<T, QLabel>, "no row control of this kind");
    return {kind,
            QString::fromLatin1(name),
            left,
            width,
            QCoreApplication::translate("Placement", spoken),
            pass == RowPass::WithPrevious,
            [&array](int channel, QWidget *control) {
                array.bind(channel, static_cast<T *>(control));
            }};
}

// What a "Report" line is called, says and shows until the first estimate.
struct ReportLineText {
    const char *role;
    rp::Source caption; // shown followed by " :"
    const char *placeholder;
};

// Where a line's figure (or selector) goes, relative to its "Report" group.
struct ValueAt {
    int left;
    int top;
    int width;
};

// Creates the window's controls at their designed places. Horizontal positions
// and widths are scaled to the font's metrics, so that the designed captions
// fit whatever sans-serif face the system supplies; tops and heights are as
// designed.
class Placement
{
public:
    // A column holds as many rows as a page with one column has.
    static constexpr int RowsPerColumn = 16;

    explicit Placement(double scaleX)
        : m_scaleX(scaleX)
    { }

    // The scale at which "Record MobileStream" just fits its designed 153-pixel
    // check box in this font and style, never below 1.
    static Placement forFont(const QFont &pageFont, const QStyle &style);

    int x(int designed) const { return int(designed * m_scaleX + 0.5); }

    template <typename W>
    W *place(W *widget, const QString &name, int left, int top, int width, int height) const
    {
        widget->setObjectName(name);
        widget->setGeometry(x(left), top, x(width), height);
        return widget;
    }

    QLabel *label(QWidget *parent, const QString &name, const QString &text, int left,
                  int top) const;
    QLabel *valueLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                       int width, int height = 17) const;
    QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &text, int left,
                        int top, int width, int height, bool checked) const;
    EditComboBox *comboBox(QWidget *parent, const QString &name, int left, int top, int width,
                           const QString &accessibleName) const;
    QPushButton *button(QWidget *parent, const QString &name, const QString &text, int left,
                        int top, int width, int height, const QString &accessibleName) const;
    QGroupBox *group(QWidget *parent, const QString &name, const QString &title, int left, int top,
                     int width, int height) const;
    Panel *panel(QWidget *parent, const QString &name, int left, int top, int width,
                 const QString &description) const;
    UpDown *frameRateUpDown(QWidget *parent, const QString &name, int left, int top, int width,
                            const QString &spokenName) const;

    // The rows of channels 1..count, column after column; channels from 17 on
    // go in a second set of columns to the right.
    void rows(QWidget *page, int count, std::initializer_list<RowColumn> columns) const;

    // A "Report" line of the page with this name prefix: the caption
    // "<prefix><role>Label" at the left edge, and the figure
    // "<prefix><role>ValueLabel" it names for screen readers.
    std::pair<QLabel *, QLabel *> reportLine(QWidget *report, const QString &prefix,
                                             const ReportLineText &line, int top,
                                             ValueAt value) const;
    // The "Hard Disk Size" line: its caption and the selector it names.
    std::pair<QLabel *, EditComboBox *> diskSizeLine(QWidget *report, const QString &prefix,
                                                     int top, const QString &selectorName,
                                                     ValueAt selector) const;

private:
    QWidget *rowControl(QWidget *page, const RowColumn &column, int channel) const;

    double m_scaleX;
};

// A report's leading figure, in the page's font made bold.
void emphasise(QLabel *figure, const QFont &pageFont);

// Controls hidden until a model is chosen (a report, until it is calculated).
void hideUntilModelChosen(std::initializer_list<QWidget *> controls);
