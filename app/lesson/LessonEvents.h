#pragma once

#include "EphemerisTable.h"

#include <QDate>
#include <QString>
#include <vector>

namespace sirius {

// An event of the lesson at its calendar year.
struct LessonEvent {
    long double year = 0; // decimal year, e.g. 1862.08
    QString name;         // in the current language
};

// The events of the whole table in both time windows, sorted by year: each
// periastron and apastron, the smallest and the largest apparent separation
// (each in both windows, as the same rows are shown there), Bessel's
// prediction of the companion (1844), Clark's first sight of Sirius B
// (31 January 1862), and `today` when the table reaches it.
std::vector<LessonEvent> lessonEvents(const EphemerisTable& table, QDate today);

// A date as a decimal year: its noon's share of its calendar year.
long double decimalYear(QDate date);

} // namespace sirius
