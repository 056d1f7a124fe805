#pragma once

#include "controls/EditComboBox.h"
#include "controls/UpDown.h"

#include <QCheckBox>
#include <QLabel>

// A channel row's control as no model has it: hidden and emptied. Used when
// the window is built and whenever a page's model changes. A selector keeps
// its text; a panel is a label and empties the same way.
namespace RowControls {

inline void clear(QCheckBox *box)
{
    box->setVisible(false);
    box->setChecked(false);
}

inline void clear(EditComboBox *box)
{
    box->setVisible(false);
    box->clearItems();
}

inline void clear(QLabel *label)
{
    label->setVisible(false);
    label->setText(QString());
}

inline void clear(UpDown *upDown)
{
    upDown->setVisible(false);
    upDown->setPosition(0);
}

// Clears every channel of one page's row arrays, row by row.
template <typename First, typename... Rest>
void clearRows(const First &first, const Rest &...rest)
{
    for (int channel = 1; channel <= First::size(); ++channel) {
        clear(first[channel]);
        (clear(rest[channel]), ...);
    }
}

} // namespace RowControls
