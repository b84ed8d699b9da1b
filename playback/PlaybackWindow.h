#pragma once

class QAbstractButton;
class QLineEdit;
class QScrollBar;

namespace sirius {

// The controls that time navigation and the animation work on.
struct PlaybackControls {
    QScrollBar* timeBar = nullptr; // one position per shown row
    QScrollBar* speedBar = nullptr;
    QAbstractButton* earlierWindow = nullptr; // the time windows
    QAbstractButton* laterWindow = nullptr;
    QLineEdit* yearReadout = nullptr;
    QLineEdit* apparentSeparationReadout = nullptr;
    QLineEdit* trueSeparationReadout = nullptr;
};

// What the playback asks of the window beyond its controls.
class PlaybackWindow {
public:
    virtual ~PlaybackWindow() = default;

    // Points the track view at the chart that the checked options call for.
    virtual void selectTrackBackground() = 0;
    // Draws one table row in the view of the mode chosen at this moment.
    virtual void drawRowFrame(int row) = 0;
    // The proper-motion or the coupled mode (both use the track view).
    virtual bool trackModeChosen() const = 0;
    // The ellipse mode (orbit view).
    virtual bool ellipseModeChosen() const = 0;
};

} // namespace sirius
