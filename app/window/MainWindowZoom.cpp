// The zoom: the pictures drawn anew for it. The controls' places and fonts and
// the visual style have followed the zoom already (WindowZoom); what is drawn
// for the device pixels (the charts, the frame buffers, the information
// picture) is drawn again at the new ratio here, between two frames.

#include "InformationPicture.h"
#include "ViewMapping.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/ReadablePicture.h"
#include "startup/WorkerThread.h"
#include "window/MainWindow.h"
#include "window/WindowCharts.h"
#include "window/WindowZoom.h"

#include <tuple>

namespace sirius {

double MainWindow::drawingRatio() const {
    const double zoom = zoom_ != nullptr ? zoom_->factor() : 1.0;
    return pictureRatio(devicePixelRatioF() * zoom);
}

QStringView MainWindow::informationLanguageCode() const {
    return language() == Language::English ? u"en" : u"de";
}

void MainWindow::drawInformationPage() {
    informationLanguage_ = language();
    informationPicture->setPicture(
        drawInformationPicture(drawingRatio(), informationLanguageCode()));
}

void MainWindow::prepareBuffers() {
    bufferParts_ = worker_.run([ratio = drawingRatio()] {
        return std::pair{makeOrbitViewParts(kOrbitViewWidth, kOrbitViewHeight, ratio),
                         makeTrackViewParts(kTrackViewWidth, kTrackViewHeight, ratio)};
    });
}

// Parts made for another ratio (a zoom chosen since) are not taken.
void MainWindow::createBuffers() {
    ViewParts orbit, track;
    if (bufferParts_.valid())
        std::tie(orbit, track) = bufferParts_.get();
    views_->createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, drawingRatio(), std::move(orbit));
    views_->createTrackBuffer(kTrackViewWidth, kTrackViewHeight, drawingRatio(), std::move(track));
}

// Runs inside the handler of a menu entry or a shortcut, which may run nested
// in a frame step's message processing. Nothing of the playback state changes:
// the frame on show is drawn again, at the new size, and a running pass draws
// its next row into the new buffers as it would have into the old.
void MainWindow::onZoomChanged() {
    fitProgressCaption();
    drawInformationPage();
    charts_->setRatio(drawingRatio());
    if (views_->trackBuffer() == nullptr)
        return; // the start-up makes them, at the ratio of that moment
    createBuffers();
    redrawShownFrame();
}

// The view on show gets its frame again; the other view forgets its old one
// (its buffer is blank now) until a mode draws in it, and shows its chart.
void MainWindow::redrawShownFrame() {
    const bool orbit = modeOnShow_ == FrameMode::Ellipse;
    (orbit ? trackPaintBox : orbitPaintBox)->forgetFrame();
    composeFrame(rowOnShow_, modeOnShow_);
}

} // namespace sirius
