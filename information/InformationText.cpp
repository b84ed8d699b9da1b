/*
 * Turns the text of the page's file into sections, and one of them into the table of elements. The
 * text is cut at its marker comments first; Qt's document classes then parse the table's cells
 * into runs that keep italics and subscripts. Faults do not stop the work: they are gathered as
 * messages in one list, and the sections and rows that could be read are kept. The loading
 * functions at the end map a language code to a compiled-in file and return empty text when that
 * fails.
 */
#include "InformationText.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

// The page's words are compiled into the library; in a static library the
// linker keeps them only if something refers to their registration.
static void registerInformationResources() {
    // The macro cannot be used inside a namespace, which is why this function stands outside
    // sirius.
    Q_INIT_RESOURCE(information);
}

namespace sirius {

namespace {

struct SectionName {
    PageSection section;
    QStringView name; // as the file's markers write it
};

// The size must match the entries: with too few, the array would end in an entry with an empty
// name. Missing sections are reported in this order.
constexpr std::array<SectionName, 12> kSectionNames = {{
    {PageSection::Title, u"title"},
    {PageSection::LeftIntro, u"left-intro"},
    {PageSection::LeftCompanion, u"left-companion"},
    {PageSection::LeftProgram, u"left-program"},
    {PageSection::LeftBeforePositions, u"left-before-positions"},
    {PageSection::RightBeforeAngle, u"right-before-angle"},
    {PageSection::RightAngleEquationEnd, u"right-angle-equation-end"},
    {PageSection::RightAfterAngle, u"right-after-angle"},
    {PageSection::RightSource, u"right-source"},
    {PageSection::RightElements, u"right-elements"},
    {PageSection::RightLastLine, u"right-last-line"},
    {PageSection::Footnote, u"footnote"},
}};

std::optional<PageSection> sectionNamed(QStringView name) {
    const auto known =
        std::find_if(kSectionNames.begin(), kSectionNames.end(),
                     [name](const SectionName& entry) { return entry.name == name; });
    return known == kSectionNames.end() ? std::nullopt : std::optional(known->section);
}

// A displayed equation need not end in punctuation.
bool mayBeEmpty(PageSection section) {
    return section == PageSection::RightAngleEquationEnd;
}

// Each section runs from its marker, <!-- section: name -->, up to the next
// marker or the end of the file; what comes before the first marker is the
// file's description of itself.
std::map<PageSection, QString> splitSections(const QString& fileText, QStringList& problems) {
    // The name is matched lazily, so a marker with no blank after the name still gives the bare
    // name. A marker without a name matches too and is reported as unknown.
    static const QRegularExpression kMarker(QStringLiteral(R"(<!--\s*section:\s*(\S*?)\s*-->)"));
    // Gathered first, because a section's end is the start of the marker after it.
    std::vector<QRegularExpressionMatch> markers;
    for (auto match = kMarker.globalMatch(fileText); match.hasNext();)
        markers.push_back(match.next());
    std::map<PageSection, QString> sections;
    for (std::size_t index = 0; index < markers.size(); ++index) {
        const QString name = markers[index].captured(1);
        const qsizetype begin = markers[index].capturedEnd();
        const qsizetype end =
            index + 1 < markers.size() ? markers[index + 1].capturedStart() : fileText.size();
        const std::optional<PageSection> section = sectionNamed(name);
        // An unknown or repeated marker still ends the section before it; its own text is dropped.
        if (!section) {
            problems << QCoreApplication::translate("InformationText", "Unbekannter Abschnitt „%1“")
                            .arg(name);
        } else if (sections.contains(*section)) {
            problems << QCoreApplication::translate(
                            "InformationText",
                            "Abschnitt „%1“ kommt zweimal vor; es gilt der erste")
                            .arg(name);
        } else {
            sections.emplace(*section, fileText.mid(begin, end - begin).trimmed());
        }
    }
    // Goes through the known names rather than the sections found, so that a missing one is
    // noticed. Tags without words count as no text.
    for (const auto& [section, name] : kSectionNames) {
        const auto found = sections.find(section);
        if (found == sections.end()) {
            problems
                << QCoreApplication::translate("InformationText", "Abschnitt „%1“ fehlt").arg(name);
        } else if (!mayBeEmpty(section) && plainText(found->second).isEmpty()) {
            problems << QCoreApplication::translate("InformationText",
                                                    "Abschnitt „%1“ hat keinen Text")
                            .arg(name);
        }
    }
    return sections;
}

// The runs of a table cell, line by line: a line break (<br>) or a new
// paragraph in the cell starts a new line.
std::vector<std::vector<TextRun>> cellLines(const QTextTableCell& cell) {
    std::vector<std::vector<TextRun>> lines;
    // A table with too few columns gives an invalid cell, which counts as empty.
    if (!cell.isValid())
        return lines;
    for (auto item = cell.begin(); !item.atEnd(); ++item) {
        const QTextBlock block = item.currentBlock();
        // A frame nested in the cell, such as another table, has no block here and is passed over.
        if (!block.isValid())
            continue;
        lines.emplace_back();
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            const bool italic = format.fontItalic();
            const bool subscript = format.verticalAlignment() == QTextCharFormat::AlignSubScript;
            // Qt keeps a line break as a separator character inside the fragment. With "a", break,
            // "b" the first part joins the line already open and the second opens a new one.
            const QStringList parts = piece.fragment().text().split(QChar::LineSeparator);
            for (qsizetype part = 0; part < parts.size(); ++part) {
                if (part > 0)
                    lines.emplace_back();
                lines.back().push_back({parts[part], italic, subscript});
            }
        }
    }
    return lines;
}

// The cell's text, one entry for each line that has words.
QStringList cellText(const QTextTableCell& cell) {
    QStringList text;
    for (const std::vector<TextRun>& line : cellLines(cell)) {
        QString joined;
        for (const TextRun& run : line)
            joined += run.text;
        if (!joined.trimmed().isEmpty())
            text << joined.trimmed();
    }
    return text;
}

// The symbol in a cell: its letters and indices, without the spaces between.
std::vector<TextRun> cellSymbol(const QTextTableCell& cell) {
    std::vector<TextRun> symbol;
    for (const std::vector<TextRun>& line : cellLines(cell)) {
        for (TextRun run : line) {
            run.text = run.text.trimmed();
            if (!run.text.isEmpty())
                symbol.push_back(std::move(run));
        }
    }
    return symbol;
}

// Looks at the frames directly under the root, so a table inside another frame is not found. The
// table belongs to the document and must not be used after it.
const QTextTable* firstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (const auto* table = qobject_cast<const QTextTable*>(frame))
            return table;
    return nullptr;
}

// The table's first row holds the headings, every further row an element:
// its name, its symbol and its value.
ElementTable readElementTable(const QString& html, QStringList& problems) {
    QTextDocument document;
    document.setHtml(html);
    const QTextTable* table = firstTable(document);
    if (table == nullptr) {
        problems << QCoreApplication::translate("InformationText",
                                                "Abschnitt „right-elements“ enthält keine <table>");
        return {};
    }
    ElementTable elements;
    // A heading of several lines is joined with blanks; a missing column leaves its heading empty
    // and is not reported here.
    elements.nameHeading = cellText(table->cellAt(0, 0)).join(QLatin1Char(' '));
    elements.symbolHeading = cellText(table->cellAt(0, 1)).join(QLatin1Char(' '));
    elements.valueHeading = cellText(table->cellAt(0, 2)).join(QLatin1Char(' '));
    for (int row = 1; row < table->rows(); ++row) {
        ElementRow element{cellText(table->cellAt(row, 0)), cellSymbol(table->cellAt(row, 1)),
                           cellText(table->cellAt(row, 2))};
        if (element.nameLines.isEmpty() || element.symbol.empty() || element.valueLines.isEmpty()) {
            problems << QCoreApplication::translate(
                            "InformationText", "Tabelle, Zeile %1: Name, Symbol oder Wert fehlt")
                            .arg(row + 1);
        }
        // An incomplete row is kept and shown with the cells it has.
        elements.rows.push_back(std::move(element));
    }
    if (elements.rows.empty()) {
        problems << QCoreApplication::translate(
            "InformationText", "Die Tabelle hat unter den Überschriften keine Zeilen");
    }
    return elements;
}

} // namespace

InformationText::InformationText(const QString& fileText) {
    // The sections have to be stored first, since section() reads them in the next step. A missing
    // table section was reported by then, so it is passed over without a second message.
    sections_ = splitSections(fileText, problems_);
    if (const QString table = section(PageSection::RightElements); !table.isEmpty())
        elements_ = readElementTable(table, problems_);
}

QString InformationText::section(PageSection section) const {
    const auto found = sections_.find(section);
    return found == sections_.end() ? QString() : found->second;
}

QString InformationText::plainSection(PageSection section) const {
    return plainText(this->section(section));
}

QString plainText(const QString& html) {
    // Parsing drops tags and comments and resolves entities; a section holding nothing but empty
    // paragraphs comes out empty.
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

QString informationTextPath(QStringView languageCode) {
    // Only the known codes: a code never becomes part of a path by itself.
    if (languageCode == u"de")
        return QStringLiteral(":/information/de.html");
    if (languageCode == u"en")
        return QStringLiteral(":/information/en.html");
    return {};
}

QString informationTextFile(QStringView languageCode) {
    // The registration has to come before the file is opened, or the path may not be found.
    registerInformationResources();
    const QString path = informationTextPath(languageCode);
    // An unknown code, a failed opening and an empty file all give empty text; the caller cannot
    // tell them apart.
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool checkInformationText(const QString& fileText, QString& reason) {
    // The reason is written on failure alone, with one problem to a line; on success it keeps its
    // old value.
    const QStringList problems = InformationText(fileText).problems();
    if (problems.isEmpty())
        return true;
    reason = problems.join(QLatin1Char('\n'));
    return false;
}

} // namespace sirius
