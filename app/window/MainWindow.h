#pragma once

#include "Animation.h"
#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "FrameLabels.h"
#include "FrameMode.h"
#include "PlaybackState.h"
#include "PlaybackWindow.h"
#include "SkyViews.h"
#include "TimeNavigation.h"
#include "controls/Label.h"
#include "startup/Language.h"

#include <QImage>
#include <QWidget>
#include <future>
#include <memory>
#include <optional>
#include <utility>

class QPushButton;

namespace sirius {

class GraphWindow;
class ImageControl;
class LessonTools;
class KeyboardMenu;
class LanguageMenu;
class Panel;
class PaintBox;
class ProgressBar;
class RadioButton;
class ReadOnlyEdit;
class ReadablePicture;
class ScrollBar;
class Shape;
class SkyViewDescriber;
class SkyViewMenu;
class WindowCharts;
class WindowZoom;
class WorkerThread;
class ZoomMenu;
class FocusRing;
struct FrameOnShow;

// The program's one window, "Bewegung des Sirius-Systems": the sky view on the
// left, the mode, option and playback panels on the right, the time controls
// and read-outs below the view, and the preparation screen over all of it at
// start. Every control is a public member named for its role; the layout is
// fixed. Each control carries its name from the window's layout tables as
// its objectName, set where it is made (MainWindow.cpp).
//
// The class spans seven files, each named for what it holds:
//   MainWindow.cpp               the control tree: places, captions, colours,
//                                fonts, and which handler each control calls;
//   MainWindowAccessibility.cpp  the names a screen reader announces and the
//                                tab order;
//   MainWindowStartup.cpp        start-up, the preparation screen, "Info",
//                                "Ende" and closing the window;
//   MainWindowModes.cpp          the mode buttons, the star choice and the
//                                chart options;
//   MainWindowFrames.cpp         which chart and which frame the checked
//                                buttons call for;
//   MainWindowZoom.cpp           the pictures drawn anew when the zoom changes;
//   MainWindowGraph.cpp          the graph over time, opened from the window.
// Time navigation and the animation are classes of their own (playback/),
// which the window owns and forwards to, and so is the zoom (WindowZoom). The
// window owns the table it computes at start-up and the playback state its
// handlers share.
class MainWindow : public QWidget, public PlaybackWindow {
    Q_OBJECT

public:
    // In the language of the application's LanguageSwitch, and in each
    // language it switches to later.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Window background and the frame around the view panels.
    Shape* background = nullptr;
    ImageControl* emptyOrbitImage = nullptr; // the empty images behind the views: the
    ImageControl* emptyTrackImage = nullptr; // current charts designate them at first
    Shape* viewFrame = nullptr;

    // Track view: its four charts and the paint box in front of them.
    Panel* trackView = nullptr;
    ImageControl* centreLineChart = nullptr;         // dark-grey centre-of-mass line
    ImageControl* siriusAPathChart = nullptr;        // light-grey line, Sirius A's path
    ImageControl* bothPathsChart = nullptr;          // both stars' paths
    ImageControl* bothPathsAndCentreChart = nullptr; // light-grey line and both paths
    PaintBox* trackPaintBox = nullptr;

    // Orbit-view chart options.
    Panel* orbitOptionsPanel = nullptr;
    Label* orbitOptionsHeading = nullptr;
    RadioButton* orbitWithoutPaths = nullptr; // "ohne Bahnkurven"
    RadioButton* orbitWithPaths = nullptr;    // "mit Bahnkurven"
    RadioButton* orbitWithAxes = nullptr;     // "mit Koordinatensystem"

    // Orbit view: its three charts and the paint box.
    Panel* orbitView = nullptr;
    ImageControl* ellipsesWithAxesChart = nullptr;
    ImageControl* ellipsesChart = nullptr; // with the centre mark
    PaintBox* orbitPaintBox = nullptr;
    ImageControl* compassOnlyChart = nullptr;

    // Mode choice.
    Panel* modePanel = nullptr;
    Label* modeHeading = nullptr;
    RadioButton* coupledMode = nullptr;
    RadioButton* ellipseMode = nullptr;
    RadioButton* properMotionMode = nullptr;

    // Track-view options: the star choice and the curve options.
    Panel* trackOptionsPanel = nullptr;
    Label* trackOptionsHeading = nullptr;
    Panel* curveOptionsPanel = nullptr;
    RadioButton* trackWithoutPaths = nullptr;     // "ohne Bahnkurve"
    RadioButton* trackWithPaths = nullptr;        // "mit Bahnkurven"
    RadioButton* trackWithCentreOfMass = nullptr; // "mit Schwerpunkt"
    RadioButton* siriusAOnly = nullptr;
    RadioButton* siriusAAndB = nullptr;

    // Playback controls.
    Panel* playbackPanel = nullptr;
    Label* speedLabel = nullptr;
    Label* creditLabel = nullptr;
    QPushButton* orbitStartButton = nullptr; // START of the ellipse mode
    QPushButton* trackStartButton = nullptr; // START of the two track modes
    QPushButton* stopButton = nullptr;
    QPushButton* endButton = nullptr;
    QPushButton* infoButton = nullptr;
    ScrollBar* speedBar = nullptr;
    QPushButton* backButton = nullptr; // "Zurück"

    // Time windows, time bar and read-outs.
    Panel* timePanel = nullptr;
    Label* yearLabel = nullptr;
    ReadOnlyEdit* yearReadout = nullptr;
    ScrollBar* timeBar = nullptr;
    Panel* separationsPanel = nullptr;
    Label* separationsHeading = nullptr;
    Label* apparentSeparationLabel = nullptr;
    Label* trueSeparationLabel = nullptr;
    ReadOnlyEdit* apparentSeparationReadout = nullptr;
    ReadOnlyEdit* trueSeparationReadout = nullptr;
    RadioButton* earlierWindow = nullptr; // "1744 bis 1894"
    RadioButton* laterWindow = nullptr;   // "1894 bis 2044"

    // Preparation screen.
    Panel* preparationScreen = nullptr;
    ReadablePicture* informationPicture = nullptr;
    Shape* startPlate = nullptr; // the grey plate under the button row
    QPushButton* simulationButton = nullptr;
    Panel* progressPanel = nullptr;
    Label* progressLabel = nullptr;
    ProgressBar* progressBar = nullptr;

    // The right-click menu of both views: copy, save, export, the lesson's
    // tools and the size.
    SkyViewMenu* skyViewMenu = nullptr;
    ZoomMenu* zoomMenu = nullptr;         // "Größe", a submenu of skyViewMenu
    LanguageMenu* languageMenu = nullptr; // "Sprache", a submenu of skyViewMenu
    // The graph over time, a window of its own; null until first opened.
    GraphWindow* graphWindow = nullptr;
    // Going to a year or an event, the measuring ruler, the lesson's scene.
    LessonTools* lessonTools = nullptr;
    // Keyboard and screen reader (MainWindowAccessibility.cpp): the ring
    // around the views while one has the focus, the menu opened by keys, and
    // the views' description of what they show.
    FocusRing* viewFocusRing = nullptr;
    KeyboardMenu* keyboardMenu = nullptr;
    SkyViewDescriber* skyViewDescriber = nullptr;

    // The charts the two views draw their frames on.
    ImageControl* currentTrackChart = nullptr;
    ImageControl* currentOrbitChart = nullptr;

    // Start-up and end (MainWindowStartup.cpp).
    void prepareEphemeris();
    void onSimulationClicked();
    void onInfoClicked();
    void onEndClicked();
    void onCloseRequested();
    // True once the start-up work has finished.
    bool activated() const { return activated_; }
    // The table of positions, filled during the start-up.
    const EphemerisTable& ephemeris() const { return *table_; }
    // Where the animation stands: read by the handlers, changed by them, by
    // the time navigation and by the animation.
    PlaybackState& playbackState() { return playback_; }
    const PlaybackState& playbackState() const { return playback_; }
    // Releases the two frame buffers; called when the event loop has ended.
    void releaseBuffers();
    // How large the window shows its layout; chosen by the menu "Größe", its
    // shortcuts and the command line.
    WindowZoom& zoom() { return *zoom_; }
    const WindowZoom& zoom() const { return *zoom_; }
    // Device pixels per logical pixel of the layout as designed, which the
    // charts, the frame buffers and the information picture are drawn at: the
    // screen's device pixel ratio times the zoom, within the pictures' limits.
    double drawingRatio() const;

    // Time navigation, read-outs and animation (playback/).
    void showCurrentRow() { navigation_->showCurrentRow(); }
    void showReadouts(int row) { navigation_->showReadouts(row); }
    void onTimeBarMoved() { navigation_->onTimeBarMoved(); }
    void onBackClicked() { navigation_->onBackClicked(); }
    void onEarlierWindowChosen() { navigation_->onEarlierWindowChosen(); }
    void onLaterWindowChosen() { navigation_->onLaterWindowChosen(); }
    void onTrackStartClicked() { animation_->onTrackStartClicked(); }
    void onOrbitStartClicked() { animation_->onOrbitStartClicked(); }
    void onStopClicked() { animation_->onStopClicked(); }
    void onSpeedChanged() { animation_->onSpeedChanged(); }
    const SkyViews& skyViews() const { return *views_; }

    // Modes and options (MainWindowModes.cpp).
    void showModePanels();
    void onProperMotionModeChosen();
    void onCoupledModeChosen();
    void onEllipseModeChosen();
    void onSiriusAOnlyChosen();
    void onSiriusAAndBChosen();
    // "ohne Bahnkurve", "mit Bahnkurven" or "mit Schwerpunkt" has been checked.
    void onTrackChartOptionChosen();
    // An orbit chart option has been checked; `chart` is the chart it stands for.
    void onOrbitChartOptionChosen(ImageControl* chart);

    // The language the window speaks: the application's LanguageSwitch's.
    Language language() const;

    // "Verlauf …" and Ctrl+D (MainWindowGraph.cpp): opens the graph over
    // time, or raises it where it is open. Nothing before the table is there.
    void openGraphWindow();

    // Charts and frames (MainWindowFrames.cpp).
    void selectTrackBackground() override;
    void selectOrbitBackground();
    void drawRowFrame(int row) override;
    bool trackModeChosen() const override;
    bool ellipseModeChosen() const override;
    FrameMode chosenFrameMode() const;
    // The mode and the charts the checked buttons call for now, by the same
    // rules as the frames on show.
    FrameScene chosenScene() const;
    // The last frame drawn: its picture, mode and row, and the year offset.
    FrameOnShow shownFrame() const;
    // Whether the frames carry their labels (legend, year, scale bar): the
    // menu's "Beschriftung". Off at first; a change draws the frame on show anew.
    void setLabelsShown(bool shown);
    bool labelsShown() const { return labelsShown_; }
    // The chart behind the frames of either view, as chosen at the moment.
    FrameCharts frameCharts() const;

signals:
    // The start-up work has ended: the table, the charts and the first frame
    // are there, and "Simulation" can be clicked.
    void startUpFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The control tree (MainWindow.cpp).
    void buildWindow();
    void buildTrackView();
    void buildOrbitChartOptions();
    void buildOrbitView();
    void buildModeChoice();
    void buildTrackOptions();
    void buildPlaybackControls();
    void buildTimeControls();
    void buildPreparationScreen();
    void bindHandlers();
    // Every text of the window, in the language in use (MainWindow.cpp).
    void retranslate();
    // MainWindowAccessibility.cpp
    void nameForAccessibility();
    void buildTabOrder();
    void describeForAccessibility();
    void describeCharts();
    void buildKeyboardAccess();
    // The view the keyboard menu opens on; nullptr under the preparation screen.
    QWidget* viewOnShow() const;
    // MainWindowStartup.cpp
    void startUp();
    // The caption "Vorbereitung der Simulation" beside the progress bar.
    void fitProgressCaption();
    // The information picture, at the drawing ratio, in the window's language.
    void drawInformationPage();
    QStringView informationLanguageCode() const; // "de" or "en"
    // MainWindowModes.cpp
    void applyStarChoice();
    // MainWindowFrames.cpp: the frame of `row` in `mode`, with its chart drawn
    // if it is not yet at the drawing ratio.
    void composeFrame(int row, FrameMode mode);
    // The labels of `row` in `mode`, placed anew only when the mode, the chart
    // or the drawing ratio has changed.
    const FrameLabels& labelsFor(int row, FrameMode mode);
    // MainWindowZoom.cpp
    void onZoomChanged();
    void createBuffers();
    // Starts making the blank frame buffers and their markers at the drawing
    // ratio on the worker thread; createBuffers takes them.
    void prepareBuffers();
    void redrawShownFrame();

    // The language the information picture was last drawn in.
    std::optional<Language> informationLanguage_;
    std::unique_ptr<EphemerisTable> table_; // about 110 kB
    PlaybackState playback_;
    std::unique_ptr<SkyViews> views_;
    std::unique_ptr<TimeNavigation> navigation_;
    std::unique_ptr<Animation> animation_;
    WorkerThread& worker_;                                     // the application's
    std::future<std::pair<ViewParts, ViewParts>> bufferParts_; // orbit and track, by prepareBuffers
    std::unique_ptr<WindowCharts> charts_;
    std::unique_ptr<WindowZoom> zoom_;
    int rowOnShow_ = kFirstShownRow; // the row and mode of the last frame drawn
    FrameMode modeOnShow_ = FrameMode::ProperMotion;
    bool labelsShown_ = false;
    std::optional<FrameLabels> labels_; // placed for labelsMode_ and its chart and ratio
    FrameMode labelsMode_ = FrameMode::ProperMotion;
    FrameCharts labelsChart_;
    bool startUpScheduled_ = false; // the start-up runs once, from the first showing
    bool activated_ = false;
};

} // namespace sirius
