#pragma once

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

} // namespace sirius
