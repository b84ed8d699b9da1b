#include "startup/LanguageSwitch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sirius {

namespace {

// The translation lrelease makes from translations/sirius-system_en.ts.
constexpr char kEnglishTranslation[] = ":/i18n/sirius-system_en.qm";

constexpr char kSwitchName[] = "languageSwitch";

// The translation in `file`, or null if it cannot be loaded.
QTranslator* loaded(const QString& file, QObject* owner) {
    auto* translator = new QTranslator(owner);
    if (translator->load(file))
        return translator;
    delete translator;
    return nullptr;
}

// Takes `old` out of the application and puts `replacement` in its place;
// either may be null.
void replaceTranslation(QTranslator*& old, QTranslator* replacement) {
    if (old != nullptr) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    old = replacement;
    if (replacement != nullptr)
        QCoreApplication::installTranslator(replacement);
}

} // namespace

LanguageSwitch::LanguageSwitch(QCoreApplication& app) : QObject(&app) {
    setObjectName(QString::fromLatin1(kSwitchName));
}

LanguageSwitch& LanguageSwitch::of(QCoreApplication& app) {
    auto* languageSwitch = app.findChild<LanguageSwitch*>(QString::fromLatin1(kSwitchName),
                                                          Qt::FindDirectChildrenOnly);
    if (languageSwitch == nullptr)
        languageSwitch = new LanguageSwitch(app);
    return *languageSwitch;
}

bool LanguageSwitch::setLanguage(Language language) {
    if (chosen_ && language == language_)
        return true;
    // German is the language of the source texts: nothing to load.
    QTranslator* program = nullptr;
    if (language == Language::English) {
        program = loaded(QString::fromLatin1(kEnglishTranslation), this);
        if (program == nullptr)
            return false;
    }
    QTranslator* toolkit =
        loaded(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                   (language == Language::English ? QStringLiteral("/qtbase_en.qm")
                                                  : QStringLiteral("/qtbase_de.qm")),
               this);
    language_ = language;
    chosen_ = true;
    replaceTranslation(programTranslation_, program);
    replaceTranslation(toolkitTranslation_, toolkit);
    emit languageChanged(language_);
    return true;
}

} // namespace sirius
