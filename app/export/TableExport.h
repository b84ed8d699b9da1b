#pragma once

#include "EphemerisTable.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace sirius {

// The computed table as CSV text (UTF-8) in the form that a spreadsheet set
// to `locale` reads as numbers: where the locale writes a decimal comma, ';'
// between fields and decimal commas; otherwise RFC 4180 (',' and '.'). The
// column names are in the user's language.
QByteArray tableCsv(const EphemerisTable& table, const QLocale& locale);

// Writes tableCsv in the user's numeric locale (QLocale()) to the file
// `target`, or to standard output for "-". Needs neither a window nor a
// display. A file is written whole or not at all; on failure returns false
// with the reason (not naming the file) in `reason`.
bool writeTableCsv(const EphemerisTable& table, const QString& target, QString& reason);

} // namespace sirius
