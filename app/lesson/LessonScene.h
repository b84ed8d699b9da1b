#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "export/ScenePage.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace sirius {

// The scene a lesson starts in, as the command line asks for it: the mode,
// the stars, the chart option, the year and whether the preparation screen is
// skipped. What is not asked for stays as the window starts.
enum class SceneMode { ProperMotion, Coupled, Ellipse }; // --mode proper|coupled|ellipse
enum class SceneStars { SiriusA, SiriusAB };             // --stars a|ab
using SceneChart = ChartOption;                          // --chart plain|paths|centre|axes

struct LessonScene {
    std::optional<SceneMode> mode; // the coupled mode when only --stars asks for it
    std::optional<SceneStars> stars;
    std::optional<SceneChart> chart;
    std::optional<long double> year;
    bool skipInfo = false; // --skip-info
    bool labels = false;   // --labels: "Beschriftung" on

    bool isEmpty() const { return !mode && !stars && !chart && !year && !skipInfo && !labels; }
};

// What can be wrong with the scene options.
enum class SceneProblem {
    InvalidMode,             // `value` is no mode
    InvalidStars,            // `value` is no star choice
    InvalidChart,            // `value` is no chart option
    InvalidYear,             // `value` is no year of the table
    StarsOutsideCoupledMode, // --stars with another mode, named by `value`
    ChartOutsideItsMode,     // --chart `value` in a mode that lacks it
    WithoutWindow,           // scene options with --export-csv, which opens no window
};
struct SceneOptionProblem {
    SceneProblem problem;
    QString value; // as given on the command line
    friend bool operator==(const SceneOptionProblem&, const SceneOptionProblem&) = default;
};

// The scene options of a command line: the scene, valid only without problems.
struct SceneOptions {
    LessonScene scene;
    std::vector<SceneOptionProblem> problems;
};

// --mode, --stars, --chart, --year and --skip-info, described in the current
// language.
void defineSceneOptions(QCommandLineParser& parser);

// The scene options of a parsed command line. --stars without --mode chooses
// the coupled mode, the only one with a star choice. A chart option must be one
// of the mode's own: plain and paths in the coupled and the ellipse mode,
// centre in the coupled mode with both stars, axes in the ellipse mode.
SceneOptions readSceneOptions(const QCommandLineParser& parser);

// One line per problem, naming the option and what it takes, in the current
// language.
QStringList sceneProblemMessages(const std::vector<SceneOptionProblem>& problems);

// The sky view's scene that `scene` puts a freshly started window in: its
// mode, charts, row and time window as the clicks the scene stands for leave
// them, and the labels. A valid scene (no problems) only.
SkyScene skySceneOf(const LessonScene& scene, const EphemerisTable& table);

} // namespace sirius
