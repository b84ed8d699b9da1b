#include "PlaybackState.h"

namespace sirius {

std::int32_t CurrentRow = 0;
bool StopRequested = false;
std::int32_t DelayCount = 0;
double YearOffset = 0.0;

} // namespace sirius
