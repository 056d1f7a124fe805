#pragma once

#include <QObject>

class QLabel;

// Report figures that the mouse can select, a double click taking the whole
// figure rather than a word of it ("10" of "10.692", or just ".").
class SelectableFigures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void add(QLabel *figure);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
