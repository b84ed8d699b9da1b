/*
 * Maps a view mode and a chart option to the charts a frame shows. sceneOf() translates the two
 * into the button states that the selection rules read, runs both rules and stores their results
 * in one scene. The functions keep no state, so equal arguments give equal scenes.
 */
#include "ChartSelection.h"

namespace sirius {

// The steps are separate ifs, not else branches, so their order decides. Proper motion with paths
// and "Sirius A + B" checked first gets CentreLine, then BothPaths. If both star flags are set,
// the A + B chart wins within a step.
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

// With several flags set the last one tested wins, so axes override paths.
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

FrameScene sceneOf(FrameMode mode, ChartOption option) {
    const bool ellipse = mode == FrameMode::Ellipse;
    const bool properMotion = mode == FrameMode::ProperMotion;
    // The proper-motion mode checks "ohne Bahnkurve" whenever it is chosen.
    const bool trackPaths = !properMotion && !ellipse && option == ChartOption::Paths;
    const bool trackCentre = !properMotion && !ellipse && option == ChartOption::Centre;
    // One path flag and one star flag are set for every mode and option, so the track rule finds a
    // chart even in the ellipse mode: there it is CentreLine.
    const TrackChoice choice{.properMotionMode = properMotion,
                             .withoutPaths = !trackPaths && !trackCentre,
                             .withPaths = trackPaths,
                             .withCentreOfMass = trackCentre,
                             .siriusA = mode != FrameMode::CoupledSiriusAB,
                             .siriusAB = mode == FrameMode::CoupledSiriusAB};
    FrameScene scene{.mode = mode};
    scene.trackChart = selectTrackChart(choice).value_or(TrackChart::CentreLine);
    // CoupledSiriusAB with Centre gives BothPathsAndCentre and, not being the ellipse mode,
    // CompassOnly. Ellipse with Centre also falls back to CompassOnly.
    scene.orbitChart =
        selectOrbitChart(!ellipse || option == ChartOption::Plain || option == ChartOption::Centre,
                         ellipse && option == ChartOption::Paths,
                         ellipse && option == ChartOption::Axes)
            .value_or(OrbitChart::CompassOnly);
    return scene;
}

} // namespace sirius
