// What the window offers beyond the mouse: the names a screen reader
// announces and the order in which Tab goes through the controls.

#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ScrollBar.h"
#include "controls/Shape.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <iterator>
#include <utility>

namespace sirius {

// What a screen reader announces. Controls with a caption are known by it;
// the others get a name here, and each read-out is named by its label.
void MainWindow::nameForAccessibility() {
    const std::pair<QWidget*, const char*> names[] = {
        {background, QT_TR_NOOP("Hintergrund")},
        {emptyOrbitImage, QT_TR_NOOP("Hintergrund der Bahnellipsen")},
        {emptyTrackImage, QT_TR_NOOP("Hintergrund der Bahn am Himmel")},
        {viewFrame, QT_TR_NOOP("Rahmen der Himmelsansicht")},
        {trackView, QT_TR_NOOP("Bewegung am Himmel")},
        {centreLineChart, QT_TR_NOOP("Karte ohne Bahnkurven")},
        {siriusAPathChart, QT_TR_NOOP("Karte mit der Bahn von Sirius A")},
        {bothPathsChart, QT_TR_NOOP("Karte mit den Bahnen von Sirius A und B")},
        {bothPathsAndCentreChart, QT_TR_NOOP("Karte mit den Bahnen und dem Schwerpunkt")},
        {trackPaintBox, QT_TR_NOOP("Sirius am Himmel")},
        {orbitView, QT_TR_NOOP("Bahnellipsen ohne Eigenbewegung")},
        {ellipsesWithAxesChart, QT_TR_NOOP("Karte mit Koordinatensystem")},
        {ellipsesChart, QT_TR_NOOP("Karte mit Bahnellipsen")},
        {orbitPaintBox, QT_TR_NOOP("Sirius A und B auf ihren Bahnellipsen")},
        {compassOnlyChart, QT_TR_NOOP("Karte ohne Bahnellipsen")},
        {orbitOptionsPanel, QT_TR_NOOP("Darstellung der Bahnellipsen")},
        {modePanel, QT_TR_NOOP("Simulation")},
        {trackOptionsPanel, QT_TR_NOOP("Darstellung")},
        {curveOptionsPanel, QT_TR_NOOP("Bahnkurven")},
        {playbackPanel, QT_TR_NOOP("Ablauf")},
        {speedBar, QT_TR_NOOP("Simulationsgeschwindigkeit")},
        {timePanel, QT_TR_NOOP("Zeit")},
        {yearReadout, QT_TR_NOOP("Jahreszahl")},
        {timeBar, QT_TR_NOOP("Zeit")},
        {separationsPanel, QT_TR_NOOP("Abstand der beiden Sterne in Bogensekunden")},
        {apparentSeparationReadout, QT_TR_NOOP("Abstand scheinbar (am Himmel) in Bogensekunden")},
        {trueSeparationReadout, QT_TR_NOOP("Abstand wirklich (im Weltraum) in Bogensekunden")},
        {preparationScreen, QT_TR_NOOP("Information")},
        {informationPicture, QT_TR_NOOP("Die Dynamik des Sirius-Systems")},
        {startPlate, QT_TR_NOOP("Unterlage der Startschaltfläche")},
        {progressPanel, QT_TR_NOOP("Vorbereitung der Simulation")},
        {progressBar, QT_TR_NOOP("Vorbereitung der Simulation")},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(tr(name));
    yearLabel->setBuddy(yearReadout);
    apparentSeparationLabel->setBuddy(apparentSeparationReadout);
    trueSeparationLabel->setBuddy(trueSeparationReadout);
}

// Keyboard order: the panels in their tab order, the controls within each in theirs.
void MainWindow::buildTabOrder() {
    QWidget* const chain[] = {
        // orbit-view chart options
        orbitWithoutPaths,
        orbitWithPaths,
        orbitWithAxes,
        // mode choice
        coupledMode,
        ellipseMode,
        properMotionMode,
        // track-view options
        trackWithoutPaths,
        trackWithPaths,
        trackWithCentreOfMass,
        siriusAOnly,
        siriusAAndB,
        // playback controls
        orbitStartButton,
        trackStartButton,
        stopButton,
        endButton,
        infoButton,
        speedBar,
        backButton,
        // time windows, time bar and read-outs
        yearReadout,
        timeBar,
        apparentSeparationReadout,
        trueSeparationReadout,
        earlierWindow,
        laterWindow,
        // preparation screen
        simulationButton,
        progressBar,
    };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace sirius
