// The three simulation modes, the star choice and the chart options.
//
// The mode and the options live only in the checked states of the radio
// buttons; every step asks the buttons anew, so handlers that run nested in
// one another's message processing leave the window in the state chosen last.

#include "MessagePump.h"
#include "PlaybackState.h"
#include "ScrollPosition.h"
#include "TForm1.h"
#include "controls/Panel.h"
#include "controls/RadioButton.h"
#include "controls/ScrollBar.h"

#include <QLabel>
#include <QPushButton>

namespace sirius {

void TForm1::ShowModePanels() {
    if (RadioButton11->isChecked()) { // proper-motion mode: the option panel stays empty
        Panel1->show();
        Panel2->hide();
        Panel5->show();
        Panel3->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3,
                                                          RadioButton9, RadioButton10, Label7})
            w->hide();
    }
    if (RadioButton7->isChecked()) { // coupled mode
        Panel1->show();
        Panel2->hide();
        Panel5->show();
        Panel3->hide();
        RadioButton1->show();
        RadioButton2->show();
        if (RadioButton10->isChecked())
            RadioButton3->show();
        if (RadioButton9->isChecked())
            RadioButton3->hide();
        RadioButton9->show();
        RadioButton10->show();
        Label7->show();
    }
    if (RadioButton8->isChecked()) { // ellipse mode
        Panel2->show();
        Panel1->hide();
        Panel3->show();
        Panel5->hide();
        RadioButton4->show();
        RadioButton5->show();
        RadioButton6->show();
    }
}

void TForm1::RadioButton11Click() {
    Button5->show();
    Button3->hide();
    Panel7->hide();
    RadioButton1->check(); // back to "ohne Bahnkurve"; runs its handler if it changes
    ShowModePanels();
    SelectTrackBackground();
    ProcessMessages();
    ScrollBar1->setEnabled(true);
    ShowCurrentRow();
}

void TForm1::RadioButton7Click() {
    Button5->show();
    Button3->hide();
    Panel7->setVisible(RadioButton10->isChecked());
    ProcessMessages();
    ShowModePanels();
    SelectTrackBackground();
    ProcessMessages();
    ScrollBar1->setEnabled(true);
    ShowCurrentRow();
}

void TForm1::RadioButton8Click() {
    Panel7->show();
    Button3->show();
    Button5->hide();
    ProcessMessages();
    ShowModePanels();
    // A star button clicked in the pump above, while its panel was still up,
    // hid the separations; in the ellipse mode they are always shown.
    if (RadioButton8->isChecked())
        Panel7->show();
    SelectOrbitBackground();
    ProcessMessages(); // the newly shown view repaints before its first frame
    ScrollBar1->setEnabled(true);
    ShowCurrentRow();
}

void TForm1::RadioButton9Click() {
    Panel7->hide(); // one star: no separations
    OnStarChoiceClicked();
}

void TForm1::RadioButton10Click() {
    Panel7->show();
    OnStarChoiceClicked();
}

// Both star buttons, after showing or hiding the separations: a running
// animation ends, and the current row is shown with the new choice.
void TForm1::OnStarChoiceClicked() {
    ShowModePanels();
    SelectTrackBackground();
    ProcessMessages();
    StopRequested = true;
    SetPosition(*ScrollBar1, CurrentRow);
    ShowCurrentRow();
}

// The curve and chart options change only the chart. While an animation runs
// its next frame shows the new chart; while stopped the current row is redrawn.
void TForm1::OnCurveOptionClicked() {
    SelectTrackBackground();
    if (StopRequested)
        ShowCurrentRow();
}

void TForm1::RadioButton1Click() {
    OnCurveOptionClicked();
}
void TForm1::RadioButton2Click() {
    OnCurveOptionClicked();
}
void TForm1::RadioButton3Click() {
    OnCurveOptionClicked();
}

void TForm1::RadioButton4Click() {
    Image5 = Image8;
    if (StopRequested)
        ShowCurrentRow();
}

void TForm1::RadioButton5Click() {
    Image5 = Image3;
    if (StopRequested)
        ShowCurrentRow();
}

void TForm1::RadioButton6Click() {
    Image5 = Image4;
    if (StopRequested)
        ShowCurrentRow();
}

} // namespace sirius
