/*
 * Turns the information file into plain lines, in the order a reader meets them on the page.
 * informationReadingText() parses the file once, then interleaves the sections, passed through
 * readable(), with the linear form of the formulas and the table rows. Sections without words add
 * no line, while the four equations are written even if the file is empty.
 */
#include "ReadingText.h"

#include "ElementSymbol.h"
#include "FormulaSetter.h"
#include "InformationText.h"
#include "OrbitFormulas.h"
#include "PageFont.h"

#include <QTextBlock>
#include <QTextDocument>

namespace sirius {

namespace {

constexpr QChar kSoftHyphen(0x00AD);

// Rich text as a line of plain text: no markup and no soft hyphens, single
// spaces, a superscript raised ("¹") and an index after a "_"; a paragraph
// or a line break (<br>) of its own starts a new line.
QString readable(const QString& html) {
    if (html.isEmpty())
        return {};
    QTextDocument document;
    document.setHtml(html);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QString text = piece.fragment().text();
            // Qt starts a new fragment where the character format changes, so a raised or lowered
            // piece arrives apart from its neighbours.
            switch (piece.fragment().charFormat().verticalAlignment()) {
            case QTextCharFormat::AlignSuperScript:
                line += superscriptSuffix(text.trimmed());
                break;
            case QTextCharFormat::AlignSubScript:
                line += subscriptSuffix(text.trimmed());
                break;
            default:
                line += text;
                break;
            }
        }
        line.remove(kSoftHyphen);
        // Qt keeps a line break inside a block as a separator character. Splitting must come
        // before simplified(), which would turn it into a space.
        for (const QString& part : line.split(QChar::LineSeparator))
            if (const QString words = part.simplified(); !words.isEmpty())
                lines << words;
    }
    return lines.join(QLatin1Char('\n'));
}

// "Umlaufzeit (T): 50,1284 Jahre": a row of the table, or its headings, as
// a line; a cell's lines are joined with spaces.
QString tableLine(const QString& name, const QString& symbol, const QString& value) {
    QString line = name;
    if (!symbol.isEmpty())
        line += QStringLiteral(" (%1)").arg(symbol);
    if (!value.isEmpty())
        line += QStringLiteral(": ") + value;
    // Also drops the leading space left when the name is empty but the symbol is not.
    return line.simplified();
}

QStringList tableLines(const ElementTable& table, const FormulaSetter& f) {
    // Without rows the headings are left out too; the empty list adds no line to the caller's.
    if (table.rows.empty())
        return {};
    QStringList lines;
    lines << tableLine(table.nameHeading, table.symbolHeading, table.valueHeading);
    for (const ElementRow& row : table.rows) {
        lines << tableLine(row.nameLines.join(QLatin1Char(' ')),
                           elementSymbol(f, row.symbol).linear,
                           row.valueLines.join(QLatin1Char(' ')));
    }
    return lines;
}

} // namespace

QString informationReadingText(const QString& fileText) {
    const InformationText text(fileText);
    // No paint device is given: only the linear text of what f sets is used here, not its
    // measurements. f must live as long as formulas, which refers to it.
    const FormulaSetter f(nullptr, kFormulaSize);
    const OrbitFormulas formulas(f);

    QStringList lines;
    auto addSection = [&](PageSection section) {
        if (const QString words = readable(text.section(section)); !words.isEmpty())
            lines << words;
    };
    addSection(PageSection::Title);
    addSection(PageSection::LeftIntro);
    addSection(PageSection::LeftCompanion);
    addSection(PageSection::LeftProgram);
    addSection(PageSection::LeftBeforePositions);
    for (const Equation& position : formulas.positions())
        lines << position.linear();
    addSection(PageSection::RightBeforeAngle);
    // The punctuation joins the equation's own line; if its section is empty, the line ends with
    // the formula.
    lines << formulas.angleRate(text.plainSection(PageSection::RightAngleEquationEnd)).linear();
    addSection(PageSection::RightAfterAngle);
    addSection(PageSection::RightSource);
    lines << tableLines(text.elements(), f);
    addSection(PageSection::RightLastLine);
    addSection(PageSection::Footnote);
    return lines.join(QLatin1Char('\n'));
}

} // namespace sirius
