#pragma once

#include "Animation.h"
#include "FrameMode.h"
#include "PlaybackWindow.h"
#include "SkyViews.h"
#include "TimeNavigation.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace sirius {

class ImageControl;
class Panel;
class PaintBox;
class ProgressBar;
class RadioButton;
class ReadOnlyEdit;
class ScrollBar;
class Shape;

// The program's one window, "Bewegung des Sirius-Systems": the sky view on the
// left, the mode, option and playback panels on the right, the time controls
// and read-outs below the view, and the preparation screen over all of it at
// start. Every control is a named member; the layout is fixed.
class TForm1 : public QWidget, public PlaybackWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Window background and the frame around the view panels.
    Shape* Shape2 = nullptr;
    ImageControl* EmptyImage5 = nullptr; // the empty picture behind the views that
    ImageControl* EmptyImage9 = nullptr; // Image5 and Image9 designate at first
    Shape* Shape1 = nullptr;

    // Track view.
    Panel* Panel1 = nullptr;
    ImageControl* Image6 = nullptr;
    ImageControl* Image7 = nullptr;
    ImageControl* Image1 = nullptr;
    ImageControl* Image2 = nullptr;
    PaintBox* PaintBox2 = nullptr;

    // Orbit-view chart options.
    Panel* Panel3 = nullptr;
    QLabel* Label8 = nullptr;
    RadioButton* RadioButton4 = nullptr;
    RadioButton* RadioButton5 = nullptr;
    RadioButton* RadioButton6 = nullptr;

    // Orbit view.
    Panel* Panel2 = nullptr;
    ImageControl* Image4 = nullptr;
    ImageControl* Image3 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    ImageControl* Image8 = nullptr;

    // Mode choice.
    Panel* Panel4 = nullptr;
    QLabel* Label10 = nullptr;
    RadioButton* RadioButton7 = nullptr;
    RadioButton* RadioButton8 = nullptr;
    RadioButton* RadioButton11 = nullptr;

    // Track-view options.
    Panel* Panel5 = nullptr;
    QLabel* Label7 = nullptr;
    Panel* Panel6 = nullptr;
    RadioButton* RadioButton1 = nullptr;
    RadioButton* RadioButton2 = nullptr;
    RadioButton* RadioButton3 = nullptr;
    RadioButton* RadioButton9 = nullptr;
    RadioButton* RadioButton10 = nullptr;

    // Playback controls.
    Panel* Panel8 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    ScrollBar* ScrollBar2 = nullptr;
    QPushButton* Button7 = nullptr;

    // Time window, time scroll bar and read-outs.
    Panel* Panel9 = nullptr;
    QLabel* Label1 = nullptr;
    ReadOnlyEdit* Edit1 = nullptr;
    ScrollBar* ScrollBar1 = nullptr;
    Panel* Panel7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    ReadOnlyEdit* Edit2 = nullptr;
    ReadOnlyEdit* Edit3 = nullptr;
    RadioButton* RadioButton12 = nullptr;
    RadioButton* RadioButton13 = nullptr;

    // Preparation screen.
    Panel* Panel10 = nullptr;
    ImageControl* Image10 = nullptr;
    Shape* Shape3 = nullptr;
    QPushButton* Button6 = nullptr;
    Panel* Panel11 = nullptr;
    QLabel* Label9 = nullptr;
    ProgressBar* ProgressBar1 = nullptr;

    // The current charts of the track and the orbit view.
    ImageControl* Image9 = nullptr;
    ImageControl* Image5 = nullptr;

    // Start-up and end.
    void FormCreate();
    void FormActivate();
    void PrepareEphemeris();
    void Button6Click(); // "Simulation"
    void Button4Click(); // "Info"
    void Button2Click(); // "Ende"
    void FormClose();
    bool Activated() const { return activated_; }
    // Releases the two frame buffers; called when the event loop has ended.
    void ReleaseBuffers();

    // Time navigation, read-outs and animation.
    void ShowCurrentRow() { navigation_->ShowCurrentRow(); }
    void ShowReadouts(int row) { navigation_->ShowReadouts(row); }
    void ScrollBar1Change() { navigation_->ScrollBar1Change(); }
    void Button7Click() { navigation_->Button7Click(); }
    void RadioButton12Click() { navigation_->RadioButton12Click(); }
    void RadioButton13Click() { navigation_->RadioButton13Click(); }
    void Button5Click() { animation_->Button5Click(); }
    void Button3Click() { animation_->Button3Click(); }
    void Button1Click() { animation_->Button1Click(); }
    void ScrollBar2Change() { animation_->ScrollBar2Change(); }
    Animation& animation() { return *animation_; }
    const Animation& animation() const { return *animation_; }
    const SkyViews& skyViews() const { return *views_; }

    // Modes and options.
    void ShowModePanels();
    void RadioButton11Click(); // proper-motion mode
    void RadioButton7Click();  // coupled mode
    void RadioButton8Click();  // ellipse mode
    void RadioButton9Click();  // "Sirius A"
    void RadioButton10Click(); // "Sirius A + B"
    void RadioButton1Click();  // "ohne Bahnkurve"
    void RadioButton2Click();  // "mit Bahnkurven"
    void RadioButton3Click();  // "mit Schwerpunkt"
    void RadioButton4Click();  // "ohne Bahnkurven"
    void RadioButton5Click();  // "mit Bahnkurven"
    void RadioButton6Click();  // "mit Koordinatensystem"

    // Views.
    void SelectTrackBackground() override;
    void SelectOrbitBackground();
    void DrawRowFrame(int row) override;
    bool TrackModeChosen() const override;
    bool EllipseModeChosen() const override;
    FrameMode ChosenFrameMode() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void NameControls();
    void NameForAccessibility();
    void BuildTrackView();
    void BuildOrbitChartOptions();
    void BuildOrbitView();
    void BuildModeChoice();
    void BuildTrackOptions();
    void BuildPlaybackControls();
    void BuildTimeControls();
    void BuildPreparationScreen();
    void SetTabOrder();
    void BindHandlers();
    void DrawChartPictures();
    void OnCurveOptionClicked();
    void OnStarChoiceClicked();

    std::unique_ptr<SkyViews> views_;
    std::unique_ptr<TimeNavigation> navigation_;
    std::unique_ptr<Animation> animation_;
    bool activationScheduled_ = false;
    bool activated_ = false;
};

// The one window instance, through which the program reaches its controls.
extern TForm1* Form1;

} // namespace sirius
