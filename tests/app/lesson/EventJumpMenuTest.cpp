// "Springe zu": the lesson's events with their years, and going to them.

#include "lesson/EventJumpMenu.h"

#include "ComputedTable.h"
#include "FormFixture.h"
#include "lesson/LessonEvents.h"
#include "lesson/LessonTools.h"

#include <QAction>
#include <QLocale>

namespace sirius {
namespace {

using testing::computedTable;
using testing::FormTest;

class EventJumpMenuTest : public FormTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FormTest::SetUp();
        menu = form->lessonTools->eventJumpMenu;
        menu->today = [] { return QDate(2025, 6, 15); };
        menu->fillEntries();
    }

    // The entries' texts after their mnemonics ("&1  ", "&2  " …).
    QStringList entries() const {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << withoutMnemonic(action->text());
        return texts;
    }
    static QString withoutMnemonic(const QString& text) {
        const bool marked = text.size() > 4 && text.startsWith(u'&') && text.mid(2, 2) == u"  ";
        EXPECT_TRUE(marked) << text.toStdString();
        return marked ? text.mid(4) : text;
    }
    QAction* entry(const QString& text) const {
        for (QAction* action : menu->actions())
            if (withoutMnemonic(action->text()) == text)
                return action;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    EventJumpMenu* menu = nullptr;
};

// Both time windows show the same rows, 150.4 years apart: each periastron,
// apastron and extreme separation is listed in each. The year of each entry
// is the read-out's, in the column where menus show their shortcuts.
TEST_F(EventJumpMenuTest, TheEventsOfBothWindowsInTheOrderOfTheirYears) {
    const QString closest = QStringLiteral("kleinster scheinbarer Abstand (2.5427″)");
    const QString widest = QStringLiteral("größter scheinbarer Abstand (11.3335″)");
    const QStringList expected{
        QStringLiteral("Periastron\t1743.9"),
        QStringLiteral("Apastron\t1769.0"),
        closest + QStringLiteral("\t1792.8"),
        QStringLiteral("Periastron\t1794.0"),
        QStringLiteral("Apastron\t1819.1"),
        QStringLiteral("1844: Bessel sagt den Begleiter voraus\t1844.0"),
        QStringLiteral("Periastron\t1844.2"),
        QStringLiteral("1862: Clark entdeckt Sirius B\t1862.1"),
        QStringLiteral("Apastron\t1869.2"),
        widest + QStringLiteral("\t1872.5"),
        QStringLiteral("Periastron\t1894.3"),
        QStringLiteral("Apastron\t1919.4"),
        closest + QStringLiteral("\t1943.2"),
        QStringLiteral("Periastron\t1944.4"),
        QStringLiteral("Apastron\t1969.5"),
        QStringLiteral("Periastron\t1994.6"),
        QStringLiteral("Apastron\t2019.6"),
        widest + QStringLiteral("\t2022.9"),
        QStringLiteral("Heute (6/15/25)\t2025.5"),
    };
    EXPECT_EQ(entries(), expected);
}

// An entry goes to its year as "Gehe zu Jahr" does, switching the window.
TEST_F(EventJumpMenuTest, AnEntryGoesToItsYear) {
    entry(QStringLiteral("1862: Clark entdeckt Sirius B\t1862.1"))->trigger();
    EXPECT_TRUE(form->earlierWindow->isChecked());
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1862.1"));
    EXPECT_EQ(state().currentRow, 1183);
    EXPECT_EQ(form->drawnRows, (std::vector<int>{1, 1183}));

    form->drawnRows.clear();
    entry(QStringLiteral("Periastron\t1994.6"))->trigger();
    EXPECT_TRUE(form->laterWindow->isChecked());
    EXPECT_EQ(form->yearReadout->text(), QStringLiteral("1994.6"));
    EXPECT_EQ(form->timeBar->value(), 1004);
    EXPECT_EQ(form->drawnRows, (std::vector<int>{1183, 1004}));
}

// Today is listed only while the table reaches it.
TEST(LessonEventsTest, TodayOnlyWithinTheTable) {
    const auto hasToday = [](QDate date) {
        const std::vector<LessonEvent> events = lessonEvents(computedTable(), date);
        return std::any_of(events.begin(), events.end(), [](const LessonEvent& event) {
            return event.name.startsWith(QStringLiteral("Heute"));
        });
    };
    EXPECT_TRUE(hasToday(QDate(2025, 6, 15)));
    EXPECT_TRUE(hasToday(QDate(2044, 9, 30)));  // 2044.747, shown as 2044.7
    EXPECT_FALSE(hasToday(QDate(2044, 10, 1))); // exactly 2044.75, shown as 2044.8
    EXPECT_FALSE(hasToday(QDate(2050, 1, 1)));
    EXPECT_FALSE(hasToday(QDate()));
}

TEST(LessonEventsTest, DatesAsDecimalYears) {
    EXPECT_EQ(decimalYear(QDate(1862, 1, 31)), 1862.0L + 30.5L / 365); // Clark, at noon
    EXPECT_EQ(decimalYear(QDate(2024, 12, 31)), 2024.0L + 365.5L / 366);
    EXPECT_EQ(decimalYear(QDate(2025, 1, 1)), 2025.0L + 0.5L / 365);
}

} // namespace
} // namespace sirius
