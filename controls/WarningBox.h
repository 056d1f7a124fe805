#pragma once

#include <functional>

class QMessageBox;
class QString;
class QWidget;

// Every warning of the program goes through here: a modal box owned by the
// main window, titled "Warning", with one OK button and no icon.
namespace WarningBox {

// Shows the box and returns when it is closed.
void show(QWidget *owner, const QString &text);

// Lets tests see each box once it is open; the observer must close it.
using Observer = std::function<void(QMessageBox &box)>;
void setObserver(Observer observer);

} // namespace WarningBox
