#include "window/WindowCharts.h"

#include "ViewMapping.h"
#include "controls/ImageControl.h"
#include "startup/WorkerThread.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace sirius {

WindowCharts::WindowCharts(const EphemerisTable& table, std::vector<Chart> charts,
                           WorkerThread& worker)
    : table_(table), charts_(std::move(charts)), worker_(worker) {}

// A window closed during the start-up lets the preparation end first: it
// needs the application's fonts.
WindowCharts::~WindowCharts() {
    if (preparation_.valid())
        preparation_.wait();
}

void WindowCharts::prepare(double ratio) {
    std::vector<std::variant<TrackChart, OrbitChart>> contents;
    for (const Chart& chart : charts_)
        contents.push_back(chart.contents);
    preparation_ = worker_.run([ratio, contents = std::move(contents)] {
        Preparation prepared{ChartLettering(ratio), ChartLettering(ratio), {}};
        for (const auto& chart : contents)
            prepared.grounds.push_back(std::visit(
                [&](auto which) { return prepared.windowLettering.drawGround(which); }, chart));
        return prepared;
    });
}

void WindowCharts::drawAll(double ratio) {
    ratio_ = pictureRatio(ratio);
    painter_.reset();
    drawn_ = true;
    if (preparation_.valid()) {
        Preparation prepared = preparation_.get();
        // A zoom chosen since the preparation began asks for another ratio.
        if (prepared.windowLettering.ratio() == ratio_) {
            drawOnTwoThreads(std::move(prepared));
            return;
        }
    }
    for (const Chart& chart : charts_)
        draw(chart);
}

// Each chart is drawn whole by one of the two threads, over its ground: the
// next chart goes to the thread that is free first, the costliest first, so
// that both end at about the same time. The pictures are the same whichever
// thread draws them.
void WindowCharts::drawOnTwoThreads(Preparation prepared) {
    std::vector<std::size_t> order(charts_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        auto paths = [](const auto& contents) {
            return std::visit([](auto chart) { return pathCount(chart); }, contents);
        };
        return paths(charts_[a].contents) > paths(charts_[b].contents);
    });
    std::vector<QImage> pictures(charts_.size());
    std::vector<QImage>& grounds = prepared.grounds;
    std::atomic<std::size_t> next{0};
    auto drawWhatIsLeft = [&](const ChartPainter& painter) {
        for (std::size_t k = next++; k < order.size(); k = next++) {
            const std::size_t i = order[k];
            pictures[i] =
                std::visit([&](auto which) { return painter.draw(which, std::move(grounds[i])); },
                           charts_[i].contents);
        }
    };
    std::future<void> helper =
        worker_.run([&, lettering = std::move(prepared.helperLettering)]() mutable {
            const ChartPainter painter(table_, std::move(lettering));
            drawWhatIsLeft(painter);
        });
    try {
        painter_ = std::make_unique<ChartPainter>(table_, std::move(prepared.windowLettering));
        drawWhatIsLeft(*painter_);
    } catch (...) {
        helper.wait(); // it uses what this frame owns
        throw;
    }
    helper.get();
    for (std::size_t i = 0; i < charts_.size(); ++i)
        charts_[i].image->setPicture(std::move(pictures[i]));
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
