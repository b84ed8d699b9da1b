/*
 * Carries out the picture and video exports of the command line without a window. Both commands
 * compute the ephemeris table first, translate the lesson's scene into what the frame drawing
 * takes, write one file, and return 0 or, through fail(), 1. The target, and for a video both
 * years, must be set in the command beforehand, since they are dereferenced directly.
 */
#include "video/ExportCommands.h"

#include "OrbitIntegrator.h"
#include "PlaybackState.h"
#include "SceneFrames.h"
#include "TimePosition.h"
#include "VideoExport.h"
#include "export/FileSaver.h"
#include "export/ScenePage.h"
#include "export/WholeFile.h"
#include "startup/CommandLine.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace sirius {

namespace {

// An unset mode counts as proper motion. The star choice matters in coupled mode alone, where
// anything other than SiriusAB gives CoupledSiriusA.
FrameMode frameModeOf(const LessonScene& scene) {
    switch (scene.mode.value_or(SceneMode::ProperMotion)) {
    case SceneMode::ProperMotion:
        return FrameMode::ProperMotion;
    case SceneMode::Coupled:
        return scene.stars == SceneStars::SiriusAB ? FrameMode::CoupledSiriusAB
                                                   : FrameMode::CoupledSiriusA;
    case SceneMode::Ellipse:
        return FrameMode::Ellipse;
    }
    return FrameMode::ProperMotion;
}

// The ratio the frames are drawn at: --zoom's factor, as the window at that
// zoom on a screen of one device pixel per pixel draws them.
double ratioOf(const CommandLine& command) {
    return command.zoom ? command.zoom->factor : 1.0;
}

// Returns the exit code along with printing, so that a command can end in `return fail(...)`.
int fail(const QString& message) {
    const QString line =
        QCoreApplication::applicationName() + QStringLiteral(": ") + message + u'\n';
    std::fputs(qPrintable(line), stderr);
    return 1;
}

// On a terminal only: a script that reads the standard error stream gets the
// failure alone.
class TerminalProgress {
public:
    explicit TerminalProgress(int frames) : frames_(frames), shown_(isatty(STDERR_FILENO) == 1) {}
    ~TerminalProgress() { end(); }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void show(int framesDone) {
        if (!shown_)
            return;
        started_ = true;
        const QString text = QCoreApplication::translate("ExportCommands", "Bild %1 von %2")
                                 .arg(framesDone)
                                 .arg(frames_);
        // The carriage return comes first and no newline follows, so each count overwrites the one
        // before on the same terminal line.
        std::fputs(qPrintable(u'\r' + text), stderr);
        std::fflush(stderr);
    }

    // Ends the progress line, so that what follows starts on a line of its own.
    void end() {
        if (shown_ && started_)
            std::fputs("\n", stderr);
        // Makes a second call do nothing: exportVideoCommand() ends the line itself, and the
        // destructor calls end() again.
        started_ = false;
    }

private:
    int frames_;
    bool shown_;
    bool started_ = false;
};

} // namespace

FrameScene frameSceneOf(const LessonScene& scene) {
    return sceneOf(frameModeOf(scene), scene.chart.value_or(ChartOption::Plain));
}

QImage scenePicture(const EphemerisTable& table, const LessonScene& scene, double ratio) {
    return pictureAsShown(drawSceneFrame(table, skySceneOf(scene, table), ratio));
}

int exportPictureCommand(const CommandLine& command) {
    const auto table = std::make_unique<EphemerisTable>();
    // Fills the table, so it has to come before the scene is drawn from it.
    computeEphemeris(*table);
    const QImage picture = scenePicture(*table, command.scene.scene, ratioOf(command));
    QString reason;
    if (writeWholeFile(*command.pngTarget, pngFileOf(picture), reason))
        return 0;
    return fail(QCoreApplication::translate(
                    "ExportCommands", "Das Bild kann nicht nach \"%1\" geschrieben werden: %2")
                    .arg(*command.pngTarget, reason));
}

int exportVideoCommand(const CommandLine& command) {
    const auto table = std::make_unique<EphemerisTable>();
    computeEphemeris(*table);
    const TimePosition from = timePositionOfYear(*command.fromYear, *table);
    const TimePosition to = timePositionOfYear(*command.toYear, *table);
    // The request carries one year offset for both rows, so both years must share a window: 1800
    // to 1850 passes, 1850 to 1950 is refused before the export starts.
    if (from.window != to.window)
        return fail(QCoreApplication::translate(
            "ExportCommands", "--from und --to liegen in verschiedenen Zeitfenstern (1744 bis "
                              "1894 und 1894 bis 2044): ein Video zeigt eines davon."));
    VideoRequest request{.fileName = *command.videoTarget,
                         .scene = frameSceneOf(command.scene.scene),
                         .rows = {from.row, to.row, yearOffsetOf(from.window)},
                         .devicePixelRatio = ratioOf(command),
                         .labels = command.scene.scene.labels};
    VideoExport video(*table, request);
    TerminalProgress progress(video.frameCount());
    // Stays false for the whole run; nothing in this command changes it.
    const std::atomic<bool> never{false};
    QString reason;
    const VideoExport::Outcome outcome = video.run(
        never, [&progress](int framesDone) { progress.show(framesDone); }, reason);
    // Comes before a possible failure message, which would otherwise continue the progress line.
    progress.end();
    if (outcome == VideoExport::Outcome::Finished)
        return 0;
    return fail(QCoreApplication::translate(
                    "ExportCommands", "Das Video kann nicht nach \"%1\" geschrieben werden: %2")
                    .arg(*command.videoTarget, reason));
}

} // namespace sirius
