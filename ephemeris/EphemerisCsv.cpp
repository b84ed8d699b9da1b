#include "EphemerisCsv.h"

#include "CalendarYear.h"
#include "PositionAngle.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace sirius {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Plain notation keeps every spreadsheet reading the field as a number; the
// buffer holds any double written that way.
std::string FormatNumber(double value, char decimal) {
    char text[400];
    const auto result =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    std::string number(text, result.ptr);
    std::replace(number.begin(), number.end(), '.', decimal);
    return number;
}

void AppendField(std::string& line, std::string_view field, CsvSeparators separators) {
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

    void Text(std::string_view field) {
        if (!atLineStart_)
            text_.push_back(separators_.field);
        atLineStart_ = false;
        AppendField(text_, field, separators_);
    }
    void Number(double value) { Text(FormatNumber(value, separators_.decimal)); }
    void EndLine() {
        text_.append(kLineEnd);
        atLineStart_ = true;
    }

private:
    std::string& text_;
    CsvSeparators separators_;
    bool atLineStart_ = true;
};

} // namespace

std::string FormatEphemerisCsv(const EphemerisTable& table, const EphemerisCsvLayout& layout) {
    std::string text;
    text.reserve(static_cast<std::size_t>(EphemerisTable::kLastFilledRow) * 256);
    CsvLineWriter csv(text, layout.separators);
    for (const std::string& name : layout.header)
        csv.Text(name);
    csv.EndLine();
    for (int n = EphemerisTable::kFirstRow; n <= EphemerisTable::kLastFilledRow; ++n) {
        const TEphemerisRow& row = table[n];
        csv.Text(std::to_string(n));
        for (double yearOffset : layout.yearOffsets)
            csv.Number(static_cast<double>(CalendarYear(row.T, yearOffset)));
        for (double value : {row.T, row.AX, row.AY, row.BX, row.BY, row.DriftX, row.DriftY,
                             row.SepApparent, row.SepTrue})
            csv.Number(value);
        csv.Number(PositionAngleDegrees(row));
        csv.EndLine();
    }
    return text;
}

} // namespace sirius
