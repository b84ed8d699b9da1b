#include "window/WindowZoom.h"

#include "controls/VisualStyle.h"
#include "window/ZoomSteps.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace sirius {

WindowZoom::WindowZoom(QWidget& window, std::initializer_list<const QWidget*> followingTheWindow)
    : window_(window), layout_(window, followingTheWindow) {}

void WindowZoom::zoomIn() {
    setFactor(largerZoom(factor_));
}

void WindowZoom::zoomOut() {
    setFactor(smallerZoom(factor_));
}

void WindowZoom::setFactor(double factor) {
    choice_ = Choice::Factor;
    chosenFactor_ = std::clamp(factor, kSmallestZoom, kLargestZoom);
    update();
}

void WindowZoom::fitToWindow() {
    choice_ = Choice::FitWindow;
    update();
}

void WindowZoom::windowResized() {
    update();
}

void WindowZoom::update() {
    const QSize client = window_.size();
    double factor = 1.0;
    switch (choice_) {
    case Choice::AsDesigned:
        factor = fitZoom(client);
        // Maximised and still too small: the screen cannot hold the layout
        // with the window's frame, so the window starts fitted to its size,
        // as "An Fenster anpassen" would, and follows it from then on.
        if (factor < 1.0 && (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            choice_ = Choice::FitWindow;
        else
            factor = std::min(1.0, factor);
        break;
    case Choice::Factor:
        factor = chosenFactor_;
        break;
    case Choice::FitWindow:
        factor = fitZoom(client);
        break;
    }
    const QPoint origin = layoutOrigin(client, factor);
    if (factor == factor_ && origin == origin_)
        return;
    const bool rescaled = factor != factor_;
    factor_ = factor;
    origin_ = origin;
    // The style's lengths first: a radio button sizes itself with the room
    // its indicator takes.
    if (rescaled) {
        if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            zoomVisualStyle(*application, factor);
    }
    layout_.apply(factor, origin);
    if (rescaled)
        emit factorChanged(factor);
}

} // namespace sirius
