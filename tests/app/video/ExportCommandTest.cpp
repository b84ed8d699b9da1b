// --export-png and --export-video as a user runs them, without a display:
// the picture equals the one "Bild speichern …" saves, the video is read back
// as a player reads it, and what is wrong is refused with exit code 1, one
// line naming the file and no file left.

#include "FormFixture.h"
#include "OrbitIntegrator.h"
#include "SkyViews.h"
#include "TimePosition.h"
#include "VideoExport.h"
#include "VideoExportSupport.h"
#include "VideoFileReader.h"
#include "ViewMapping.h"
#include "lesson/LessonScene.h"
#include "lesson/LessonTools.h"
#include "window/SkyViewMenu.h"
#include "window/WindowZoom.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace sirius {
namespace {

using testing::FormTest;
using testing::runProgram;

// 'r', 'g' or 'b' for a colour whose channel stands out by a margin above the
// codec's loss, '-' for a grey or a mixture.
char strongestChannel(QRgb c) {
    constexpr int kMargin = 80; // of 255
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > g + kMargin && r > b + kMargin)
        return 'r';
    if (g > r + kMargin && g > b + kMargin)
        return 'g';
    if (b > r + kMargin && b > g + kMargin)
        return 'b';
    return '-';
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportPictureTest : public FormTest {
protected:
    QTemporaryDir folder;
};

// The window set to the scene and zoom, its picture saved through the menu
// with the file dialog answered; the command line's file has the same bytes.
TEST_F(ExportPictureTest, EqualsThePictureSavedFromTheWindow) {
    struct Case {
        QStringList arguments;
        LessonScene scene;
        double zoom;
    };
    // The window's first state first: the scene without options keeps it.
    const Case cases[] = {
        {{"--zoom", "2"}, {}, 2.0},
        {{"--mode", "coupled", "--stars", "ab", "--chart", "centre", "--year", "1862.1"},
         {.mode = SceneMode::Coupled,
          .stars = SceneStars::SiriusAB,
          .chart = SceneChart::Centre,
          .year = 1862.1L},
         1.0},
        {{"--mode", "ellipse", "--chart", "axes", "--year", "2020", "--zoom", "1.25"},
         {.mode = SceneMode::Ellipse, .chart = SceneChart::Axes, .year = 2020.0L},
         1.25},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QString cliPath = folder.filePath(QStringLiteral("cli-%1.png").arg(index));
        const QString savedPath = folder.filePath(QStringLiteral("saved-%1.png").arg(index++));
        const testing::ProgramRun run =
            runProgram(QStringList{QStringLiteral("--export-png"), cliPath} + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();

        form->zoom().setFactor(c.zoom);
        form->lessonTools->applyScene(c.scene);
        if (!c.scene.year)
            form->timeBar->setValue(kFirstShownRow);
        form->skyViewMenu->fileSaver().askSaveFileName =
            [&savedPath](QWidget*, const QString&, const QString&, const QString&, QString*) {
                return savedPath;
            };
        form->skyViewMenu->savePictureAction()->trigger();
        const QByteArray saved = contentsOf(savedPath);
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_TRUE(contentsOf(cliPath) == saved);
    }
}

// The table and one export's frames, as the program computes them.
class ExportVideoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        table = std::make_unique<EphemerisTable>();
        computeEphemeris(*table);
    }
    static void TearDownTestSuite() { table.reset(); }

    static std::unique_ptr<EphemerisTable> table;
    QTemporaryDir folder;
};
std::unique_ptr<EphemerisTable> ExportVideoTest::table;

struct VideoCase {
    const char* name;
    QStringList arguments; // besides --export-video FILE --from 1900 --to 1905
    FrameScene scene;
    double ratio;
    QSize size;
};
void PrintTo(const VideoCase& c, std::ostream* out) {
    *out << c.name;
}

class ExportVideoCases : public ExportVideoTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ExportVideoCases, ShowsEachRowsFrameWithItsMarkersAtThirtyFramesASecond) {
    const VideoCase& c = GetParam();
    const QString path = folder.filePath(QStringLiteral("video.mp4"));
    const testing::ProgramRun run = runProgram(
        QStringList{QStringLiteral("--export-video"), path, QStringLiteral("--from"),
                    QStringLiteral("1900"), QStringLiteral("--to"), QStringLiteral("1905")} +
        c.arguments);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Not a terminal: no progress.
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();

    VideoFacts facts;
    std::string error;
    ASSERT_TRUE(readVideoFacts(path, facts, error)) << error;
    EXPECT_EQ(facts.codec, AV_CODEC_ID_H264);
    EXPECT_DOUBLE_EQ(facts.framesPerSecond, 30.0);
    EXPECT_EQ(QSize(facts.width, facts.height), c.size);
    const int first = rowOfYearIn(TimeWindow::Later, 1900.0L, *table);
    const int last = rowOfYearIn(TimeWindow::Later, 1905.0L, *table);
    ASSERT_EQ(static_cast<int>(facts.frameTimes.size()), last - first + 1);

    // Each decoded frame shows the program's frame of its row at the markers'
    // centres, within the codec's loss.
    VideoExport expected(*table, {.fileName = {},
                                  .scene = c.scene,
                                  .rows = {first, last, yearOffsetOf(TimeWindow::Later)},
                                  .devicePixelRatio = c.ratio});
    const int side = deviceLength(2 * SkyViews::largestMarkerRadius(c.scene.mode) + 1, c.ratio);
    const auto deviceCentre = [&](int logical) {
        return centredDeviceStart(logical, side, c.ratio) + side / 2;
    };
    int checked = 0;
    ASSERT_TRUE(decodeVideoFrames(
        path,
        [&](int index, const QImage& decoded) {
            const int row = first + index;
            const QImage frame = expected.frame(row);
            const SkyViews::MarkerCentres centres =
                SkyViews::markerCentres((*table)[row], c.scene.mode);
            for (const std::optional<PixelPoint>& centre :
                 {std::optional<PixelPoint>(centres.first), centres.second}) {
                if (!centre)
                    continue;
                // The marker's colour where the program's frame has it: the
                // same channel clearly strongest (4:2:0 chroma halves the
                // colour's resolution, so a 5-pixel disc keeps its hue, not
                // its exact value).
                const QPoint middle(deviceCentre(centre->x), deviceCentre(centre->y));
                const QRgb want = frame.pixel(middle);
                const QRgb got = decoded.pixel(middle);
                EXPECT_EQ(strongestChannel(got), strongestChannel(want))
                    << "frame " << index << " at " << middle.x() << ", " << middle.y()
                    << ": decoded " << qRed(got) << " " << qGreen(got) << " " << qBlue(got);
            }
            ++checked;
        },
        error))
        << error;
    EXPECT_EQ(checked, last - first + 1);
}

const VideoCase kVideoCases[] = {
    {"CoupledAB",
     {"--mode", "coupled", "--stars", "ab", "--chart", "paths"},
     sceneOf(FrameMode::CoupledSiriusAB, ChartOption::Paths),
     1.0,
     {400, 700}},
    {"EllipseAt2",
     {"--mode", "ellipse", "--chart", "axes", "--zoom", "2"},
     sceneOf(FrameMode::Ellipse, ChartOption::Axes),
     2.0,
     {1400, 800}},
};
INSTANTIATE_TEST_SUITE_P(Scenes, ExportVideoCases, ::testing::ValuesIn(kVideoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The year is written into a corner no star of the range passes.
TEST_F(ExportVideoTest, TheYearsCornerIsFreeOfStars) {
    for (const FrameMode mode :
         {FrameMode::ProperMotion, FrameMode::CoupledSiriusAB, FrameMode::Ellipse}) {
        const VideoRows rows{kFirstShownRow, kLastShownRow, yearOffsetOf(TimeWindow::Later)};
        const YearCaption caption(*table, mode, rows);
        const QRect plate = caption.plate();
        for (int row = rows.first; row <= rows.last; ++row) {
            const SkyViews::MarkerCentres centres = SkyViews::markerCentres((*table)[row], mode);
            const int r = SkyViews::largestMarkerRadius(mode);
            EXPECT_FALSE(plate.intersects(
                QRect(centres.first.x - r, centres.first.y - r, 2 * r + 1, 2 * r + 1)))
                << "row " << row;
            if (centres.second) {
                EXPECT_FALSE(plate.intersects(
                    QRect(centres.second->x - r, centres.second->y - r, 2 * r + 1, 2 * r + 1)))
                    << "row " << row;
            }
        }
    }
}

// A folder of the user's that cannot be written.
QString readOnlyFolder(const QString& parent) {
    const QString path = parent + QStringLiteral("/read-only");
    QDir().mkdir(path);
    ::chmod(QFile::encodeName(path).constData(), 0555);
    return path;
}

TEST_F(ExportVideoTest, AFailedExportExitsWithOneLineNamingTheFileAndLeavesNoFile) {
    const QString readOnly = readOnlyFolder(folder.path());
    QStringList targets{folder.filePath(QStringLiteral("missing/video.mp4")),
                        QStringLiteral("/dev/full")};
    // Root writes into any folder.
    if (::access(QFile::encodeName(readOnly).constData(), W_OK) != 0)
        targets << readOnly + QStringLiteral("/video.mp4");
    for (const QString& target : targets) {
        for (const QString& option :
             {QStringLiteral("--export-video"), QStringLiteral("--export-png")}) {
            // The picture goes through writeWholeFile, tested on its own.
            if (option == u"--export-png" && target.startsWith(u"/dev/"))
                continue;
            SCOPED_TRACE((option + u' ' + target).toStdString());
            QStringList arguments{option, target};
            if (option == u"--export-video")
                arguments << QStringLiteral("--from") << QStringLiteral("1900")
                          << QStringLiteral("--to") << QStringLiteral("1901");
            const testing::ProgramRun run = runProgram(arguments);
            EXPECT_EQ(run.exitCode, 1);
            const QStringList lines = run.standardError.trimmed().split(u'\n');
            EXPECT_EQ(lines.size(), 1) << run.standardError.toStdString();
            EXPECT_TRUE(run.standardError.contains(target)) << run.standardError.toStdString();
        }
    }
    EXPECT_EQ(testing::folderEntries(folder.path()), QStringList{QStringLiteral("read-only")});
    EXPECT_TRUE(testing::folderEntries(readOnly).isEmpty());
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);
}

TEST_F(ExportVideoTest, WrongYearsAreRefusedBeforeAnyWork) {
    const QString target = folder.filePath(QStringLiteral("video.mp4"));
    const QStringList wrong[] = {
        {"--from", "1700", "--to", "1800"}, // before the table
        {"--from", "1900", "--to", "2050"}, // after it
        {"--from", "1900", "--to", "1850"}, // backwards
        {"--from", "1850", "--to", "1950"}, // across both time windows
        {"--from", "1900"},                 // no end
        {"--from", "1900", "--to", "1901", "--zoom", "fit"},
    };
    for (const QStringList& years : wrong) {
        SCOPED_TRACE(years.join(u' ').toStdString());
        const testing::ProgramRun run =
            runProgram(QStringList{QStringLiteral("--export-video"), target} + years);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(run.standardError.isEmpty());
        EXPECT_FALSE(QFile::exists(target));
    }
    EXPECT_TRUE(testing::folderEntries(folder.path()).isEmpty());
}

} // namespace
} // namespace sirius
