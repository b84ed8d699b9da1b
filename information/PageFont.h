#pragma once

#include <QFont>
#include <QStringView>

namespace sirius {

// The typefaces of the information page. Liberation's metrics match the
// classic Times and Arial, and Debian ships them (fonts-liberation).
inline constexpr QStringView kSerifFamily = u"Liberation Serif";
inline constexpr QStringView kSansFamily = u"Liberation Sans";

// Type sizes on the page [px]. Sizes are set in pixels, so the page depends
// on the screen only through its device pixel ratio.
inline constexpr int kTitleSize = 31;
inline constexpr int kBodySize = 15;
inline constexpr int kFormulaSize = 20;
inline constexpr int kTableSize = 15;
inline constexpr int kFootnoteSize = 13;

enum class FontStyle { Regular, Bold, Italic };

// A font of the page: kerned, hinted vertically only, so that letters keep
// the widths the layout measured at every device pixel ratio.
QFont pageFont(QStringView family, int pixelSize, FontStyle style = FontStyle::Regular);

} // namespace sirius
