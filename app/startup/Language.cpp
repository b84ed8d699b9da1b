/*
 * Turns a command-line code or the user's interface languages into one of the two languages
 * offered.
 */
#include "startup/Language.h"

#include <QLocale>

namespace sirius {

std::optional<Language> languageFromCode(QStringView code) {
    if (code == u"de")
        return Language::German;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

Language languageForUser(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        // QLocale parses the whole tag, so "en-GB" counts as English; "fr", "en", "de" gives
        // English.
        switch (QLocale(tag).language()) {
        case QLocale::German:
            return Language::German;
        case QLocale::English:
            return Language::English;
        default:
            break; // "C", or a language the program does not speak
        }
    }
    return Language::German;
}

} // namespace sirius
