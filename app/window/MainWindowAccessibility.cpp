// What the window offers beyond the mouse: the names and descriptions a
// screen reader announces, the order in which Tab goes through the controls,
// and the views' menu and focus ring for the keyboard.

#include "accessibility/FocusRing.h"
#include "accessibility/KeyboardMenu.h"
#include "accessibility/SkyViewDescription.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ReadablePicture.h"
#include "controls/ScrollBar.h"
#include "controls/Shape.h"
#include "window/MainWindow.h"
#include "window/SkyViewMenu.h"

#include <QAbstractButton>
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
    // A caption's spaces place it on screen ("Jahreszahl           ",
    // "wirklich       (im Weltraum)"); a reader would speak them as pauses.
    for (QLabel* label : findChildren<QLabel*>())
        label->setAccessibleName(label->text().simplified());
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setAccessibleName(button->text().simplified());
    yearLabel->setBuddy(yearReadout);
    apparentSeparationLabel->setBuddy(apparentSeparationReadout);
    trueSeparationLabel->setBuddy(trueSeparationReadout);
}

// Keyboard order: the panels in their tab order, the controls within each in theirs.
void MainWindow::buildTabOrder() {
    // Qt leaves a widget that takes no focus where it is in the chain.
    for (PaintBox* box : {trackPaintBox, orbitPaintBox})
        box->setFocusPolicy(Qt::StrongFocus);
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
        // the views, after the time bar that moves them
        trackPaintBox,
        orbitPaintBox,
        apparentSeparationReadout,
        trueSeparationReadout,
        earlierWindow,
        laterWindow,
        // preparation screen
        informationPicture,
        simulationButton,
        progressBar,
    };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// What each picture shows, one line each.
void MainWindow::describeCharts() {
    const std::pair<QWidget*, const char*> descriptions[] = {
        {centreLineChart, QT_TR_NOOP("Die Linie, auf der der Schwerpunkt am Himmel wandert.")},
        {siriusAPathChart, QT_TR_NOOP("Die Wellenlinie, auf der Sirius A am Himmel wandert, "
                                      "um die Linie des Schwerpunkts.")},
        {bothPathsChart, QT_TR_NOOP("Die Wellenlinien, auf denen Sirius A und Sirius B am "
                                    "Himmel wandern.")},
        {bothPathsAndCentreChart, QT_TR_NOOP("Die Wellenlinien von Sirius A und Sirius B und die "
                                             "Linie des Schwerpunkts am Himmel.")},
        {ellipsesWithAxesChart,
         QT_TR_NOOP("Die Bahnellipsen von Sirius A und Sirius B um den "
                    "Schwerpunkt, mit Koordinatensystem und Himmelsrichtungen.")},
        {ellipsesChart, QT_TR_NOOP("Die Bahnellipsen von Sirius A und Sirius B um den "
                                   "Schwerpunkt, mit Himmelsrichtungen.")},
        {compassOnlyChart, QT_TR_NOOP("Die Himmelsrichtungen, ohne Bahnellipsen.")},
    };
    for (const auto& [chart, description] : descriptions)
        chart->setAccessibleDescription(tr(description));
}

// What the views show at the moment, kept up to date as frames are drawn.
void MainWindow::describeForAccessibility() {
    skyViewDescriber = new SkyViewDescriber(
        {trackPaintBox, orbitPaintBox}, *table_, [this] { return shownFrame(); }, this);
}

// The views, which take the focus after the time bar, show it with a ring
// around their frame, as the information picture does around itself, and
// open their menu with the Menu key and Shift+F10.
void MainWindow::buildKeyboardAccess() {
    viewFocusRing = new FocusRing(*viewFrame, {trackPaintBox, orbitPaintBox});
    viewFocusRing->setObjectName(QStringLiteral("viewFocusRing"));
    // The information picture draws no focus of its own either.
    auto* pictureRing = new FocusRing(*informationPicture, {informationPicture});
    pictureRing->setObjectName(QStringLiteral("informationFocusRing"));
    keyboardMenu = new KeyboardMenu(*this, *skyViewMenu, [this] { return viewOnShow(); });
}

QWidget* MainWindow::viewOnShow() const {
    if (preparationScreen->isVisible())
        return nullptr;
    return orbitView->isVisible() ? static_cast<QWidget*>(orbitPaintBox) : trackPaintBox;
}

} // namespace sirius
