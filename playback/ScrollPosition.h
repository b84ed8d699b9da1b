#pragma once

class QScrollBar;

namespace sirius {

// Sets a scroll bar's position the way the handlers rely on: the position is
// clamped to the bar's range; if that changes it, the bar is enabled first and
// then its change handler runs (valueChanged, synchronously) before this
// returns. Setting the position it already has does nothing at all.
void setPosition(QScrollBar& bar, int position);

} // namespace sirius
