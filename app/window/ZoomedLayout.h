#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <initializer_list>
#include <optional>
#include <vector>

class QWidget;

namespace sirius {

// The window's controls as designed, shown at any zoom: every control's place
// and font size multiplied by the zoom, and the picture controls told the zoom
// their pictures are drawn for. Places are rounded by their edges in the
// window's layout (zoomedRect), so that controls that meet as designed still
// meet; labels and radio buttons are given their zoomed places and size
// themselves to their captions there, as at 100 %.
//
// It records the designed layout when it is made, once the window's control
// tree is complete; a control made later keeps the place it is given.
class ZoomedLayout {
public:
    // Every control in `window` except the window's own popups (menus) and the
    // controls in `followingTheWindow`, which take their places from the
    // window's size.
    ZoomedLayout(QWidget& window, std::initializer_list<const QWidget*> followingTheWindow);

    // The layout `zoom` times larger than designed, its top-left corner at
    // `origin` in the window.
    void apply(double zoom, QPoint origin);

private:
    struct Control {
        QWidget* widget;
        QRect place;               // designed, in the window's layout
        QPoint parentCorner;       // designed, in the window's layout
        bool onWindow;             // a child of the window itself
        std::optional<QFont> font; // only a control's own font is zoomed
    };

    QWidget& window_;
    QFont windowFont_;
    std::vector<Control> controls_; // parents before their children
};

// A designed font `zoom` times larger: its pixel size (or point size) times
// the zoom, rounded as places are, and at least one pixel.
QFont zoomedFont(const QFont& designed, double zoom);

} // namespace sirius
