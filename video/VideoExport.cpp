/*
 * Turns a range of ephemeris rows into a video, one picture per row, each marked with its year and
 * handed to a VideoEncoder. The constructor settles once where the year goes: a caption takes the
 * corner that the fewest markers touch, while requested labels are placed for the whole range.
 * From then on only the year's text changes from row to row, so it keeps its place. run() opens
 * the encoder, adds the rows in order and finishes; returning earlier destroys the encoder and
 * with it the unfinished file. The table is held by reference and must outlive the export.
 */
#include "VideoExport.h"

#include "CalendarYear.h"
#include "ChartText.h"
#include "ReadoutFormat.h"
#include "SkyViews.h"
#include "ViewMapping.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>

namespace sirius {

namespace {

constexpr int kCaptionPixelSize = 15; // the year's letters [logical px]
constexpr int kCaptionPadding = 4;    // between the letters and the plate's edge [logical px]
constexpr int kCaptionMargin = 6;     // between the plate and the view's edge [logical px]
const QColor kCaptionInk(0, 0, 0);
const QColor kCaptionPlate(255, 255, 255);
const QColor kCaptionEdge(160, 160, 160);

// Measuring and painting both take the year from here, so the plate is sized with the same text
// format that is written on it.
QString yearText(const EphemerisTable& table, int row, double yearOffset) {
    return formatYear(calendarYear(table[row].t, yearOffset));
}

} // namespace

double ratioForHeight(FrameMode mode, int deviceHeight) {
    // The cast keeps the fraction: 1080 for a view 720 logical pixels high gives 1.5, where
    // integer division would give 1.
    return static_cast<double>(deviceHeight) / viewSize(mode).height();
}

FrameCorner leastCoveredCorner(const EphemerisTable& table, FrameMode mode, const VideoRows& rows,
                               const QRect (&plates)[4]) {
    const int radius = SkyViews::largestMarkerRadius(mode);
    const auto markerBox = [radius](PixelPoint centre) {
        // The extra 1 is the centre pixel: a radius of 5 gives a box 11 wide, from x - 5 to x + 5.
        return QRect(centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1);
    };
    std::array<int, 4> touching{};
    for (int row = rows.first; row <= rows.last; ++row) {
        const SkyViews::MarkerCentres centres = SkyViews::markerCentres(table[row], mode);
        for (std::size_t corner = 0; corner < touching.size(); ++corner) {
            const QRect& plate = plates[corner];
            // A row counts once per corner even when both of its markers touch the plate. The
            // second marker is optional and must be tested before it is read.
            if (markerBox(centres.first).intersects(plate) ||
                (centres.second && markerBox(*centres.second).intersects(plate)))
                ++touching[corner];
        }
    }
    // min_element returns the first of equal counts: {3, 0, 0, 2} gives index 1, the top right.
    // The index is cast directly, so the plates must be in the order of FrameCorner's values.
    const auto fewest = std::min_element(touching.begin(), touching.end());
    return static_cast<FrameCorner>(fewest - touching.begin());
}

YearCaption::YearCaption(const EphemerisTable& table, FrameMode mode, const VideoRows& rows)
    : table_(table), yearOffset_(rows.yearOffset), font_(chartFace(false)) {
    font_.setPixelSize(kCaptionPixelSize);
    const QFontMetrics metrics(font_);
    // Wide enough for every year of the rows: the digits of the face are all
    // of one width, and one more digit's width leaves room for hinting at
    // other ratios.
    const int textWidth =
        std::max(metrics.horizontalAdvance(yearText(table, rows.first, yearOffset_)),
                 metrics.horizontalAdvance(yearText(table, rows.last, yearOffset_))) +
        metrics.horizontalAdvance(QLatin1Char('0'));
    const QSize plateSize(textWidth + 2 * kCaptionPadding, metrics.height() + 2 * kCaptionPadding);
    const QSize view = viewSize(mode);
    const int left = kCaptionMargin;
    const int top = kCaptionMargin;
    // A view 600 wide and a plate 48 wide give 600 - 6 - 48 = 546: the plate covers 546 to 593 and
    // leaves 6 pixels free.
    const int right = view.width() - kCaptionMargin - plateSize.width();
    const int bottom = view.height() - kCaptionMargin - plateSize.height();
    // In reading order: the first corner free of stars is taken.
    const QRect plates[4] = {
        QRect(QPoint(left, top), plateSize), QRect(QPoint(right, top), plateSize),
        QRect(QPoint(left, bottom), plateSize), QRect(QPoint(right, bottom), plateSize)};
    corner_ = leastCoveredCorner(table, mode, rows, plates);
    plate_ = plates[static_cast<int>(corner_)];
}

void YearCaption::write(QImage& frame, int row) const {
    QPainter painter(&frame);
    // Plate and font are in logical pixels, so this has to come before anything is drawn.
    paintInLogicalPixels(painter);
    painter.setPen(kCaptionEdge);
    painter.setBrush(kCaptionPlate);
    // drawRect's outline reaches one pixel past the given width and height; the rectangle is made
    // one smaller so that the edge stays within the plate.
    painter.drawRect(plate_.adjusted(0, 0, -1, -1));
    painter.setPen(kCaptionInk);
    painter.setFont(font_);
    painter.drawText(plate_, Qt::AlignCenter, yearText(table_, row, yearOffset_));
}

VideoExport::VideoExport(const EphemerisTable& table, const VideoRequest& request)
    : table_(table), request_(request), frames_(table, request.scene, request.devicePixelRatio),
      caption_(table, request.scene.mode, request.rows) {
    if (!request.labels)
        return;
    const FrameScene& scene = request.scene;
    // The first row is drawn here only to learn the ratio its image carries.
    LabelContent content = frameLabelContent(scene.mode, {scene.trackChart, scene.orbitChart},
                                             frames_.draw(request.rows.first).devicePixelRatio());
    // The year must be in the content before labelSizes() measures it for the placement.
    content.year = yearText(table, request.rows.first, request.rows.yearOffset);
    // Clear of every marker of the exported rows, as the window's labels are
    // of its whole time window.
    const LabelPlacement placement =
        placeLabels(table, scene.mode, request.rows.first, request.rows.last,
                    QSizeF(frames_.logicalSize()), labelSizes(content));
    labels_ = FrameLabels{placement, std::move(content)};
}

VideoExport::~VideoExport() = default;

QSize VideoExport::frameSize() const {
    return frames_.deviceSize();
}

QImage VideoExport::frame(int row) {
    if (labels_) {
        // Only the text is replaced; the placement from the constructor stays.
        labels_->content.year = yearText(table_, row, request_.rows.yearOffset);
        return frames_.draw(row, &*labels_);
    }
    // A frame of its own: writing the year detaches it from the view's buffer.
    QImage image = frames_.draw(row);
    caption_.write(image, row);
    return image;
}

VideoExport::Outcome VideoExport::run(const std::atomic<bool>& cancelled, const Progress& progress,
                                      QString& reason) {
    VideoEncoder encoder;
    // An empty range (last before first) still opens the encoder, skips the loop and fails in
    // finish(), which refuses a video without frames.
    if (!encoder.open(request_.fileName, frameSize(), reason))
        return Outcome::Failed;
    const VideoRows& rows = request_.rows;
    for (int row = rows.first; row <= rows.last; ++row) {
        if (cancelled.load())
            return Outcome::Cancelled; // the encoder's destructor removes the file
        if (!encoder.addFrame(frame(row), reason))
            return Outcome::Failed;
        // Counts from 1: with first = 10, row 10 reports 1 and row 12 reports 3. An empty function
        // is allowed and skipped.
        if (progress)
            progress(row - rows.first + 1);
    }
    // Catches a cancellation during the last frame or its progress call, before finish() replaces
    // a file at the target. Once finish() has begun, the flag is no longer read.
    if (cancelled.load())
        return Outcome::Cancelled;
    return encoder.finish(reason) ? Outcome::Finished : Outcome::Failed;
}

} // namespace sirius
