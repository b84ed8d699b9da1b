#pragma once

#include <QString>

namespace sirius::testing {

// How a test program's application object was set up, from the flags that
// CMake passes to the program (see QtTestMain.cpp).
struct TestOptions {
    QString screen;          // --screen=FILE: the offscreen platform's screen
    QString language;        // --lang=de|en: the translation installed
    bool style = false;      // --style: the program's visual style applied
    bool dejaVuOnly = false; // --fonts=dejavu-only: no Liberation fonts
};

// The options of this run, as the test main read them.
const TestOptions& testOptions();

} // namespace sirius::testing
