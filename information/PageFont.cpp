/*
 * Builds a font from a family, a pixel size and one style, so bold and italic never occur
 * together.
 */
#include "PageFont.h"

namespace sirius {

QFont pageFont(QStringView family, int pixelSize, FontStyle style) {
    QFont font(family.toString());
    font.setPixelSize(pixelSize);
    font.setBold(style == FontStyle::Bold);
    font.setItalic(style == FontStyle::Italic);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace sirius
