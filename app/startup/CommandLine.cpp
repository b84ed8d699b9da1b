#include "startup/CommandLine.h"

#include "window/ZoomSteps.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace sirius {

namespace {

const QString kZoomOption = QStringLiteral("zoom");
const QString kLanguageOption = QStringLiteral("lang");
const QString kExportOption = QStringLiteral("export-csv");
const QString kPdfOption = QStringLiteral("export-pdf");

// Qt's own options for the window (-platform, -style, -reverse ...) are single
// dash words; the program's own short options are -h, -v and -?.
bool isToolkitOptionLike(const QString& argument) {
    if (argument.size() < 3 || !argument.startsWith(u'-') || argument.startsWith(u"--"))
        return false;
    return argument.at(1).isLetter();
}

} // namespace

void defineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Bewegung des Sirius-Systems: eine Lehrsimulation des Doppelsterns Sirius A "
                       "und B, wie man ihn von der Erde aus sieht."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {kZoomOption,
         QCoreApplication::translate(
             "CommandLine",
             "Zeigt den Fensterinhalt um FAKTOR vergrößert (0.5 bis 4, zum Beispiel 1.5) oder "
             "mit „fit“ so groß, wie er in das Fenster passt. Im Fenster: Menü „Größe“."),
         QCoreApplication::translate("CommandLine", "FAKTOR")});
    parser.addOption(
        {kLanguageOption,
         QCoreApplication::translate(
             "CommandLine", "Sprache des Fensters: de (Deutsch) oder en (Englisch). Ohne diese "
                            "Angabe: Englisch, wenn die Arbeitsumgebung Englisch vor Deutsch "
                            "wünscht, sonst Deutsch."),
         QCoreApplication::translate("CommandLine", "SPRACHE")});
    parser.addOption(
        {kExportOption,
         QCoreApplication::translate(
             "CommandLine", "Schreibt die Tabelle der Bahnpositionen als CSV in DATEI („-“ "
                            "für die Standardausgabe) und endet, ohne ein Fenster zu öffnen."),
         QCoreApplication::translate("CommandLine", "DATEI")});
    parser.addOption(
        {kPdfOption,
         QCoreApplication::translate(
             "CommandLine", "Schreibt die Seite, die „Drucken …“ drucken würde, als PDF in DATEI "
                            "und endet, ohne ein Fenster zu öffnen; die Szene wählen --mode, "
                            "--stars, --chart, --year und --labels."),
         QCoreApplication::translate("CommandLine", "DATEI")});
    defineSceneOptions(parser);
}

std::optional<Zoom> parseZoom(const QString& text) {
    const QString value = text.trimmed();
    if (value == u"fit")
        return Zoom{true, 1.0};
    QString number = value;
    number.replace(u',', u'.');
    bool ok = false;
    const double factor = number.toDouble(&ok); // C locale: a full stop, no grouping
    if (!ok || !(factor >= kSmallestZoom && factor <= kLargestZoom))
        return std::nullopt;
    return Zoom{false, factor};
}

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    defineOptions(parser);
    CommandLine command;
    command.understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    command.mayHoldToolkitOptions =
        std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                    isToolkitOptionLike);
    command.wantsText = parser.isSet(QStringLiteral("help")) ||
                        parser.isSet(QStringLiteral("help-all")) ||
                        parser.isSet(QStringLiteral("version"));
    if (parser.isSet(kExportOption))
        command.csvTarget = parser.value(kExportOption);
    if (parser.isSet(kPdfOption))
        command.pdfTarget = parser.value(kPdfOption);
    if (parser.isSet(kLanguageOption)) {
        const QString code = parser.value(kLanguageOption);
        command.language = languageFromCode(code);
        if (!command.language)
            command.invalidLanguage = code;
    }
    if (parser.isSet(kZoomOption)) {
        const QString text = parser.value(kZoomOption);
        command.zoom = parseZoom(text);
        if (!command.zoom)
            command.invalidZoom = text;
    }
    command.scene = readSceneOptions(parser);
    if (command.csvTarget && !command.pdfTarget && !command.scene.scene.isEmpty())
        command.scene.problems.push_back({SceneProblem::WithoutWindow, {}});
    return command;
}

QString invalidValueMessage(const CommandLine& command) {
    QStringList problems;
    if (command.invalidZoom)
        problems << QCoreApplication::translate(
                        "CommandLine",
                        "Ungültiger Wert \"%1\" für --zoom: fit oder ein Faktor von %2 "
                        "bis %3.")
                        .arg(*command.invalidZoom, QString::number(kSmallestZoom),
                             QString::number(kLargestZoom));
    if (command.invalidLanguage)
        problems << QCoreApplication::translate("CommandLine",
                                                "Unbekannte Sprache \"%1\" für --lang: de oder en.")
                        .arg(*command.invalidLanguage);
    problems << sceneProblemMessages(command.scene.problems);
    return problems.join(u'\n');
}

} // namespace sirius
