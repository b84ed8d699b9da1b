#pragma once

#include "FrameMode.h"

#include <optional>

namespace sirius {

// The four track charts.
enum class TrackChart {
    CentreLine,         // centre-of-mass line (dark grey), no paths
    SiriusAPath,        // centre-of-mass line (light grey) and Sirius A's path
    BothPaths,          // Sirius A's and Sirius B's paths
    BothPathsAndCentre, // centre-of-mass line (light grey) and both paths
};

// The checked buttons that the track rule reads.
struct TrackChoice {
    bool properMotionMode = false; // proper-motion mode chosen
    bool withoutPaths = false;     // "ohne Bahnkurve"
    bool withPaths = false;        // "mit Bahnkurven"
    bool withCentreOfMass = false; // "mit Schwerpunkt"
    bool siriusA = false;          // star option "Sirius A"
    bool siriusAB = false;         // star option "Sirius A + B"
};

// The track rule: four steps in order, a later step that applies overriding an
// earlier one. nullopt when none applies; the current chart is then kept.
std::optional<TrackChart> selectTrackChart(const TrackChoice& choice);

// The three orbit charts.
enum class OrbitChart {
    CompassOnly,      // compass only
    Ellipses,         // both ellipses and the centre mark
    EllipsesWithAxes, // both ellipses over axes with ticks and labels
};

// The orbit rule, from the checked chart option ("ohne Bahnkurven",
// "mit Bahnkurven", "mit Koordinatensystem"); nullopt when none is checked.
std::optional<OrbitChart> selectOrbitChart(bool withoutPaths, bool withPaths, bool withAxes);

// The chart option of a scene, as the command line names it: plain ("ohne
// Bahnkurve(n)"), paths ("mit Bahnkurven"), centre ("mit Schwerpunkt", track
// view) and axes ("mit Koordinatensystem", orbit view).
enum class ChartOption { Plain, Paths, Centre, Axes };

// What a frame shows: the mode with its star choice, and the chart of its view.
struct FrameScene {
    FrameMode mode = FrameMode::ProperMotion;
    TrackChart trackChart = TrackChart::CentreLine;  // drawn in the three track modes
    OrbitChart orbitChart = OrbitChart::CompassOnly; // drawn in the ellipse mode
    friend bool operator==(const FrameScene&, const FrameScene&) = default;
};

// The scene of a window that starts in its first state (proper motion,
// "Sirius A", "ohne Bahnkurve(n)") and is then set to `mode` and `option`, by
// the rules above. An option the mode lacks counts as plain, as in the window,
// where it cannot be checked there.
FrameScene sceneOf(FrameMode mode, ChartOption option);

} // namespace sirius
