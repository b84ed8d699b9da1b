// The three simulation modes, the star choice and the chart options.
//
// The mode and the options live only in the checked states of the radio
// buttons; every step asks the buttons anew, so handlers that run nested in
// one another's message processing leave the window in the state chosen last.

#include "MessagePump.h"
#include "PlaybackState.h"
#include "ScrollPosition.h"
#include "controls/Panel.h"
#include "controls/RadioButton.h"
#include "controls/ScrollBar.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QPushButton>

namespace sirius {

void MainWindow::showModePanels() {
    if (properMotionMode->isChecked()) { // the option panel stays empty
        trackView->show();
        orbitView->hide();
        trackOptionsPanel->show();
        orbitOptionsPanel->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{trackWithoutPaths, trackWithPaths,
                                                          trackWithCentreOfMass, siriusAOnly,
                                                          siriusAAndB, trackOptionsHeading})
            w->hide();
    }
    if (coupledMode->isChecked()) {
        trackView->show();
        orbitView->hide();
        trackOptionsPanel->show();
        orbitOptionsPanel->hide();
        trackWithoutPaths->show();
        trackWithPaths->show();
        if (siriusAAndB->isChecked())
            trackWithCentreOfMass->show();
        if (siriusAOnly->isChecked())
            trackWithCentreOfMass->hide();
        siriusAOnly->show();
        siriusAAndB->show();
        trackOptionsHeading->show();
    }
    if (ellipseMode->isChecked()) {
        orbitView->show();
        trackView->hide();
        orbitOptionsPanel->show();
        trackOptionsPanel->hide();
        orbitWithoutPaths->show();
        orbitWithPaths->show();
        orbitWithAxes->show();
    }
}

void MainWindow::onProperMotionModeChosen() {
    trackStartButton->show();
    orbitStartButton->hide();
    separationsPanel->hide();
    trackWithoutPaths->check(); // back to "ohne Bahnkurve"; runs its handler if it changes
    showModePanels();
    selectTrackBackground();
    processMessages();
    timeBar->setEnabled(true);
    showCurrentRow();
}

void MainWindow::onCoupledModeChosen() {
    trackStartButton->show();
    orbitStartButton->hide();
    separationsPanel->setVisible(siriusAAndB->isChecked());
    processMessages();
    showModePanels();
    selectTrackBackground();
    processMessages();
    timeBar->setEnabled(true);
    showCurrentRow();
}

void MainWindow::onEllipseModeChosen() {
    separationsPanel->show();
    orbitStartButton->show();
    trackStartButton->hide();
    processMessages();
    showModePanels();
    // A star button clicked in the pump above, while its panel was still up,
    // hid the separations; in the ellipse mode they are always shown.
    if (ellipseMode->isChecked())
        separationsPanel->show();
    selectOrbitBackground();
    processMessages(); // the newly shown view repaints before its first frame
    timeBar->setEnabled(true);
    showCurrentRow();
}

void MainWindow::onSiriusAOnlyChosen() {
    separationsPanel->hide(); // one star: no separations
    applyStarChoice();
}

void MainWindow::onSiriusAAndBChosen() {
    separationsPanel->show();
    applyStarChoice();
}

// Both star buttons, after showing or hiding the separations: a running
// animation ends, and the current row is shown with the new choice.
void MainWindow::applyStarChoice() {
    showModePanels();
    selectTrackBackground();
    processMessages();
    playback_.stopRequested = true;
    setPosition(*timeBar, playback_.currentRow);
    showCurrentRow();
}

// The curve and chart options change only the chart. While an animation runs
// its next frame shows the new chart; while stopped the current row is redrawn.
void MainWindow::onTrackChartOptionChosen() {
    selectTrackBackground();
    if (playback_.stopRequested)
        showCurrentRow();
}

void MainWindow::onOrbitChartOptionChosen(ImageControl* chart) {
    currentOrbitChart = chart;
    if (playback_.stopRequested)
        showCurrentRow();
}

} // namespace sirius
