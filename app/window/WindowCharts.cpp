#include "window/WindowCharts.h"

#include "ViewMapping.h"
#include "controls/ImageControl.h"
#include "startup/WorkerThread.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>

namespace sirius {

// The rows of the table computed so far, told by the thread that computes them
// to the one that draws the track charts meanwhile. That one is woken only
// when the rows it waits for are there: a few dozen times, not at every row.
class WindowCharts::RowsComputed {
public:
    struct Rows {
        int lastRow;
        bool ended;    // no more rows come ...
        bool complete; // ... because the table is complete
    };

    void publish(int lastRow) {
        lastRow_.store(lastRow);
        // Sequentially consistent with waitFor: either this sees the row it
        // waits for, or its wait sees this row.
        if (lastRow >= wanted_.load()) {
            const std::lock_guard lock(mutex_);
            wake_.notify_one();
        }
    }

    // No more rows come: the table is complete, or it is left unfinished. The
    // first word holds.
    void end(bool complete) {
        {
            const std::lock_guard lock(mutex_);
            if (ended_)
                return;
            ended_ = true;
            complete_ = complete;
        }
        wake_.notify_one();
    }

    // Waits until rows 1 ... row are there, or no more come.
    Rows waitFor(int row) {
        std::unique_lock lock(mutex_);
        wanted_.store(row);
        wake_.wait(lock, [&] { return ended_ || lastRow_.load() >= row; });
        wanted_.store(INT_MAX);
        return {lastRow_.load(), ended_, complete_};
    }

private:
    std::atomic<int> lastRow_{0};
    std::atomic<int> wanted_{INT_MAX}; // the row the other thread waits for
    std::mutex mutex_;                 // guards ended_ and complete_, and the wait
    std::condition_variable wake_;
    bool ended_ = false;
    bool complete_ = false;
};

// The charts not drawn as the rows come, the costliest first, for both
// threads to take from once the table is complete: each goes to the thread
// that is free first, so that both end at about the same time. The pictures
// are the same whichever thread draws them. The grounds are drawn before
// either thread takes a chart.
struct WindowCharts::ChartQueue {
    std::vector<std::variant<TrackChart, OrbitChart>> charts;
    std::vector<std::size_t> places; // in the window's charts
    std::vector<QImage> grounds;
    std::vector<QImage> pictures;
    std::atomic<std::size_t> next{0};

    void drawWhatIsLeft(const ChartPainter& painter) {
        for (std::size_t k = next++; k < charts.size(); k = next++)
            pictures[k] = std::visit(
                [&](auto chart) { return painter.draw(chart, std::move(grounds[k])); }, charts[k]);
    }
    // No chart is taken any more.
    void close() { next = charts.size(); }
};

WindowCharts::WindowCharts(const EphemerisTable& table, std::vector<Chart> charts,
                           WorkerThread& worker)
    : table_(table), charts_(std::move(charts)), worker_(worker) {}

// A window closed during the start-up lets the other thread end first: it
// reads the table and needs the application's fonts.
WindowCharts::~WindowCharts() {
    if (rows_ != nullptr)
        rows_->end(false);
    if (queue_ != nullptr)
        queue_->close();
    if (lettering_.valid())
        lettering_.wait();
    if (trackCharts_.valid())
        trackCharts_.wait();
}

void WindowCharts::prepare(double ratio) {
    // A preparation not taken by drawAll is given up.
    if (rows_ != nullptr)
        rows_->end(false);
    if (queue_ != nullptr)
        queue_->close();
    // Where the track charts cannot be drawn as the rows come, they wait in
    // the queue with the others.
    const bool tracksAsRowsCome = TrackChartsInProgress::drawsAsRowsCome(ratio);
    std::vector<TrackChart> trackCharts;
    trackPlaces_.clear();
    std::vector<std::size_t> queued;
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        const auto* track = std::get_if<TrackChart>(&charts_[i].contents);
        if (track != nullptr && tracksAsRowsCome) {
            trackCharts.push_back(*track);
            trackPlaces_.push_back(i);
        } else {
            queued.push_back(i);
        }
    }
    auto paths = [this](std::size_t i) {
        return std::visit([](auto chart) { return pathCount(chart); }, charts_[i].contents);
    };
    std::stable_sort(queued.begin(), queued.end(),
                     [&](std::size_t a, std::size_t b) { return paths(a) > paths(b); });
    auto queue = std::make_shared<ChartQueue>();
    for (const std::size_t i : queued) {
        queue->charts.push_back(charts_[i].contents);
        queue->places.push_back(i);
    }
    queue->pictures.resize(queue->charts.size());

    rows_ = std::make_shared<RowsComputed>();
    queue_ = queue;
    // A lettering for each thread, so that no font is used by two threads at
    // once: this thread's is made on the other one, with the grounds of the
    // charts in the queue.
    lettering_ = worker_.run([ratio, queue] {
        ChartLettering lettering(ratio);
        for (const auto& chart : queue->charts)
            queue->grounds.push_back(
                std::visit([&](auto which) { return lettering.drawGround(which); }, chart));
        return lettering;
    });
    trackCharts_ = worker_.run([&table = table_, ratio, trackCharts = std::move(trackCharts),
                                rows = rows_, queue]() -> std::vector<QImage> {
        TrackChartsInProgress tracks(ChartLettering(ratio), trackCharts);
        ChartLettering queueLettering(ratio); // for the charts this thread takes from the queue
        // A stripe of a track chart is a few dozen rows of the table; without
        // track charts only the end counts.
        const int rowsAtATime = trackCharts.empty() ? INT_MAX / 2 : 64;
        for (int lastRow = 0;;) {
            const RowsComputed::Rows computed = rows->waitFor(lastRow + rowsAtATime);
            if (computed.ended && !computed.complete)
                return {};
            if (computed.complete)
                break;
            tracks.rowsComputed(table, computed.lastRow);
            lastRow = computed.lastRow;
        }
        std::vector<QImage> pictures = tracks.finish(table);
        queue->drawWhatIsLeft(ChartPainter(table, std::move(queueLettering)));
        return pictures;
    });
}

void WindowCharts::rowsComputed(int lastRow) {
    if (rows_ != nullptr)
        rows_->publish(lastRow);
}

void WindowCharts::drawAll(double ratio) {
    ratio_ = pictureRatio(ratio);
    painter_.reset();
    drawn_ = true;
    if (lettering_.valid()) {
        rows_->end(true);
        ChartLettering lettering = lettering_.get();
        // A zoom chosen since the preparation began asks for another ratio.
        if (lettering.ratio() == ratio_) {
            drawOnTwoThreads(std::move(lettering));
            return;
        }
        queue_->close();
    }
    for (const Chart& chart : charts_)
        draw(chart);
}

// The other thread draws the track charts to their end and then takes charts
// from the queue, as this one does.
void WindowCharts::drawOnTwoThreads(ChartLettering lettering) {
    painter_ = std::make_unique<ChartPainter>(table_, std::move(lettering));
    queue_->drawWhatIsLeft(*painter_);
    std::vector<QImage> trackPictures = trackCharts_.get();
    for (std::size_t k = 0; k < trackPlaces_.size(); ++k) {
        const Chart& chart = charts_[trackPlaces_[k]];
        if (k < trackPictures.size())
            chart.image->setPicture(std::move(trackPictures[k]));
        else
            draw(chart);
    }
    ChartQueue& queue = *queue_;
    for (std::size_t k = 0; k < queue.charts.size(); ++k)
        charts_[queue.places[k]].image->setPicture(std::move(queue.pictures[k]));
}

void WindowCharts::setRatio(double ratio) {
    if (pictureRatio(ratio) == ratio_)
        return;
    ratio_ = pictureRatio(ratio);
    painter_.reset();
    if (!drawn_)
        return;
    // All of them let go first, so that the new pictures can take their memory.
    for (const Chart& chart : charts_)
        chart.image->setPicture(QImage());
    for (const Chart& chart : charts_)
        if (!chart.image->isHidden())
            draw(chart);
}

void WindowCharts::ensureDrawn(ImageControl* image) {
    if (!drawn_ || image == nullptr)
        return;
    const auto chart = std::find_if(charts_.begin(), charts_.end(),
                                    [image](const Chart& c) { return c.image == image; });
    if (chart == charts_.end())
        return;
    if (!image->hasPicture() || image->picture().devicePixelRatio() != ratio_)
        draw(*chart);
}

void WindowCharts::draw(const Chart& chart) {
    if (painter_ == nullptr)
        painter_ = std::make_unique<ChartPainter>(table_, ratio_);
    chart.image->setPicture(
        std::visit([this](auto contents) { return painter_->draw(contents); }, chart.contents));
}

std::optional<std::variant<TrackChart, OrbitChart>>
WindowCharts::contentsOf(const ImageControl* image) const {
    for (const Chart& chart : charts_)
        if (chart.image == image)
            return chart.contents;
    return std::nullopt;
}

} // namespace sirius
