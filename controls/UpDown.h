#pragma once

#include <QWidget>

class FrameOverlay;
class QToolButton;

// A horizontal up-down: two arrow buttons, left steps down and right steps up,
// no edit field. It owns its position, always within its range: a position or
// range set by code is clamped. Every change of the position raises
// valueChanged(); an arrow pressed also raises clicked(), after the step and
// its wrap. A frame shows when it has the keyboard focus. The wheel never
// steps it: it goes on to the window.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    enum class Button { Prev, Next };

    explicit UpDown(QWidget *parent = nullptr);

    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    bool wrap() const { return m_wrap; }

    // The range's ends, and the position moved into it.
    void setRange(int min, int max);
    void setPosition(int position);
    void setWrap(bool wrap) { m_wrap = wrap; }

    // Names the control and its two arrows for a screen reader.
    void setSpokenName(const QString &name);

    // What a press of the arrow does, for the keyboard and for tests.
    void step(Button button);

signals:
    void valueChanged(int position);
    void clicked(UpDown::Button button);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QToolButton *m_prev;
    QToolButton *m_next;
    // The arrows fill the control and take no focus; this shows that it has it.
    FrameOverlay *m_focusFrame;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    bool m_wrap = false;
};
