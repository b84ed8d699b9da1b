// The benchmarks of the window layers need one application object, set up
// as the program sets up its own: the font substitutes and the visual style,
// so that the window is built and painted as the user gets it. The platform
// is offscreen unless the caller chose another.

#include "controls/VisualStyle.h"
#include "startup/Application.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    sirius::installFontSubstitutes();
    QString styleProblem;
    if (!sirius::applyVisualStyle(application, QString::fromLatin1(sirius::kVisualStyleSheet),
                                  styleProblem)) {
        std::fprintf(stderr, "%s\n", qPrintable(styleProblem));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
