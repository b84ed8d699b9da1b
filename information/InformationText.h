#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>
#include <vector>

namespace sirius {

// The sections of the information text file, in page order. Each begins
// with a marker, <!-- section: name -->, and holds rich text.
enum class PageSection {
    Title,                 // "title": the heading across the top, plain text
    LeftIntro,             // "left-intro"
    LeftCompanion,         // "left-companion"
    LeftProgram,           // "left-program"
    LeftBeforePositions,   // "left-before-positions": above the position formulas
    RightBeforeAngle,      // "right-before-angle": above the angle equation
    RightAngleEquationEnd, // "right-angle-equation-end": punctuation after it, may be empty
    RightAfterAngle,       // "right-after-angle"
    RightSource,           // "right-source": introduces the table
    RightElements,         // "right-elements": the table of orbital elements
    RightLastLine,         // "right-last-line": below the table
    Footnote,              // "footnote": the source of the elements
};

// A stretch of text in a table cell with the look the file gives it.
struct TextRun {
    QString text;
    bool italic = false;
    bool subscript = false;
};

// One orbital element: a row of the table below the headings.
struct ElementRow {
    QStringList nameLines;
    std::vector<TextRun> symbol; // Latin letters in italics, Greek ones upright, indices
    QStringList valueLines;      // the value with its unit
};

// The table of elements: three headings (name, symbol, value) and a row for
// each element.
struct ElementTable {
    QString nameHeading;
    QString symbolHeading;
    QString valueHeading;
    std::vector<ElementRow> rows;
};

// The words of the information page, read from its text file: the rich text
// of each section and the table of elements. A file with slips still gives
// what it has; problems() says what is missing or malformed.
class InformationText {
public:
    explicit InformationText(const QString& fileText);

    // The section's rich text; empty when the file lacks it.
    QString section(PageSection section) const;
    // The same without markup, trimmed.
    QString plainSection(PageSection section) const;

    const ElementTable& elements() const { return elements_; }
    // One line for each missing, repeated, unknown or empty section and each
    // incomplete row of the table; empty when every part has its words.
    const QStringList& problems() const { return problems_; }

private:
    std::map<PageSection, QString> sections_;
    ElementTable elements_;
    QStringList problems_;
};

// The words of rich text without markup, trimmed.
QString plainText(const QString& html);

// Where the program keeps its own text file for the language with
// `languageCode`, "de" or "en"; empty for any other code.
QString informationTextPath(QStringView languageCode);

// That file's contents, as compiled into the program; empty if there is none.
QString informationTextFile(QStringView languageCode);

// Whether `fileText` has words for every part of the page. If not, `reason`
// names each problem, one a line (see InformationText::problems()).
bool checkInformationText(const QString& fileText, QString& reason);

} // namespace sirius
