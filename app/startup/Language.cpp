#include "startup/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sirius {

namespace {

// The translation lrelease makes from translations/sirius-system_en.ts.
constexpr char kEnglishTranslation[] = ":/i18n/sirius-system_en.qm";

// Installs the translation in `file` into `app`; false if it cannot be loaded.
bool install(QCoreApplication& app, const QString& file) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

std::optional<Language> languageFromCode(QStringView code) {
    if (code == u"de")
        return Language::German;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

Language languageForUser(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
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

bool useLanguage(QCoreApplication& app, Language language) {
    if (language == Language::English && !install(app, QString::fromLatin1(kEnglishTranslation)))
        return false;
    // The toolkit's own texts (the file dialog, message boxes, the command
    // line's help) in the same language, where the system has them.
    install(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                     (language == Language::English ? QStringLiteral("/qtbase_en.qm")
                                                    : QStringLiteral("/qtbase_de.qm")));
    return true;
}

} // namespace sirius
