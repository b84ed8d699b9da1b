#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <memory>
#include <vector>

namespace sirius {

// The charts' ink (lines, letters, the centre mark) and the grey of the centre
// of mass's straight line.
inline constexpr QRgb kChartInkColour = qRgb(0, 0, 0);
inline constexpr QRgb kCentreLineDarkColour =
    qRgb(115, 115, 115); // the only line of centreLineChart
inline constexpr QRgb kCentreLineLightColour = qRgb(163, 163, 163); // behind the coloured paths

// The seven chart pictures behind the markers, named after what they show and
// after the window's image controls that hold them. Track charts are 400 x 700, orbit charts 700 x
// 400 logical pixels, all opaque in kViewImageFormat on white.
struct ChartPictures {
    QImage centreLineChart, siriusAPathChart, bothPathsChart, bothPathsAndCentreChart; // track view
    QImage compassOnlyChart, ellipsesChart, ellipsesWithAxesChart;                     // orbit view
};

class ChartLettering;

// The charts of the computed table at one ratio of device pixels to logical
// pixels, each drawn when asked: the paths through the table's rows and the
// letters for the ratio are prepared once, when the painter is made. The
// paths run through rows 1 ... 1531 mapped as the markers are, without
// rounding. Needs a QGuiApplication (for the fonts).
//
// At any other ratio than one, whole or fractional, above or below one, each
// chart is a blankPicture for that ratio: lines, paths and letters are drawn on
// its device pixels, in the same logical places and sizes. Lines and letters
// are whole device pixels, at least one (at a whole ratio n, a logical pixel
// that is ink at ratio 1 is an n x n block of ink); paths are antialiased at
// the finer resolution, and one device pixel wide where there are fewer
// device pixels than logical ones.
class ChartPainter {
public:
    explicit ChartPainter(const EphemerisTable& table, double devicePixelRatio = 1.0);
    // With letters made beforehand, at their ratio.
    ChartPainter(const EphemerisTable& table, ChartLettering lettering);
    ~ChartPainter();
    ChartPainter(const ChartPainter&) = delete;
    ChartPainter& operator=(const ChartPainter&) = delete;

    // Over `ground`, the chart's part that the table does not decide, when it
    // was drawn for this chart at this ratio (ChartLettering::drawGround);
    // without one the ground is drawn first. The picture is the same.
    QImage draw(TrackChart chart, QImage ground = {}) const;
    QImage draw(OrbitChart chart, QImage ground = {}) const;
    // The ratio the charts are drawn at: pictureRatio of the one asked for.
    double ratio() const;

private:
    struct Prepared;
    std::unique_ptr<const Prepared> prepared_;
};

struct ChartLabels;

// The letters of the charts at one ratio, sized and placed, and what each
// chart shows before the table's paths: its blank picture, with the axes and
// their letters on the chart that has them. None of it depends on the table,
// so it can be made while the table is computed, on another thread: a
// lettering is used by one thread at a time, and handed over whole.
class ChartLettering {
public:
    explicit ChartLettering(double devicePixelRatio = 1.0);
    ~ChartLettering();
    ChartLettering(ChartLettering&&) noexcept;
    ChartLettering& operator=(ChartLettering&&) noexcept;
    ChartLettering(const ChartLettering&) = delete;
    ChartLettering& operator=(const ChartLettering&) = delete;

    // pictureRatio of the one asked for.
    double ratio() const { return ratio_; }
    QImage drawGround(TrackChart chart) const;
    QImage drawGround(OrbitChart chart) const;

private:
    friend class ChartPainter;
    friend class TrackChartsInProgress;
    double ratio_;
    std::unique_ptr<const ChartLabels> labels_;
};

// The track charts drawn while the table is computed, by a thread that would
// otherwise wait for it. The track charts' paths cross the picture's rows in
// one direction as the rows go on: the stripes of the picture that the paths
// so far have passed (WidePathStripes::isSettled) are drawn as the rows come,
// the rest once the table is complete. The pictures are those ChartPainter
// draws, pixel for pixel: a chart with a stripe that later rows came back to
// is drawn anew, whole. At a ratio of one or less (no stripes) all is drawn at
// the end. Used by one thread at a time.
class TrackChartsInProgress {
public:
    // Over the grounds of the lettering's drawGround, in the order of `charts`;
    // a chart without one, or with one of another ratio, gets its ground anew.
    TrackChartsInProgress(ChartLettering lettering, std::vector<TrackChart> charts,
                          std::vector<QImage> grounds = {});
    ~TrackChartsInProgress();
    TrackChartsInProgress(const TrackChartsInProgress&) = delete;
    TrackChartsInProgress& operator=(const TrackChartsInProgress&) = delete;

    // Whether anything is drawn before the table is complete, at a ratio.
    static bool drawsAsRowsCome(double ratio);

    // Rows 1 ... lastRow of `table` are computed and stay as they are.
    void rowsComputed(const EphemerisTable& table, int lastRow);
    // The table is complete: the charts, in the order given.
    std::vector<QImage> finish(const EphemerisTable& table);

private:
    struct Progress;
    std::unique_ptr<Progress> progress_;
};

// How many paths a chart draws over its ground: most of what drawing it costs
// once the ground is drawn.
int pathCount(TrackChart chart);
int pathCount(OrbitChart chart);

// All seven charts at once, as ChartPainter draws them.
ChartPictures drawCharts(const EphemerisTable& table, double devicePixelRatio = 1.0);

// The boxes of the fixed drawings of the track charts (the compass and the scale
// bar) and of the orbit charts (the compass) [logical px]: what labels drawn
// over a frame keep clear of. The orbit charts' axes cross the whole view.
std::vector<QRect> trackChartFurniture();
std::vector<QRect> orbitChartFurniture();

} // namespace sirius
