#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "FrameMode.h"
#include "MarkerShape.h"

#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace sirius {

// Labels for a picture of the sky view on a slide or a worksheet, drawn over a
// finished frame (never into the charts): a legend of what the markers and the
// chart's grey line mean, the year, and in the ellipse mode without axes a
// scale bar in arcseconds. Places and sizes are in the view's logical pixels;
// the labels are drawn on the frame's device pixels, at its pixel ratio.

// The chart behind a frame, of the view the mode draws into.
struct FrameCharts {
    TrackChart track = TrackChart::CentreLine;
    OrbitChart orbit = OrbitChart::Ellipses;
    friend bool operator==(const FrameCharts&, const FrameCharts&) = default;
};

// One line of the legend: its sign and its words.
struct LegendEntry {
    enum class Sign {
        Marker,     // a star's marker, as the view stamps it
        Line,       // a short piece of a chart's line
        CentreMark, // the orbit chart's small cross
    };
    Sign sign = Sign::Marker;
    QRgb colour = 0;
    int markerRadius = 0; // of a Marker [logical px]
    QString text;
};

// What the labels of a frame say, for one mode, chart and pixel ratio; the year
// changes from frame to frame, the rest stays.
struct LabelContent {
    std::vector<LegendEntry> legend;  // empty: no legend
    QString year;                     // empty: no year
    int scaleBarArcsec = 0;           // 0: no scale bar
    double ratio = 1.0;               // device pixels per logical pixel
    std::vector<MarkerShape> markers; // the legend's marker signs at that ratio
};

// The legend and the scale bar of `mode` over `chart` at `ratio`, without a
// year: Sirius A and B by their markers, the centre of mass by the sign the
// chart shows it with (in the proper-motion mode the one marker stands for the
// whole system at its centre of mass). Needs a QGuiApplication (the words are
// translated).
LabelContent frameLabelContent(FrameMode mode, FrameCharts chart, double ratio);

// The length of a scale bar for a view `viewWidth` logical pixels wide at
// `pixelsPerArcsec`: the largest of 1, 2, 5, 10 and 20 arcseconds that takes
// at most a quarter of the width [arcsec].
int scaleBarLength(int viewWidth, double pixelsPerArcsec);

// The sizes of the label boxes of `content` [logical px]; nullopt for a label
// it does not have. The year's box is that of its widest digits, so that its
// place stays put while the year changes.
struct LabelSizes {
    std::optional<QSizeF> legend;
    std::optional<QSizeF> year;
    std::optional<QSizeF> scaleBar;
};
LabelSizes labelSizes(const LabelContent& content);

// Where the labels stand in a view [logical px]; nullopt for a label not drawn.
struct LabelPlacement {
    std::optional<QRectF> legend;
    std::optional<QRectF> year;
    std::optional<QRectF> scaleBar;
};

// Places each label of `sizes` in a view of `viewSize` where no marker of
// `mode` passes in rows firstRow ... lastRow of `table` (a time window), off
// the chart's compass and scale bar and off the labels placed before it (the
// legend, then the year, then the scale bar). The places are tried in a fixed
// order of preference, corners first; where none is free, the first that
// covers the fewest markers is taken.
LabelPlacement placeLabels(const EphemerisTable& table, FrameMode mode, int firstRow, int lastRow,
                           QSizeF viewSize, const LabelSizes& sizes);

// The boxes a frame of `mode` has its markers in for `row` [logical px]: one
// per marker, covering its logical pixels.
std::vector<QRectF> markerBoxes(const EphemerisRow& row, FrameMode mode);

// Draws the labels of `content` at their places in `placement` onto `frame`
// (an RGB32 picture at content.ratio, of the view's logical size).
void drawFrameLabels(QImage& frame, const LabelPlacement& placement, const LabelContent& content);

// A frame's labels ready to be drawn: SkyViews draws them over the markers
// before the frame is shown.
struct FrameLabels {
    LabelPlacement placement;
    LabelContent content;
};

} // namespace sirius
