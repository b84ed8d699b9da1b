#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>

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

} // namespace sirius
