/*
 * Sets up the year navigation, the event menu and one ruler for each sky view, and brings a window
 * into a scene by operating its own buttons. The constructor uses the window's menu, ephemeris and
 * paint boxes, so these must exist before it runs. Ruler changes come back by signal and decide
 * whether Escape is taken from the controls.
 */
#include "lesson/LessonTools.h"

#include "controls/PaintBox.h"
#include "controls/RadioButton.h"
#include "lesson/EventJumpMenu.h"
#include "lesson/LessonScene.h"
#include "lesson/MeasuringRuler.h"
#include "lesson/YearNavigation.h"
#include "window/MainWindow.h"
#include "window/SkyViewMenu.h"

#include <QPushButton>
#include <QShortcut>

namespace sirius {

LessonTools::LessonTools(MainWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("lessonTools"));
    yearNavigation = new YearNavigation(window_);
    // Holds on to the year navigation by reference, which is why that is created first.
    eventJumpMenu = new EventJumpMenu(*yearNavigation, window_.ephemeris(), &window_);
    window_.skyViewMenu->addAction(yearNavigation->goToYearAction());
    window_.skyViewMenu->addMenu(eventJumpMenu);

    trackRuler = new MeasuringRuler(SkyView::Track, *window_.trackPaintBox);
    orbitRuler = new MeasuringRuler(SkyView::Orbit, *window_.orbitPaintBox);
    // A window shortcut: it comes before the focused control's own keys, but
    // not into dialogs and menus, which are windows of their own and keep
    // their Escape. It is there only while a ruler is.
    clearRulerShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    clearRulerShortcut->setContext(Qt::WindowShortcut);
    connect(clearRulerShortcut, &QShortcut::activated, this, &LessonTools::clearRulers);
    for (MeasuringRuler* ruler : {trackRuler, orbitRuler})
        connect(ruler, &MeasuringRuler::rulerChanged, this, &LessonTools::followRulers);
    // No ruler has signalled yet, and a new QShortcut starts enabled: without this call it would
    // take Escape with nothing to clear.
    followRulers();
}

void LessonTools::retranslate() {
    yearNavigation->retranslate();
}

void LessonTools::clearRulers() {
    trackRuler->clear();
    orbitRuler->clear();
}

void LessonTools::followRulers() {
    clearRulerShortcut->setEnabled(trackRuler->hasRuler() || orbitRuler->hasRuler());
}

void LessonTools::applyScene(const LessonScene& scene) {
    // The mode goes first because the chart step below asks which mode is checked.
    if (scene.mode) {
        switch (*scene.mode) {
        case SceneMode::ProperMotion:
            window_.properMotionMode->check();
            break;
        case SceneMode::Coupled:
            window_.coupledMode->check();
            break;
        case SceneMode::Ellipse:
            window_.ellipseMode->check();
            break;
        }
    }
    if (scene.stars)
        (*scene.stars == SceneStars::SiriusAB ? window_.siriusAAndB : window_.siriusAOnly)->check();
    if (scene.chart) {
        // Read from the button, not from the scene, so a scene without a mode uses the window's
        // current one. With Ellipse and Paths, orbitWithPaths is checked.
        const bool ellipse = window_.ellipseMode->isChecked();
        switch (*scene.chart) {
        case SceneChart::Plain:
            (ellipse ? window_.orbitWithoutPaths : window_.trackWithoutPaths)->check();
            break;
        case SceneChart::Paths:
            (ellipse ? window_.orbitWithPaths : window_.trackWithPaths)->check();
            break;
        case SceneChart::Centre:
            window_.trackWithCentreOfMass->check();
            break;
        case SceneChart::Axes:
            window_.orbitWithAxes->check();
            break;
        }
    }
    // The result is dropped: a year that is refused leaves the time where it was.
    if (scene.year)
        yearNavigation->goToYear(*scene.year);
    if (scene.labels)
        window_.skyViewMenu->labelsAction()->setChecked(true);
    if (scene.skipInfo)
        window_.simulationButton->click();
}

// The lambda keeps its own copy of the scene, since the caller's may be gone when the signal
// arrives. Call this before startUpFinished is emitted.
void LessonTools::applySceneAfterStartUp(const LessonScene& scene) {
    // Queued: the start-up returns first, as it does before any click.
    connect(
        &window_, &MainWindow::startUpFinished, this, [this, scene] { applyScene(scene); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace sirius
