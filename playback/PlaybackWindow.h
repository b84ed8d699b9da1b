#pragma once

class QAbstractButton;
class QLineEdit;
class QScrollBar;

namespace sirius {

// The controls that time navigation and the animation work on.
struct PlaybackControls {
    QScrollBar* ScrollBar1 = nullptr;         // time, rows 1 ... 1504
    QScrollBar* ScrollBar2 = nullptr;         // speed, 10 ... 10000
    QAbstractButton* RadioButton12 = nullptr; // "1744 bis 1894"
    QAbstractButton* RadioButton13 = nullptr; // "1894 bis 2044"
    QLineEdit* Edit1 = nullptr;               // year
    QLineEdit* Edit2 = nullptr;               // apparent separation
    QLineEdit* Edit3 = nullptr;               // true separation
};

// What the playback asks of the window beyond its controls.
class PlaybackWindow {
public:
    virtual ~PlaybackWindow() = default;

    // Points the track view at the chart that the checked options call for.
    virtual void SelectTrackBackground() = 0;
    // Draws one table row in the view of the mode chosen at this moment.
    virtual void DrawRowFrame(int row) = 0;
    // The proper-motion or the coupled mode (both use the track view).
    virtual bool TrackModeChosen() const = 0;
    // The ellipse mode (orbit view).
    virtual bool EllipseModeChosen() const = 0;
};

} // namespace sirius
