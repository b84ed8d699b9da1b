// The window tests in a font setup that offers only DejaVu Sans, as on a
// machine without the Liberation fonts: there "MS Sans Serif" and "Arial"
// fall back to DejaVu Sans, which is wider.
//
// Fontconfig reads its configuration once, when the application object first
// looks for fonts; so the setup, a configuration file of this run's own
// naming only the DejaVu folder, is put in place before that object is made.
// The machine's font configuration is left alone.

#include "Application.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr char kDejaVuFolder[] = "/usr/share/fonts/truetype/dejavu";

bool writeDejaVuOnlyConfiguration(const QString& folder) {
    QFile file(QDir(folder).filePath(QStringLiteral("fonts.conf")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString configuration =
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <dir>%1</dir>\n"
                       "  <cachedir>%2</cachedir>\n"
                       "</fontconfig>\n")
            .arg(QLatin1String(kDejaVuFolder), QDir(folder).filePath(QStringLiteral("cache")));
    return file.write(configuration.toUtf8()) > 0;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir fonts;
    if (!fonts.isValid() || !writeDejaVuOnlyConfiguration(fonts.path())) {
        std::fprintf(stderr, "cannot write the font configuration in %s\n",
                     qPrintable(fonts.path()));
        return 1;
    }
    qputenv("FONTCONFIG_FILE",
            QDir(fonts.path()).filePath(QStringLiteral("fonts.conf")).toLocal8Bit());
    // CTest sets the platform for the tests; listing them needs one as well.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    sirius::installFontSubstitutes();
    // The program's own look: the style decides the room beside a radio button.
    QString styleProblem;
    if (!sirius::applyVisualStyle(application, QStringLiteral(":/style/aqua-light-slate.qss"),
                                  [&](const QString& message) { styleProblem = message; })) {
        std::fprintf(stderr, "%s\n", qPrintable(styleProblem));
        return 1;
    }
    return RUN_ALL_TESTS();
}
