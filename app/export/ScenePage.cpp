/*
 * Draws one moment of the sky view without a window and lays it out, with title, words and legend,
 * on one page of a paint device. writePdf prepares a PDF in memory and passes it to paint, which
 * measures the text first, gives the view the room that is left and asks drawSceneFrame for a
 * picture to fit it. The words then run down the page through one vertical position that each line
 * moves on. These functions keep no state between calls; scene.row must be a row of the table,
 * because it indexes the table directly.
 */
#include "export/ScenePage.h"

#include "CalendarYear.h"
#include "ChartText.h"
#include "Charts.h"
#include "PlaybackState.h"
#include "PositionAngle.h"
#include "ReadoutFormat.h"
#include "SceneFrames.h"
#include "SkyViews.h"
#include "ViewMapping.h"
#include "export/WholeFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace sirius {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 10;
constexpr double kLineSpacing = 1.5; // of the text's height
constexpr double kGapBelowTitleMm = 4;
constexpr double kGapBelowViewMm = 5;
constexpr double kLegendSignMm = 3.5; // the side of a legend's sign
constexpr double kBorderMm = 0.25;    // the thin frame around the view
constexpr QRgb kBorderColour = qRgb(128, 128, 128);
constexpr int kPdfDotsPerInch = 300;
constexpr double kPdfMarginMm = 15;

// The three modes with proper motion share the track's scale, and only Ellipse has the orbit's.
// The scale note is right only while this agrees with the scale at which the frame is drawn.
double pixelsPerArcsecOf(FrameMode mode) {
    return mode == FrameMode::Ellipse ? static_cast<double>(kOrbitPixelsPerArcsec)
                                      : static_cast<double>(kTrackPixelsPerArcsec);
}

QString modeTitle(FrameMode mode) {
    switch (mode) {
    case FrameMode::ProperMotion:
        return ScenePage::tr("Lineare Eigenbewegung");
    case FrameMode::CoupledSiriusA:
        return ScenePage::tr("Gekoppelte Bewegung, Sirius A");
    case FrameMode::CoupledSiriusAB:
        return ScenePage::tr("Gekoppelte Bewegung, Sirius A und B");
    case FrameMode::Ellipse:
        return ScenePage::tr("Ellipsen ohne Eigenbewegung");
    }
    return {};
}

// How many arcseconds one printed centimetre of the view spans, in the user's
// locale ("1 cm ≙ 9,83 Bogensekunden").
QString scaleNote(double arcsecondsPerCentimetre) {
    return ScenePage::tr("1 cm ≙ %1 Bogensekunden")
        .arg(formatFixed(arcsecondsPerCentimetre, 2, 9, QLocale().decimalPoint()));
}

// A size in points follows the device's resolution, so the text keeps its printed size on any
// printer.
QFont pageFont(double points, bool bold) {
    QFont font = chartFace(bold);
    font.setPointSizeF(points);
    return font;
}

} // namespace

QImage drawSceneFrame(const EphemerisTable& table, const SkyScene& scene, double ratio) {
    SceneFrames frames(table, {scene.mode, scene.charts.track, scene.charts.orbit}, ratio);
    std::optional<FrameLabels> labels;
    if (scene.labels) {
        // With labels on, the frame is drawn twice. This first drawing only tells the ratio the
        // picture really has, which can differ from the one asked for; the labels must be made for
        // that one.
        const double drawn = frames.draw(scene.row).devicePixelRatio();
        LabelContent content = frameLabelContent(scene.mode, scene.charts, drawn);
        content.year = formatYear(calendarYear(table[scene.row].t, scene.yearOffset));
        // Both time windows run through the same rows.
        const LabelPlacement placement =
            placeLabels(table, scene.mode, kFirstShownRow, kLastShownRow,
                        QSizeF(frames.logicalSize()), labelSizes(content));
        // The content may be moved only here, after labelSizes has read it for the placement.
        labels = FrameLabels{placement, std::move(content)};
    }
    return frames.draw(scene.row, labels ? &*labels : nullptr);
}

// Works in the device's dots, with the origin at the top left of the printable area. Failure can
// show at both ends, when the painter begins and when it finishes, so a false result does not mean
// that nothing was drawn.
bool ScenePage::paint(QPagedPaintDevice& device, const EphemerisTable& table, const SkyScene& scene,
                      QString& reason) {
    QPainter painter;
    if (!painter.begin(&device)) {
        reason = tr("Die Seite kann nicht gedruckt werden.");
        return false;
    }
    const double dpi = device.logicalDpiY();
    // At 300 dots per inch this is 300 / 25.4, about 11.8 dots. The vertical resolution serves
    // both directions.
    const double dotsPerMm = dpi / kMillimetresPerInch;
    const double width = device.width();
    const double height = device.height();

    const QFont titleFont = pageFont(kTitlePoints, true);
    const QFont textFont = pageFont(kTextPoints, false);
    // Fonts in points on the page; metrics taken on the device.
    const double titleHeight = QFontMetricsF(titleFont, &device).height();
    const double lineHeight = QFontMetricsF(textFont, &device).height() * kLineSpacing;

    const LabelContent legend = frameLabelContent(scene.mode, scene.charts, 1.0);
    // Mode, year, separations, position angle, the legend's lines, the scale
    // note and the source, and a line's room between the groups.
    const int textLines = 4 + static_cast<int>(legend.legend.size()) + 2 + 2;
    // With three legend entries, 4 + 3 + 2 + 2 = 11 lines are reserved. The text uses nine lines
    // and two gaps of half a line, ten in all, so one line stays free at the foot.
    const double textHeight = textLines * lineHeight;

    const QSize view = viewSize(scene.mode);
    const double viewTop = titleHeight + kGapBelowTitleMm * dotsPerMm;
    // Negative on a page too low for the text; the scale below is then held at 0 instead of
    // turning the view over.
    const double roomForView = height - viewTop - kGapBelowViewMm * dotsPerMm - textHeight;
    // Dots per logical pixel of the view: as large as the page holds.
    const double scale = std::max(0.0, std::min(width / view.width(), roomForView / view.height()));
    const double ratio = pictureRatio(scale);
    QImage frame = drawSceneFrame(table, scene, ratio);
    const QSizeF printed(view.width() * scale, view.height() * scale);
    // Whole dots, so that the picture's pixels fall exactly on the printer's when it is drawn
    // unscaled.
    const QPointF topLeft(std::nearbyint((width - printed.width()) / 2), std::nearbyint(viewTop));

    painter.setFont(titleFont);
    painter.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     tr("Bewegung des Sirius-Systems"));

    // The exact comparison is meant: it holds only if pictureRatio gave the scale back unchanged.
    // drawImage at a point divides an image's size by its device pixel ratio, so without the reset
    // to 1.0 a picture 1800 pixels wide at ratio 3 would cover only 600 dots.
    if (ratio == scale) {
        // One picture pixel on one dot: nothing is scaled, the lines stay sharp.
        frame.setDevicePixelRatio(1.0);
        painter.drawImage(topLeft, frame);
    } else {
        // The pictures' largest ratio is below the printer's: scaled up.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(topLeft, printed), frame);
    }
    // At 300 dots per inch, 0.25 mm is 2.95 dots and becomes 3. At a coarse 50 it would round to
    // 0, and the lower bound keeps one dot.
    const double border = std::max(1.0, std::nearbyint(kBorderMm * dotsPerMm));
    const QRectF viewBox(topLeft, printed);
    // Four filled strips lie just outside the view and hide none of it. The top and bottom ones
    // are longer by the border at each end and so fill the corners; the side ones span only the
    // view's height.
    painter.fillRect(QRectF(viewBox.left() - border, viewBox.top() - border,
                            viewBox.width() + 2 * border, border),
                     QColor::fromRgb(kBorderColour));
    painter.fillRect(
        QRectF(viewBox.left() - border, viewBox.bottom(), viewBox.width() + 2 * border, border),
        QColor::fromRgb(kBorderColour));
    painter.fillRect(QRectF(viewBox.left() - border, viewBox.top(), border, viewBox.height()),
                     QColor::fromRgb(kBorderColour));
    painter.fillRect(QRectF(viewBox.right(), viewBox.top(), border, viewBox.height()),
                     QColor::fromRgb(kBorderColour));

    const EphemerisRow& row = table[scene.row];
    const QString decimal = QLocale().decimalPoint();
    double y = viewBox.bottom() + kGapBelowViewMm * dotsPerMm;
    const double left = viewBox.left();
    painter.setFont(textFont);
    painter.setPen(Qt::black);
    // Writes one line at y and moves y down, so anything that belongs beside a line must be drawn
    // before the call. The room for the text reaches to the page's right edge, not the view's,
    // which helps when a low page makes the view narrow.
    auto line = [&](const QString& text, double indent = 0) {
        painter.drawText(QRectF(left + indent, y, width - left - indent, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        y += lineHeight;
    };
    line(modeTitle(scene.mode));
    line(tr("Jahr %1").arg(formatYear(calendarYear(row.t, scene.yearOffset))));
    line(tr("Abstand scheinbar %1″, wirklich %2″")
             .arg(formatSeparation(row.apparentSeparation), formatSeparation(row.trueSeparation)));
    line(tr("Positionswinkel von Sirius B, von Sirius A aus: %1°")
             .arg(formatFixed(positionAngleDegrees(row), 1, 9, decimal)));
    y += lineHeight / 2;

    const double sign = kLegendSignMm * dotsPerMm;
    // Stays 0 if the legend has no marker; the divisor 2 * 0 + 1 is then still not zero.
    int largestRadius = 0;
    for (const LegendEntry& entry : legend.legend)
        if (entry.sign == LegendEntry::Sign::Marker)
            largestRadius = std::max(largestRadius, entry.markerRadius);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The sign is centred on the line that starts at y; the call of line() at the end of each
    // round writes the text beside it and steps to the next entry.
    for (const LegendEntry& entry : legend.legend) {
        const QPointF centre(left + sign / 2, y + lineHeight / 2);
        switch (entry.sign) {
        // A marker of radius r is 2r + 1 pixels across. With radii 2 and 4 the widths are 5 and 9,
        // so the larger fills the sign's 3.5 mm and the smaller gets 5/9 of it.
        case LegendEntry::Sign::Marker: {
            // The markers' sizes relative to each other, as the view has them.
            const double radius = sign / 2 * (2 * entry.markerRadius + 1) / (2 * largestRadius + 1);
            painter.setPen(QPen(Qt::black, std::max(1.0, dotsPerMm * 0.2)));
            painter.setBrush(QColor::fromRgb(entry.colour));
            painter.drawEllipse(centre, radius, radius);
            break;
        }
        case LegendEntry::Sign::Line:
            painter.fillRect(
                QRectF(centre.x() - sign / 2, centre.y() - dotsPerMm * 0.2, sign, dotsPerMm * 0.4),
                QColor::fromRgb(entry.colour));
            break;
        case LegendEntry::Sign::CentreMark: {
            const double arm = sign / 4;
            const double thick = dotsPerMm * 0.3;
            painter.fillRect(QRectF(centre.x() - arm, centre.y() - thick / 2, 2 * arm, thick),
                             QColor::fromRgb(entry.colour));
            painter.fillRect(QRectF(centre.x() - thick / 2, centre.y() - arm, thick, 2 * arm),
                             QColor::fromRgb(entry.colour));
            break;
        }
        }
        painter.setPen(Qt::black);
        // Indented by twice the sign's width, 7 mm, which leaves 3.5 mm clear after the sign.
        line(entry.text, sign * 2);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    y += lineHeight / 2;

    // For example, 1800 dots at 300 per inch are 15.24 cm. If the view spans 30 arcseconds, the
    // note gives 30 / 15.24 = 1.97 per centimetre. A view scaled down to nothing gets no note, as
    // the division would have no meaning.
    const double printedWidthCm = printed.width() / dotsPerMm / 10;
    if (printedWidthCm > 0)
        line(scaleNote(view.width() / pixelsPerArcsecOf(scene.mode) / printedWidthCm));
    line(tr("Daten: Bond et al. (2017)"));
    // The device may fail only when the page is finished, so the result of end() counts as much as
    // that of begin().
    if (!painter.end()) {
        reason = tr("Die Seite kann nicht gedruckt werden.");
        return false;
    }
    return true;
}

bool ScenePage::writePdf(const EphemerisTable& table, const SkyScene& scene, const QString& target,
                         QString& reason) {
    QByteArray pdf;
    {
        // The inner block ends the writer before the buffer, and both before the bytes in `pdf`
        // are passed on.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Resolution and page layout must be set before paint, which reads the device's size and
        // dots per inch once at its start.
        writer.setResolution(kPdfDotsPerInch);
        writer.setCreator(QStringLiteral("sirius-system"));
        writer.setTitle(tr("Bewegung des Sirius-Systems"));
        // Only the US system selects Letter; a locale with the UK's imperial system gets A4.
        const QPageSize::PageSizeId size =
            QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                       : QPageSize::A4;
        // The width and height paint sees are those inside the margins: on A4 180 by 267 mm, about
        // 2126 by 3154 dots.
        writer.setPageLayout(
            QPageLayout(QPageSize(size), QPageLayout::Portrait,
                        QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                        QPageLayout::Millimeter));
        // Returning here leaves the target untouched, since nothing has been written to it yet.
        if (!paint(writer, table, scene, reason))
            return false;
    }
    return writeWholeFile(target, pdf, reason);
}

} // namespace sirius
