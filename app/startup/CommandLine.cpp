/*
 * Declares the program's options to Qt's parser, turns the arguments into a CommandLine and words
 * the complaints about values that do not fit. A bad value does not stop the reading: it is
 * recorded in the CommandLine, so that several problems can be reported together. The wording
 * waits until invalidValueMessage() is called, because the arguments are read before the language
 * of the messages is set. Within the reading the order matters, as the checks on the exports look
 * at targets and a zoom stored earlier.
 */
#include "startup/CommandLine.h"

#include "ReadoutFormat.h"
#include "TimePosition.h"
#include "window/ZoomSteps.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace sirius {

namespace {

// Each name serves both the definition and the reading of its option; the parser finds a value
// only under the name it was defined with.
const QString kZoomOption = QStringLiteral("zoom");
const QString kLanguageOption = QStringLiteral("lang");
const QString kExportOption = QStringLiteral("export-csv");
const QString kPictureOption = QStringLiteral("export-png");
const QString kVideoOption = QStringLiteral("export-video");
const QString kFromOption = QStringLiteral("from");
const QString kToOption = QStringLiteral("to");
const QString kPdfOption = QStringLiteral("export-pdf");

// Qt's own options for the window (-platform, -style, -reverse ...) are single
// dash words; the program's own short options are -h, -v and -?.
bool isToolkitOptionLike(const QString& argument) {
    // The length test drops a lone dash and the short options: -h has two characters, -platform
    // has nine.
    if (argument.size() < 3 || !argument.startsWith(u'-') || argument.startsWith(u"--"))
        return false;
    // A digit after the dash means a negative number, such as the value -100, and not an option.
    return argument.at(1).isLetter();
}

// Returns nothing both for an option that was not given and for a bad year; only the bad year
// leaves a problem behind. A caller that must tell the two apart asks parser.isSet().
std::optional<long double> readTableYear(const QCommandLineParser& parser, const QString& option,
                                         ExportProblem invalid, CommandLine& command) {
    if (!parser.isSet(option))
        return std::nullopt;
    const QString text = parser.value(option);
    // The text is kept as typed, because the message quotes it.
    const std::optional<long double> year = readYear(text);
    if (!year || !yearWithinTable(*year)) {
        command.exportProblems.push_back({invalid, text});
        return std::nullopt;
    }
    return year;
}

// Expects csvTarget, pdfTarget and zoom to be filled in already, and adds the picture and video
// targets itself before it compares them.
void readExportOptions(const QCommandLineParser& parser, CommandLine& command) {
    if (parser.isSet(kPictureOption))
        command.pngTarget = parser.value(kPictureOption);
    if (parser.isSet(kVideoOption))
        command.videoTarget = parser.value(kVideoOption);
    // Refers to the vector itself and not to an element, so it stays valid while readTableYear()
    // appends to the same vector.
    std::vector<ExportOptionProblem>& problems = command.exportProblems;
    // Each target given counts as 1. With --export-csv and --export-pdf the sum is 2, which
    // records one problem; three or four targets still record just one.
    if (int(command.csvTarget.has_value()) + int(command.pngTarget.has_value()) +
            int(command.videoTarget.has_value()) + int(command.pdfTarget.has_value()) >
        1)
        problems.push_back({ExportProblem::SeveralExports, {}});
    command.fromYear = readTableYear(parser, kFromOption, ExportProblem::InvalidFrom, command);
    command.toYear = readTableYear(parser, kToOption, ExportProblem::InvalidTo, command);
    // Asks whether the options were given, not whether their years were valid. With
    // --export-video, --from abc and --to 1894, only InvalidFrom is recorded; testing fromYear
    // instead would also complain that the range is missing.
    const bool rangeGiven = parser.isSet(kFromOption) || parser.isSet(kToOption);
    if (command.videoTarget && (!parser.isSet(kFromOption) || !parser.isSet(kToOption)))
        problems.push_back({ExportProblem::RangeMissing, {}});
    if (!command.videoTarget && rangeGiven)
        problems.push_back({ExportProblem::RangeWithoutVideo, {}});
    // Compared only when both years could be read. Equal years pass, so 1844 to 1844 is a valid
    // range.
    if (command.fromYear && command.toYear && *command.fromYear > *command.toYear)
        problems.push_back({ExportProblem::FromAfterTo, {}});
    // A zoom that could not be parsed leaves command.zoom empty, so it is reported as invalid and
    // not here as well.
    if ((command.pngTarget || command.videoTarget) && command.zoom && command.zoom->fit)
        problems.push_back({ExportProblem::ZoomFit, {}});
}

// Gives one message for each problem, in the order they were recorded.
QStringList exportProblemMessages(const std::vector<ExportOptionProblem>& problems) {
    QStringList messages;
    const QString first = formatYear(kFirstYearShown, QStringLiteral("."));
    const QString last = formatYear(kLastYearShown, QStringLiteral("."));
    for (const auto& [problem, value] : problems) {
        // There is no default branch: a new ExportProblem needs its own case here, or it would add
        // no message and go unreported.
        switch (problem) {
        case ExportProblem::SeveralExports:
            messages << QCoreApplication::translate(
                "CommandLine", "Nur eine der Angaben --export-csv, --export-png, "
                               "--export-video und --export-pdf auf einmal.");
            break;
        case ExportProblem::InvalidFrom:
            // One arg() call fills all the places in a single pass. With chained calls, a typed
            // value that itself contains %2 would have the first year put into it.
            messages << QCoreApplication::translate(
                            "CommandLine",
                            "Ungültiger Wert \"%1\" für --from: ein Jahr von %2 bis %3, zum "
                            "Beispiel 1844.")
                            .arg(value, first, last);
            break;
        case ExportProblem::InvalidTo:
            messages << QCoreApplication::translate(
                            "CommandLine",
                            "Ungültiger Wert \"%1\" für --to: ein Jahr von %2 bis %3, zum "
                            "Beispiel 1894.")
                            .arg(value, first, last);
            break;
        case ExportProblem::RangeMissing:
            messages << QCoreApplication::translate("CommandLine",
                                                    "--export-video braucht --from und --to.");
            break;
        case ExportProblem::RangeWithoutVideo:
            messages << QCoreApplication::translate(
                "CommandLine", "--from und --to gelten nur für --export-video.");
            break;
        case ExportProblem::FromAfterTo:
            messages << QCoreApplication::translate(
                "CommandLine", "--from muss vor --to liegen oder gleich sein.");
            break;
        case ExportProblem::ZoomFit:
            messages << QCoreApplication::translate(
                            "CommandLine", "--zoom fit braucht ein Fenster: für --export-png und "
                                           "--export-video einen Faktor von %1 bis %2.")
                            .arg(QString::number(kSmallestZoom), QString::number(kLargestZoom));
            break;
        }
    }
    return messages;
}

} // namespace

// The texts are translated at the moment of the call, so a parser whose help will be shown must be
// set up after the language is chosen. Reading and help share this one definition, which keeps
// them to the same set of options.
void defineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Bewegung des Sirius-Systems: eine Lehrsimulation des Doppelsterns Sirius A "
                       "und B, wie man ihn von der Erde aus sieht."));
    // Brings --help and --help-all, and the next line --version; readCommandLine() looks for these
    // three names.
    parser.addHelpOption();
    parser.addVersionOption();
    // The third text names the value. Qt treats an option without a value name as a plain switch,
    // so its translation must not be empty.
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
        {kPictureOption,
         QCoreApplication::translate(
             "CommandLine",
             "Speichert das Bild der Ansicht für --mode, --stars, --chart, --year und --zoom "
             "(hier: Bildpunkte je Punkt der Ansicht) als PNG in DATEI, wie „Bild speichern …“, "
             "und endet, ohne ein Fenster zu öffnen."),
         QCoreApplication::translate("CommandLine", "DATEI")});
    parser.addOption(
        {kVideoOption,
         QCoreApplication::translate(
             "CommandLine",
             "Schreibt die Animation von --from bis --to als Video (H.264, MP4, 30 Bilder je "
             "Sekunde, ein Bild je Zehntel Jahr) in DATEI, mit --mode, --stars, --chart und "
             "--zoom wie bei --export-png, und endet, ohne ein Fenster zu öffnen."),
         QCoreApplication::translate("CommandLine", "DATEI")});
    parser.addOption(
        {kFromOption,
         QCoreApplication::translate("CommandLine", "Erstes Jahr des Videos von --export-video."),
         QCoreApplication::translate("CommandLine", "JAHR")});
    parser.addOption({kToOption,
                      QCoreApplication::translate(
                          "CommandLine", "Letztes Jahr des Videos von --export-video; es liegt "
                                         "im selben Zeitfenster wie das erste."),
                      QCoreApplication::translate("CommandLine", "JAHR")});
    parser.addOption(
        {kPdfOption,
         QCoreApplication::translate(
             "CommandLine", "Schreibt die Seite, die „Drucken …“ drucken würde, als PDF in DATEI "
                            "und endet, ohne ein Fenster zu öffnen; die Szene wählen --mode, "
                            "--stars, --chart, --year und --labels."),
         QCoreApplication::translate("CommandLine", "DATEI")});
    // The scene's options have to be known to the parser before it parses, since
    // readSceneOptions() later reads them from the same parser.
    defineSceneOptions(parser);
}

// Returns nothing for text that is neither "fit" nor a factor within the limits; the caller then
// keeps the text for the message.
std::optional<Zoom> parseZoom(const QString& text) {
    const QString value = text.trimmed();
    // The comparison is case-sensitive: "Fit" goes on to the number conversion and fails there.
    if (value == u"fit")
        return Zoom{true, 1.0};
    QString number = value;
    // Accepts the German decimal comma: "1,5" becomes 1.5. A grouped "1.000,5" turns into
    // "1.000.5", which is no number, and is refused.
    number.replace(u',', u'.');
    bool ok = false;
    const double factor = number.toDouble(&ok); // C locale: a full stop, no grouping
    // Both limits are allowed. The negated form also refuses "nan", which converts without an
    // error but fails each comparison; testing for too small or too large would let it through.
    if (!ok || !(factor >= kSmallestZoom && factor <= kLargestZoom))
        return std::nullopt;
    return Zoom{false, factor};
}

// Uses parse(), which reports failure by its result, and not process(), which would print and end
// the program. That leaves the caller free to decide what happens next.
CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    defineOptions(parser);
    CommandLine command;
    // A stray positional argument counts as not understood, just like an unknown option.
    command.understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    // Skips the program's own name in the first place. The min() keeps the start within the list
    // when it is empty.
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
    // After this block at most one of language and invalidLanguage is set; with neither, the
    // option was not given.
    if (parser.isSet(kLanguageOption)) {
        const QString code = parser.value(kLanguageOption);
        command.language = languageFromCode(code);
        if (!command.language)
            command.invalidLanguage = code;
    }
    if (parser.isSet(kZoomOption)) {
        // If the option is repeated, value() returns the last one: --zoom 1 --zoom 2 gives 2.
        const QString text = parser.value(kZoomOption);
        command.zoom = parseZoom(text);
        if (!command.zoom)
            command.invalidZoom = text;
    }
    command.scene = readSceneOptions(parser);
    // The table holds no scene, so scene options beside --export-csv are a problem. It is added
    // after readSceneOptions() because that call replaces command.scene as a whole.
    if (command.csvTarget && !command.scene.scene.isEmpty())
        command.scene.problems.push_back({SceneProblem::WithoutWindow, {}});
    // Comes last, since it counts the CSV and PDF targets and checks the zoom stored above.
    readExportOptions(parser, command);
    return command;
}

// Joins the problems one to a line: zoom, language, scene, then exports. The text is empty when
// nothing was recorded.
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
    problems << exportProblemMessages(command.exportProblems);
    return problems.join(u'\n');
}

} // namespace sirius
