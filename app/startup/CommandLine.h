#pragma once

#include "startup/Language.h"

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

namespace sirius {

// The program's options: --help, --version, --zoom, --lang and --export-csv,
// described in the current language (the installed translation, if any).
void defineOptions(QCommandLineParser& parser);

// How large to show the window's layout: a factor, or the largest that fits
// the window (see WindowZoom).
struct Zoom {
    bool fit = false;
    double factor = 1.0; // when not fit
};

// The value of --zoom: "fit", or a factor from kSmallestZoom to kLargestZoom
// written with a decimal point or comma ("1.5", "1,5", "2"). Nothing for any
// other text.
std::optional<Zoom> parseZoom(const QString& text);

// What the command line asks for, read before any application object exists.
struct CommandLine {
    bool understood = false;            // every argument is one of the program's options
    bool mayHoldToolkitOptions = false; // single-dash words such as -platform
    bool wantsText = false;             // --help, --help-all or --version
    std::optional<QString> csvTarget;   // --export-csv FILE, "-" for standard output
    std::optional<Zoom> zoom;
    std::optional<Language> language;
    // Values the options cannot take, as given.
    std::optional<QString> invalidZoom;
    std::optional<QString> invalidLanguage;
};
CommandLine readCommandLine(const QStringList& arguments);

// What is wrong with the values of --zoom and --lang, in the current
// language; empty when nothing is.
QString invalidValueMessage(const CommandLine& command);

} // namespace sirius
