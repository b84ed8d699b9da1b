#pragma once

namespace sirius {

struct Zoom;

// Shows the window `zoom` times larger with the toolkit's own device-independent
// scaling (QT_SCALE_FACTOR, on top of any scaling the desktop already asks
// for): every control, picture and font is drawn at the resulting device
// pixel ratio. For --zoom fit it first asks the screen for its free area.
// Call it before the application object is made.
void applyZoom(const Zoom& zoom, int argc, char** argv);

// Makes "MS Sans Serif" and "Arial" resolve to faces that a fresh Debian has
// (Liberation Sans, else DejaVu Sans), keeping pixel height, weight and colour.
void installFontSubstitutes();

// The program: application object, visual style, the window, the event loop.
// Returns the exit code.
int runApplication(int argc, char** argv);

} // namespace sirius
