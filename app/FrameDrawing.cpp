// How the window draws a table row: the chosen mode, the current charts and
// the two views' paint boxes.

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "TForm1.h"
#include "controls/ImageControl.h"
#include "controls/RadioButton.h"

namespace sirius {

void TForm1::SelectTrackBackground() {
    const TrackChoice choice{RadioButton11->isChecked(), RadioButton1->isChecked(),
                             RadioButton2->isChecked(),  RadioButton3->isChecked(),
                             RadioButton9->isChecked(),  RadioButton10->isChecked()};
    const std::optional<TrackChart> chart = SelectTrackChart(choice);
    if (!chart)
        return; // no rule applies: the current chart stays
    switch (*chart) {
    case TrackChart::Image6:
        Image9 = Image6;
        break;
    case TrackChart::Image7:
        Image9 = Image7;
        break;
    case TrackChart::Image1:
        Image9 = Image1;
        break;
    case TrackChart::Image2:
        Image9 = Image2;
        break;
    }
}

void TForm1::SelectOrbitBackground() {
    const std::optional<OrbitChart> chart = SelectOrbitChart(
        RadioButton4->isChecked(), RadioButton5->isChecked(), RadioButton6->isChecked());
    if (!chart)
        return;
    switch (*chart) {
    case OrbitChart::Image8:
        Image5 = Image8;
        break;
    case OrbitChart::Image3:
        Image5 = Image3;
        break;
    case OrbitChart::Image4:
        Image5 = Image4;
        break;
    }
}

FrameMode TForm1::ChosenFrameMode() const {
    if (RadioButton8->isChecked())
        return FrameMode::Ellipse;
    if (RadioButton7->isChecked())
        return RadioButton10->isChecked() ? FrameMode::CoupledSiriusAB : FrameMode::CoupledSiriusA;
    return FrameMode::ProperMotion;
}

bool TForm1::TrackModeChosen() const {
    return RadioButton11->isChecked() || RadioButton7->isChecked();
}

bool TForm1::EllipseModeChosen() const {
    return RadioButton8->isChecked();
}

void TForm1::DrawRowFrame(int row) {
    const QImage* orbitChart = Image5->hasPicture() ? &Image5->picture() : nullptr;
    views_->DrawRowFrame(Ephemeris[row], ChosenFrameMode(), Image9->picture(), orbitChart);
}

} // namespace sirius
