#include "SceneFrames.h"

#include "Charts.h"
#include "ViewMapping.h"

namespace sirius {

SceneFrames::SceneFrames(const EphemerisTable& table, const FrameScene& scene,
                         double devicePixelRatio)
    : table_(table), scene_(scene), views_(surface_, surface_) {
    // Only the chart of the scene's view: a painter prepares every path
    // through the table, but draws a picture only when asked.
    const ChartPainter painter(table, devicePixelRatio);
    if (scene.mode == FrameMode::Ellipse) {
        chart_ = painter.draw(scene.orbitChart);
        views_.createOrbitBuffer(kOrbitViewWidth, kOrbitViewHeight, devicePixelRatio);
    } else {
        chart_ = painter.draw(scene.trackChart);
        views_.createTrackBuffer(kTrackViewWidth, kTrackViewHeight, devicePixelRatio);
    }
}

const QImage& SceneFrames::draw(int row, const FrameLabels* labels) {
    views_.drawRowFrame(table_[row], scene_.mode, chart_, &chart_, labels);
    return scene_.mode == FrameMode::Ellipse ? *views_.orbitBuffer() : *views_.trackBuffer();
}

QSize SceneFrames::deviceSize() const {
    return scene_.mode == FrameMode::Ellipse ? views_.orbitBuffer()->size()
                                             : views_.trackBuffer()->size();
}

QSize SceneFrames::logicalSize() const {
    return viewSize(scene_.mode);
}

} // namespace sirius
