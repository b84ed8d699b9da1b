#pragma once

namespace sirius {

// Makes "MS Sans Serif" and "Arial" resolve to faces that a fresh Debian has
// (Liberation Sans, else DejaVu Sans), keeping pixel height, weight and colour.
void installFontSubstitutes();

// The program: application object, visual style, the window, the event loop.
// Returns the exit code.
int runApplication(int argc, char** argv);

} // namespace sirius
