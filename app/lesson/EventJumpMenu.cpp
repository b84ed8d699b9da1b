#include "lesson/EventJumpMenu.h"

#include "ReadoutFormat.h"
#include "lesson/LessonEvents.h"
#include "lesson/YearNavigation.h"

#include <QAction>

namespace sirius {

EventJumpMenu::EventJumpMenu(YearNavigation& navigation, const EphemerisTable& table,
                             QWidget* parent)
    : QMenu(tr("Springe zu"), parent), today([] { return QDate::currentDate(); }),
      navigation_(navigation), table_(table) {
    setObjectName(QStringLiteral("eventJumpMenu"));
    // In step with "Gehe zu Jahr …", which follows the time bar.
    QAction* goToYear = navigation_.goToYearAction();
    menuAction()->setEnabled(goToYear->isEnabled());
    connect(goToYear, &QAction::enabledChanged, menuAction(), &QAction::setEnabled);
    connect(this, &QMenu::aboutToShow, this, &EventJumpMenu::fillEntries);
}

void EventJumpMenu::fillEntries() {
    clear();
    for (const LessonEvent& event : lessonEvents(table_, today())) {
        // The year stands in the column where menus show shortcuts: the years
        // line up, one decimal as the read-out shows them.
        const QString text = event.name + u'\t' + formatYear(event.year);
        const long double year = event.year;
        addAction(text, this, [this, year] { navigation_.goToYear(year); });
    }
}

} // namespace sirius
