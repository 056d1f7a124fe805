#pragma once

#include <QLabel>

// A sunken panel that shows a caption in its middle.
class Panel : public QLabel
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};
