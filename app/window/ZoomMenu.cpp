/*
 * Builds the zoom submenu once, with each action calling straight into WindowZoom, and sets its
 * texts in a separate pass that runs again on a language change.
 */
#include "window/ZoomMenu.h"

#include "window/WindowZoom.h"

#include <QEvent>

namespace sirius {

ZoomMenu::ZoomMenu(QWidget& window, WindowZoom& zoom) : QMenu(&window) {
    larger_ = addAction(QString(), &zoom, &WindowZoom::zoomIn);
    // "+" needs Shift on many keyboards, where "=" lies on the same key.
    larger_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = addAction(QString(), &zoom, &WindowZoom::zoomOut);
    smaller_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // This counts as a chosen factor, unlike the zoom at the start: it stays at 100 % even where
    // the window is too small for the layout.
    designedSize_ = addAction(QString(), &zoom, [&zoom] { zoom.setFactor(1.0); });
    designedSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    fitToWindow_ = addAction(QString(), &zoom, &WindowZoom::fitToWindow);
    fitToWindow_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
    window.addActions({larger_, smaller_, designedSize_, fitToWindow_});
    // The actions have empty texts until here.
    retranslate();
}

void ZoomMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

// Touches texts only, so the shortcuts and connections made in the constructor stay as they are.
void ZoomMenu::retranslate() {
    setTitle(tr("G&röße"));
    larger_->setText(tr("&Größer"));
    smaller_->setText(tr("&Kleiner"));
    designedSize_->setText(tr("&Originalgröße 100 %"));
    fitToWindow_->setText(tr("An &Fenster anpassen"));
}

} // namespace sirius
