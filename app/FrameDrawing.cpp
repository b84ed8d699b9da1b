// How the window draws a table row: the chosen mode, the current charts and
// the two views' paint boxes.

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "MainWindow.h"
#include "PlaybackState.h"
#include "SkyViewMenu.h"
#include "controls/ImageControl.h"
#include "controls/RadioButton.h"

namespace sirius {

// Gathers the button states, lets SelectTrackChart decide and sets currentTrackChart. Nothing is
// drawn here; the next DrawRowFrame picks the chart up.
void MainWindow::SelectTrackBackground() {
    // Matched to TrackChoice's fields by position, so the order matters.
    const TrackChoice choice{properMotionMode->isChecked(), trackWithoutPaths->isChecked(),
                             trackWithPaths->isChecked(),   trackWithCentreOfMass->isChecked(),
                             siriusAOnly->isChecked(),      siriusAAndB->isChecked()};
    const std::optional<TrackChart> chart = SelectTrackChart(choice);
    if (!chart)
        return; // no rule applies: the current chart stays
    switch (*chart) {
    case TrackChart::CentreLine:
        currentTrackChart = centreLineChart;
        break;
    case TrackChart::SiriusAPath:
        currentTrackChart = siriusAPathChart;
        break;
    case TrackChart::BothPaths:
        currentTrackChart = bothPathsChart;
        break;
    case TrackChart::BothPathsAndCentre:
        currentTrackChart = bothPathsAndCentreChart;
        break;
    }
}

// Works like SelectTrackBackground for the orbit view: without a result the earlier chart stays.
void MainWindow::SelectOrbitBackground() {
    const std::optional<OrbitChart> chart = SelectOrbitChart(
        orbitWithoutPaths->isChecked(), orbitWithPaths->isChecked(), orbitWithAxes->isChecked());
    if (!chart)
        return;
    switch (*chart) {
    case OrbitChart::CompassOnly:
        currentOrbitChart = compassOnlyChart;
        break;
    case OrbitChart::Ellipses:
        currentOrbitChart = ellipsesChart;
        break;
    case OrbitChart::EllipsesWithAxes:
        currentOrbitChart = ellipsesWithAxesChart;
        break;
    }
}

// Ellipse mode is tested first, then coupled mode; proper motion is the fallback, so a mode comes
// back even if no button is checked. siriusAAndB counts in coupled mode alone: checked it gives
// CoupledSiriusAB, otherwise CoupledSiriusA.
FrameMode MainWindow::ChosenFrameMode() const {
    if (ellipseMode->isChecked())
        return FrameMode::Ellipse;
    if (coupledMode->isChecked())
        return siriusAAndB->isChecked() ? FrameMode::CoupledSiriusAB : FrameMode::CoupledSiriusA;
    return FrameMode::ProperMotion;
}

// Has no fallback, unlike ChosenFrameMode: with no mode button checked, this and EllipseModeChosen
// are both false.
bool MainWindow::TrackModeChosen() const {
    return properMotionMode->isChecked() || coupledMode->isChecked();
}

bool MainWindow::EllipseModeChosen() const {
    return ellipseMode->isChecked();
}

// The row indexes Ephemeris directly, so the caller must pass one that exists there.
void MainWindow::DrawRowFrame(int row) {
    const FrameMode mode = ChosenFrameMode();
    // A chart without a picture is passed on as a null pointer.
    const QImage* orbitChart =
        currentOrbitChart->hasPicture() ? &currentOrbitChart->picture() : nullptr;
    views_->DrawRowFrame(Ephemeris[row], mode, currentTrackChart->picture(), orbitChart);
    // Row and mode are kept as drawn, so ShownFrame still describes this frame after the user has
    // clicked another mode button.
    rowOnShow_ = row;
    modeOnShow_ = mode;
}

// Chooses the buffer by the mode last drawn, not by the buttons: Ellipse takes the orbit buffer,
// the other modes the track buffer. The picture is handed on as a pointer, and YearOffset is read
// at the time of the call, not when the frame was drawn.
FrameOnShow MainWindow::ShownFrame() const {
    const QImage* picture =
        modeOnShow_ == FrameMode::Ellipse ? views_->OrbitBuffer() : views_->TrackBuffer();
    return {picture, modeOnShow_, rowOnShow_, YearOffset};
}

} // namespace sirius
