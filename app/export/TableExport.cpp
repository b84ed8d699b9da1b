/*
 * Turns the computed table into CSV text and writes it to a file or to standard output. The form
 * decides the separators, layoutFor adds the translated column names and the two year offsets, and
 * formatEphemerisCsv makes the text from them. Both targets get the same bytes; only the last step
 * differs.
 */
#include "export/TableExport.h"

#include "EphemerisCsv.h"
#include "PlaybackState.h"
#include "export/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <iterator>

namespace sirius {

namespace {

// Each column's name with its unit, in the order of the columns.
constexpr const char* kColumnNames[] = {
    QT_TRANSLATE_NOOP("TableExport", "Zeile"),
    QT_TRANSLATE_NOOP("TableExport", "Jahr (1744 bis 1894)"),
    QT_TRANSLATE_NOOP("TableExport", "Jahr (1894 bis 2044)"),
    QT_TRANSLATE_NOOP("TableExport", "t seit Periastron [Jahre]"),
    QT_TRANSLATE_NOOP("TableExport", "Sirius A West [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Sirius A Nord [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Sirius B West [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Sirius B Nord [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Schwerpunktdrift West [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Schwerpunktdrift Nord [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Abstand scheinbar [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Abstand wirklich [Bogensekunden]"),
    QT_TRANSLATE_NOOP("TableExport", "Positionswinkel B von A [Grad]"),
};
// Stops the build when a name is added or dropped without its column. It checks the number only,
// so the order has to be kept by hand.
static_assert(std::size(kColumnNames) == kEphemerisCsvColumns);

EphemerisCsvLayout layoutFor(CsvForm form) {
    EphemerisCsvLayout layout;
    layout.separators =
        form == CsvForm::SemicolonDecimalComma ? kDecimalCommaSeparators : kRfc4180Separators;
    // In the order of the two year columns' names above, earlier window first.
    layout.yearOffsets = {kYearOffsetEarlierWindow, kYearOffsetLaterWindow};
    // Translated at each call, so the header follows the language in use. The context must be the
    // one the names are marked with, or their translations are not found.
    for (std::size_t i = 0; i < kEphemerisCsvColumns; ++i)
        layout.header[i] =
            QCoreApplication::translate("TableExport", kColumnNames[i]).toStdString();
    return layout;
}

// A short write counts as a failure, and the flush brings out errors that buffering would hide
// until after the return. Unlike a file, standard output may already have received part of the
// table when this fails.
bool writeToStandardOutput(const QByteArray& contents, QString& reason) {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(contents) != contents.size() ||
        !out.flush()) {
        reason = out.errorString();
        return false;
    }
    return true;
}

} // namespace

// Only a comma selects the semicolon form; a locale with any other decimal sign gets the RFC 4180
// one.
CsvForm csvFormFor(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? CsvForm::SemicolonDecimalComma
                                                        : CsvForm::CommaPoint;
}

QByteArray tableCsv(const EphemerisTable& table, CsvForm form) {
    return QByteArray::fromStdString(formatEphemerisCsv(table, layoutFor(form)));
}

// Only the exact text "-" means standard output; a file of that name can still be reached as
// "./-".
bool writeTableCsv(const EphemerisTable& table, const QString& target, CsvForm form,
                   QString& reason) {
    const QByteArray csv = tableCsv(table, form);
    if (target == QStringLiteral("-"))
        return writeToStandardOutput(csv, reason);
    return writeWholeFile(target, csv, reason);
}

bool writeTableCsv(const EphemerisTable& table, const QString& target, QString& reason) {
    return writeTableCsv(table, target, csvFormFor(QLocale()), reason);
}

} // namespace sirius
