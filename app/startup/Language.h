#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>

class QCoreApplication;

namespace sirius {

// The languages the program speaks. German is the language of its source
// texts; English comes from the translation compiled into the program.
enum class Language { German, English };

// The language of a command-line code: "de" or "en"; nothing for any other.
std::optional<Language> languageFromCode(QStringView code);

// The language for the user's interface languages, most wanted first (as
// QLocale::system().uiLanguages() gives them from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG): the first of German and English in the list, and
// German when neither is there, as for the C and POSIX locales.
Language languageForUser(const QStringList& uiLanguages);

// Makes `language` the program's language: installs the translation of the
// window's texts into `app` (nothing to install for German). Call it before
// the window is made, and give the window the language that is in use.
// Returns false if the translation cannot be loaded; the program then stays
// German.
bool useLanguage(QCoreApplication& app, Language language);

} // namespace sirius
