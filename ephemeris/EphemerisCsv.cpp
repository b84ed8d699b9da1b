/*
 * Builds the whole CSV text in memory and returns it as one string. A line writer appends straight
 * to that string and tracks whether a line has begun, so each line must be closed with endLine
 * before the next one starts. Numbers are turned into text first and then take the same path as
 * names, so one quoting rule covers both.
 */
#include "EphemerisCsv.h"

#include "CalendarYear.h"
#include "PositionAngle.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace sirius {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Plain notation keeps every spreadsheet reading the field as a number; the
// buffer holds any double written that way.
// With `decimals`, that many; without, the shortest that reads back the same.
std::string formatNumber(double value, char decimal, std::optional<int> decimals) {
    char text[400];
    const auto result =
        decimals ? std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed,
                                 *decimals)
                 : std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the end of the number comes from result.ptr.
    std::string number(text, result.ptr);
    std::replace(number.begin(), number.end(), '.', decimal);
    return number;
}

// With ',' as both field and decimal separator, 1.5 arrives as 1,5 and leaves as "1,5", still one
// field.
void appendField(std::string& line, std::string_view field, CsvSeparators separators) {
    const bool needsQuotes = field.find_first_of(std::string{separators.field, '"', '\r', '\n'}) !=
                             std::string_view::npos;
    if (!needsQuotes) {
        line.append(field);
        return;
    }
    line.push_back('"');
    for (char c : field) {
        if (c == '"')
            line.push_back('"');
        line.push_back(c);
    }
    line.push_back('"');
}

// Fields joined by the field separator, the line end after the last.
class CsvLineWriter {
public:
    CsvLineWriter(std::string& text, CsvSeparators separators)
        : text_(text), separators_(separators) {}

    void text(std::string_view field) {
        if (!atLineStart_)
            text_.push_back(separators_.field);
        // Cleared even for an empty field, so the next field still gets its separator.
        atLineStart_ = false;
        appendField(text_, field, separators_);
    }
    void number(double value, std::optional<int> decimals = std::nullopt) {
        text(formatNumber(value, separators_.decimal, decimals));
    }
    void endLine() {
        text_.append(kLineEnd);
        atLineStart_ = true;
    }

private:
    std::string& text_;
    CsvSeparators separators_;
    bool atLineStart_ = true;
};

} // namespace

std::string formatEphemerisCsv(const EphemerisTable& table, const EphemerisCsvLayout& layout) {
    std::string text;
    // Room for 1531 * 256 = 391936 characters, which spares repeated regrowth; longer text still
    // fits by growing.
    text.reserve(static_cast<std::size_t>(EphemerisTable::kLastFilledRow) * 256);
    CsvLineWriter csv(text, layout.separators);
    for (const std::string& name : layout.header)
        csv.text(name);
    csv.endLine();
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const EphemerisRow& row = table[n];
        csv.text(std::to_string(n));
        // For an offset of 1894.3148, row 2 (T = 0.1) gives 1894.4148.
        for (double yearOffset : layout.yearOffsets)
            csv.number(static_cast<double>(calendarYear(row.t, yearOffset)),
                       kEphemerisCsvTimeDecimals);
        csv.number(row.t, kEphemerisCsvTimeDecimals);
        // The order here must match the header: 1 + 2 + 1 + 8 + 1 = 13 columns.
        for (double value : {row.ax, row.ay, row.bx, row.by, row.driftX, row.driftY,
                             row.apparentSeparation, row.trueSeparation})
            csv.number(value);
        csv.number(positionAngleDegrees(row));
        csv.endLine();
    }
    return text;
}

} // namespace sirius
