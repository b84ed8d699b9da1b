#include "window/LanguageMenu.h"

#include "startup/LanguageSwitch.h"

#include <QActionGroup>
#include <QEvent>

namespace sirius {

LanguageMenu::LanguageMenu(LanguageSwitch& languages, QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    // Each language under its own name, which no translation changes: a user
    // who cannot read the language on show still finds their own.
    german_ = addAction(QStringLiteral("&Deutsch"));
    english_ = addAction(QStringLiteral("&English"));
    for (QAction* action : {german_, english_}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    connect(
        german_, &QAction::triggered, &languages,
        [&languages] { languages.setLanguage(Language::German); });
    connect(english_, &QAction::triggered, &languages,
            [&languages] { languages.setLanguage(Language::English); });
    // A language whose translation cannot be loaded stays unchecked.
    connect(&languages, &LanguageSwitch::languageChanged, this, &LanguageMenu::showLanguage);
    connect(group, &QActionGroup::triggered, this,
            [this, &languages] { showLanguage(languages.language()); });
    showLanguage(languages.language());
    retranslate();
}

void LanguageMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void LanguageMenu::retranslate() {
    setTitle(tr("Spr&ache"));
}

void LanguageMenu::showLanguage(Language language) {
    german_->setChecked(language == Language::German);
    english_->setChecked(language == Language::English);
}

} // namespace sirius
