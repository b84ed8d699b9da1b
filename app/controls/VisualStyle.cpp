/*
 * Loads a style sheet and its palette, applies both on top of Fusion, and rescales the sheet's
 * pixel lengths for a zoom. Loading and parsing finish before the application is touched. The
 * sheet as read is then stored as a property of the application, and each zoom computes a new
 * sheet from that property, not from the one in force. Zooming therefore has an effect only after
 * the style has been applied.
 */
#include "controls/VisualStyle.h"

#include "controls/ZoomedLength.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <optional>

// The style's files are compiled into the library; in a static library the
// linker keeps them only if something refers to their registration.
static void registerStyleResources() {
    // The macro declares the registration function in the scope where it stands, so this call must
    // stay outside any namespace or it will not link.
    Q_INIT_RESOURCE(style);
}

namespace sirius {

namespace {

bool readUtf8(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Names must match the enumerator exactly, including case; an unknown one gives nullopt.
template <class Enum> std::optional<Enum> enumFromName(const QString& name) {
    bool ok = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return static_cast<Enum>(value);
}

// The sheet as read, kept with the application that it styles, so that a
// zoom always starts from the designed lengths.
constexpr char kDesignedSheetProperty[] = "siriusDesignedStyleSheet";

// Only the last suffix is replaced: "a/b.c.qss" gives "a/b.c.palette".
QString palettePathBeside(const QString& sheetPath) {
    const QFileInfo sheet(sheetPath);
    return sheet.path() + QLatin1Char('/') + sheet.completeBaseName() + QStringLiteral(".palette");
}

} // namespace

// Colours collect in a local palette that is handed over only after the last line, so an error
// halfway changes nothing for the caller. Lines apply in order: a plain "Role" line sets all
// groups and so overrides an earlier "Group/Role" line for the same role.
bool parsePalette(const QString& text, QPalette& palette, QString& reason) {
    QPalette read;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& untrimmed : lines) {
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Without a colon the index is -1, and left() and mid() both yield the whole line; that is
        // harmless, as the check below rejects it.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString key = line.left(colon).trimmed();
        const QColor colour = QColor::fromString(line.mid(colon + 1).trimmed());
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        const auto role = enumFromName<QPalette::ColorRole>(slash < 0 ? key : key.mid(slash + 1));
        // For "Disabled/Text" the slash is at 8: the group is "Disabled" and the role "Text".
        // Without a slash the whole key is the role.
        const auto group = slash < 0 ? std::optional(QPalette::All)
                                     : enumFromName<QPalette::ColorGroup>(key.left(slash));
        if (colon < 0 || !colour.isValid() || !role || !group) {
            reason = QCoreApplication::translate("VisualStyle", "unlesbare Zeile „%1“").arg(line);
            return false;
        }
        read.setColor(*group, *role, colour);
    }
    palette = read;
    return true;
}

bool applyVisualStyle(QApplication& app, const QString& sheetPath, QString& reason) {
    registerStyleResources();
    QString sheet;
    if (!readUtf8(sheetPath, sheet)) {
        reason = QCoreApplication::translate("VisualStyle", "%1 fehlt").arg(sheetPath);
        return false;
    }
    if (sheet.trimmed().isEmpty()) {
        reason = QCoreApplication::translate("VisualStyle", "%1 ist leer").arg(sheetPath);
        return false;
    }
    const QString palettePath = palettePathBeside(sheetPath);
    QString paletteText;
    if (!readUtf8(palettePath, paletteText)) {
        reason = QCoreApplication::translate("VisualStyle", "%1 fehlt").arg(palettePath);
        return false;
    }
    QPalette palette;
    QString paletteProblem;
    if (!parsePalette(paletteText, palette, paletteProblem)) {
        reason = QCoreApplication::translate("VisualStyle", "Fehler in %1: %2")
                     .arg(palettePath, paletteProblem);
        return false;
    }
    // The last step that can fail; up to here the application still has its old look. setStyle
    // then takes ownership of the object.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion == nullptr) {
        reason = QCoreApplication::translate("VisualStyle", "der Stil Fusion fehlt");
        return false;
    }

    // The style first: setting a style resets the palette to the style's own.
    QApplication::setStyle(fusion);
    QApplication::setPalette(palette);
    app.setStyleSheet(sheet);
    app.setProperty(kDesignedSheetProperty, sheet);
    return true;
}

void zoomVisualStyle(QApplication& app, double zoom) {
    // The property is invalid until applyVisualStyle has succeeded once.
    const QVariant designed = app.property(kDesignedSheetProperty);
    if (!designed.isValid())
        return;
    const QString sheet = zoomedStyleSheet(designed.toString(), zoom);
    // Setting a sheet restyles every widget, even when it is the same.
    if (sheet != app.styleSheet())
        app.setStyleSheet(sheet);
}

QString zoomedStyleSheet(const QString& sheet, double zoom) {
    // Matches whole or decimal numbers directly followed by "px". A minus sign is not part of the
    // match, so it is copied as it stands and only the digits after it are zoomed.
    static const QRegularExpression kLength(QStringLiteral(R"((\d+(?:\.\d+)?)px\b)"));
    QString zoomed;
    zoomed.reserve(sheet.size());
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& length : kLength.globalMatch(sheet)) {
        zoomed += QStringView(sheet).mid(copied, length.capturedStart() - copied);
        const double designed = length.captured(1).toDouble();
        // At a zoom of 0.4, "1px" rounds to 0 and is raised to 1, while "0px" stays 0.
        const int pixels = designed > 0 ? std::max(1, zoomedLength(designed, zoom)) : 0;
        zoomed += QString::number(pixels) + QStringLiteral("px");
        copied = length.capturedEnd();
    }
    // The rest after the last length; a sheet without lengths is copied whole here.
    zoomed += QStringView(sheet).mid(copied);
    return zoomed;
}

// Both values go in with one arg() call, so a "%1" or "%2" inside the reason is not taken for a
// placeholder.
QString visualStyleFailureMessage(const QString& reason) {
    return QCoreApplication::translate(
               "VisualStyle",
               "Der visuelle Stil „%1“ kann nicht angewendet werden: %2. Das Programm läuft mit "
               "der Standarddarstellung weiter.")
        .arg(QString::fromLatin1(kVisualStyleName), reason);
}

} // namespace sirius
