#include "SkyViews.h"

#include "ViewMapping.h"

#include <QPainter>
#include <cstring>

namespace sirius {
namespace {

constexpr QRgb kSiriusAColour = qRgb(0, 0, 255); // also the single marker
constexpr QRgb kSiriusBColour = qRgb(255, 0, 0);

constexpr int kTrackRadiusA = 4; // also the single marker
constexpr int kTrackRadiusB = 2;
constexpr int kOrbitRadiusA = 9;
constexpr int kOrbitRadiusB = 4;

} // namespace

SkyViews::SkyViews(FrameSurface& orbitSurface, FrameSurface& trackSurface)
    : orbitSurface_(orbitSurface), trackSurface_(trackSurface), trackMarkerA_(kTrackRadiusA),
      trackMarkerB_(kTrackRadiusB), orbitMarkerA_(kOrbitRadiusA), orbitMarkerB_(kOrbitRadiusB) {}

void SkyViews::CreateOrbitBuffer(int width, int height, double devicePixelRatio) {
    const double ratio = PictureRatio(devicePixelRatio);
    orbitBuffer_ = BlankPicture(QSize(width, height), ratio);
    orbitMarkerA_ = MarkerShape(kOrbitRadiusA, ratio);
    orbitMarkerB_ = MarkerShape(kOrbitRadiusB, ratio);
}

void SkyViews::CreateTrackBuffer(int width, int height, double devicePixelRatio) {
    const double ratio = PictureRatio(devicePixelRatio);
    trackBuffer_ = BlankPicture(QSize(width, height), ratio);
    trackMarkerA_ = MarkerShape(kTrackRadiusA, ratio);
    trackMarkerB_ = MarkerShape(kTrackRadiusB, ratio);
}

void SkyViews::ReleaseBuffers() {
    trackBuffer_ = QImage();
    orbitBuffer_ = QImage();
}

const QImage* SkyViews::TrackBuffer() const {
    return trackBuffer_.isNull() ? nullptr : &trackBuffer_;
}

const QImage* SkyViews::OrbitBuffer() const {
    return orbitBuffer_.isNull() ? nullptr : &orbitBuffer_;
}

void SkyViews::CopyChart(QImage& buffer, const QImage& chart) {
    if (chart.format() == buffer.format() && chart.size() == buffer.size() &&
        chart.devicePixelRatio() == buffer.devicePixelRatio()) {
        // Same format and size means the same bytes per line: one block copy.
        std::memcpy(buffer.bits(), chart.constBits(),
                    static_cast<std::size_t>(buffer.sizeInBytes()));
        return;
    }
    // Any other chart is still drawn unscaled (in logical pixels) at (0, 0);
    // white underneath, so that no marker of the previous frame survives where
    // the chart is smaller.
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, chart);
}

void SkyViews::DrawTrackPair(const QImage& chart, int ax, int ay, int bx, int by) {
    if (trackBuffer_.isNull())
        return;
    CopyChart(trackBuffer_, chart);
    trackMarkerA_.Stamp(trackBuffer_, ax, ay, kSiriusAColour);
    trackMarkerB_.Stamp(trackBuffer_, bx, by, kSiriusBColour);
    trackSurface_.ShowFrame(trackBuffer_);
}

void SkyViews::DrawTrackSingle(const QImage& chart, int x, int y) {
    if (trackBuffer_.isNull())
        return;
    CopyChart(trackBuffer_, chart);
    trackMarkerA_.Stamp(trackBuffer_, x, y, kSiriusAColour);
    trackSurface_.ShowFrame(trackBuffer_);
}

void SkyViews::DrawOrbitPair(const QImage& chart, int ax, int ay, int bx, int by) {
    if (orbitBuffer_.isNull())
        return;
    CopyChart(orbitBuffer_, chart);
    orbitMarkerA_.Stamp(orbitBuffer_, ax, ay, kSiriusAColour);
    orbitMarkerB_.Stamp(orbitBuffer_, bx, by, kSiriusBColour);
    orbitSurface_.ShowFrame(orbitBuffer_);
}

void SkyViews::DrawRowFrame(const TEphemerisRow& row, FrameMode mode, const QImage& trackChart,
                            const QImage* orbitChart) {
    switch (mode) {
    case FrameMode::ProperMotion: {
        // One marker for the whole system, at its centre of mass.
        const PixelPoint centre = TrackPoint(0.0, 0.0, row.DriftX, row.DriftY);
        DrawTrackSingle(trackChart, centre.x, centre.y);
        return;
    }
    case FrameMode::CoupledSiriusA: {
        const PixelPoint a = TrackPoint(row.AX, row.AY, row.DriftX, row.DriftY);
        DrawTrackSingle(trackChart, a.x, a.y);
        return;
    }
    case FrameMode::CoupledSiriusAB: {
        const PixelPoint a = TrackPoint(row.AX, row.AY, row.DriftX, row.DriftY);
        const PixelPoint b = TrackPoint(row.BX, row.BY, row.DriftX, row.DriftY);
        DrawTrackPair(trackChart, a.x, a.y, b.x, b.y);
        return;
    }
    case FrameMode::Ellipse: {
        if (orbitChart == nullptr)
            return;
        // The drift is left out: the centre of mass stays put.
        const PixelPoint a = OrbitPoint(row.AX, row.AY);
        const PixelPoint b = OrbitPoint(row.BX, row.BY);
        DrawOrbitPair(*orbitChart, a.x, a.y, b.x, b.y);
        return;
    }
    }
}

} // namespace sirius
