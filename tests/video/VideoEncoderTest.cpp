// Videos written by VideoEncoder and read back as a player reads them: the
// stream's format, its frames decoded and searched for what was drawn, and
// the files a finished, cancelled or failed video leaves in its folder.

#include "VideoEncoder.h"

#include "VideoFileReader.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using sirius::VideoEncoder;

namespace {

constexpr int kFrames = 45; // 1.5 s
constexpr int kDiscRadius = 6;
// Discs move farther than their radius from frame to frame: a frame shown one
// place early or late does not have its disc where the test looks.
constexpr int kDiscStep = 8; // pixels per frame
constexpr int kEdgeStripe = 3;
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 160, 0);
const QColor kWhite(255, 255, 255);
// The most a channel of a flat area may differ after H.264 at constant
// quality 20 and 4:2:0 chroma: 10 measured here (libx264 164). Colours
// converted with BT.601's matrix but read as the BT.709 they are tagged with
// are off by more: pure red by 24 in green.
constexpr int kCodecTolerance = 16; // of 255

QPoint blueCentre(int frame) {
    return {20 + kDiscStep * frame, 40 + 4 * frame};
}
QPoint redCentre(int frame) {
    return {380 - kDiscStep * frame, 660 - kDiscStep * frame};
}

// White, a blue and a red disc at their places for `frame`, and a green
// stripe along the right and bottom edges.
QImage syntheticFrame(QSize size, int frame) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.fillRect(size.width() - kEdgeStripe, 0, kEdgeStripe, size.height(), kGreen);
    painter.fillRect(0, size.height() - kEdgeStripe, size.width(), kEdgeStripe, kGreen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawEllipse(blueCentre(frame), kDiscRadius, kDiscRadius);
    painter.setBrush(kRed);
    painter.drawEllipse(redCentre(frame), kDiscRadius, kDiscRadius);
    return image;
}

int colourDistance(QRgb found, const QColor& expected) {
    return std::max({std::abs(qRed(found) - expected.red()),
                     std::abs(qGreen(found) - expected.green()),
                     std::abs(qBlue(found) - expected.blue())});
}

::testing::AssertionResult hasColour(const QImage& image, QPoint at, const QColor& expected,
                                     const char* what) {
    const QRgb found = image.pixel(at);
    if (colourDistance(found, expected) <= kCodecTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << " at (" << at.x() << ", " << at.y() << "): found rgb(" << qRed(found) << ", "
           << qGreen(found) << ", " << qBlue(found) << "), expected rgb(" << expected.red() << ", "
           << expected.green() << ", " << expected.blue() << ") within " << kCodecTolerance;
}

mode_t fileMode(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode;
}

// A folder of its own for each test, and what is left in it.
class VideoFolder : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    // Every file and folder below the folder, hidden ones too.
    QStringList leftovers() const {
        QStringList found;
        QDirIterator it(folder_.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder_.path()).relativeFilePath(it.next());
        return found;
    }

    // The one file beside `target` while a video is being written.
    QString temporaryFileOf(const QString& target) const {
        const QStringList entries = leftovers();
        for (const QString& entry : entries)
            if (entry != QFileInfo(target).fileName())
                return path(entry);
        return {};
    }

    // Writes `frames` synthetic frames; the video stays open.
    void writeFrames(VideoEncoder& encoder, const QString& target, QSize size, int frames) {
        QString reason;
        ASSERT_TRUE(encoder.open(target, size, reason)) << reason.toStdString();
        for (int frame = 0; frame < frames; ++frame)
            ASSERT_TRUE(encoder.addFrame(syntheticFrame(size, frame), reason))
                << "frame " << frame << ": " << reason.toStdString();
    }

    QTemporaryDir folder_;
};

// ---- What the file holds --------------------------------------------------

struct VideoSize {
    const char* name;
    QSize frame;
    QSize encoded; // odd sizes grow by one, their last column or row repeated
};

void PrintTo(const VideoSize& size, std::ostream* out) {
    *out << size.name;
}

const VideoSize kVideoSizes[] = {
    {"TrackViewSize", {400, 700}, {400, 700}},
    {"OddWidthAndHeight", {401, 875}, {402, 876}},
};

class VideoRoundTrip : public VideoFolder, public ::testing::WithParamInterface<VideoSize> {
protected:
    void SetUp() override {
        VideoEncoder encoder;
        writeFrames(encoder, target_, GetParam().frame, kFrames);
        QString reason;
        ASSERT_TRUE(encoder.finish(reason)) << reason.toStdString();
    }

    const QString target_ = path(QStringLiteral("video.mp4"));
};

TEST_P(VideoRoundTrip, IsH264Yuv420pAt30FramesPerSecondWithTheIndexFirst) {
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("video.mp4")});
    VideoFacts facts;
    std::string error;
    ASSERT_TRUE(readVideoFacts(target_, facts, error)) << error;
    EXPECT_EQ(facts.codec, AV_CODEC_ID_H264);
    EXPECT_EQ(facts.pixelFormat, AV_PIX_FMT_YUV420P);
    EXPECT_EQ(facts.colourSpace, AVCOL_SPC_BT709);
    EXPECT_EQ(facts.colourRange, AVCOL_RANGE_MPEG);
    EXPECT_EQ(QSize(facts.width, facts.height), GetParam().encoded);
    EXPECT_EQ(VideoEncoder::encodedSize(GetParam().frame), GetParam().encoded);
    EXPECT_DOUBLE_EQ(facts.framesPerSecond, 30.0);
    EXPECT_EQ(facts.packetCount, kFrames);
    ASSERT_EQ(facts.frameTimes.size(), static_cast<size_t>(kFrames));
    for (int frame = 0; frame < kFrames; ++frame)
        EXPECT_NEAR(facts.frameTimes[frame], frame / 30.0, 0.25 / 30.0) << "frame " << frame;

    // faststart: a player can start before it has the whole file.
    const std::vector<std::string> boxes = topLevelBoxes(target_);
    const auto index = std::find(boxes.begin(), boxes.end(), "moov");
    const auto media = std::find(boxes.begin(), boxes.end(), "mdat");
    ASSERT_NE(index, boxes.end());
    ASSERT_NE(media, boxes.end());
    EXPECT_LT(index, media) << "the index (moov) follows the media data (mdat)";
}

TEST_P(VideoRoundTrip, EveryFrameShowsItsDiscsAndEdgesAtTheirPixels) {
    const QSize frameSize = GetParam().frame;
    const QSize encoded = GetParam().encoded;
    int decoded = 0;
    std::string error;
    ASSERT_TRUE(decodeVideoFrames(
        target_,
        [&](int frame, const QImage& image) {
            ++decoded;
            ASSERT_EQ(image.size(), encoded);
            EXPECT_TRUE(hasColour(image, blueCentre(frame), kBlue, "blue disc"))
                << "frame " << frame;
            EXPECT_TRUE(hasColour(image, redCentre(frame), kRed, "red disc")) << "frame " << frame;
            // Where the discs stand one frame earlier and later is background.
            for (int neighbour : {frame - 1, frame + 1}) {
                EXPECT_TRUE(hasColour(image, blueCentre(neighbour), kWhite, "background"))
                    << "frame " << frame << ", blue disc of frame " << neighbour;
                EXPECT_TRUE(hasColour(image, redCentre(neighbour), kWhite, "background"))
                    << "frame " << frame << ", red disc of frame " << neighbour;
            }
            // The edges, and the column and row added to an odd size, are the
            // stripe's colour.
            const int middleY = frameSize.height() / 2;
            const int middleX = frameSize.width() / 2;
            EXPECT_TRUE(hasColour(image, {frameSize.width() - 1, middleY}, kGreen, "right edge"));
            EXPECT_TRUE(
                hasColour(image, {encoded.width() - 1, middleY}, kGreen, "last encoded column"));
            EXPECT_TRUE(hasColour(image, {middleX, frameSize.height() - 1}, kGreen, "bottom edge"));
            EXPECT_TRUE(
                hasColour(image, {middleX, encoded.height() - 1}, kGreen, "last encoded row"));
        },
        error))
        << error;
    EXPECT_EQ(decoded, kFrames);
}

INSTANTIATE_TEST_SUITE_P(Sizes, VideoRoundTrip, ::testing::ValuesIn(kVideoSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files left behind ----------------------------------------------------

using VideoFiles = VideoFolder;

TEST_F(VideoFiles, WhileWritingOnlyAnOwnerOnlyTemporaryFileExists) {
    const QString target = path(QStringLiteral("video.mp4"));
    VideoEncoder encoder;
    writeFrames(encoder, target, {400, 700}, 10);
    EXPECT_FALSE(QFileInfo::exists(target));
    const QString temporary = temporaryFileOf(target);
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_EQ(leftovers().size(), 1) << leftovers().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(fileMode(temporary) & 0777, 0600u);
}

TEST_F(VideoFiles, CancelLeavesNoFile) {
    VideoEncoder encoder;
    writeFrames(encoder, path(QStringLiteral("video.mp4")), {400, 700}, 10);
    encoder.cancel();
    EXPECT_FALSE(encoder.isOpen());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
}

TEST_F(VideoFiles, AnEncoderEndedUnfinishedLeavesNoFile) {
    {
        VideoEncoder encoder;
        writeFrames(encoder, path(QStringLiteral("video.mp4")), {400, 700}, 10);
    }
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
}

TEST_F(VideoFiles, AnExistingFileStaysUntilTheVideoIsFinishedAndKeepsItsPermissions) {
    const QString target = path(QStringLiteral("video.mp4"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0604), 0);

    VideoEncoder encoder;
    writeFrames(encoder, target, {400, 700}, 5);
    encoder.cancel();
    QFile unchanged(target);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), QByteArray("old"));
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("video.mp4")});

    writeFrames(encoder, target, {400, 700}, 5);
    QString reason;
    ASSERT_TRUE(encoder.finish(reason)) << reason.toStdString();
    VideoFacts facts;
    std::string error;
    ASSERT_TRUE(readVideoFacts(target, facts, error)) << error;
    EXPECT_EQ(facts.frameTimes.size(), 5u);
    EXPECT_EQ(fileMode(target) & 0777, 0604u);
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("video.mp4")});
}

TEST_F(VideoFiles, ANewFileGetsThePermissionsOfTheUmask) {
    const mode_t previous = ::umask(027);
    const QString target = path(QStringLiteral("video.mp4"));
    VideoEncoder encoder;
    writeFrames(encoder, target, {400, 700}, 3);
    QString reason;
    const bool finished = encoder.finish(reason);
    ::umask(previous);
    ASSERT_TRUE(finished) << reason.toStdString();
    EXPECT_EQ(fileMode(target) & 0777, 0640u);
}

TEST_F(VideoFiles, ASymbolicLinkKeepsPointingAtTheVideo) {
    const QString real = path(QStringLiteral("real.mp4"));
    const QString link = path(QStringLiteral("link.mp4"));
    ASSERT_TRUE(QFile(QStringLiteral("/dev/null")).copy(real));
    ASSERT_TRUE(QFile::link(real, link));

    VideoEncoder encoder;
    writeFrames(encoder, link, {400, 700}, 3);
    QString reason;
    ASSERT_TRUE(encoder.finish(reason)) << reason.toStdString();
    EXPECT_TRUE(S_ISLNK(fileMode(link)));
    VideoFacts facts;
    std::string error;
    EXPECT_TRUE(readVideoFacts(real, facts, error)) << error;
    EXPECT_EQ(leftovers().size(), 2) << leftovers().join(QLatin1Char(' ')).toStdString();
}

// ---- Failures -------------------------------------------------------------

// A target the video cannot be written to, made in the test's folder.
struct UnusableTarget {
    const char* name;
    QString (*make)(const QString& folder);
    const char* reasonPart; // in the reason given
};

void PrintTo(const UnusableTarget& target, std::ostream* out) {
    *out << target.name;
}

// Root may write into a folder without write permission; sysfs takes no new
// files from anyone.
QString readOnlyFolderTarget(const QString& folder) {
    const QString readOnly = folder + QStringLiteral("/read-only");
    QDir().mkdir(readOnly);
    ::chmod(QFile::encodeName(readOnly).constData(), 0555);
    if (::access(QFile::encodeName(readOnly).constData(), W_OK) == 0)
        return QStringLiteral("/sys/sirius-video.mp4");
    return readOnly + QStringLiteral("/video.mp4");
}

const UnusableTarget kUnusableTargets[] = {
    {"MissingFolder",
     [](const QString& folder) { return folder + QStringLiteral("/missing/video.mp4"); },
     "existiert nicht"},
    {"ReadOnlyFolder", readOnlyFolderTarget, "Berechtigung"},
    {"Folder",
     [](const QString& folder) {
         QDir(folder).mkdir(QStringLiteral("video.mp4"));
         return folder + QStringLiteral("/video.mp4");
     },
     "ist ein Ordner"},
    // A device must not be replaced by a file, even where the program may.
    {"Device", [](const QString&) { return QStringLiteral("/dev/full"); },
     "keine gewöhnliche Datei"},
};

class VideoFailure : public VideoFolder, public ::testing::WithParamInterface<UnusableTarget> {};

TEST_P(VideoFailure, OpeningGivesTheReasonAndLeavesNoFile) {
    const QString target = GetParam().make(folder_.path());
    const QStringList prepared = leftovers();

    VideoEncoder encoder;
    QString reason;
    EXPECT_FALSE(encoder.open(target, {400, 700}, reason));
    EXPECT_FALSE(encoder.isOpen());
    EXPECT_TRUE(reason.contains(QString::fromUtf8(GetParam().reasonPart))) << reason.toStdString();
    EXPECT_EQ(leftovers(), prepared);
    // Nor a temporary file beside a target outside the test's folder.
    const QFileInfo targetInfo(target);
    const QStringList beside = targetInfo.dir().entryList(
        {targetInfo.fileName() + QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden);
    EXPECT_TRUE(beside.isEmpty()) << beside.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(S_ISCHR(fileMode(QStringLiteral("/dev/full"))));
}

INSTANTIATE_TEST_SUITE_P(Targets, VideoFailure, ::testing::ValuesIn(kUnusableTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// A file system that runs out of room part-way: the process's file size
// limit fails writes beyond it as a full disk would (EFBIG rather than
// ENOSPC), without root rights or a file system of its own.
TEST_F(VideoFiles, AWriteErrorGivesTheReasonAndLeavesNoFile) {
    constexpr rlim_t kLimitBytes = 256 * 1024;
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = std::min<rlim_t>(kLimitBytes, previous.rlim_max);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN); // else the write ends the process
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

    // Noise, which does not compress: each frame costs tens of kilobytes.
    const QSize size(400, 700);
    QImage noise(size, QImage::Format_RGB32);
    QRandomGenerator random(20);
    VideoEncoder encoder;
    QString reason;
    bool written = encoder.open(path(QStringLiteral("video.mp4")), size, reason);
    ASSERT_TRUE(written) << reason.toStdString();
    for (int frame = 0; frame < 60 && written; ++frame) {
        random.fillRange(reinterpret_cast<quint32*>(noise.bits()),
                         noise.sizeInBytes() / sizeof(quint32));
        written = encoder.addFrame(noise, reason);
    }
    if (written)
        written = encoder.finish(reason);

    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(encoder.isOpen());
    EXPECT_TRUE(reason.contains(QStringLiteral("zu groß"))) << reason.toStdString();
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
}

TEST_F(VideoFiles, AFrameOfAnotherSizeEndsTheVideoWithTheReason) {
    VideoEncoder encoder;
    writeFrames(encoder, path(QStringLiteral("video.mp4")), {400, 700}, 3);
    QString reason;
    EXPECT_FALSE(encoder.addFrame(syntheticFrame({401, 700}, 3), reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("401 × 700"))) << reason.toStdString();
    EXPECT_FALSE(encoder.isOpen());
    EXPECT_FALSE(encoder.finish(reason));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
}

TEST_F(VideoFiles, AVideoWithoutFramesIsNotWritten) {
    VideoEncoder encoder;
    writeFrames(encoder, path(QStringLiteral("video.mp4")), {400, 700}, 0);
    QString reason;
    EXPECT_FALSE(encoder.finish(reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
}

} // namespace
