#include "window/ZoomMenu.h"

#include "window/WindowZoom.h"

namespace sirius {

ZoomMenu::ZoomMenu(QWidget& window, WindowZoom& zoom) : QMenu(tr("Größe"), &window) {
    larger_ = addAction(tr("Größer"), &zoom, &WindowZoom::zoomIn);
    // "+" needs Shift on many keyboards, where "=" lies on the same key.
    larger_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = addAction(tr("Kleiner"), &zoom, &WindowZoom::zoomOut);
    smaller_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    designedSize_ = addAction(tr("Originalgröße 100 %"), &zoom, [&zoom] { zoom.setFactor(1.0); });
    designedSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    fitToWindow_ = addAction(tr("An Fenster anpassen"), &zoom, &WindowZoom::fitToWindow);
    fitToWindow_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
    window.addActions({larger_, smaller_, designedSize_, fitToWindow_});
}

} // namespace sirius
