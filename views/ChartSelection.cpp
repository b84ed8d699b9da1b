#include "ChartSelection.h"

namespace sirius {

std::optional<TrackChart> SelectTrackChart(const TrackChoice& choice) {
    std::optional<TrackChart> chart;
    if (choice.properMotionMode)
        chart = TrackChart::Image6;
    if (choice.withoutPaths && (choice.siriusA || choice.siriusAB))
        chart = TrackChart::Image6;
    if (choice.withPaths) {
        if (choice.siriusA)
            chart = TrackChart::Image7;
        if (choice.siriusAB)
            chart = TrackChart::Image1;
    }
    // "mit Schwerpunkt" stays checked when choosing "Sirius A" hides it, and
    // then gives the same chart as "mit Bahnkurven".
    if (choice.withCentreOfMass) {
        if (choice.siriusA)
            chart = TrackChart::Image7;
        if (choice.siriusAB)
            chart = TrackChart::Image2;
    }
    return chart;
}

std::optional<OrbitChart> SelectOrbitChart(bool withoutPaths, bool withPaths, bool withAxes) {
    std::optional<OrbitChart> chart;
    if (withoutPaths)
        chart = OrbitChart::Image8;
    if (withPaths)
        chart = OrbitChart::Image3;
    if (withAxes)
        chart = OrbitChart::Image4;
    return chart;
}

} // namespace sirius
