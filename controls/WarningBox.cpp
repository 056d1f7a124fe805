#include "controls/WarningBox.h"

#include <QMessageBox>

void WarningBox::show(QWidget *owner, const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Warning"), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    box.exec();
}
