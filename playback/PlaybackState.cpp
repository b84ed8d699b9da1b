/*
 * Defines the playback values that live at namespace scope.
 */
#include "PlaybackState.h"

namespace sirius {

std::int32_t currentRow = 0;
bool stopRequested = false;
std::int32_t delayCount = 0;
double yearOffset = 0.0;

} // namespace sirius
