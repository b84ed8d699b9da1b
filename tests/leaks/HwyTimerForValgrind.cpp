// Loaded into the program under valgrind only (LD_PRELOAD), by the memcheck
// test. FFmpeg's libraries bring in libhwy (through libjxl), whose load-time
// initialiser measures its timer's resolution with RDTSCP, an instruction
// valgrind 3.19 does not emulate: the program would die with SIGILL before
// main. This definition answers that question instead; nothing in the program
// uses libhwy's timers.
#include <cstdint>

namespace hwy::platform {
// The resolution in ticks that the library would measure on a typical machine.
std::uint64_t TimerResolution() {
    return 20;
}
} // namespace hwy::platform
