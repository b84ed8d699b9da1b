#pragma once

#include "window/ZoomedLayout.h"

#include <QObject>
#include <QPoint>
#include <initializer_list>

class QWidget;

namespace sirius {

// The zoom of the window: how many times larger than designed it shows its
// layout, from kSmallestZoom to kLargestZoom, and what the user chose it by.
// Every control's place and font (ZoomedLayout) and the visual style's lengths
// follow it at once; the pictures are the window's to draw anew, when
// factorChanged says so.
//
// The menu "Größe", its shortcuts and the command line's --zoom all choose
// through this object. Without a choice the window shows the layout as
// designed, at 100 %, unless its client area is too small for that: then the
// layout is made just small enough to fit, so that nothing is ever cut off.
// A maximised window that is too small means a screen too small for the layout
// and its frame: there the choice becomes FitWindow, which follows the window.
// The client area is the window without its frame and title bar, as the window
// manager gives it; where the layout is smaller than it, the layout stands
// centred, except at 100 %, where it stays at the top left as designed.
class WindowZoom : public QObject {
    Q_OBJECT

public:
    enum class Choice {
        AsDesigned, // 100 %, or as much as fits where less is room
        Factor,     // a factor of the user's
        FitWindow,  // the largest that fits, following the window's size
    };

    // Records the window's designed layout (see ZoomedLayout for
    // `followingTheWindow`); the zoom starts as designed.
    WindowZoom(QWidget& window, std::initializer_list<const QWidget*> followingTheWindow);

    double factor() const { return factor_; }
    Choice choice() const { return choice_; }
    // Where the layout's top-left corner lies in the window.
    QPoint origin() const { return origin_; }

    // "Größer" and "Kleiner": the next step of kZoomSteps from the factor
    // shown, above or below it.
    void zoomIn();
    void zoomOut();
    // A factor of its own, kept within kSmallestZoom ... kLargestZoom; 1 is
    // "Originalgröße 100 %".
    void setFactor(double factor);
    // "An Fenster anpassen".
    void fitToWindow();

    // The window's client area has changed its size: a zoom that follows the
    // window follows, and the layout is centred anew.
    void windowResized();

signals:
    // The factor shown has changed; the controls already show it.
    void factorChanged(double factor);

private:
    void update();

    QWidget& window_;
    ZoomedLayout layout_;
    Choice choice_ = Choice::AsDesigned;
    double chosenFactor_ = 1.0; // for Choice::Factor
    double factor_ = 1.0;
    QPoint origin_;
};

} // namespace sirius
