#pragma once

namespace sirius {

// Told of every row the window shows, where its read-outs are filled: each
// frame of a running animation and every instant a handler shows (the time
// bar and its keys, the time windows, "Zurück", the modes). A tool that
// follows the time, such as the graph over time, is one; it must be quick,
// since it runs inside the animation's frame step, and must not pump
// messages or wait.
class RowObserver {
public:
    virtual ~RowObserver() = default;
    // `yearOffset`: the calendar year of T = 0 in the chosen time window.
    virtual void rowShown(int row, double yearOffset) = 0;
};

} // namespace sirius
