#include "window/SelectableFigures.h"

#include <QEvent>
#include <QLabel>

void SelectableFigures::add(QLabel *figure)
{
    // Selectable text gives a label a text document of its own, which for all
    // the figures together cost start-up about 1.5 MB, though none is shown
    // then. Each figure builds it when first shown instead (eventFilter,
    // docs/performance.md): not later, since a label draws its selectable text
    // through the document, a little differently from plain text. The filter
    // stays for the double click.
    figure->installEventFilter(this);
}

bool SelectableFigures::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        static_cast<QLabel *>(watched)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        auto *figure = static_cast<QLabel *>(watched);
        figure->setSelection(0, int(figure->text().size()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
