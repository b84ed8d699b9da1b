// Start-up, the preparation screen and the end of the program.

#include "Charts.h"
#include "EphemerisTable.h"
#include "MessagePump.h"
#include "OrbitIntegrator.h"
#include "PlaybackState.h"
#include "TForm1.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/ScrollBar.h"
#include "controls/Shape.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace sirius {

// Qt composes every widget in a back buffer already: nothing flickers here.
void TForm1::FormCreate() {
    StopRequested = false;
    CurrentRow = kFirstShownRow;
}

// The window system may never activate the window (an X server without a
// window manager does not): the start-up work begins with the first showing
// instead, once the window is on the screen, and runs exactly once.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activationScheduled_)
        return;
    activationScheduled_ = true;
    RadioButton11->setFocus(); // the first control that takes the focus
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TForm1::FormActivate() {
    if (activated_)
        return;
    activated_ = true;

    Shape2->setGeometry(rect());                          // 1
    DelayCount = DelayCountForSpeed(ScrollBar2->value()); // 2
    ProcessMessages();                                    // 3: paints the preparation screen
    ShowModePanels();                                     // 4
    SelectTrackBackground();                              // 5
    PrepareEphemeris();                                   // 6
    DrawChartPictures();                                  //   the charts come from the table
    ProcessMessages();                                    // 7
    // 8, 9: at the views' device pixel ratio, as the charts.
    views_->CreateOrbitBuffer(PaintBox1->width(), PaintBox1->height(),
                              PaintBox1->devicePixelRatioF());
    views_->CreateTrackBuffer(PaintBox2->width(), PaintBox2->height(),
                              PaintBox2->devicePixelRatioF());
    RadioButton11->check();              // 10: runs its handler only if a
                                         //     key has chosen another mode
    YearOffset = kYearOffsetLaterWindow; // 11
    ShowReadouts(kFirstShownRow);        // 12
    ShowCurrentRow();                    // 13: the first frame, behind the screen
}

void TForm1::PrepareEphemeris() {
    StopRequested = false;
    ProcessMessages(); // the only time during the computation
    ComputeEphemeris(Ephemeris, [this](int row) {
        // Each new position reaches the screen at once; no input is handled.
        ProgressBar1->showPosition(row);
    });
    Button6->setEnabled(true);
    Panel11->hide();
}

// At the views' device pixel ratio: the charts are copied into the frame
// buffers as they are, and shown one to one on the screen's device pixels.
void TForm1::DrawChartPictures() {
    ChartPictures charts = DrawCharts(Ephemeris, PaintBox2->devicePixelRatioF());
    Image6->setPicture(std::move(charts.Image6));
    Image7->setPicture(std::move(charts.Image7));
    Image1->setPicture(std::move(charts.Image1));
    Image2->setPicture(std::move(charts.Image2));
    Image8->setPicture(std::move(charts.Image8));
    Image3->setPicture(std::move(charts.Image3));
    Image4->setPicture(std::move(charts.Image4));
}

void TForm1::Button6Click() {
    Panel10->hide();
}

void TForm1::Button4Click() {
    Panel10->show();
    ProcessMessages();
    // In the ellipse mode the track view's START is hidden and the focus stays.
    if (Button5->isVisible() && Button5->isEnabled())
        Button5->setFocus();
}

void TForm1::Button2Click() {
    ProcessMessages();
    StopRequested = true;
    ProcessMessages();
    close();
}

void TForm1::FormClose() {
    ProcessMessages();
    StopRequested = true; // every running animation ends without another frame
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::ReleaseBuffers() {
    PaintBox1->ForgetFrame();
    PaintBox2->ForgetFrame();
    views_->ReleaseBuffers();
}

} // namespace sirius
