#include "accessibility/SkyViewDescription.h"

#include "CalendarYear.h"
#include "PositionAngle.h"
#include "ReadoutFormat.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace sirius {

namespace {

// Hundredths of an arcsecond and tenths of a degree: as much as a listener
// can take in, and what the view's pixels can tell apart.
QString arcseconds(double value) {
    return formatFixed(value, 2, 9, QLocale().decimalPoint());
}

QString degrees(double value) {
    return formatFixed(value, 1, 9, QLocale().decimalPoint());
}

} // namespace

QString skyViewDescription(const EphemerisRow& row, FrameMode mode, double yearOffset) {
    const QString year = formatYear(calendarYear(row.t, yearOffset));
    const QString separationAndAngle =
        QCoreApplication::translate(
            "SkyViewDescription",
            "Sirius B %1 Bogensekunden von Sirius A, Positionswinkel %2 Grad.")
            .arg(arcseconds(row.apparentSeparation), degrees(positionAngleDegrees(row)));
    switch (mode) {
    case FrameMode::ProperMotion:
        return QCoreApplication::translate(
                   "SkyViewDescription",
                   "Lineare Eigenbewegung, Jahr %1: Der Schwerpunkt ist seit %2 um %3 "
                   "Bogensekunden gewandert.")
            .arg(year, formatYear(yearOffset), arcseconds(std::hypot(row.driftX, row.driftY)));
    case FrameMode::CoupledSiriusA:
        return QCoreApplication::translate(
                   "SkyViewDescription",
                   "Gekoppelte Bewegung, Sirius A, Jahr %1: Sirius A %2 Bogensekunden vom "
                   "Schwerpunkt.")
            .arg(year, arcseconds(std::hypot(row.ax, row.ay)));
    case FrameMode::CoupledSiriusAB:
        return QCoreApplication::translate("SkyViewDescription",
                                           "Gekoppelte Bewegung, Sirius A und B, Jahr %1: %2")
            .arg(year, separationAndAngle);
    case FrameMode::Ellipse:
        return QCoreApplication::translate("SkyViewDescription",
                                           "Ellipsen ohne Eigenbewegung, Jahr %1: %2")
            .arg(year, separationAndAngle);
    }
    return {};
}

SkyViewDescriber::SkyViewDescriber(const QList<QWidget*>& views, const EphemerisTable& table,
                                   FrameSource frameOnShow, QObject* parent)
    : QObject(parent), table_(table), frameOnShow_(std::move(frameOnShow)) {
    for (QWidget* view : views)
        views_.append(view);
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, [this] { describe(); });
}

void SkyViewDescriber::frameShown() {
    if (due_.isActive())
        return;
    // Described from the next pass of the event loop, when the frame and the
    // read-outs are complete, and never sooner than kInterval after the last.
    const qint64 waited = sinceDescribed_.isValid() ? sinceDescribed_.elapsed() : kInterval.count();
    due_.start(static_cast<int>(std::max<qint64>(0, kInterval.count() - waited)));
}

void SkyViewDescriber::describe() {
    due_.stop();
    sinceDescribed_.start();
    const FrameOnShow frame = frameOnShow_();
    const QString description = skyViewDescription(table_[frame.row], frame.mode, frame.yearOffset);
    for (const QPointer<QWidget>& view : views_) {
        // Qt tells a reader of every change of the description, and only of a change.
        if (view && view->accessibleDescription() != description)
            view->setAccessibleDescription(description);
    }
}

} // namespace sirius
