// The lesson's scene options on the command line, read before any window.

#include "lesson/LessonScene.h"
#include "startup/CommandLine.h"

#include <gtest/gtest.h>

namespace sirius {
namespace {

// Feeds word lists to readCommandLine as if typed after the program's name and checks the scene or
// the refusals that come out. One test goes through accepted words and the values they give, the
// other through a table of refused ones. Both judge only the returned CommandLine: the parsed
// scene lies in scene.scene, the refusals in scene.problems, and invalidValueMessage turns these
// into the text for the user. The cases share no state, so their order does not matter.
CommandLine read(std::initializer_list<const char*> words) {
    // The first element is the program's name, as in argv, so the words under test start at index
    // 1.
    QStringList arguments{QStringLiteral("sirius-system")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    return readCommandLine(arguments);
}

TEST(SceneOptionsTest, TheLessonsSceneAsAsked) {
    const CommandLine all = read({"--mode", "coupled", "--stars", "ab", "--chart", "centre",
                                  "--year", "1862.1", "--skip-info"});
    EXPECT_TRUE(all.understood);
    EXPECT_FALSE(all.hasInvalidValues());
    const LessonScene& scene = all.scene.scene;
    EXPECT_EQ(scene.mode, SceneMode::Coupled);
    EXPECT_EQ(scene.stars, SceneStars::SiriusAB);
    EXPECT_EQ(scene.chart, SceneChart::Centre);
    // An exact comparison, hence the L suffix: where long double is wider than double, a year
    // parsed as a double would not equal 1862.1L.
    EXPECT_EQ(scene.year, 1862.1L);
    EXPECT_TRUE(scene.skipInfo);
    EXPECT_FALSE(scene.labels);
    EXPECT_TRUE(read({"--labels"}).scene.scene.labels);
    EXPECT_EQ(read({"--export-pdf", "seite.pdf"}).pdfTarget, QStringLiteral("seite.pdf"));

    EXPECT_TRUE(read({}).scene.scene.isEmpty());
    // --stars alone asks for the one mode that has a star choice.
    EXPECT_EQ(read({"--stars", "a"}).scene.scene.mode, SceneMode::Coupled);
    // The --option=value spelling counts like two separate words. The centre chart is accepted
    // without --mode because --stars=ab brings in the coupled mode; with --stars a the same chart
    // is refused.
    EXPECT_EQ(read({"--stars=ab", "--chart=centre"}).scene.scene.mode, SceneMode::Coupled);
    // A decimal comma reads like a point. Both in one number are refused, see 1.862,1 in the table
    // of refusals.
    EXPECT_EQ(read({"--year", "1862,1"}).scene.scene.year, 1862.1L);

    // The two bare years are the outermost ones taken: a hundredth further out, 1743.84 and
    // 2044.75 are refused below.
    const std::initializer_list<const char*> accepted[] = {
        {"--mode", "proper"},
        {"--mode", "ellipse", "--chart", "axes"},
        {"--mode", "ellipse", "--chart", "paths"},
        {"--mode", "ellipse", "--chart", "plain"},
        {"--mode", "coupled", "--chart", "paths"},
        {"--mode", "coupled", "--stars", "a", "--chart", "plain"},
        {"--year", "1743.85"},
        {"--year", "2044.74"},
        {"--skip-info"},
        {"--labels"},
        {"--export-pdf", "seite.pdf", "--mode", "ellipse", "--year", "1862.1", "--labels"},
    };
    for (const auto& words : accepted) {
        const CommandLine command = read(words);
        EXPECT_FALSE(command.hasInvalidValues())
            << *words.begin() << " ...: " << invalidValueMessage(command).toStdString();
    }
}

struct RefusalCase {
    // An initializer_list does not own its words, so a case may be used only while the table it
    // was written in exists.
    std::initializer_list<const char*> words;
    // Its value is the word at fault, which need not belong to the option named: stars outside the
    // coupled mode carry the mode, such as "proper", while the message names --stars.
    SceneOptionProblem problem;
    const char* option; // named by the message
};

// Every value the options cannot take, and every combination a mode lacks,
// with the message naming the option and what it takes.
TEST(SceneOptionsTest, EveryRefusal) {
    const RefusalCase cases[] = {
        {{"--mode", "Coupled"}, {SceneProblem::InvalidMode, "Coupled"}, "--mode"},
        {{"--mode", ""}, {SceneProblem::InvalidMode, ""}, "--mode"},
        {{"--stars", "b"}, {SceneProblem::InvalidStars, "b"}, "--stars"},
        {{"--chart", "center"}, {SceneProblem::InvalidChart, "center"}, "--chart"},
        {{"--year", "abc"}, {SceneProblem::InvalidYear, "abc"}, "--year"},
        {{"--year", "1743.84"}, {SceneProblem::InvalidYear, "1743.84"}, "--year"},
        {{"--year", "2044.75"}, {SceneProblem::InvalidYear, "2044.75"}, "--year"},
        {{"--year", "1.862,1"}, {SceneProblem::InvalidYear, "1.862,1"}, "--year"},
        {{"--mode", "proper", "--stars", "a"},
         {SceneProblem::StarsOutsideCoupledMode, "proper"},
         "--stars"},
        {{"--mode", "ellipse", "--stars", "ab"},
         {SceneProblem::StarsOutsideCoupledMode, "ellipse"},
         "--stars"},
        {{"--mode", "coupled", "--chart", "axes"},
         {SceneProblem::ChartOutsideItsMode, "axes"},
         "--chart axes"},
        {{"--chart", "axes"}, {SceneProblem::ChartOutsideItsMode, "axes"}, "--chart axes"},
        {{"--mode", "coupled", "--chart", "centre"},
         {SceneProblem::ChartOutsideItsMode, "centre"},
         "--chart centre"},
        {{"--stars", "a", "--chart", "centre"},
         {SceneProblem::ChartOutsideItsMode, "centre"},
         "--chart centre"},
        {{"--mode", "ellipse", "--chart", "centre"},
         {SceneProblem::ChartOutsideItsMode, "centre"},
         "--chart centre"},
        {{"--chart", "plain"}, {SceneProblem::ChartOutsideItsMode, "plain"}, "--chart plain"},
        {{"--mode", "proper", "--chart", "paths"},
         {SceneProblem::ChartOutsideItsMode, "paths"},
         "--chart paths"},
        {{"--export-csv", "-", "--year", "1900"},
         {SceneProblem::WithoutWindow, ""},
         "--export-csv"},
        {{"--export-csv", "-", "--skip-info"}, {SceneProblem::WithoutWindow, ""}, "--export-csv"},
        // Combinations are judged on valid values only.
        {{"--mode", "x", "--chart", "axes"}, {SceneProblem::InvalidMode, "x"}, "--mode"},
    };
    for (const RefusalCase& c : cases) {
        const CommandLine command = read(c.words);
        // Puts the messages of the problems found into any failure below; sceneProblemMessages is
        // called only when there are some.
        SCOPED_TRACE(QStringList(command.scene.problems.empty()
                                     ? QStringList()
                                     : sceneProblemMessages(command.scene.problems))
                         .join(u'|')
                         .toStdString());
        // A refused value is not a misunderstood line: understood stays true and
        // hasInvalidValues() alone reports the refusal.
        EXPECT_TRUE(command.understood);
        EXPECT_TRUE(command.hasInvalidValues());
        // Compares the whole list, so a second problem fails too. "--mode x --chart axes" must
        // give InvalidMode alone, without a complaint about the chart.
        EXPECT_EQ(command.scene.problems, std::vector<SceneOptionProblem>{c.problem});
        const QString message = invalidValueMessage(command);
        EXPECT_TRUE(message.contains(QLatin1String(c.option))) << message.toStdString();
        // contains() is true for an empty string, so without a value this check would prove
        // nothing.
        if (!c.problem.value.isEmpty())
            EXPECT_TRUE(message.contains(c.problem.value)) << message.toStdString();
    }
}

} // namespace
} // namespace sirius
