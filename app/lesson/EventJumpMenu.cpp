#include "lesson/EventJumpMenu.h"

#include "ReadoutFormat.h"
#include "lesson/LessonEvents.h"
#include "lesson/YearNavigation.h"

#include <QAction>
#include <QEvent>

namespace sirius {

EventJumpMenu::EventJumpMenu(YearNavigation& navigation, const EphemerisTable& table,
                             QWidget* parent)
    : QMenu(parent), today([] { return QDate::currentDate(); }), navigation_(navigation),
      table_(table) {
    setObjectName(QStringLiteral("eventJumpMenu"));
    // In step with "Gehe zu Jahr …", which follows the time bar.
    QAction* goToYear = navigation_.goToYearAction();
    menuAction()->setEnabled(goToYear->isEnabled());
    connect(goToYear, &QAction::enabledChanged, menuAction(), &QAction::setEnabled);
    connect(this, &QMenu::aboutToShow, this, &EventJumpMenu::fillEntries);
    retranslate();
}

void EventJumpMenu::changeEvent(QEvent* event) {
    // The entries are made in the language in use each time the menu opens.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void EventJumpMenu::retranslate() {
    setTitle(tr("S&pringe zu"));
}

QString EventJumpMenu::entryMnemonic(int index) {
    // The events repeat their names (six periastra): a key of their own for
    // each, 1 to 9, then 0, then the letters, as lists of recent files have.
    constexpr char kKeys[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (index < 0 || index >= static_cast<int>(sizeof(kKeys)) - 1)
        return {};
    return QStringLiteral("&") + QLatin1Char(kKeys[index]) + QStringLiteral("  ");
}

void EventJumpMenu::fillEntries() {
    clear();
    int index = 0;
    for (const LessonEvent& event : lessonEvents(table_, today())) {
        // The year stands in the column where menus show shortcuts: the years
        // line up, one decimal as the read-out shows them. An ampersand of the
        // name is shown, not taken as a mnemonic.
        QString name = event.name;
        name.replace(u'&', QStringLiteral("&&"));
        const QString text = entryMnemonic(index++) + name + u'\t' + formatYear(event.year);
        const long double year = event.year;
        addAction(text, this, [this, year] { navigation_.goToYear(year); });
    }
}

} // namespace sirius
