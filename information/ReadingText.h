#pragma once

#include <QString>

namespace sirius {

// The information page's text in reading order, as plain text for a screen
// reader, one paragraph a line: the title; the left column's paragraphs and
// the three position formulas; the right column's paragraphs with the
// equation of the angle; the table of elements, a line for each element
// ("Umlaufzeit (T): 50,1284 Jahre"); the line below it; the footnote.
//
// The words come from `fileText` (see drawInformationPictureFrom), read the
// way the picture reads them, so an edit of the file changes both. The
// formulas are written out on one line from the same definitions the picture
// sets, e.g. "r(t) = (1 − e²) · a / (1 + e · cos φ(t))"; a footnote mark and
// an exponent are raised digits ("¹", "²"), an index follows a "_" ("a_A").
// Setting the formulas needs fonts, so a QGuiApplication.
QString informationReadingText(const QString& fileText);

} // namespace sirius
