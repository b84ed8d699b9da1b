// Slips a teacher might make when editing the information text file, each
// with the line of the report that names it. Shared by the reader's tests
// (what is reported) and the picture's (the rest is drawn all the same).
#pragma once

#include <QRegularExpression>
#include <QString>
#include <array>
#include <ostream>

namespace sirius {

struct BrokenText {
    const char* name;
    QString (*edit)(const QString& file); // applied to the German file
    const char* problem;                  // part of the report expected for it
};

inline void PrintTo(const BrokenText& broken, std::ostream* out) {
    *out << broken.name;
}

inline QString replaced(QString text, const QString& pattern, const QString& replacement) {
    return text.replace(QRegularExpression(pattern), replacement);
}

inline const std::array<BrokenText, 8> kBrokenTexts = {{
    {"lost_marker",
     [](const QString& file) {
         return replaced(file, QStringLiteral("<!-- section: right-last-line -->"), {});
     },
     "Abschnitt „right-last-line“ fehlt"},
    {"misspelt_name",
     [](const QString& file) {
         return replaced(file, QStringLiteral("section: footnote"),
                         QStringLiteral("section: fotnote"));
     },
     "Unbekannter Abschnitt „fotnote“"},
    {"repeated_section",
     [](const QString& file) {
         return file + QStringLiteral("\n<!-- section: title -->\nNoch ein Titel\n");
     },
     "Abschnitt „title“ kommt zweimal vor"},
    {"section_without_words",
     [](const QString& file) {
         return replaced(file, QStringLiteral("(<!-- section: right-source -->)[\\s\\S]*?(<!--)"),
                         QStringLiteral("\\1<b> </b>\\2"));
     },
     "Abschnitt „right-source“ hat keinen Text"},
    {"table_without_table",
     [](const QString& file) {
         return replaced(file,
                         QStringLiteral("(<!-- section: right-elements -->)[\\s\\S]*?</table>"),
                         QStringLiteral("\\1 Die Tabelle fehlt."));
     },
     "enthält keine <table>"},
    {"table_of_one_column",
     [](const QString& file) {
         return replaced(file,
                         QStringLiteral("(<!-- section: right-elements -->)[\\s\\S]*?</table>"),
                         QStringLiteral("\\1<table><tr><th>Element</th></tr>"
                                        "<tr><td>Umlaufzeit</td></tr></table>"));
     },
     "Zeile 2: Name, Symbol oder Wert fehlt"},
    {"row_without_value",
     [](const QString& file) {
         // Empties every value cell that holds a single line.
         return replaced(file,
                         QStringLiteral("(<tr><td>[^<]*</td><td>.*?</td><td>)[^<]*(</td></tr>)"),
                         QStringLiteral("\\1\\2"));
     },
     "Zeile 2: Name, Symbol oder Wert fehlt"},
    {"table_of_headings_only",
     [](const QString& file) { return replaced(file, QStringLiteral("<tr><td>.*</tr>"), {}); },
     "keine Zeilen"},
}};

} // namespace sirius
