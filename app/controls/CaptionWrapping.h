#pragma once

#include <QString>

class QFontMetrics;
class QSize;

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
QString wrappingCopy(const QString& caption);

// The size `caption` takes wrapped within `width`: its widest line and the
// height of all its lines. Where a piece that no line may break is wider
// than `width`, so is the result.
QSize wrappedSize(const QFontMetrics& metrics, const QString& caption, int width);

// The width of the widest piece of `caption` that no line may break: the
// least width in which it wraps without being cut.
int narrowestWrapWidth(const QFontMetrics& metrics, const QString& caption);

} // namespace sirius
