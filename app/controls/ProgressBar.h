#pragma once

#include <QProgressBar>

namespace sirius {

// A continuous progress bar that can show a new position at once, from
// inside a long computation, without handling any input.
class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);

    // Stores the position and repaints the bar at once if that changes any of
    // its pixels; most positions of a long range change none.
    void showPosition(int position);

private:
    // What the bar's picture depends on: the length of the filled part as the
    // style lays it out, and whether anything (or everything) is filled.
    struct Look {
        int filledPixels;
        bool started;
        bool complete;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look look() const;
};

} // namespace sirius
