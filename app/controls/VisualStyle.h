#pragma once

#include <QString>

class QApplication;
class QPalette;

namespace sirius {

// The name under which the program's look is known to the user.
inline constexpr char kVisualStyleName[] = "Aqua Light Slate";
// Its style sheet, compiled into the program; the palette lies beside it.
inline constexpr char kVisualStyleSheet[] = ":/style/aqua-light-slate.qss";

// Switches the application to the visual style "Aqua Light Slate": the Fusion
// style, the style's palette and its style sheet. The sheet is read from
// `sheetPath`, the palette from the file beside it with the suffix ".palette"
// (":/style/aqua-light-slate.palette" for kVisualStyleSheet).
//
// If either cannot be read or the palette is malformed, the application keeps
// its current look and the result is false, with what went wrong in `reason`,
// in the current language.
bool applyVisualStyle(QApplication& app, const QString& sheetPath, QString& reason);

// The visual style for a window shown `zoom` times larger than designed: the
// sheet that applyVisualStyle gave `app`, with its lengths zoomed
// (zoomedStyleSheet). Nothing changes where the style was never applied.
void zoomVisualStyle(QApplication& app, double zoom);

// `sheet` with every length in pixels ("11px") multiplied by `zoom` and
// rounded as the window's layout is (zoomedLength); a length that is not zero
// stays at least one pixel, so that no border vanishes.
QString zoomedStyleSheet(const QString& sheet, double zoom);

// The message that tells the user that the style could not be applied for
// `reason` and that the program goes on with the default look.
QString visualStyleFailureMessage(const QString& reason);

// Reads a palette: lines "Role: #rrggbb" (all colour groups) and
// "Group/Role: #rrggbb"; blank lines and lines starting with '#' are skipped.
// On a malformed line, returns false, leaves `palette` as it was and names the
// line in `reason`.
bool parsePalette(const QString& text, QPalette& palette, QString& reason);

} // namespace sirius
