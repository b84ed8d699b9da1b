#pragma once

#include <QObject>

class QShortcut;

namespace sirius {

class EventJumpMenu;
class MainWindow;
class MeasuringRuler;
class YearNavigation;
struct LessonScene;

// The tools of a lesson in the window: going to a year ("Gehe zu Jahr …",
// Ctrl+G), jumping to an event ("Springe zu"), both in the sky view's menu,
// the measuring ruler over each view with Escape to clear it, and the scene
// that the command line asks for. They reach the time only through the
// handlers that clicks run, and never touch the frame loop.
class LessonTools : public QObject {
    Q_OBJECT

public:
    explicit LessonTools(MainWindow& window);

    YearNavigation* yearNavigation = nullptr; // children of this object or of the window
    EventJumpMenu* eventJumpMenu = nullptr;
    MeasuringRuler* trackRuler = nullptr;
    MeasuringRuler* orbitRuler = nullptr;
    // Escape anywhere in the window, while a ruler is shown.
    QShortcut* clearRulerShortcut = nullptr;

    // Puts the window into `scene` in the order a user would click: the mode
    // button, the star button, the chart option (each runs its handler if it
    // was not checked), the year (as "Gehe zu Jahr" goes there), then
    // "Simulation" for --skip-info. Call it once the start-up has ended.
    void applyScene(const LessonScene& scene);
    // The same, as soon as the window's start-up has ended.
    void applySceneAfterStartUp(const LessonScene& scene);

    // The texts of the tools that are no widgets, in the language in use; the
    // window calls it when the language changes.
    void retranslate();

private:
    void clearRulers();
    void followRulers();

    MainWindow& window_;
};

} // namespace sirius
