#include "window/WindowCharts.h"

#include "ViewMapping.h"
#include "controls/ImageControl.h"

#include <algorithm>

namespace sirius {

WindowCharts::WindowCharts(const EphemerisTable& table, std::vector<Chart> charts)
    : table_(table), charts_(std::move(charts)) {}

WindowCharts::~WindowCharts() = default;

void WindowCharts::drawAll(double ratio) {
    ratio_ = pictureRatio(ratio);
    painter_.reset();
    drawn_ = true;
    for (const Chart& chart : charts_)
        draw(chart);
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
