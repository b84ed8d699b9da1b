#include "TimePlot.h"

#include "ComputedTable.h"
#include "OrbitConstants.h"
#include "PixelProbes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace sirius {
namespace {

using testing::boxOf;
using testing::computedTable;
using testing::pixel;

constexpr RowRange kShownRows{1, 1504}; // the rows the time bar reaches
constexpr double kLaterWindow = 1894.3147;

// The curves are the picture's only coloured pixels; grid, frames, marks and
// letters are grey or black.
bool coloured(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) >=
           60;
}
bool dark(QRgb c) {
    return qGray(c) < 60;
}

TimePlot makePlot(QSize size) {
    TimePlot plot(computedTable(), kShownRows,
                  [](long double year) { return QString::number(double(year), 'f', 1); });
    plot.setSize(size);
    return plot;
}

// The device pixels of a logical point, or of a logical rectangle.
QPoint devicePoint(QPointF logical, double ratio) {
    return {static_cast<int>(std::floor(logical.x() * ratio)),
            static_cast<int>(std::floor(logical.y() * ratio))};
}

// Whether a pixel passing `test` lies within `reach` device pixels of `at`.
template <typename Test> bool foundNear(const QImage& picture, QPoint at, int reach, Test test) {
    return !boxOf(picture, QRect(at - QPoint(reach, reach), at + QPoint(reach, reach)), test)
                .isEmpty();
}

// Each curve's colour, blended with the white under it at its rims.
bool curveColour(TimeSeries series, QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    switch (series) {
    case TimeSeries::ApparentSeparation: // blue
        return b - r >= 60 && b > g;
    case TimeSeries::TrueSeparation: // orange
        return r - b >= 100;
    case TimeSeries::PositionAngle: // bluish green
        return g - r >= 60 && g > b;
    case TimeSeries::CentreLineOffset: // Sirius A's blue
        break;
    }
    return b - std::max(r, g) >= 100;
}

// Values of rows as the program's table has them (sirius-system
// --export-csv -: its separations and its last column, the position angle;
// Sirius A's offset from the centre-of-mass line as CentreLineOffsetTest
// checks it). Tall plots, so that the two separations lie apart.
TEST(TimePlotTest, CurvesRunThroughTheTablesValues) {
    struct Case {
        TimePanel panel;
        TimeSeries series;
        int row;
        double value;
    } const cases[] = {
        {TimePanel::PositionAngle, TimeSeries::PositionAngle, 200, 78.5070},
        {TimePanel::PositionAngle, TimeSeries::PositionAngle, 800, 59.2642},
        {TimePanel::CentreLineOffset, TimeSeries::CentreLineOffset, 200, 2.7423},
        {TimePanel::CentreLineOffset, TimeSeries::CentreLineOffset, 500, -0.7083},
        {TimePanel::Separations, TimeSeries::TrueSeparation, 501, 3.066029},
        {TimePanel::Separations, TimeSeries::ApparentSeparation, 501, 2.811574},
    };
    for (const double ratio : {1.0, 2.0}) {
        const TimePlot plot = makePlot({900, 1200});
        const QImage picture = plot.draw(kLaterWindow, ratio);
        for (const Case& c : cases) {
            EXPECT_NEAR(plot.value(c.series, c.row), c.value, 1e-4) << "row " << c.row;
            const QPointF place(plot.xOfRow(c.row), plot.yOfValue(c.panel, c.value));
            EXPECT_TRUE(foundNear(picture, devicePoint(place, ratio), 1,
                                  [&](QRgb colour) { return curveColour(c.series, colour); }))
                << "row " << c.row << " at ratio " << ratio;
        }
    }
}

// The right axis of the separations: its ticks every 10 AU lie where the
// left axis has 10 AU in arcseconds, 10 x 0.37921″ (1″ = 2.637 AU).
TEST(TimePlotTest, TheAstronomicalUnitsAxisHasItsTicksAtTheParallaxsScale) {
    const TimePlot plot = makePlot({900, 560});
    const QImage picture = plot.draw(kLaterWindow, 1.0);
    const QRectF area = plot.panelArea(TimePanel::Separations);
    const int x = static_cast<int>(area.right()) + 2; // on the ticks, outside the frame
    std::vector<double> tickMiddles;
    for (int y = static_cast<int>(area.top()) - 2; y <= static_cast<int>(area.bottom()) + 2;) {
        if (!dark(pixel(picture, x, y))) {
            ++y;
            continue;
        }
        const int first = y;
        while (dark(pixel(picture, x, y)))
            ++y;
        tickMiddles.push_back((first + y - 1) / 2.0);
    }
    ASSERT_EQ(tickMiddles.size(), 4u); // 30, 20, 10, 0 AU, from the top
    for (std::size_t i = 0; i < tickMiddles.size(); ++i) {
        const double au = 30.0 - 10.0 * static_cast<double>(i);
        const double expected =
            plot.yOfValue(TimePanel::Separations, au * static_cast<double>(orbit::kParallaxArcsec));
        EXPECT_NEAR(tickMiddles[i], expected, 1.0) << au << " AU";
    }
}

// Thin vertical lines across all three plots at the rows of the periastra
// (solid) and the apastra (dashed).
TEST(TimePlotTest, PeriastraAndApastraAreMarked) {
    const TimePlot plot = makePlot({900, 560});
    ASSERT_EQ(plot.periastra(), (std::vector<int>{1, 502, 1004}));
    ASSERT_EQ(plot.apastra(), (std::vector<int>{252, 753, 1254}));
    const QImage picture = plot.draw(kLaterWindow, 1.0);
    const auto grey = [](QRgb c) { return !coloured(c) && qGray(c) < 160 && qGray(c) > 60; };
    const QRectF area = plot.panelArea(TimePanel::CentreLineOffset);
    auto share = [&](int row) {
        const int x = static_cast<int>(std::floor(plot.xOfRow(row)));
        const QRect column(x, static_cast<int>(area.top()) + 1, 1,
                           static_cast<int>(area.height()) - 2);
        int count = 0;
        for (int y = column.top(); y <= column.bottom(); ++y)
            count += grey(pixel(picture, x, y)) ? 1 : 0;
        return double(count) / column.height();
    };
    for (const int row : {502, 1004})
        EXPECT_GT(share(row), 0.85) << "periastron at row " << row;
    for (const int row : plot.apastra()) {
        EXPECT_GT(share(row), 0.35) << "apastron at row " << row;
        EXPECT_LT(share(row), 0.65) << "apastron at row " << row;
    }
}

// Where the position angle passes north it goes from just above 0° to just
// below 360° (or back): the curve runs out at one edge and comes back at the
// other, with nothing in between.
TEST(TimePlotTest, NoStrokeCrossesThePlotWhereThePositionAngleWraps) {
    const TimePlot plot = makePlot({3000, 560}); // rows 2 logical pixels apart
    const QImage picture = plot.draw(kLaterWindow, 1.0);
    const TimePanel panel = TimePanel::PositionAngle;
    int wraps = 0;
    for (int row = kShownRows.first + 1; row <= kShownRows.last; ++row) {
        const double before = plot.value(TimeSeries::PositionAngle, row - 1);
        const double after = plot.value(TimeSeries::PositionAngle, row);
        if (std::abs(after - before) <= 180)
            continue;
        ++wraps;
        const int left = static_cast<int>(plot.xOfRow(row - 1)) - 2;
        const int right = static_cast<int>(plot.xOfRow(row)) + 2;
        const int top = static_cast<int>(plot.yOfValue(panel, 330));
        const int bottom = static_cast<int>(plot.yOfValue(panel, 30));
        EXPECT_TRUE(
            boxOf(picture, QRect(QPoint(left, top), QPoint(right, bottom)), coloured).isEmpty())
            << "a stroke between rows " << row - 1 << " and " << row;
        // Near 360° the curve may hide under the frame for a few rows.
        const QRectF area = plot.panelArea(panel);
        const QRect near(left - 20, 0, right - left + 41, 3);
        EXPECT_FALSE(boxOf(picture, near.translated(0, int(area.top())), coloured).isEmpty())
            << "the curve at 360° by row " << row;
        EXPECT_FALSE(boxOf(picture, near.translated(0, int(area.bottom()) - 2), coloured).isEmpty())
            << "the curve at 0° by row " << row;
    }
    EXPECT_EQ(wraps, 3);
}

// Lines whole device pixels of pure ink at every ratio, and letters set at the
// device size: at ratio 2 the picture is no copy of ratio 1's with each pixel
// doubled, in which every aligned 2 x 2 block would be of one colour.
TEST(TimePlotTest, SharpAtAnyDevicePixelRatio) {
    const TimePlot plot = makePlot({900, 560});
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QImage picture = plot.draw(kLaterWindow, ratio);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), QSize(int(std::ceil(900 * ratio)), int(std::ceil(560 * ratio))));
        // The left frame of the position angle's plot at 45°, between ticks.
        const QRectF area = plot.panelArea(TimePanel::PositionAngle);
        const QPoint middle =
            devicePoint({area.left(), plot.yOfValue(TimePanel::PositionAngle, 45)}, ratio);
        const int width = std::max(1, static_cast<int>(std::nearbyint(ratio)));
        int x = middle.x();
        while (qGray(pixel(picture, x - 1, middle.y())) == 0)
            --x;
        for (int i = 0; i < width; ++i)
            EXPECT_EQ(qGray(pixel(picture, x + i, middle.y())), 0) << "ratio " << ratio;
        EXPECT_NE(qGray(pixel(picture, x + width, middle.y())), 0) << "ratio " << ratio;
    }

    const QImage fine = plot.draw(kLaterWindow, 2.0);
    const QRectF last = plot.panelArea(TimePanel::CentreLineOffset);
    const QRect yearNumbers(0, int(last.bottom() + 6) * 2, 1800, 32); // device pixels
    int mixedBlocks = 0;
    for (int y = yearNumbers.top(); y < yearNumbers.bottom(); y += 2)
        for (int x = yearNumbers.left(); x < yearNumbers.right(); x += 2) {
            const QRgb c = pixel(fine, x, y);
            if (pixel(fine, x + 1, y) != c || pixel(fine, x, y + 1) != c ||
                pixel(fine, x + 1, y + 1) != c)
                ++mixedBlocks;
        }
    EXPECT_GT(mixedBlocks, 100);
}

// The window repaints only the cursor's bounds when it moves: whatever the
// cursor draws must lie inside them, at every ratio.
TEST(TimePlotTest, TheCursorDrawsWithinItsBounds) {
    const TimePlot plot = makePlot({900, 560});
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const int row : {1, 100, 491, 1504}) {
            QImage canvas = plot.draw(kLaterWindow, ratio);
            const QImage before = canvas.copy();
            {
                QPainter painter(&canvas);
                plot.drawCursor(painter, row);
            }
            QRect changed;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    if (canvas.pixel(x, y) != before.pixel(x, y))
                        changed |= QRect(x, y, 1, 1);
            ASSERT_FALSE(changed.isEmpty());
            const QRect bounds = plot.cursorBounds(row);
            const QRect deviceBounds(devicePoint(bounds.topLeft(), ratio),
                                     devicePoint(bounds.bottomRight() + QPoint(1, 1), ratio) -
                                         QPoint(1, 1));
            EXPECT_TRUE(deviceBounds.contains(changed))
                << "row " << row << " ratio " << ratio << ": changed x " << changed.left() << "..."
                << changed.right() << " y " << changed.top() << "..." << changed.bottom();
        }
    }
}

// From a place to the row, as a click picks it: the nearest row, and the
// first or last beyond the ends.
TEST(TimePlotTest, APlaceChoosesTheNearestRow) {
    const TimePlot plot = makePlot({900, 560});
    const double spacing = plot.xOfRow(2) - plot.xOfRow(1);
    for (const int row : {1, 2, 700, 1503, 1504}) {
        EXPECT_EQ(plot.rowAt(plot.xOfRow(row)), row);
        EXPECT_EQ(plot.rowAt(plot.xOfRow(row) + 0.4 * spacing), row);
        EXPECT_EQ(plot.rowAt(plot.xOfRow(row) - 0.4 * spacing), row);
    }
    EXPECT_EQ(plot.rowAt(plot.plotsArea().left() - 50), 1);
    EXPECT_EQ(plot.rowAt(plot.plotsArea().right() + 50), 1504);
}

} // namespace
} // namespace sirius
