// Start-up, the preparation screen and the end of the program.

#include "EphemerisTable.h"
#include "MessagePump.h"
#include "OrbitIntegrator.h"
#include "PlaybackState.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/ScrollBar.h"
#include "controls/Shape.h"
#include "video/VideoExporter.h"
#include "window/MainWindow.h"
#include "window/SkyViewMenu.h"
#include "window/WindowCharts.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace sirius {

// The window system may never activate the window (an X server without a
// window manager does not): the start-up work begins with the first showing
// instead, once the window is on the screen, and is scheduled only once.
void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (startUpScheduled_)
        return;
    startUpScheduled_ = true;
    properMotionMode->setFocus(); // the first control that takes the focus
    QTimer::singleShot(0, this, [this] { startUp(); });
}

void MainWindow::startUp() {
    background->setGeometry(rect());
    // What the table does not decide is made on the other core meanwhile, and
    // then the track charts as the rows come, which keeps it busy until the
    // table is complete.
    prepareBuffers();
    charts_->prepare(drawingRatio());
    playback_.delayCount = delayCountForSpeed(speedBar->value());
    processMessages(); // paints the preparation screen before the computation
    showModePanels();
    selectTrackBackground();
    prepareEphemeris();
    charts_->drawAll(drawingRatio()); // the charts come from the table
    processMessages();
    // At the drawing ratio of this moment, as the charts: a zoom chosen in the
    // message processing above has drawn them anew.
    createBuffers();
    // Runs the mode's handler only if a key pressed during the preparation has
    // chosen another mode.
    properMotionMode->check();
    playback_.yearOffset = kYearOffsetLaterWindow;
    showReadouts(kFirstShownRow);
    showCurrentRow(); // the first frame, behind the preparation screen
    activated_ = true;
    emit startUpFinished();
}

void MainWindow::prepareEphemeris() {
    playback_.stopRequested = false;
    processMessages(); // the only time during the computation
    computeEphemeris(*table_, [this](int row) {
        // Each new position reaches the screen at once; no input is handled.
        progressBar->showPosition(row);
        charts_->rowsComputed(row); // the track charts are drawn meanwhile
    });
    simulationButton->setEnabled(true);
    progressPanel->hide();
}

void MainWindow::onSimulationClicked() {
    preparationScreen->hide();
}

void MainWindow::onInfoClicked() {
    preparationScreen->show();
    processMessages();
    // In the ellipse mode the track view's START is hidden and the focus stays.
    if (trackStartButton->isVisible() && trackStartButton->isEnabled())
        trackStartButton->setFocus();
}

void MainWindow::onEndClicked() {
    processMessages();
    playback_.stopRequested = true;
    processMessages();
    close();
}

void MainWindow::onCloseRequested() {
    processMessages();
    playback_.stopRequested = true;        // every running animation ends without another frame
    skyViewMenu->videoExporter().cancel(); // no file is left of an unfinished video
}

void MainWindow::closeEvent(QCloseEvent* event) {
    onCloseRequested();
    event->accept();
}

void MainWindow::releaseBuffers() {
    orbitPaintBox->forgetFrame();
    trackPaintBox->forgetFrame();
    views_->releaseBuffers();
}

} // namespace sirius
