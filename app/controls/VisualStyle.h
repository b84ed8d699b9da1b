#pragma once

#include <QString>
#include <functional>

class QApplication;

namespace sirius {

// The name under which the program's look is known to the user.
inline constexpr char kVisualStyleName[] = "Aqua Light Slate";

// Switches the application to the visual style "Aqua Light Slate": the Fusion
// style, the style's palette and its style sheet. The sheet is read from
// resourcePath, the palette from the file beside it with the suffix
// ".palette" (":/style/aqua-light-slate.palette" by default).
//
// If either cannot be read or the palette is malformed, the application keeps
// its current look, reportError receives one message naming the style (by
// default a critical message box shows it), and the result is false.
bool applyVisualStyle(QApplication& app,
                      const QString& resourcePath = QStringLiteral(":/style/aqua-light-slate.qss"),
                      std::function<void(const QString&)> reportError = {});

} // namespace sirius
