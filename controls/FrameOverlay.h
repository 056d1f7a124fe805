#pragma once

#include <QColor>
#include <QWidget>

// A frame drawn just inside a control's edge, over the control and its
// children, taking no input: a sign of a state that the control's own drawing
// does not show. It follows the control's size and is hidden until shown.
class FrameOverlay : public QWidget
{
    Q_OBJECT

public:
    // How the frame takes its colour from the control's palette.
    enum class Colour {
        Focus, // the scheme's highlight colour
        Alert, // a red that stands out on the scheme's window colour, light or dark
    };

    FrameOverlay(QWidget *control, Colour colour);

    void setOn(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor frameColour() const;

    Colour m_colour;
};
