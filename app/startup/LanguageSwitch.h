#pragma once

#include "startup/Language.h"

#include <QObject>

class QCoreApplication;
class QTranslator;

namespace sirius {

// The language the program speaks at the moment, changed while it runs. The
// application's one switch owns the installed translations: the program's own
// and the toolkit's (the file dialog, message boxes, the dialogs' buttons).
// Changing the language swaps them; Qt then sends QEvent::LanguageChange to
// every widget, and each window sets its texts again (its retranslate()).
//
// The numbers' form does not follow the language: read-outs, descriptions and
// the CSV file keep the user's numeric locale whichever language is chosen.
class LanguageSwitch : public QObject {
    Q_OBJECT

public:
    // The switch of `app`, a child of it, made on first use: German, which
    // needs no translation, until a language is chosen.
    static LanguageSwitch& of(QCoreApplication& app);

    Language language() const { return language_; }

    // Makes `language` the program's language. Returns false, and keeps the
    // language in use, if its translation cannot be loaded. The toolkit's own
    // texts follow where the system has them, and stay as they are otherwise.
    bool setLanguage(Language language);

signals:
    // The translations have been swapped; the widgets' LanguageChange events
    // are on their way.
    void languageChanged(Language language);

private:
    explicit LanguageSwitch(QCoreApplication& app);

    Language language_ = Language::German;
    bool chosen_ = false;                       // nothing installed before the first choice
    QTranslator* programTranslation_ = nullptr; // children of the switch while installed
    QTranslator* toolkitTranslation_ = nullptr;
};

} // namespace sirius
