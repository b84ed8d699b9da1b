/*
 * Lays out the table in two passes: the first measures the names and the digits before the decimal
 * signs, which fixes the column positions, the second draws the rows downward from a running y.
 * Measuring and drawing must use the same font and the same split of the value, or the decimal
 * signs drift apart. Lines are spaced by a fixed row height, and the final y gives the height
 * returned to the caller.
 */
#include "ElementTablePainter.h"

#include "ElementSymbol.h"
#include "FormulaSetter.h"
#include "PageFont.h"
#include "PageRule.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sirius {

namespace {

// The digits before the decimal sign of a value that starts with a number,
// with its sign; nothing for a value that starts otherwise.
QString wholePart(const QString& value) {
    // "−12,5" gives "−12", while a lone "−" or "±3" gives nothing, since digits must follow the
    // optional sign.
    qsizetype end = 0;
    if (end < value.size() && QStringView(u"−-+").contains(value[end]))
        ++end;
    const qsizetype digits = end;
    while (end < value.size() && value[end].isDigit())
        ++end;
    return end > digits ? value.left(end) : QString();
}

} // namespace

double paintElementTable(QPainter& painter, const ElementTable& table, double left, double top,
                         double width) {
    if (table.rows.empty())
        return 0;
    const QFont text = pageFont(kSerifFamily, kTableSize);
    const QFont head = pageFont(kSerifFamily, kTableSize, FontStyle::Bold);
    const QFontMetricsF metrics(text, painter.device());
    const FormulaSetter symbols(painter.device(), kTableSize + 1);
    const double rowHeight = std::round(kTableSize * 1.3);
    const double padding = 6;

    double nameWidth = 0;
    double wholeWidth = 0;
    for (const ElementRow& row : table.rows) {
        for (const QString& line : row.nameLines)
            nameWidth = std::max(nameWidth, metrics.horizontalAdvance(line));
        if (!row.valueLines.isEmpty()) {
            wholeWidth =
                std::max(wholeWidth, metrics.horizontalAdvance(wholePart(row.valueLines.front())));
        }
    }
    const double symbolX = left + padding + nameWidth + 16;
    const double valueX = symbolX + 34;
    // Whole parts end here and the decimal signs begin here: with a widest whole part of 20 px,
    // one of 8 px starts at valueX + 12.
    const double commaX = valueX + wholeWidth;

    auto ruleAt = [&](double y, double thickness) {
        paintRule(painter, QRectF(left, std::round(y), width, thickness));
    };
    auto paintLines = [&](const QStringList& lines, double x, double baseline) {
        for (qsizetype line = 0; line < lines.size(); ++line) {
            painter.drawText(QPointF(x, baseline + line * rowHeight), lines[line]);
        }
    };

    painter.setPen(Qt::black);
    double y = top;
    ruleAt(y, 1.5);
    y += 4;
    double baseline = std::round(y + metrics.ascent());
    painter.setFont(head);
    painter.drawText(QPointF(left + padding, baseline), table.nameHeading);
    painter.drawText(QPointF(symbolX, baseline), table.symbolHeading);
    painter.drawText(QPointF(valueX, baseline), table.valueHeading);
    y = baseline + metrics.descent() + 4;
    ruleAt(y, 1);
    y += 4;

    for (const ElementRow& row : table.rows) {
        baseline = std::round(y + metrics.ascent());
        // Set again for each row, because painting the symbol leaves the painter with the symbol's
        // own font.
        painter.setFont(text);
        paintLines(row.nameLines, left + padding, baseline);
        const QString whole = row.valueLines.isEmpty() ? QString() : wholePart(row.valueLines[0]);
        if (whole.isEmpty()) {
            paintLines(row.valueLines, valueX, baseline);
        } else {
            painter.drawText(QPointF(commaX - metrics.horizontalAdvance(whole), baseline), whole);
            painter.drawText(QPointF(commaX, baseline), row.valueLines[0].mid(whole.size()));
            // Further lines are not aligned on the decimal sign; they start one row lower at the
            // value column.
            paintLines(row.valueLines.mid(1), valueX, baseline + rowHeight);
        }
        elementSymbol(symbols, row.symbol).paint(painter, {symbolX, baseline});
        // The cell with the most lines sets the row's height, and an empty row still takes one
        // line.
        const qsizetype lines =
            std::max<qsizetype>({1, row.nameLines.size(), row.valueLines.size()});
        y += lines * rowHeight;
    }
    y += 3;
    ruleAt(y, 1.5);
    return y + 1.5 - top;
}

} // namespace sirius
