/*
 * Shows a warning as a modal message box that blocks until it is closed.
 */
#include "controls/WarningBox.h"

#include <QCoreApplication>
#include <QMessageBox>

void WarningBox::show(QWidget *owner, const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("WarningBox", "Warning"), text,
                    QMessageBox::Ok, owner);
    // Any markup in the main text shows exactly as typed.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    box.exec();
}
