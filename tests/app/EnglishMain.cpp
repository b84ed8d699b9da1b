// The window tests in English, as `--lang en` or an English desktop chooses
// it: the translation is installed before any window is made.

#include "Application.h"
#include "Language.h"
#include "VisualStyle.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest sets the platform for the tests; listing them needs one as well.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!sirius::useLanguage(application, sirius::Language::English)) {
        std::fputs("the English translation is not in the program\n", stderr);
        return 1;
    }
    sirius::installFontSubstitutes();
    // The program's own look: the style decides the room beside a radio button.
    sirius::applyVisualStyle(application);
    return RUN_ALL_TESTS();
}
