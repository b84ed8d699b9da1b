#pragma once

#include "EphemerisTable.h"

#include <QDate>
#include <QMenu>
#include <functional>

namespace sirius {

class YearNavigation;

// "Springe zu": the lesson's events (LessonEvents.h) with their years, in the
// order of the years; choosing one goes to its year as "Gehe zu Jahr" does,
// switching the time window where needed. Disabled together with "Gehe zu
// Jahr …", while the time cannot be moved. The entries are made each time
// the menu opens, so "today" is the date of the system clock then.
class EventJumpMenu : public QMenu {
    Q_OBJECT

public:
    EventJumpMenu(YearNavigation& navigation, const EphemerisTable& table, QWidget* parent);

    // The date taken as today; the system clock's unless replaced.
    std::function<QDate()> today;

    // Makes the entries afresh (as opening the menu does).
    void fillEntries();

    // The mnemonic and the space before the name of the entry at `index`,
    // e.g. "&3  "; none beyond the keys there are.
    static QString entryMnemonic(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    YearNavigation& navigation_;
    const EphemerisTable& table_;
};

} // namespace sirius
