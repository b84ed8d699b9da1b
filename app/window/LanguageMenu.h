#pragma once

#include "startup/Language.h"

#include <QMenu>

class QAction;

namespace sirius {

class LanguageSwitch;

// The sky views' submenu "Sprache": "Deutsch" and "English", one of them
// checked, the language in use. Choosing the other switches the whole program
// at once, while it runs, an animation included (LanguageSwitch).
class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    LanguageMenu(LanguageSwitch& languages, QWidget* parent);

    QAction* germanAction() const { return german_; }
    QAction* englishAction() const { return english_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showLanguage(Language language);

    QAction* german_ = nullptr; // children of the menu
    QAction* english_ = nullptr;
};

} // namespace sirius
