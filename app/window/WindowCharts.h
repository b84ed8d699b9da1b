#pragma once

#include "ChartSelection.h"
#include "Charts.h"
#include "EphemerisTable.h"

#include <future>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace sirius {

class ImageControl;
class WorkerThread;

// The seven chart pictures in the window's image controls, drawn from the
// table at the ratio of device pixels to logical pixels the views are shown
// at. At the start-up all seven are drawn. When the ratio changes (a zoom),
// the charts on show are drawn anew at once and the others dropped, to be
// drawn when they are first needed: a zoom step then draws one chart instead
// of seven, and the charts nobody looks at take no memory.
class WindowCharts {
public:
    struct Chart {
        ImageControl* image;
        std::variant<TrackChart, OrbitChart> contents;
    };

    // `worker` draws beside this thread; it outlives the charts.
    WindowCharts(const EphemerisTable& table, std::vector<Chart> charts, WorkerThread& worker);
    ~WindowCharts();
    WindowCharts(const WindowCharts&) = delete;
    WindowCharts& operator=(const WindowCharts&) = delete;

    // Starts on another thread what the charts need from before the table is
    // computed (their letters and grounds at `ratio`), and there the track
    // charts as the rows come (rowsComputed); drawAll takes it if it draws at
    // that ratio.
    void prepare(double ratio);
    // Rows 1 ... lastRow of the table are computed, for the track charts drawn
    // meanwhile. Called by the thread that computes them, as they come.
    void rowsComputed(int lastRow);
    // All seven, once the table is computed: with what prepare made, on this
    // thread and another one at once.
    void drawAll(double ratio);
    // A new ratio: the charts whose controls are not hidden are drawn anew, the
    // others dropped. Before drawAll it only notes the ratio.
    void setRatio(double ratio);
    // Draws the chart of `image` if it has none at the current ratio; nothing
    // for a control that holds no chart, or before drawAll.
    void ensureDrawn(ImageControl* image);

    // What the chart of `image` shows; nothing for a control that holds no chart.
    std::optional<std::variant<TrackChart, OrbitChart>> contentsOf(const ImageControl* image) const;

private:
    class RowsComputed;
    struct ChartQueue;
    void draw(const Chart& chart);
    void drawOnTwoThreads(ChartLettering lettering);

    const EphemerisTable& table_;
    std::vector<Chart> charts_;
    WorkerThread& worker_;
    double ratio_ = 1.0;
    bool drawn_ = false;                    // drawAll has run
    std::unique_ptr<ChartPainter> painter_; // for ratio_, made when first needed
    // Made by prepare, taken by drawAll: this thread's letters, the pictures
    // of the track charts drawn as the rows come (in the order of their
    // places), and the charts both threads draw after the table.
    std::future<ChartLettering> lettering_;
    std::future<std::vector<QImage>> trackCharts_;
    std::vector<std::size_t> trackPlaces_;
    std::shared_ptr<RowsComputed> rows_;
    std::shared_ptr<ChartQueue> queue_;
};

} // namespace sirius
