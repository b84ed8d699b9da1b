#pragma once

#include <QProgressBar>
#include <QRect>
#include <optional>

namespace sirius {

// A continuous progress bar that can show a new position at once, from
// inside a long computation, without handling any input.
class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);

    // Stores the position and repaints the bar at once if that changes any of
    // its pixels; most positions of a long range change none. Only the span
    // around the end of the fill is painted, where that is all that changes.
    void showPosition(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the bar's picture depends on: the length of the filled part as the
    // style lays it out, and whether anything (or everything) is filled.
    struct Look {
        int filledPixels;
        bool started;
        bool complete;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look look(int position) const;
    // Where the bar is filled, as the style lays it out. Asking the style
    // costs more than the rest of a position together: the answer is kept
    // until the size or the style changes.
    QRect contents() const;

    mutable std::optional<QRect> contents_;
    std::optional<int> paintedValue_; // the value of the last painting
};

} // namespace sirius
