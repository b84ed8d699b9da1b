/*
 * Checks the rules that turn the window's checked buttons into the chart to show. For track
 * charts, a table describes each state with enums, choiceOf turns these into the flags of a
 * TrackChoice, and a parameterised test compares the selected chart with the expected one. The
 * orbit rule has just three flags and is checked directly. The stream operators and PrintTo only
 * make failure messages readable.
 */
#include "ChartSelection.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace sirius {

// The enumerator's value is the index, so the names must stay in the enum's order and a new
// enumerator needs an entry. The operator stands outside the unnamed namespace so that
// argument-dependent lookup from GoogleTest finds it.
std::ostream& operator<<(std::ostream& out, TrackChart chart) {
    constexpr const char* kNames[] = {"Image6", "Image7", "Image1", "Image2"};
    return out << kNames[static_cast<int>(chart)];
}

std::ostream& operator<<(std::ostream& out, OrbitChart chart) {
    constexpr const char* kNames[] = {"Image8", "Image3", "Image4"};
    return out << kNames[static_cast<int>(chart)];
}

namespace {

enum class Mode { ProperMotion, Coupled };
// None stands for a group with no button checked.
enum class Curve { None, WithoutPaths, WithPaths, WithCentreOfMass };
enum class Star { None, A, AB };

struct TrackRuleCase {
    const char* name;
    Mode mode;
    Curve curve;
    Star star;
    std::optional<TrackChart> expected; // nullopt: the current chart stays
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const TrackRuleCase& c, std::ostream* out) {
    *out << c.name;
}

// Each enum sets at most one flag of its group, so a case cannot check two curves or two stars at
// once. Coupled, WithPaths, AB sets just withPaths and siriusAB; Coupled itself shows only as
// properMotionMode being false.
TrackChoice choiceOf(const TrackRuleCase& c) {
    TrackChoice choice;
    choice.properMotionMode = c.mode == Mode::ProperMotion;
    choice.withoutPaths = c.curve == Curve::WithoutPaths;
    choice.withPaths = c.curve == Curve::WithPaths;
    choice.withCentreOfMass = c.curve == Curve::WithCentreOfMass;
    choice.siriusA = c.star == Star::A;
    choice.siriusAB = c.star == Star::AB;
    return choice;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
constexpr TrackRuleCase kTrackRuleCases[] = {
    // Every state the window can be in.
    {"ProperMotion_WithoutPaths_A", Mode::ProperMotion, Curve::WithoutPaths, Star::A,
     TrackChart::CentreLine},
    {"ProperMotion_WithoutPaths_AB", Mode::ProperMotion, Curve::WithoutPaths, Star::AB,
     TrackChart::CentreLine},
    {"Coupled_WithoutPaths_A", Mode::Coupled, Curve::WithoutPaths, Star::A, TrackChart::CentreLine},
    {"Coupled_WithoutPaths_AB", Mode::Coupled, Curve::WithoutPaths, Star::AB,
     TrackChart::CentreLine},
    {"Coupled_WithPaths_A", Mode::Coupled, Curve::WithPaths, Star::A, TrackChart::SiriusAPath},
    {"Coupled_WithPaths_AB", Mode::Coupled, Curve::WithPaths, Star::AB, TrackChart::BothPaths},
    // "mit Schwerpunkt" stays checked, hidden, when "Sirius A" is chosen.
    {"Coupled_WithCentreOfMass_A", Mode::Coupled, Curve::WithCentreOfMass, Star::A,
     TrackChart::SiriusAPath},
    {"Coupled_WithCentreOfMass_AB", Mode::Coupled, Curve::WithCentreOfMass, Star::AB,
     TrackChart::BothPathsAndCentre},
    // A later step overrides the proper-motion step.
    {"ProperMotion_WithPaths_AB", Mode::ProperMotion, Curve::WithPaths, Star::AB,
     TrackChart::BothPaths},
    // The proper-motion step needs no curve or star option.
    {"ProperMotion_NoOptions", Mode::ProperMotion, Curve::None, Star::None, TrackChart::CentreLine},
    // No step applies: the current chart is kept.
    {"Coupled_WithoutPaths_NoStar", Mode::Coupled, Curve::WithoutPaths, Star::None, std::nullopt},
    {"Coupled_WithPaths_NoStar", Mode::Coupled, Curve::WithPaths, Star::None, std::nullopt},
    {"Coupled_WithCentreOfMass_NoStar", Mode::Coupled, Curve::WithCentreOfMass, Star::None,
     std::nullopt},
    {"Coupled_NoCurve_AB", Mode::Coupled, Curve::None, Star::AB, std::nullopt},
};

class TrackRuleTest : public ::testing::TestWithParam<TrackRuleCase> {};

// Compares optionals, so a case expecting nullopt fails if any chart is chosen.
TEST_P(TrackRuleTest, ChoosesTheChartOfTheCheckedButtons) {
    EXPECT_EQ(selectTrackChart(choiceOf(GetParam())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, TrackRuleTest, ::testing::ValuesIn(kTrackRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitRuleTest, ChoosesTheChartOfTheCheckedOption) {
    EXPECT_EQ(selectOrbitChart(true, false, false), OrbitChart::CompassOnly);
    EXPECT_EQ(selectOrbitChart(false, true, false), OrbitChart::Ellipses);
    EXPECT_EQ(selectOrbitChart(false, false, true), OrbitChart::EllipsesWithAxes);
    // With nothing checked no chart is chosen, as in the track rule.
    EXPECT_EQ(selectOrbitChart(false, false, false), std::nullopt);
}

} // namespace
} // namespace sirius
