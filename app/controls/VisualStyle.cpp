#include "controls/VisualStyle.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

// The style's files are compiled into the library; in a static library the
// linker keeps them only if something refers to their registration.
static void registerStyleResources() {
    Q_INIT_RESOURCE(style);
}

namespace sirius {

namespace {

std::optional<QString> readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

template <class Enum> std::optional<Enum> enumFromName(const QString& name) {
    bool ok = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return static_cast<Enum>(value);
}

// Reads lines "Role: #rrggbb" (all colour groups) and "Group/Role: #rrggbb";
// blank lines and lines starting with '#' are skipped. On a malformed line,
// returns nothing and describes the line in error.
std::optional<QPalette> parsePalette(const QString& text, QString& error) {
    QPalette palette;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QString where = QStringLiteral("\u201E%1\u201C").arg(line);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            error = where;
            return std::nullopt;
        }
        const QString key = line.left(colon).trimmed();
        const QColor colour = QColor::fromString(line.mid(colon + 1).trimmed());
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        const auto role = enumFromName<QPalette::ColorRole>(slash < 0 ? key : key.mid(slash + 1));
        const auto group = slash < 0 ? std::optional(QPalette::All)
                                     : enumFromName<QPalette::ColorGroup>(key.left(slash));
        if (!colour.isValid() || !role || !group) {
            error = where;
            return std::nullopt;
        }
        palette.setColor(*group, *role, colour);
    }
    return palette;
}

QString palettePathBeside(const QString& sheetPath) {
    const QFileInfo sheet(sheetPath);
    return sheet.path() + QLatin1Char('/') + sheet.completeBaseName() + QStringLiteral(".palette");
}

} // namespace

bool applyVisualStyle(QApplication& app, const QString& resourcePath,
                      std::function<void(const QString&)> reportError) {
    registerStyleResources();
    const QString styleName = QString::fromLatin1(kVisualStyleName);

    // Reports the problem in German and in English; the program keeps its look.
    auto fail = [&](const QString& german, const QString& english) {
        const QString message =
            QStringLiteral("Der visuelle Stil \u201E%1\u201C kann nicht angewendet werden: %2. "
                           "Das Programm l\u00E4uft mit der Standarddarstellung weiter.\n\n"
                           "The visual style \"%1\" cannot be applied: %3. The program "
                           "continues with the default look.")
                .arg(styleName, german, english);
        if (reportError) {
            reportError(message);
        } else {
            QMessageBox::critical(nullptr, styleName, message);
        }
        return false;
    };

    const std::optional<QString> sheet = readUtf8(resourcePath);
    if (!sheet) {
        return fail(QStringLiteral("%1 fehlt").arg(resourcePath),
                    QStringLiteral("%1 is missing").arg(resourcePath));
    }
    if (sheet->trimmed().isEmpty()) {
        return fail(QStringLiteral("%1 ist leer").arg(resourcePath),
                    QStringLiteral("%1 is empty").arg(resourcePath));
    }
    const QString palettePath = palettePathBeside(resourcePath);
    const std::optional<QString> paletteText = readUtf8(palettePath);
    if (!paletteText) {
        return fail(QStringLiteral("%1 fehlt").arg(palettePath),
                    QStringLiteral("%1 is missing").arg(palettePath));
    }
    QString paletteError;
    const std::optional<QPalette> palette = parsePalette(*paletteText, paletteError);
    if (!palette) {
        return fail(QStringLiteral("Fehler in %1, %2").arg(palettePath, paletteError),
                    QStringLiteral("error in %1, %2").arg(palettePath, paletteError));
    }
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion == nullptr) {
        return fail(QStringLiteral("der Stil Fusion fehlt"),
                    QStringLiteral("the Fusion style is missing"));
    }

    // The style first: setting a style resets the palette to the style's own.
    QApplication::setStyle(fusion);
    QApplication::setPalette(*palette);
    app.setStyleSheet(*sheet);
    return true;
}

} // namespace sirius
