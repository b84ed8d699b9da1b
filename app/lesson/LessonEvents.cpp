/*
 * Builds the list of dated events from the table's shown rows and a few fixed dates. The table
 * yields rows, and the same rows stand for different years in the two time windows, so a row
 * becomes an event only together with a window's year offset. Calendar dates are brought to the
 * same scale by decimalYear. Events are gathered in no order of time and sorted at the end.
 */
#include "lesson/LessonEvents.h"

#include "CalendarYear.h"
#include "OrbitEvents.h"
#include "PlaybackState.h"
#include "ReadoutFormat.h"
#include "TimePosition.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace sirius {

namespace {

// Bessel announced in 1844 that Sirius moves about an unseen companion, from
// the wave in its proper motion; the year is what the lesson uses.
constexpr long double kBesselYear = 1844.0L;
// Alvan G. Clark saw Sirius B on 31 January 1862.
QDate clarkDate() {
    return {1862, 1, 31};
}

} // namespace

long double decimalYear(QDate date) {
    // dayOfYear() starts at 1, so one is taken off to count the full days before the date. For 31
    // January 1862 that is 30, and (30 + 0.5) / 365 gives about 1862.084. The date must be valid,
    // as daysInYear() is 0 otherwise.
    const long double dayStart = date.dayOfYear() - 1;
    return date.year() + (dayStart + 0.5L) / date.daysInYear();
}

std::vector<LessonEvent> lessonEvents(const EphemerisTable& table, QDate today) {
    const RowRange shown{kFirstShownRow, kLastShownRow};
    const int closest = findSmallestApparentSeparation(table, shown);
    const int widest = findLargestApparentSeparation(table, shown);
    // The names are fixed in the language of this call; after a change of language the list has to
    // be built again.
    const QString closestName =
        QCoreApplication::translate("LessonEvents", "kleinster scheinbarer Abstand (%1″)")
            .arg(formatSeparation(table[closest].apparentSeparation));
    const QString widestName =
        QCoreApplication::translate("LessonEvents", "größter scheinbarer Abstand (%1″)")
            .arg(formatSeparation(table[widest].apparentSeparation));

    std::vector<LessonEvent> events;
    for (const TimeWindow window : {TimeWindow::Earlier, TimeWindow::Later}) {
        const double offset = yearOffsetOf(window);
        const auto add = [&](int row, const QString& name) {
            events.push_back({calendarYear(table[row].t, offset), name});
        };
        for (const int row : findPeriastra(table, shown))
            add(row, QCoreApplication::translate("LessonEvents", "Periastron"));
        for (const int row : findApastra(table, shown))
            add(row, QCoreApplication::translate("LessonEvents", "Apastron"));
        add(closest, closestName);
        add(widest, widestName);
    }
    events.push_back({kBesselYear, QCoreApplication::translate(
                                       "LessonEvents", "1844: Bessel sagt den Begleiter voraus")});
    events.push_back(
        {decimalYear(clarkDate()),
         QCoreApplication::translate("LessonEvents", "1862: Clark entdeckt Sirius B")});
    // Validity is tested first, as decimalYear needs a valid date.
    if (today.isValid() && yearWithinTable(decimalYear(today)))
        events.push_back(
            {decimalYear(today), QCoreApplication::translate("LessonEvents", "Heute (%1)")
                                     .arg(QLocale().toString(today, QLocale::ShortFormat))});
    // Stable, so events of exactly the same year keep the order in which they were added: a
    // periastron comes before the smallest separation if both fall on one row.
    std::stable_sort(events.begin(), events.end(),
                     [](const LessonEvent& a, const LessonEvent& b) { return a.year < b.year; });
    return events;
}

} // namespace sirius
