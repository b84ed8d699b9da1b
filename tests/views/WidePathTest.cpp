#include "WidePath.h"

#include "ComputedTable.h"
#include "ViewMapping.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace sirius {
namespace {

using testing::computedTable;

// A picture with something under the path in every pixel, so that a pixel
// blended twice, or blended with another coverage, shows.
QImage speckledPicture(QSize logicalSize, double ratio) {
    QImage picture = blankPicture(logicalSize, ratio);
    QRandomGenerator random(17);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] =
                qRgb(random.bounded(160, 256), random.bounded(160, 256), random.bounded(160, 256));
    }
    return picture;
}

using Drawing = std::function<void(QPainter&, const std::vector<QPointF>&)>;

QImage drawn(QImage picture, const std::vector<QPointF>& points, const QPen& pen,
             const Drawing& draw, const QRect& clip = {}) {
    QPainter painter(&picture);
    paintInLogicalPixels(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!clip.isNull())
        painter.setClipRect(clip);
    painter.setPen(pen);
    draw(painter, points);
    return picture;
}

// Where the pictures differ, for the failure message.
std::string differences(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size())
        return "sizes differ";
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y) && count++ == 0)
                first << " first at (" << x << ", " << y << "): " << std::hex
                      << expected.pixel(x, y) << " expected, " << actual.pixel(x, y);
    return std::to_string(count) + " pixels differ" + first.str();
}

// The same pixels as QPainter::drawPolyline, over what is there.
void expectSameAsDrawPolyline(const std::vector<QPointF>& points, QSize logicalSize, double ratio,
                              const QPen& pen, const QRect& clip = {}) {
    const QImage under = speckledPicture(logicalSize, ratio);
    const QImage expected = drawn(
        under, points, pen,
        [](QPainter& painter, const std::vector<QPointF>& polyline) {
            painter.drawPolyline(polyline.data(), static_cast<int>(polyline.size()));
        },
        clip);
    const QImage actual = drawn(under, points, pen, strokeWidePath, clip);
    EXPECT_TRUE(actual == expected) << differences(expected, actual);
}

QPen chartPen() {
    QPen pen(QColor(0, 0, 255));
    pen.setWidth(1);
    return pen;
}

// --- The charts' paths --------------------------------------------------------

struct TablePath {
    const char* name;
    bool track;
    std::function<QPointF(const EphemerisRow&)> point;
};

const TablePath kTablePaths[] = {
    {"TrackCentre", true,
     [](const EphemerisRow& row) { return trackPathPoint(0.0, 0.0, row.driftX, row.driftY); }},
    {"TrackA", true,
     [](const EphemerisRow& row) {
         return trackPathPoint(row.ax, row.ay, row.driftX, row.driftY);
     }},
    {"TrackB", true,
     [](const EphemerisRow& row) {
         return trackPathPoint(row.bx, row.by, row.driftX, row.driftY);
     }},
    {"OrbitA", false, [](const EphemerisRow& row) { return orbitPathPoint(row.ax, row.ay); }},
    {"OrbitB", false, [](const EphemerisRow& row) { return orbitPathPoint(row.bx, row.by); }},
};

class WidePathOfTheTableTest : public ::testing::TestWithParam<std::tuple<std::size_t, double>> {};

// Every path of the charts, at the ratios a screen, a zoom or the printed page
// ask for, as the charts draw it: half a pixel to the lower right.
TEST_P(WidePathOfTheTableTest, GivesThePixelsOfDrawPolyline) {
    const auto& [index, ratio] = GetParam();
    const TablePath& path = kTablePaths[index];
    std::vector<QPointF> points;
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n)
        points.push_back(path.point(computedTable()[n]) + QPointF(0.5, 0.5));
    const QSize view = path.track ? QSize(kTrackViewWidth, kTrackViewHeight)
                                  : QSize(kOrbitViewWidth, kOrbitViewHeight);
    expectSameAsDrawPolyline(points, view, ratio, chartPen());
}

INSTANTIATE_TEST_SUITE_P(
    ChartPaths, WidePathOfTheTableTest,
    ::testing::Combine(::testing::Range<std::size_t>(0, std::size(kTablePaths)),
                       ::testing::Values(1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0)),
    [](const auto& info) {
        const double ratio = std::get<1>(info.param);
        return std::string(kTablePaths[std::get<0>(info.param)].name) + "AtRatio" +
               std::to_string(static_cast<int>(std::nearbyint(ratio * 100)));
    });

// --- Shapes that test the pieces ---------------------------------------------------

struct Shape {
    const char* name;
    std::vector<QPointF> points;
};

std::vector<Shape> shapes() {
    std::vector<Shape> all;
    // Revolutions that cross every stripe many times and lie over each other.
    std::vector<QPointF> spiral;
    for (int i = 0; i < 3000; ++i) {
        const double angle = i * 0.02;
        const double radius = 150 + 40 * std::sin(i * 0.003);
        spiral.emplace_back(200 + radius * std::cos(angle), 200 + 0.8 * radius * std::sin(angle));
    }
    all.push_back({"Spiral", spiral});
    // Up and down through the stripes, turning on their borders (64 device rows).
    std::vector<QPointF> zigzag;
    for (int i = 0; i < 400; ++i)
        zigzag.emplace_back(20 + i * 0.9, (i % 2 == 0) ? 32.0 : 96.0 + (i % 7) * 16.0);
    all.push_back({"ZigZag", zigzag});
    // Hairpins: the inner side of each join folds back over the path.
    std::vector<QPointF> hairpins;
    for (int i = 0; i < 200; ++i)
        hairpins.emplace_back((i % 2 == 0) ? 30.0 : 370.0, 20 + i * 1.7);
    all.push_back({"Hairpins", hairpins});
    // Points given twice, also where pieces begin and end.
    std::vector<QPointF> repeated;
    for (int i = 0; i < 600; ++i) {
        const QPointF point(200 + 150 * std::sin(i * 0.05), 10 + i * 0.6);
        repeated.push_back(point);
        if (i % 5 == 0)
            repeated.push_back(point);
    }
    all.push_back({"RepeatedPoints", repeated});
    // In and out of the picture on every side.
    std::vector<QPointF> outside;
    for (int i = 0; i < 800; ++i) {
        const double angle = i * 0.01;
        outside.emplace_back(200 + 260 * std::cos(angle * 3), 200 + 260 * std::sin(angle * 2));
    }
    all.push_back({"PartlyOutside", outside});
    all.push_back({"OneSegment", {QPointF(10.3, 5.2), QPointF(390.7, 395.1)}});
    // One line once its points given twice are left out: QPainter strokes a
    // line differently from a polyline.
    all.push_back(
        {"LineGivenTwice",
         {QPointF(20.3, 10.2), QPointF(20.3, 10.2), QPointF(380.6, 390.4), QPointF(380.6, 390.4)}});
    all.push_back({"Flat", {QPointF(10.3, 128.0), QPointF(200.0, 128.0), QPointF(390.7, 128.0)}});
    // Beyond the raster engine's coordinate limits, where QPainter cuts the
    // whole outline.
    all.push_back({"FarOut",
                   {QPointF(20.5, 20.5), QPointF(200.5, 150.5), QPointF(4.0e4, 300.5),
                    QPointF(380.5, 380.5), QPointF(30.5, 390.5)}});
    // Ends where it began: stroked as closed, with a join where the caps would be.
    all.push_back(
        {"Closed", {QPointF(50, 50), QPointF(350, 60), QPointF(300, 350), QPointF(50, 50)}});
    return all;
}

struct PenCase {
    const char* name;
    QPen pen;
};

std::vector<PenCase> pens() {
    QPen wide(QColor(200, 0, 0), 3.5);
    QPen round(QColor(0, 120, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen flat(QColor(0, 0, 0), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    QPen miter(QColor(90, 0, 90), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    QPen dashed(QColor(0, 0, 255), 1.0, Qt::DashLine);
    QPen translucent(QColor(0, 0, 255, 128), 1.0);
    return {{"Chart", chartPen()},
            {"Wide", wide},
            {"Round", round},
            {"Flat", flat},
            {"Miter", miter},
            {"Dashed", dashed},
            {"Translucent", translucent}};
}

class WidePathShapeTest : public ::testing::TestWithParam<std::tuple<int, int, double>> {};

TEST_P(WidePathShapeTest, GivesThePixelsOfDrawPolyline) {
    const auto& [shape, pen, ratio] = GetParam();
    expectSameAsDrawPolyline(shapes()[static_cast<std::size_t>(shape)].points, QSize(400, 400),
                             ratio, pens()[static_cast<std::size_t>(pen)].pen);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WidePathShapeTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(shapes().size())),
                       ::testing::Range(0, static_cast<int>(pens().size())),
                       ::testing::Values(1.5, 2.0)),
    [](const auto& info) {
        return std::string(shapes()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
               pens()[static_cast<std::size_t>(std::get<1>(info.param))].name + "AtRatio" +
               std::to_string(static_cast<int>(std::get<2>(info.param) * 10));
    });

// The painter's own clip still holds, inside each stripe.
TEST(WidePathTest, KeepsThePaintersClip) {
    expectSameAsDrawPolyline(shapes().front().points, QSize(400, 400), 2.0, chartPen(),
                             QRect(37, 51, 203, 170));
}

} // namespace
} // namespace sirius
