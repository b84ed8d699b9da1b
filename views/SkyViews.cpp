/*
 * Composes the frames of the two sky views in off-screen images and hands each finished one to its
 * view's surface. A row enters at drawRowFrame: markerCentres turns its coordinates and the mode
 * into pixel centres, then a draw routine copies the chart into the view's buffer, stamps the
 * markers and adds the labels, if given. Each view has its own buffer and pair of markers,
 * replaced together by its create function, which has to run before a draw has any effect. The
 * parts it starts from can be made beforehand by the free functions, which touch no SkyViews
 * object.
 */
#include "SkyViews.h"

#include "ViewMapping.h"

#include <QPainter>
#include <cstring>

namespace sirius {

// The buffers start null and the markers at a pixel ratio of one; the create functions replace
// both for the ratio in use.
SkyViews::SkyViews(FrameSurface& orbitSurface, FrameSurface& trackSurface)
    : orbitSurface_(orbitSurface), trackSurface_(trackSurface), trackMarkerA_(kTrackRadiusA),
      trackMarkerB_(kTrackRadiusB), orbitMarkerA_(kOrbitRadiusA), orbitMarkerB_(kOrbitRadiusB) {}

namespace {

// `made` is taken over only if it passes for this size and ratio. Otherwise it is dropped, so
// parts prepared for an earlier ratio cost time but never reach the buffer.
QImage blankOr(QImage made, QSize size, double ratio) {
    return isPictureFor(made, size, ratio) ? std::move(made) : blankPicture(size, ratio);
}

MarkerShape markerOr(MarkerShape made, int radius, double ratio) {
    return made.isFor(radius, ratio) ? std::move(made) : MarkerShape(radius, ratio);
}

} // namespace

ViewParts makeOrbitViewParts(int width, int height, double devicePixelRatio) {
    const double ratio = pictureRatio(devicePixelRatio);
    return {blankPicture(QSize(width, height), ratio), MarkerShape(kOrbitRadiusA, ratio),
            MarkerShape(kOrbitRadiusB, ratio)};
}

ViewParts makeTrackViewParts(int width, int height, double devicePixelRatio) {
    const double ratio = pictureRatio(devicePixelRatio);
    return {blankPicture(QSize(width, height), ratio), MarkerShape(kTrackRadiusA, ratio),
            MarkerShape(kTrackRadiusB, ratio)};
}

void SkyViews::createOrbitBuffer(int width, int height, double devicePixelRatio, ViewParts parts) {
    // Goes through pictureRatio just as in makeOrbitViewParts, so that parts made from the same
    // devicePixelRatio match here and are reused.
    const double ratio = pictureRatio(devicePixelRatio);
    orbitBuffer_ = blankOr(std::move(parts.blank), QSize(width, height), ratio);
    orbitMarkerA_ = markerOr(std::move(parts.markerA), kOrbitRadiusA, ratio);
    orbitMarkerB_ = markerOr(std::move(parts.markerB), kOrbitRadiusB, ratio);
}

void SkyViews::createTrackBuffer(int width, int height, double devicePixelRatio, ViewParts parts) {
    const double ratio = pictureRatio(devicePixelRatio);
    trackBuffer_ = blankOr(std::move(parts.blank), QSize(width, height), ratio);
    trackMarkerA_ = markerOr(std::move(parts.markerA), kTrackRadiusA, ratio);
    trackMarkerB_ = markerOr(std::move(parts.markerB), kTrackRadiusB, ratio);
}

void SkyViews::releaseBuffers() {
    trackBuffer_ = QImage();
    orbitBuffer_ = QImage();
}

const QImage* SkyViews::trackBuffer() const {
    return trackBuffer_.isNull() ? nullptr : &trackBuffer_;
}

const QImage* SkyViews::orbitBuffer() const {
    return orbitBuffer_.isNull() ? nullptr : &orbitBuffer_;
}

void SkyViews::copyChart(QImage& buffer, const QImage& chart) {
    // The ratio is compared too: 200 x 100 device pixels are 200 x 100 logical ones at ratio 1 but
    // 100 x 50 at ratio 2, so equal sizes alone do not allow the block copy.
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
    paintInLogicalPixels(painter);
    // Source mode replaces the white with the chart's pixels instead of blending them over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), chart.deviceIndependentSize()), chart);
}

void SkyViews::drawTrackPair(const QImage& chart, int ax, int ay, int bx, int by,
                             const FrameLabels* labels) {
    if (trackBuffer_.isNull())
        return;
    // Overwrites the whole buffer, and with it the markers and labels of the previous frame, so
    // the stamps must come after it.
    copyChart(trackBuffer_, chart);
    trackMarkerA_.stamp(trackBuffer_, ax, ay, kSiriusAColour);
    trackMarkerB_.stamp(trackBuffer_, bx, by, kSiriusBColour);
    if (labels != nullptr)
        drawFrameLabels(trackBuffer_, labels->placement, labels->content);
    trackSurface_.showFrame(trackBuffer_);
}

void SkyViews::drawTrackSingle(const QImage& chart, int x, int y, const FrameLabels* labels) {
    if (trackBuffer_.isNull())
        return;
    copyChart(trackBuffer_, chart);
    trackMarkerA_.stamp(trackBuffer_, x, y, kSiriusAColour);
    if (labels != nullptr)
        drawFrameLabels(trackBuffer_, labels->placement, labels->content);
    trackSurface_.showFrame(trackBuffer_);
}

void SkyViews::drawOrbitPair(const QImage& chart, int ax, int ay, int bx, int by,
                             const FrameLabels* labels) {
    if (orbitBuffer_.isNull())
        return;
    copyChart(orbitBuffer_, chart);
    orbitMarkerA_.stamp(orbitBuffer_, ax, ay, kSiriusAColour);
    orbitMarkerB_.stamp(orbitBuffer_, bx, by, kSiriusBColour);
    if (labels != nullptr)
        drawFrameLabels(orbitBuffer_, labels->placement, labels->content);
    orbitSurface_.showFrame(orbitBuffer_);
}

SkyViews::MarkerCentres SkyViews::markerCentres(const EphemerisRow& row, FrameMode mode) {
    switch (mode) {
    case FrameMode::ProperMotion:
        // One marker for the whole system, at its centre of mass.
        return {trackPoint(0.0, 0.0, row.driftX, row.driftY), std::nullopt};
    case FrameMode::CoupledSiriusA:
        return {trackPoint(row.ax, row.ay, row.driftX, row.driftY), std::nullopt};
    case FrameMode::CoupledSiriusAB:
        return {trackPoint(row.ax, row.ay, row.driftX, row.driftY),
                trackPoint(row.bx, row.by, row.driftX, row.driftY)};
    case FrameMode::Ellipse:
        // The drift is left out: the centre of mass stays put.
        return {orbitPoint(row.ax, row.ay), orbitPoint(row.bx, row.by)};
    }
    // Reached only by a mode value outside the cases above; it yields a default first centre and
    // no second.
    return {};
}

int SkyViews::largestMarkerRadius(FrameMode mode) {
    // Sirius A's marker is the larger one in both views: radius 9 against 4 for the ellipse, 4
    // against 2 for the track.
    return mode == FrameMode::Ellipse ? kOrbitRadiusA : kTrackRadiusA;
}

void SkyViews::drawRowFrame(const EphemerisRow& row, FrameMode mode, const QImage& trackChart,
                            const QImage* orbitChart, const FrameLabels* labels) {
    const MarkerCentres centres = markerCentres(row, mode);
    // markerCentres fills `second` whenever the mode is Ellipse, which is why it is dereferenced
    // here without a test.
    if (mode == FrameMode::Ellipse) {
        if (orbitChart != nullptr)
            drawOrbitPair(*orbitChart, centres.first.x, centres.first.y, centres.second->x,
                          centres.second->y, labels);
        return;
    }
    if (centres.second)
        drawTrackPair(trackChart, centres.first.x, centres.first.y, centres.second->x,
                      centres.second->y, labels);
    else
        drawTrackSingle(trackChart, centres.first.x, centres.first.y, labels);
}

} // namespace sirius
