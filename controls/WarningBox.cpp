#include "controls/WarningBox.h"

#include <QMessageBox>
#include <QTimer>

namespace {
WarningBox::Observer &observer()
{
    static WarningBox::Observer instance;
    return instance;
}
} // namespace

void WarningBox::show(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Warning"), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    if (observer())
        QTimer::singleShot(0, &box, [&box] { observer()(box); });
    box.exec();
}

void WarningBox::setObserver(Observer newObserver)
{
    observer() = std::move(newObserver);
}
