#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

namespace sirius {

// Size of the information picture on the preparation screen [px]. The window
// hides its top 3 rows, and the plate under the start button covers the
// bottom rows in the middle, so the picture keeps wide blank margins there.
inline constexpr int kInformationPictureWidth = 971;
inline constexpr int kInformationPictureHeight = 656;

// Draws the information picture: black text on white in two columns under a
// title, with the orbit formulas set as in a textbook, the table of orbital
// elements and a footnote naming their source. RGB32; all fonts are set in
// pixels, so the picture depends on the screen only through its device pixel
// ratio: the picture is a blankPicture for that ratio (fractional ones
// included), the same page drawn at the finer resolution.
//
// The words are the program's own for the language with `languageCode`, "de"
// or "en" (information/text/de.html, en.html, compiled into the program);
// the formulas and the layout are the program's own too. Problems in that
// file are logged as warnings, and the page is drawn with what is there.
QImage drawInformationPicture(double devicePixelRatio = 1.0, QStringView languageCode = u"de");

// The same page with the words of `fileText`, a file laid out like
// information/text/de.html. Sections that are missing or malformed are left
// out; the rest of the page is drawn as usual.
QImage drawInformationPictureFrom(const QString& fileText, double devicePixelRatio = 1.0);

} // namespace sirius
