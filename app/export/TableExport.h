#pragma once

#include "EphemerisTable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace sirius {

// The two forms of the table file: RFC 4180 (',' between fields, '.' in
// numbers), and the form a spreadsheet set to a decimal-comma locale reads as
// numbers (';' between fields, decimal commas).
enum class CsvForm { CommaPoint, SemicolonDecimalComma };

// The form a spreadsheet set to `locale` reads: the decimal-comma form where
// the locale writes a decimal comma.
CsvForm csvFormFor(const QLocale& locale);

// The computed table as CSV text (UTF-8) in `form`. The column names are in
// the user's language.
QByteArray tableCsv(const EphemerisTable& table, CsvForm form);

// Writes tableCsv in `form` (without one: in the form of the user's numeric
// locale, QLocale()) to the file `target`, or to standard output for "-".
// Needs neither a window nor a display. A file is written whole or not at all;
// on failure returns false with the reason (not naming the file) in `reason`.
bool writeTableCsv(const EphemerisTable& table, const QString& target, CsvForm form,
                   QString& reason);
bool writeTableCsv(const EphemerisTable& table, const QString& target, QString& reason);

} // namespace sirius
