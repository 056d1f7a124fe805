#pragma once

class QString;
class QWidget;

// Every warning of the program goes through here: a modal box owned by the
// main window, titled "Warning", with one OK button and no icon.
namespace WarningBox {

// Shows the box and returns when it is closed.
void show(QWidget *owner, const QString &text);

} // namespace WarningBox
