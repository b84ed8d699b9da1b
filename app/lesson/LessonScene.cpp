/*
 * Turns the words of the command line into the scene the window starts in. The steps build on each
 * other: the options are defined before the parser runs, then read into optionals with a list of
 * problems, and only a scene without problems is translated into the mode, charts and row of the
 * sky view. An empty optional means that nothing was asked for; apart from the coupled mode
 * implied by --stars, defaults are filled in only in the last step. Problems are returned as data
 * and turned into text separately, so nothing here shows a message or ends the program.
 */
#include "lesson/LessonScene.h"

#include "ChartSelection.h"
#include "PlaybackState.h"
#include "ReadoutFormat.h"
#include "TimePosition.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <utility>

namespace sirius {

namespace {

// Shared by the definition and the reading of the options, so that the names in both agree.
const QString kModeOption = QStringLiteral("mode");
const QString kStarsOption = QStringLiteral("stars");
const QString kChartOption = QStringLiteral("chart");
const QString kYearOption = QStringLiteral("year");
const QString kSkipInfoOption = QStringLiteral("skip-info");
const QString kLabelsOption = QStringLiteral("labels");

// The words each option takes, as typed on the command line.
template <class Value> using Words = std::initializer_list<std::pair<const char16_t*, Value>>;
// The array behind such a list lives as long as the list itself, here the whole program, so
// handing Words on by value copies no entries. A word added here also has to be added to the help
// text and to the message for an invalid value, which spell the words out.
const Words<SceneMode> kModeWords{{u"proper", SceneMode::ProperMotion},
                                  {u"coupled", SceneMode::Coupled},
                                  {u"ellipse", SceneMode::Ellipse}};
const Words<SceneStars> kStarsWords{{u"a", SceneStars::SiriusA}, {u"ab", SceneStars::SiriusAB}};
const Words<SceneChart> kChartWords{{u"plain", SceneChart::Plain},
                                    {u"paths", SceneChart::Paths},
                                    {u"centre", SceneChart::Centre},
                                    {u"axes", SceneChart::Axes}};

// The comparison is exact, case included: "ab" gives SiriusAB, "AB" gives nothing.
template <class Value> std::optional<Value> valueOf(const QString& word, Words<Value> words) {
    for (const auto& [text, value] : words)
        if (word == QStringView(text))
            return value;
    return std::nullopt;
}

// Reads one option's word into `target`, or records it as a problem.
template <class Value>
void readWord(const QCommandLineParser& parser, const QString& option, Words<Value> words,
              SceneProblem invalid, std::optional<Value>& target, SceneOptions& options) {
    // An option not given leaves the target empty without a problem; only a word that was given
    // and not found counts as one.
    if (!parser.isSet(option))
        return;
    // If the option is given several times, value() returns the last one.
    const QString word = parser.value(option);
    target = valueOf(word, words);
    if (!target)
        options.problems.push_back({invalid, word});
}

// Tells whether a mode offers a chart option. The stars matter for centre alone, and an empty
// optional equals no value, so centre without a star choice does not fit.
bool chartFitsMode(SceneChart chart, SceneMode mode, std::optional<SceneStars> stars) {
    switch (chart) {
    case SceneChart::Plain:
    case SceneChart::Paths:
        return mode == SceneMode::Coupled || mode == SceneMode::Ellipse;
    case SceneChart::Centre:
        return mode == SceneMode::Coupled && stars == SceneStars::SiriusAB;
    case SceneChart::Axes:
        return mode == SceneMode::Ellipse;
    }
    // Reached only with a value outside the enumeration.
    return false;
}

} // namespace

// Must run before the parser processes the arguments. The descriptions are translated here and
// now, so a translator has to be installed earlier to have an effect on them.
void defineSceneOptions(QCommandLineParser& parser) {
    parser.addOption(
        {kModeOption,
         QCoreApplication::translate(
             "CommandLine", "Beginnt im Modus MODUS: proper (lineare Eigenbewegung), coupled "
                            "(gekoppelte Bewegung) oder ellipse (Ellipsen ohne Eigenbewegung)."),
         QCoreApplication::translate("CommandLine", "MODUS")});
    parser.addOption(
        {kStarsOption,
         QCoreApplication::translate(
             "CommandLine", "Zeigt in der gekoppelten Bewegung a (Sirius A) oder ab (Sirius A "
                            "und B); ohne --mode wählt es die gekoppelte Bewegung."),
         QCoreApplication::translate("CommandLine", "STERNE")});
    parser.addOption(
        {kChartOption,
         QCoreApplication::translate(
             "CommandLine",
             "Darstellung: plain (ohne Bahnkurven) oder paths (mit Bahnkurven) mit --mode "
             "coupled oder ellipse, centre (mit Schwerpunkt) mit --mode coupled und --stars ab, "
             "axes (mit Koordinatensystem) mit --mode ellipse."),
         QCoreApplication::translate("CommandLine", "DARSTELLUNG")});
    // The range of years is written out in this text, while the message for an invalid year forms
    // it from kFirstYearShown and kLastYearShown; a change of those constants must be repeated
    // here.
    parser.addOption(
        {kYearOption,
         QCoreApplication::translate(
             "CommandLine", "Geht zum Jahr JAHR (von 1743.9 bis 2044.7, zum Beispiel 1862.1) in "
                            "dessen Zeitfenster."),
         QCoreApplication::translate("CommandLine", "JAHR")});
    // Without a value name the parser treats this option, and --labels below, as a plain switch
    // that takes no word.
    parser.addOption({kSkipInfoOption,
                      QCoreApplication::translate(
                          "CommandLine", "Zeigt nach der Vorbereitung gleich die Simulation, wie "
                                         "ein Klick auf \"Simulation\".")});
    parser.addOption(
        {kLabelsOption, QCoreApplication::translate(
                            "CommandLine", "Beschriftet die Bilder: Legende, Jahr und, in den "
                                           "Ellipsen ohne Koordinatensystem, ein Maßstab. Im "
                                           "Fenster: Menü „Beschriftung“.")});
}

// Works in two passes: first each option by itself, so that several bad words are all reported at
// once, then the combinations.
SceneOptions readSceneOptions(const QCommandLineParser& parser) {
    SceneOptions options;
    LessonScene& scene = options.scene;
    readWord(parser, kModeOption, kModeWords, SceneProblem::InvalidMode, scene.mode, options);
    readWord(parser, kStarsOption, kStarsWords, SceneProblem::InvalidStars, scene.stars, options);
    readWord(parser, kChartOption, kChartWords, SceneProblem::InvalidChart, scene.chart, options);
    if (parser.isSet(kYearOption)) {
        const QString text = parser.value(kYearOption);
        scene.year = readYear(text);
        // The first test keeps an unreadable year from being dereferenced. A readable year outside
        // the table is cleared too, so scene.year holds either nothing or a year the table
        // reaches.
        if (!scene.year || !yearWithinTable(*scene.year)) {
            scene.year.reset();
            options.problems.push_back({SceneProblem::InvalidYear, text});
        }
    }
    scene.skipInfo = parser.isSet(kSkipInfoOption);
    scene.labels = parser.isSet(kLabelsOption);
    // With "--mode foo --stars ab" the mode is empty at this point; going on would take it for not
    // given and fill in the coupled mode.
    if (!options.problems.empty())
        return options; // the combinations are judged on valid values only

    // Comes before the chart test, which needs the implied mode: "--stars ab --chart centre" is
    // accepted because the mode has become coupled by then.
    if (scene.stars) {
        if (!scene.mode)
            scene.mode = SceneMode::Coupled;
        else if (*scene.mode != SceneMode::Coupled)
            options.problems.push_back(
                {SceneProblem::StarsOutsideCoupledMode, parser.value(kModeOption)});
    }
    // A chart needs a mode that was asked for or implied; the proper motion the window starts in
    // has no chart choice, so even plain alone is refused. "--mode ellipse --stars ab --chart
    // centre" records two problems, one for the stars and one for the chart.
    if (scene.chart && !(scene.mode && chartFitsMode(*scene.chart, *scene.mode, scene.stars)))
        options.problems.push_back({SceneProblem::ChartOutsideItsMode, parser.value(kChartOption)});
    return options;
}

QStringList sceneProblemMessages(const std::vector<SceneOptionProblem>& problems) {
    QStringList messages;
    // One message per problem, in the order they were recorded. The switch has no default, so a
    // new kind of problem needs its own case or it adds no line.
    for (const auto& [problem, value] : problems) {
        switch (problem) {
        case SceneProblem::InvalidMode:
            messages << QCoreApplication::translate(
                            "CommandLine",
                            "Ungültiger Wert \"%1\" für --mode: proper, coupled oder "
                            "ellipse.")
                            .arg(value);
            break;
        case SceneProblem::InvalidStars:
            messages << QCoreApplication::translate(
                            "CommandLine", "Ungültiger Wert \"%1\" für --stars: a oder ab.")
                            .arg(value);
            break;
        case SceneProblem::InvalidChart:
            messages << QCoreApplication::translate(
                            "CommandLine",
                            "Ungültiger Wert \"%1\" für --chart: plain, paths, centre oder "
                            "axes.")
                            .arg(value);
            break;
        case SceneProblem::InvalidYear:
            // One arg call fills all three places, so a typed value that itself contains "%2" is
            // not replaced again. The decimal point is passed in rather than taken from the
            // locale, to match the example in the text.
            messages << QCoreApplication::translate(
                            "CommandLine",
                            "Ungültiger Wert \"%1\" für --year: ein Jahr von %2 bis %3, "
                            "zum Beispiel 1862.1.")
                            .arg(value, formatYear(kFirstYearShown, QStringLiteral(".")),
                                 formatYear(kLastYearShown, QStringLiteral(".")));
            break;
        // The value is the word given for --mode, not the one for --stars.
        case SceneProblem::StarsOutsideCoupledMode:
            messages << QCoreApplication::translate(
                            "CommandLine",
                            "--stars gilt nur für --mode coupled, nicht für --mode %1.")
                            .arg(value);
            break;
        case SceneProblem::ChartOutsideItsMode:
            // The word has already been found valid when this problem is recorded, so only plain
            // and paths reach the last branch.
            if (value == u"centre")
                messages << QCoreApplication::translate(
                    "CommandLine", "--chart centre gilt nur für --mode coupled mit --stars "
                                   "ab.");
            else if (value == u"axes")
                messages << QCoreApplication::translate(
                    "CommandLine", "--chart axes gilt nur für --mode ellipse.");
            else
                messages << QCoreApplication::translate(
                                "CommandLine", "--chart %1 gilt nur für --mode coupled oder --mode "
                                               "ellipse.")
                                .arg(value);
            break;
        // The value is not used here, and readSceneOptions never records this problem; it has to
        // come from the caller.
        case SceneProblem::WithoutWindow:
            messages << QCoreApplication::translate(
                "CommandLine", "--export-csv öffnet kein Fenster: --mode, --stars, --chart, "
                               "--year, --skip-info und --labels gelten dort nicht.");
            break;
        }
    }
    return messages;
}

SkyScene skySceneOf(const LessonScene& scene, const EphemerisTable& table) {
    // The window starts in the proper motion, with Sirius A alone, the charts
    // without paths, in the later time window at its first row.
    const SceneMode mode = scene.mode.value_or(SceneMode::ProperMotion);
    // Only the coupled mode looks at the stars. Without a choice it therefore starts as
    // CoupledSiriusA.
    const SceneStars stars = scene.stars.value_or(SceneStars::SiriusA);
    const SceneChart chart = scene.chart.value_or(SceneChart::Plain);
    SkyScene sky;
    switch (mode) {
    case SceneMode::ProperMotion:
        sky.mode = FrameMode::ProperMotion;
        break;
    case SceneMode::Coupled:
        sky.mode =
            stars == SceneStars::SiriusAB ? FrameMode::CoupledSiriusAB : FrameMode::CoupledSiriusA;
        break;
    case SceneMode::Ellipse:
        sky.mode = FrameMode::Ellipse;
        break;
    }
    // Must follow the switch, as the charts depend on the frame mode chosen there as well as on
    // the chart option.
    const FrameScene charts = sceneOf(sky.mode, chart);
    sky.charts = {charts.trackChart, charts.orbitChart};
    TimePosition position;
    position.row = kFirstShownRow;
    // A year sets both the row and the window. Without one, the first shown row is kept together
    // with the window a new TimePosition starts with.
    if (scene.year)
        position = timePositionOfYear(*scene.year, table);
    // A row alone does not fix the year, since both time windows show the same rows; the offset of
    // the window has to go with it.
    sky.row = position.row;
    sky.yearOffset = yearOffsetOf(position.window);
    // skipInfo is not carried over into the result, so a caller has to read it from the scene
    // itself.
    sky.labels = scene.labels;
    return sky;
}

} // namespace sirius
