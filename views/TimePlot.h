#pragma once

#include "EphemerisTable.h"
#include "OrbitEvents.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QPainter;

namespace sirius {

// The quantities of the graph over time, one value per table row.
enum class TimeSeries { ApparentSeparation, TrueSeparation, PositionAngle, CentreLineOffset };

// A series' value at a row: the separations and Sirius A's offset from the
// centre-of-mass line in arcseconds, the position angle of B seen from A in
// degrees from north through east (0 <= angle < 360).
double timeSeriesValue(TimeSeries series, const EphemerisRow& row);

// The three plots, top to bottom, sharing the year axis: both separations
// (with a second axis in astronomical units), the position angle, the offset.
enum class TimePanel { Separations, PositionAngle, CentreLineOffset };

// A value axis: the plotted range, from bottom to top, and the spacing of its
// ticks, in the unit of its series.
struct ValueAxis {
    double minimum = 0;
    double maximum = 1;
    double step = 1;
};

// The graph over time: the quantities of a range of table rows against the
// calendar year, with periastron and apastron marked, drawn into a picture of
// its own, and the cursor at one row, drawn over that picture by whoever
// shows it. Moving the cursor thus never redraws the plots.
//
// Places are in logical pixels, as for the charts. The picture is a
// blankPicture for the screen's device pixel ratio; lines, ticks and letters
// lie on whole device pixels and letters are set at the device size, so it is
// sharp at any ratio, fractional ones included.
//
// Needs a QGuiApplication (for the fonts). The texts are translated in the
// context "TimePlot".
class TimePlot {
public:
    // Writes a year as the read-outs do (one decimal, the user's separator).
    using YearText = std::function<QString(long double year)>;

    // The rows of `table` (which must outlive the plot) in `rows`; its
    // periastra and apastra are found there once.
    TimePlot(const EphemerisTable& table, RowRange rows, YearText yearText);

    // Lays the plots out in a picture of `logicalSize`; the layout below
    // follows it.
    void setSize(QSize logicalSize);
    QSize size() const { return size_; }

    // The picture without the cursor, with the years of the time window
    // whose T = 0 falls on `yearOffset`.
    QImage draw(double yearOffset, double devicePixelRatio) const;

    // The cursor at `row`: a thin line across the three plots and a dot on
    // each curve. `painter` works in logical pixels on a device of any ratio.
    void drawCursor(QPainter& painter, int row) const;
    // Every logical pixel that drawCursor(row) may touch.
    QRect cursorBounds(int row) const;

    // The layout.
    RowRange rows() const { return rows_; }
    QRectF panelArea(TimePanel panel) const;
    // From the left to the right end of the year axis, from the top of the
    // first plot to the bottom of the last.
    QRectF plotsArea() const;
    double xOfRow(int row) const;
    // The row whose instant lies nearest to `x`, held within the rows.
    int rowAt(double x) const;
    double yOfValue(TimePanel panel, double value) const;
    const ValueAxis& axis(TimePanel panel) const;

    double value(TimeSeries series, int row) const;
    const std::vector<int>& periastra() const { return periastra_; }
    const std::vector<int>& apastra() const { return apastra_; }

private:
    class Painting;

    const EphemerisTable& table_;
    RowRange rows_;
    YearText yearText_;
    std::array<std::vector<double>, 4> values_; // by TimeSeries, from rows_.first
    std::array<ValueAxis, 3> axes_;             // by TimePanel
    std::vector<int> periastra_;
    std::vector<int> apastra_;
    QSize size_;
    std::array<QRectF, 3> panels_; // by TimePanel
};

} // namespace sirius
