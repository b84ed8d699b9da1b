// How the window draws a table row: the chosen mode, the current charts and
// the two views' paint boxes.

#include "CalendarYear.h"
#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "PlaybackState.h"
#include "ReadoutFormat.h"
#include "ViewMapping.h"
#include "accessibility/SkyViewDescription.h"
#include "controls/ImageControl.h"
#include "controls/RadioButton.h"
#include "window/MainWindow.h"
#include "window/SkyViewMenu.h"
#include "window/WindowCharts.h"

namespace sirius {

namespace {

TrackChoice checkedTrackChoice(const MainWindow& window) {
    return {window.properMotionMode->isChecked(), window.trackWithoutPaths->isChecked(),
            window.trackWithPaths->isChecked(),   window.trackWithCentreOfMass->isChecked(),
            window.siriusAOnly->isChecked(),      window.siriusAAndB->isChecked()};
}

std::optional<OrbitChart> checkedOrbitChart(const MainWindow& window) {
    return selectOrbitChart(window.orbitWithoutPaths->isChecked(),
                            window.orbitWithPaths->isChecked(), window.orbitWithAxes->isChecked());
}

} // namespace

void MainWindow::selectTrackBackground() {
    const std::optional<TrackChart> chart = selectTrackChart(checkedTrackChoice(*this));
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

void MainWindow::selectOrbitBackground() {
    const std::optional<OrbitChart> chart = checkedOrbitChart(*this);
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

FrameMode MainWindow::chosenFrameMode() const {
    if (ellipseMode->isChecked())
        return FrameMode::Ellipse;
    if (coupledMode->isChecked())
        return siriusAAndB->isChecked() ? FrameMode::CoupledSiriusAB : FrameMode::CoupledSiriusA;
    return FrameMode::ProperMotion;
}

FrameScene MainWindow::chosenScene() const {
    // One of each group's options is always checked, so a rule always applies.
    return {.mode = chosenFrameMode(),
            .trackChart =
                selectTrackChart(checkedTrackChoice(*this)).value_or(TrackChart::CentreLine),
            .orbitChart = checkedOrbitChart(*this).value_or(OrbitChart::CompassOnly)};
}

bool MainWindow::trackModeChosen() const {
    return properMotionMode->isChecked() || coupledMode->isChecked();
}

bool MainWindow::ellipseModeChosen() const {
    return ellipseMode->isChecked();
}

void MainWindow::drawRowFrame(int row) {
    composeFrame(row, chosenFrameMode());
}

void MainWindow::composeFrame(int row, FrameMode mode) {
    // After a zoom only the charts on show are drawn at once; another is drawn
    // here, when its mode first shows it.
    charts_->ensureDrawn(mode == FrameMode::Ellipse ? currentOrbitChart : currentTrackChart);
    const QImage* orbitChart =
        currentOrbitChart->hasPicture() ? &currentOrbitChart->picture() : nullptr;
    // Without labels the frame step stays as it was: nothing more is drawn.
    const FrameLabels* labels = labelsShown_ ? &labelsFor(row, mode) : nullptr;
    views_->drawRowFrame((*table_)[row], mode, currentTrackChart->picture(), orbitChart, labels);
    rowOnShow_ = row;
    modeOnShow_ = mode;
    if (skyViewDescriber != nullptr)
        skyViewDescriber->frameShown();
}

FrameOnShow MainWindow::shownFrame() const {
    const QImage* picture =
        modeOnShow_ == FrameMode::Ellipse ? views_->orbitBuffer() : views_->trackBuffer();
    return {picture,       modeOnShow_,   rowOnShow_,  playback_.yearOffset,
            chosenScene(), frameCharts(), labelsShown_};
}

FrameCharts MainWindow::frameCharts() const {
    FrameCharts chart;
    if (const auto track = charts_->contentsOf(currentTrackChart))
        chart.track = std::get<TrackChart>(*track);
    if (const auto orbit = charts_->contentsOf(currentOrbitChart))
        chart.orbit = std::get<OrbitChart>(*orbit);
    return chart;
}

void MainWindow::setLabelsShown(bool shown) {
    if (shown == labelsShown_)
        return;
    labelsShown_ = shown;
    if (views_->trackBuffer() != nullptr)
        redrawShownFrame();
}

const FrameLabels& MainWindow::labelsFor(int row, FrameMode mode) {
    const FrameCharts chart = frameCharts();
    const double ratio = drawingRatio();
    if (!labels_ || labelsMode_ != mode || !(labelsChart_ == chart) ||
        labels_->content.ratio != ratio) {
        LabelContent content = frameLabelContent(mode, chart, ratio);
        // Any year of the read-out's form: the box is made for its widest digits.
        content.year = formatYear(calendarYear((*table_)[row].t, playback_.yearOffset));
        // Both time windows run through the same rows; only their years differ.
        const QSizeF view(viewSize(mode));
        const LabelPlacement placement =
            placeLabels(*table_, mode, kFirstShownRow, kLastShownRow, view, labelSizes(content));
        labels_ = FrameLabels{placement, std::move(content)};
        labelsMode_ = mode;
        labelsChart_ = chart;
    }
    labels_->content.year = formatYear(calendarYear((*table_)[row].t, playback_.yearOffset));
    return *labels_;
}

} // namespace sirius
