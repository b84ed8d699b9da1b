/*
 * Moves a scroll bar, returning early if nothing changes, so a change handler calling back here
 * ends.
 */
#include "ScrollPosition.h"

#include <QScrollBar>
#include <algorithm>

namespace sirius {

void setPosition(QScrollBar& bar, int position) {
    const int clamped = std::clamp(position, bar.minimum(), bar.maximum());
    if (clamped == bar.value())
        return;
    bar.setEnabled(true);
    bar.setValue(clamped);
}

} // namespace sirius
