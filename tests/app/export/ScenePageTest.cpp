// The printed page as --export-pdf writes it, read back with poppler's tools:
// its text, its one page, and the sky view's chart lines at 300 dpi.

#include "export/ScenePage.h"

#include "ComputedTable.h"
#include "PlaybackState.h"
#include "TimePosition.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace sirius {
namespace {

using testing::computedTable;

constexpr int kFullInk = 60;       // darker than this: a line's full ink [grey level]
constexpr int kPaper = 225;        // lighter than this: paper
constexpr int kMinArrowDots = 100; // the compass's arrows are 50 logical px long

// Runs one of poppler's tools; its standard output.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (is poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

class ScenePageTest : public ::testing::Test {
protected:
    QString writePage(const SkyScene& scene) {
        const QString path = folder.filePath(QStringLiteral("seite.pdf"));
        QString reason;
        EXPECT_TRUE(ScenePage::writePdf(computedTable(), scene, path, reason))
            << reason.toStdString();
        return path;
    }
    // The page at 300 dpi in grey levels.
    QImage render(const QString& pdf) {
        const QString prefix = folder.filePath(QStringLiteral("seite"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    }

    QTemporaryDir folder;
};

SkyScene clarksSighting() {
    const TimePosition at = timePositionOfYear(1862.1L, computedTable());
    return {FrameMode::CoupledSiriusAB,
            {TrackChart::BothPathsAndCentre, OrbitChart::CompassOnly},
            at.row,
            yearOffsetOf(at.window),
            true};
}

TEST_F(ScenePageTest, OnePageWithTheSceneInWords) {
    const QByteArray text =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), writePage(clarksSighting()), QStringLiteral("-")});
    EXPECT_EQ(text.count('\f'), 1) << "one page";
    for (const char* words : {"Bewegung des Sirius-Systems", "Gekoppelte Bewegung, Sirius A und B",
                              "1862", "Abstand scheinbar", "Positionswinkel", "Schwerpunkt",
                              "1 cm ≙", "Daten: Bond et al. (2017)"})
        EXPECT_TRUE(text.contains(words)) << words << " in\n" << text.toStdString();
}

// A line of the chart is whole dots of full ink with at most one dot of grey
// on either side: drawn at the printer's resolution, not scaled after drawing.
// The compass's north arrow is the longest upright run of full ink on the page
// (the view's frame is grey, the paths are coloured); its cross-sections are
// measured all along it.
TEST_F(ScenePageTest, ChartLinesAreSharpAt300Dpi) {
    for (const FrameMode mode : {FrameMode::CoupledSiriusAB, FrameMode::Ellipse}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SkyScene scene = clarksSighting();
        scene.mode = mode;
        scene.labels = false;
        const QImage page = render(writePage(scene));
        ASSERT_FALSE(page.isNull());
        auto grey = [&page](int x, int y) { return page.constScanLine(y)[x]; };

        int bestX = -1, bestTop = 0, bestLength = 0;
        for (int x = 0; x < page.width(); ++x)
            for (int y = 0, run = 0; y < page.height(); ++y) {
                run = grey(x, y) < kFullInk ? run + 1 : 0;
                if (run > bestLength) {
                    bestLength = run;
                    bestX = x;
                    bestTop = y - run + 1;
                }
            }
        ASSERT_GE(bestLength, kMinArrowDots);
        // Leave the arrow's head and foot, where other strokes meet it.
        for (int y = bestTop + bestLength / 4; y < bestTop + 3 * bestLength / 4; ++y) {
            int left = bestX, right = bestX;
            while (left > 0 && grey(left - 1, y) < kFullInk)
                --left;
            while (right + 1 < page.width() && grey(right + 1, y) < kFullInk)
                ++right;
            int fringe = 0;
            for (int x = left - 1; x > 0 && grey(x, y) < kPaper; --x)
                ++fringe;
            EXPECT_LE(fringe, 1) << "left of the line at " << bestX << ", " << y;
            fringe = 0;
            for (int x = right + 1; x + 1 < page.width() && grey(x, y) < kPaper; ++x)
                ++fringe;
            EXPECT_LE(fringe, 1) << "right of the line at " << bestX << ", " << y;
            EXPECT_LE(right - left + 1, 4) << "the line's width at " << y;
        }
    }
}

} // namespace
} // namespace sirius
