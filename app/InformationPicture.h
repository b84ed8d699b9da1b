#pragma once

#include "Language.h"

#include <QImage>
#include <QString>
#include <QStringList>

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
// ratio: the picture is a BlankPicture for that ratio (fractional ones
// included), the same page drawn at the finer resolution.
//
// The words come from a rich-text file compiled into the program, one for
// each language (app/information/de.html, en.html); the formulas and the
// layout are the program's own.
QImage DrawInformationPicture(double devicePixelRatio = 1.0, Language language = Language::German);

// The same page with the words of `fileText`, a file laid out like
// app/information/de.html. Sections that are missing or malformed are left
// out; the rest of the page is drawn as usual.
QImage DrawInformationPictureFrom(const QString& fileText, double devicePixelRatio = 1.0);

// The text file behind DrawInformationPicture in `language`, as compiled into
// the program; empty if it is missing.
QString InformationTextFile(Language language = Language::German);

// What is wrong with `fileText`: one line for each missing, repeated,
// unknown or empty section and each incomplete row of the table of elements;
// empty when every part of the page has its words.
QStringList InformationTextProblems(const QString& fileText);

} // namespace sirius
