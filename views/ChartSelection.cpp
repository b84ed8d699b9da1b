#include "ChartSelection.h"

namespace sirius {

std::optional<TrackChart> selectTrackChart(const TrackChoice& choice) {
    std::optional<TrackChart> chart;
    if (choice.properMotionMode)
        chart = TrackChart::CentreLine;
    if (choice.withoutPaths && (choice.siriusA || choice.siriusAB))
        chart = TrackChart::CentreLine;
    if (choice.withPaths) {
        if (choice.siriusA)
            chart = TrackChart::SiriusAPath;
        if (choice.siriusAB)
            chart = TrackChart::BothPaths;
    }
    // "mit Schwerpunkt" stays checked when choosing "Sirius A" hides it, and
    // then gives the same chart as "mit Bahnkurven".
    if (choice.withCentreOfMass) {
        if (choice.siriusA)
            chart = TrackChart::SiriusAPath;
        if (choice.siriusAB)
            chart = TrackChart::BothPathsAndCentre;
    }
    return chart;
}

std::optional<OrbitChart> selectOrbitChart(bool withoutPaths, bool withPaths, bool withAxes) {
    std::optional<OrbitChart> chart;
    if (withoutPaths)
        chart = OrbitChart::CompassOnly;
    if (withPaths)
        chart = OrbitChart::Ellipses;
    if (withAxes)
        chart = OrbitChart::EllipsesWithAxes;
    return chart;
}

} // namespace sirius
