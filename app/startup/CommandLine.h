#pragma once

#include "lesson/LessonScene.h"
#include "startup/Language.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace sirius {

// The program's options: --help, --version, --zoom, --lang, --export-csv,
// --export-png, --export-video with --from and --to, --export-pdf, and the
// lesson's scene (--mode, --stars, --chart, --year, --skip-info, --labels),
// described in the current language (the installed translation, if any).
void defineOptions(QCommandLineParser& parser);

// How large to show the window's layout: a factor, or the largest that fits
// the window (see WindowZoom).
struct Zoom {
    bool fit = false;
    double factor = 1.0; // when not fit
};

// The value of --zoom: "fit", or a factor from kSmallestZoom to kLargestZoom
// written with a decimal point or comma ("1.5", "1,5", "2"). Nothing for any
// other text.
std::optional<Zoom> parseZoom(const QString& text);

// What can be wrong with the options of the picture and video exports.
enum class ExportProblem {
    SeveralExports,    // more than one of --export-csv, --export-png, --export-video, --export-pdf
    InvalidFrom,       // `value` is no year of the table
    InvalidTo,         // `value` is no year of the table
    RangeMissing,      // --export-video without --from or --to
    RangeWithoutVideo, // --from or --to without --export-video
    FromAfterTo,       // --from later than --to
    ZoomFit,           // --zoom fit with an export, which has no window to fit
};
struct ExportOptionProblem {
    ExportProblem problem;
    QString value; // as given on the command line
    friend bool operator==(const ExportOptionProblem&, const ExportOptionProblem&) = default;
};

// What the command line asks for, read before any application object exists.
struct CommandLine {
    bool understood = false;             // every argument is one of the program's options
    bool mayHoldToolkitOptions = false;  // single-dash words such as -platform
    bool wantsText = false;              // --help, --help-all or --version
    std::optional<QString> csvTarget;    // --export-csv FILE, "-" for standard output
    std::optional<QString> pngTarget;    // --export-png FILE
    std::optional<QString> videoTarget;  // --export-video FILE
    std::optional<QString> pdfTarget;    // --export-pdf FILE
    std::optional<long double> fromYear; // --from, valid years only
    std::optional<long double> toYear;   // --to
    std::optional<Zoom> zoom;
    std::optional<Language> language;
    // Values the options cannot take, as given.
    std::optional<QString> invalidZoom;
    std::optional<QString> invalidLanguage;
    // The scene the window starts in, with what is wrong with its options
    // (also any of them beside --export-csv, which opens no window).
    SceneOptions scene;
    std::vector<ExportOptionProblem> exportProblems;

    bool hasInvalidValues() const {
        return invalidZoom || invalidLanguage || !scene.problems.empty() || !exportProblems.empty();
    }
};
CommandLine readCommandLine(const QStringList& arguments);

// What is wrong with the values of --zoom, --lang and the scene options, in
// the current language, one line each; empty when nothing is.
QString invalidValueMessage(const CommandLine& command);

} // namespace sirius
