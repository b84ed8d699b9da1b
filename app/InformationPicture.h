#pragma once

#include <QImage>

namespace sirius {

// Size of the information picture on the preparation screen [px]. The window
// hides its top 3 rows, and the plate under the start button covers the
// bottom rows in the middle, so the picture keeps wide blank margins there.
inline constexpr int kInformationPictureWidth = 971;
inline constexpr int kInformationPictureHeight = 656;

// Draws the information picture: black German text on white in two columns
// under a title, with the orbit formulas set as in a textbook, the table of
// orbital elements and a footnote naming their source. RGB32; all fonts are
// set in pixels, so the picture depends on the screen only through its device
// pixel ratio: for a ratio above 1 the picture holds DrawingPixelRatio(ratio)
// device pixels per logical pixel (and says so in its devicePixelRatio), the
// same page drawn at the finer resolution.
QImage DrawInformationPicture(double devicePixelRatio = 1.0);

// One-line credit for the playback panel, sized for Arial 12 px in 148 px.
extern const char* const kCreditLine;

} // namespace sirius
