#pragma once

#include <QString>

namespace sirius {

// How the window's captions wrap. Several of them end in a remark in
// parentheses ("scheinbar (am Himmel)", "Gekoppelte Bewegung  (Sirius A+B )"),
// which reads as one piece: a caption wraps before the opening parenthesis,
// never inside the remark.
//
// The caption a control paints and measures when it wraps is this copy of its
// text: inside parentheses every space is a no-break space and every hyphen is
// followed by a word joiner. Both look exactly like the plain text; only the
// places where a line may end differ. The control's text itself, and so what
// a screen reader reads, stays as designed.
QString WrappingCopy(const QString& caption);

} // namespace sirius
