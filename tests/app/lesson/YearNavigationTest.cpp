// "Gehe zu Jahr …": the dialog, Ctrl+G, the year read-out's double click, and
// when the time may be moved at all.

#include "lesson/YearNavigation.h"

#include "FormFixture.h"
#include "lesson/EventJumpMenu.h"
#include "lesson/GoToYearDialog.h"
#include "lesson/LessonTools.h"
#include "window/SkyViewMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>

namespace sirius {
namespace {

using testing::FormTest;
using testing::WhenDuringRun;

class YearNavigationTest : public FormTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FormTest::SetUp();
        navigation = form->lessonTools->yearNavigation;
    }
    void TearDown() override {
        if (navigation->dialog() != nullptr)
            navigation->dialog()->reject();
        QApplication::processEvents();
        FormTest::TearDown();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Ctrl+G to the control with the focus; the dialog it opened, if any.
    GoToYearDialog* pressCtrlG(QWidget* focus = nullptr) {
        // A closed dialog gives the activation back to the window; without a
        // window manager it has to be asked for.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QWidget* target = focus != nullptr ? focus : form.get();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
        return navigation->dialog();
    }
    // Types `text` over the offered year and presses Return.
    static void typeYear(GoToYearDialog* dialog, const QString& text) {
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog to type " << text.toStdString() << " into";
            return;
        }
        QTest::keyClicks(dialog->yearEdit(), text);
        QTest::keyClick(dialog->yearEdit(), Qt::Key_Return);
        QApplication::processEvents();
    }

    YearNavigation* navigation = nullptr;
};

// The year goes through the handlers clicks run: the time window's button
// (its handler draws the current row in that window), then the time bar
// (its handler draws the new row).
TEST_F(YearNavigationTest, TypingAYearGoesThereAsClicksWould) {
    GoToYearDialog* dialog = pressCtrlG();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gehe zu Jahr"));
    EXPECT_EQ(dialog->yearEdit()->text(), QStringLiteral("1894.3")); // the read-out, selected
    EXPECT_EQ(dialog->yearEdit()->selectedText(), QStringLiteral("1894.3"));

    typeYear(dialog, QStringLiteral("1862,1"));
    EXPECT_EQ(navigation->dialog(), nullptr);
    EXPECT_TRUE(form->earlierWindow->isChecked());
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1862.1"));
    EXPECT_EQ(form->timeBar->value(), 1183);
    EXPECT_EQ(state().currentRow, 1183);
    EXPECT_EQ(form->drawnRows, (std::vector<int>{1, 1183}));

    // In the same window only the time bar moves; a point works as well.
    form->drawnRows.clear();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    typeYear(pressCtrlG(), QStringLiteral("1844.2"));
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1844,2"));
    EXPECT_EQ(form->drawnRows, std::vector<int>{1004});

    // Into the later window again.
    form->drawnRows.clear();
    typeYear(pressCtrlG(), QStringLiteral(" 1994,6 "));
    EXPECT_TRUE(form->laterWindow->isChecked());
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1994,6"));
    EXPECT_EQ(form->drawnRows, (std::vector<int>{1004}));
}

TEST_F(YearNavigationTest, RefusedTextsKeepTheDialogOpenWithAReason) {
    GoToYearDialog* dialog = pressCtrlG();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->reason().isEmpty());
    // The text, and whether the reason is the range (else: not a year).
    const std::pair<const char*, bool> texts[] = {
        {"abc", false}, {"1743,8", true},   {"2044,75", true}, {"2100", true},
        {"", false},    {"1.862,1", false}, {"1862;1", false},
    };
    for (const auto& [text, outOfRange] : texts) {
        dialog->yearEdit()->setText(QString::fromLatin1(text));
        QTest::keyClick(dialog->yearEdit(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(navigation->dialog(), dialog) << text;
        EXPECT_TRUE(dialog->isVisible()) << text;
        const QString reason = dialog->reason();
        EXPECT_TRUE(reason.contains(QString::fromLatin1(text))) << text;
        EXPECT_EQ(reason.contains(QStringLiteral("1743.9 bis 2044.7")), outOfRange)
            << reason.toStdString();
    }
    EXPECT_TRUE(form->drawnRows.empty());
    EXPECT_TRUE(form->laterWindow->isChecked());

    // Typing takes the reason away; Escape leaves without a change.
    QTest::keyClick(dialog->yearEdit(), Qt::Key_1);
    EXPECT_TRUE(dialog->reason().isEmpty());
    QTest::keyClick(dialog->yearEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(navigation->dialog(), nullptr);
    EXPECT_TRUE(form->drawnRows.empty());
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1894.3"));
}

// Ctrl+G is the window's: it works whichever control has the focus.
TEST_F(YearNavigationTest, CtrlGFromEveryControl) {
    for (QWidget* focus : std::initializer_list<QWidget*>{
             form->yearReadout, form->timeBar, form->speedBar, form->properMotionMode,
             form->laterWindow, form->trackStartButton}) {
        GoToYearDialog* dialog = pressCtrlG(focus);
        ASSERT_NE(dialog, nullptr) << focus->objectName().toStdString();
        dialog->reject();
        QApplication::processEvents();
    }
}

// Teachers try to type a year into the read-out.
TEST_F(YearNavigationTest, DoubleClickOnTheYearReadoutOpensTheDialog) {
    QTest::mouseDClick(form->yearReadout, Qt::LeftButton);
    ASSERT_NE(navigation->dialog(), nullptr);
    EXPECT_TRUE(navigation->dialog()->isVisible());
}

// Exactly while the time bar is disabled (an animation runs), the entry, the
// jump menu, Ctrl+G and the double click do nothing.
TEST_F(YearNavigationTest, DisabledWithTheTimeBar) {
    QAction* action = navigation->goToYearAction();
    QAction* jumpMenu = form->lessonTools->eventJumpMenu->menuAction();
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(jumpMenu->isEnabled());
    bool checked = false;
    WhenDuringRun during([this] { return state().currentRow >= 20; },
                         [&] {
                             checked = true;
                             EXPECT_FALSE(form->timeBar->isEnabled());
                             EXPECT_FALSE(action->isEnabled());
                             EXPECT_FALSE(jumpMenu->isEnabled());
                             EXPECT_EQ(pressCtrlG(), nullptr);
                             QTest::mouseDClick(form->yearReadout, Qt::LeftButton);
                             EXPECT_EQ(navigation->dialog(), nullptr);
                             EXPECT_FALSE(navigation->goToYear(1862.1L));
                             EXPECT_TRUE(form->laterWindow->isChecked());
                             click(form->stopButton);
                         });
    click(form->trackStartButton);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(form->timeBar->isEnabled());
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(jumpMenu->isEnabled());
}

TEST_F(YearNavigationTest, ItsEntryIsInTheSkyViewsMenu) {
    const QList<QAction*> entries = form->skyViewMenu->actions();
    EXPECT_TRUE(entries.contains(navigation->goToYearAction()));
    EXPECT_TRUE(entries.contains(form->lessonTools->eventJumpMenu->menuAction()));
    EXPECT_EQ(navigation->goToYearAction()->text(), QStringLiteral("&Gehe zu Jahr …"));
    EXPECT_EQ(navigation->goToYearAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
}

// Before the start-up has ended there is no table to go to.
TEST(YearNavigationBeforeStartUpTest, NothingBeforeTheTableIsThere) {
    MainWindow window;
    YearNavigation* navigation = window.lessonTools->yearNavigation;
    EXPECT_FALSE(navigation->goToYearAction()->isEnabled());
    EXPECT_FALSE(navigation->goToYear(1900.0L));
    navigation->openDialog();
    EXPECT_EQ(navigation->dialog(), nullptr);
}

} // namespace
} // namespace sirius
