#pragma once

#include <QString>

class QWidget;

// Every warning of the program goes through here: a modal box owned by the
// main window, titled "Warning", with one OK button and no icon.
namespace WarningBox {

// Shows the box and returns when it is closed; a detail goes on a line of
// its own under the text.
void show(QWidget *owner, const QString &text, const QString &detail = {});

} // namespace WarningBox
