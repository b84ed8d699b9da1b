// The one main of every test program that needs Qt's application object. It
// makes the object before the tests run and keeps it for the whole run:
// a QApplication with the window's font substitutes, or, built with
// SIRIUS_TEST_GUI_ONLY for programs without widgets, a QGuiApplication.
//
// What differs from program to program comes from flags on its command line,
// which CMake passes (gtest_discover_tests' EXTRA_ARGS) and TestOptions.h
// lists: the screen, the language, the visual style and the fonts.
// Without any, as when CTest lists the tests, the program runs on Qt's
// offscreen platform (unless QT_QPA_PLATFORM names another) in German.
//
// Qt wants a private run-time folder and complains without one: where
// XDG_RUNTIME_DIR is unset, the run gets a folder of its own.

#include "TestOptions.h"

#ifndef SIRIUS_TEST_GUI_ONLY
#include "controls/VisualStyle.h"
#include "startup/Application.h"
#include "startup/Language.h"
#include "startup/LanguageSwitch.h"

#include <QApplication>
#endif

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace sirius::testing {
namespace {

TestOptions& options() {
    static TestOptions options;
    return options;
}

// Takes the test main's own flags out of the arguments and into options();
// false, with the flag in `reason`, for one it does not know.
bool readFlags(int& argc, char** argv, QString& reason) {
    TestOptions& read = options();
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const auto value = [&](const char* flag) {
            const QString prefix = QLatin1String(flag) + u'=';
            return argument.startsWith(prefix) ? argument.mid(prefix.size()) : QString();
        };
        if (!argument.startsWith(QLatin1String("--"))) {
            argv[kept++] = argv[i]; // Qt's own arguments, if any
        } else if (argument.startsWith(QLatin1String("--screen="))) {
            read.screen = value("--screen");
        } else if (argument.startsWith(QLatin1String("--lang="))) {
            read.language = value("--lang");
        } else if (argument == QLatin1String("--style")) {
            read.style = true;
        } else if (argument == QLatin1String("--fonts=dejavu-only")) {
            read.dejaVuOnly = true;
        } else {
            reason = argument;
            return false;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return true;
}

// A font configuration that offers only DejaVu Sans, as on a machine without
// the Liberation fonts. Fontconfig reads its configuration once, when the
// application object first looks for fonts, so it is put in place before that
// object is made; the machine's own configuration is left alone.
bool useDejaVuOnly(const QTemporaryDir& folder) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString configuration =
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                       "  <cachedir>%1</cachedir>\n"
                       "</fontconfig>\n")
            .arg(QDir(folder.path()).filePath(QStringLiteral("cache")));
    if (file.write(configuration.toUtf8()) <= 0)
        return false;
    qputenv("FONTCONFIG_FILE", path.toLocal8Bit());
    return true;
}

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

const TestOptions& testOptions() {
    return options();
}

} // namespace sirius::testing

int main(int argc, char** argv) {
    using namespace sirius::testing;
    ::testing::InitGoogleTest(&argc, argv);
    QString unknown;
    if (!readFlags(argc, argv, unknown))
        return fail(QStringLiteral("unknown flag of the test main: %1").arg(unknown));
    const TestOptions& options = testOptions();

    std::unique_ptr<QTemporaryDir> runtimeDir; // owner-only access, removed at the end
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        runtimeDir = std::make_unique<QTemporaryDir>();
        if (runtimeDir->isValid())
            qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
    }
    if (!options.screen.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + options.screen.toLocal8Bit());
        qunsetenv("QT_SCALE_FACTOR"); // the screen alone sets the ratio
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    } else if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QTemporaryDir> fontFolder;
    if (options.dejaVuOnly) {
        fontFolder = std::make_unique<QTemporaryDir>();
        if (!fontFolder->isValid() || !useDejaVuOnly(*fontFolder))
            return fail(
                QStringLiteral("cannot write a font configuration in %1").arg(fontFolder->path()));
    }

#ifdef SIRIUS_TEST_GUI_ONLY
    if (!options.language.isEmpty() || options.style)
        return fail(QStringLiteral("--lang and --style need the window's test main"));
    QGuiApplication application(argc, argv);
#else
    QApplication application(argc, argv);
    sirius::installFontSubstitutes();
    if (!options.language.isEmpty()) {
        const std::optional<sirius::Language> language = sirius::languageFromCode(options.language);
        if (!language || !sirius::LanguageSwitch::of(application).setLanguage(*language))
            return fail(
                QStringLiteral("the language %1 is not in the program").arg(options.language));
    }
    if (options.style) {
        QString reason;
        if (!sirius::applyVisualStyle(application, QString::fromLatin1(sirius::kVisualStyleSheet),
                                      reason))
            return fail(sirius::visualStyleFailureMessage(reason));
    }
#endif
    return RUN_ALL_TESTS();
}
