// The language chosen from the sky view's menu while the program runs: the
// window, its menus, the information picture and the lesson's windows speak
// the new language at once, an animation goes on, the state stays, and the
// German window comes back exactly as it was. Every menu entry has a letter
// of its own in both languages, and the lesson's windows tell a screen reader
// what they show.

#include "startup/LanguageSwitch.h"

#include "FormFixture.h"
#include "InformationText.h"
#include "ReadingText.h"
#include "ReadoutFormat.h"
#include "TimePosition.h"
#include "accessibility/SkyViewDescription.h"
#include "controls/ReadablePicture.h"
#include "lesson/EventJumpMenu.h"
#include "lesson/GoToYearDialog.h"
#include "lesson/GraphMenu.h"
#include "lesson/GraphView.h"
#include "lesson/GraphWindow.h"
#include "lesson/LessonTools.h"
#include "lesson/YearNavigation.h"
#include "window/LanguageMenu.h"
#include "window/SkyViewMenu.h"
#include "window/WindowZoom.h"
#include "window/ZoomMenu.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <map>
#include <set>

namespace sirius {
namespace {

using testing::FormTest;
using testing::WhenDuringRun;

// Chooses `language` in the menu, as a user does, and lets the widgets have
// their LanguageChange events.
void choose(MainWindow& form, Language language) {
    QAction* entry = language == Language::English ? form.languageMenu->englishAction()
                                                   : form.languageMenu->germanAction();
    entry->trigger();
    QCoreApplication::processEvents();
}

// Every text a user or a screen reader gets from the window's controls:
// caption, accessible name and description, by control. The read-outs' values
// are the row's, in any language.
using WindowTexts = std::map<const QWidget*, QString>;

WindowTexts textsOf(const MainWindow& form, const QSet<const QWidget*>& leaveOut = {}) {
    WindowTexts texts;
    texts[&form] = form.windowTitle();
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (leaveOut.contains(control))
            continue;
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            caption = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            caption = button->text();
        texts[control] =
            caption + u'|' + control->accessibleName() + u'|' + control->accessibleDescription();
    }
    return texts;
}

QString readingText(const char16_t* languageCode) {
    return informationReadingText(informationTextFile(languageCode));
}

class LanguageSwitchTest : public FormTest {
protected:
    void TearDown() override {
        // The next test starts in German, as the test program does.
        LanguageSwitch::of(*QCoreApplication::instance()).setLanguage(Language::German);
        FormTest::TearDown();
    }
};

TEST_F(LanguageSwitchTest, TheMenuShowsTheLanguageInUse) {
    EXPECT_TRUE(form->skyViewMenu->actions().contains(form->languageMenu->menuAction()));
    EXPECT_TRUE(form->languageMenu->germanAction()->isChecked());
    EXPECT_FALSE(form->languageMenu->englishAction()->isChecked());
    choose(*form, Language::English);
    EXPECT_EQ(form->language(), Language::English);
    EXPECT_FALSE(form->languageMenu->germanAction()->isChecked());
    EXPECT_TRUE(form->languageMenu->englishAction()->isChecked());
    EXPECT_EQ(form->languageMenu->title(), QStringLiteral("&Language"));
    // Each language under its own name, in either language.
    EXPECT_EQ(form->languageMenu->germanAction()->text(), QStringLiteral("&Deutsch"));
    EXPECT_EQ(form->languageMenu->englishAction()->text(), QStringLiteral("&English"));
}

// Chosen from inside a running animation's message processing, as a click in
// the menu during an animation runs: the run goes on, and the mode, options,
// time window and zoom stay as they were.
TEST_F(LanguageSwitchTest, SwitchingDuringAnAnimationKeepsTheRunAndTheState) {
    form->coupledMode->check();
    form->siriusAAndB->check();
    form->trackWithCentreOfMass->check();
    form->earlierWindow->check();
    form->zoom().setFactor(1.25);
    const QSet<const QWidget*> sceneDescribed{form->trackPaintBox, form->orbitPaintBox};
    const WindowTexts german = textsOf(*form, sceneDescribed);

    int switchedAt = -1;
    QString titleDuring, stopDuring, modeDuring, readingDuring, describedDuring;
    WhenDuringRun toEnglish([&] { return state().currentRow >= 200; },
                            [&] {
                                switchedAt = state().currentRow;
                                form->languageMenu->englishAction()->trigger();
                            });
    WhenDuringRun look([&] { return switchedAt > 0 && state().currentRow >= switchedAt + 100; },
                       [&] {
                           titleDuring = form->windowTitle();
                           stopDuring = form->stopButton->text();
                           modeDuring = form->coupledMode->text();
                           readingDuring = form->informationPicture->readingText();
                           form->skyViewDescriber->describe();
                           describedDuring = form->trackPaintBox->accessibleDescription();
                           click(form->stopButton);
                       });
    click(form->trackStartButton);
    ASSERT_TRUE(look.fired()) << "the animation ended before it was stopped";

    EXPECT_EQ(titleDuring, QStringLiteral("Motion of the Sirius System"));
    EXPECT_EQ(stopDuring, QStringLiteral("Stop"));
    EXPECT_EQ(modeDuring, QStringLiteral("Combined motion (Sirius A+B)"));
    EXPECT_EQ(readingDuring, readingText(u"en"));
    EXPECT_TRUE(readingDuring.contains(QStringLiteral(" the "))) << "an English word";
    EXPECT_TRUE(describedDuring.startsWith(QStringLiteral("Combined motion, Sirius A and B, year")))
        << describedDuring.toStdString();
    const auto after = std::find_if(form->drawnRows.begin(), form->drawnRows.end(),
                                    [&](int row) { return row > switchedAt + 50; });
    EXPECT_NE(after, form->drawnRows.end()) << "frames drawn after the switch";

    EXPECT_TRUE(form->coupledMode->isChecked());
    EXPECT_TRUE(form->siriusAAndB->isChecked());
    EXPECT_TRUE(form->trackWithCentreOfMass->isChecked());
    EXPECT_TRUE(form->earlierWindow->isChecked());
    EXPECT_EQ(state().yearOffset, kYearOffsetEarlierWindow);
    EXPECT_DOUBLE_EQ(form->zoom().factor(), 1.25);
    EXPECT_EQ(form->chosenFrameMode(), FrameMode::CoupledSiriusAB);

    const int row = state().currentRow;
    choose(*form, Language::German);
    EXPECT_EQ(state().currentRow, row);
    EXPECT_EQ(form->informationPicture->readingText(), readingText(u"de"));
    const WindowTexts back = textsOf(*form, sceneDescribed);
    for (const auto& [control, text] : german) {
        EXPECT_EQ(back.at(control).toStdString(), text.toStdString())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    const FrameOnShow frame = form->shownFrame();
    EXPECT_EQ(form->trackPaintBox->accessibleDescription(),
              skyViewDescription(form->ephemeris()[frame.row], frame.mode, frame.yearOffset));
}

// The German window is drawn exactly as designed; after English and back it
// is that window again, pixel for pixel, the information picture included.
TEST_F(LanguageSwitchTest, GermanAgainIsTheIdenticalGermanWindow) {
    ASSERT_DOUBLE_EQ(form->zoom().factor(), 1.0);
    auto grabBoth = [&] {
        form->onInfoClicked();
        const QImage withInformation = form->grab().toImage();
        form->onSimulationClicked();
        QCoreApplication::processEvents();
        return std::make_pair(withInformation, form->grab().toImage());
    };
    const auto german = grabBoth();
    choose(*form, Language::English);
    const auto english = grabBoth();
    EXPECT_NE(english.first, german.first);
    EXPECT_NE(english.second, german.second);
    choose(*form, Language::German);
    const auto again = grabBoth();
    EXPECT_TRUE(again.first == german.first) << "with the information picture";
    EXPECT_TRUE(again.second == german.second) << "the simulation";
}

// The lesson's windows that are open follow, and so do Qt's own buttons
// where the system has their translation.
TEST_F(LanguageSwitchTest, OpenLessonWindowsFollow) {
    form->openGraphWindow();
    ASSERT_NE(form->graphWindow, nullptr);
    form->lessonTools->yearNavigation->goToYearAction()->trigger();
    GoToYearDialog* dialog = form->lessonTools->yearNavigation->dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->yearEdit()->setText(QStringLiteral("3000"));
    dialog->accept(); // refused, with a reason

    choose(*form, Language::English);
    EXPECT_EQ(form->graphWindow->windowTitle(),
              QStringLiteral("Over time – Motion of the Sirius System"));
    EXPECT_TRUE(form->graphWindow->view->accessibleDescription().startsWith(u"Years "));
    EXPECT_EQ(form->graphWindow->menu->copyPictureAction()->text(),
              QStringLiteral("&Copy picture"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Go to year"));
    EXPECT_TRUE(dialog->reason().startsWith(u"3000 ")) << dialog->reason().toStdString();
    EXPECT_FALSE(dialog->reason().contains(QStringLiteral("Tabelle")));
    EXPECT_EQ(form->lessonTools->eventJumpMenu->title(), QStringLiteral("&Jump to"));
    form->lessonTools->eventJumpMenu->fillEntries();
    EXPECT_TRUE(form->lessonTools->eventJumpMenu->actions().constFirst()->text().contains(
        QStringLiteral("Periastron")));

    choose(*form, Language::German);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gehe zu Jahr"));
    EXPECT_TRUE(dialog->reason().contains(QStringLiteral("Tabelle")));
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_de.qm"))) {
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'),
                  QStringLiteral("Abbrechen"));
    }
}

// The letter of each entry, after its one "&" ("&&" is a shown ampersand);
// none where there is none.
QChar mnemonicOf(const QString& text) {
    QChar letter;
    int marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        letter = text[i + 1].toLower();
        ++marks;
    }
    return marks == 1 ? letter : QChar();
}

// Every entry of every menu reachable by its letter, in both languages: the
// sky view's menu with its submenus and the graph's menu. The letters are
// chosen per language in the translation, so both are checked.
TEST_F(LanguageSwitchTest, EveryMenuEntryHasALetterOfItsOwnInBothLanguages) {
    form->openGraphWindow();
    ASSERT_NE(form->graphWindow, nullptr);
    for (const Language language : {Language::German, Language::English}) {
        choose(*form, language);
        form->lessonTools->eventJumpMenu->fillEntries();
        const std::pair<const char*, QMenu*> menus[] = {
            {"sky view", form->skyViewMenu},
            {"size", form->zoomMenu},
            {"jump to", form->lessonTools->eventJumpMenu},
            {"language", form->languageMenu},
            {"graph", form->graphWindow->menu},
        };
        for (const auto& [name, menu] : menus) {
            std::set<QChar> letters;
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QChar letter = mnemonicOf(action->text());
                const std::string where =
                    std::string(name) +
                    (language == Language::English ? " (English): " : " (German): ") +
                    action->text().toStdString();
                EXPECT_FALSE(letter.isNull()) << "no letter: " << where;
                EXPECT_TRUE(letter.isNull() || letters.insert(letter).second)
                    << "letter taken twice: " << where;
            }
        }
    }
}

// The graph says what it plots and over which years, and follows the time
// window; the dialog's field is named by its label; the window's radio
// buttons report their checked state.
TEST_F(LanguageSwitchTest, TheLessonWindowsTellAScreenReaderWhatTheyShow) {
    form->openGraphWindow();
    ASSERT_NE(form->graphWindow, nullptr);
    const GraphView* view = form->graphWindow->view;
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Verlauf über die Zeit"));
    const QString later = view->accessibleDescription();
    EXPECT_TRUE(later.contains(formatYear(1894.3L))) << later.toStdString();
    EXPECT_TRUE(later.contains(QStringLiteral("Positionswinkel")));
    form->earlierWindow->check();
    const QString earlier = view->accessibleDescription();
    EXPECT_TRUE(earlier.contains(formatYear(1743.9L))) << earlier.toStdString();

    form->lessonTools->yearNavigation->goToYearAction()->trigger();
    GoToYearDialog* dialog = form->lessonTools->yearNavigation->dialog();
    ASSERT_NE(dialog, nullptr);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog->yearEdit());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name),
              QStringLiteral("Jahr von %1 bis %2:")
                  .arg(formatYear(kFirstYearShown), formatYear(kLastYearShown)));
    dialog->yearEdit()->setText(QStringLiteral("Mittag"));
    dialog->accept();
    EXPECT_EQ(field->text(QAccessible::Description), dialog->reason());
    dialog->reject();

    for (RadioButton* button : {form->earlierWindow, form->laterWindow}) {
        QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->role(), QAccessible::RadioButton);
        EXPECT_TRUE(radio->state().checkable);
        EXPECT_EQ(static_cast<bool>(radio->state().checked), button->isChecked())
            << button->text().toStdString();
    }
}

} // namespace
} // namespace sirius
