#pragma once

#include "lesson/GoToYearDialog.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace sirius {

class MainWindow;

// Going to a year: "Gehe zu Jahr …" (Ctrl+G anywhere in the window, and a
// double click on the year read-out) opens GoToYearDialog; the year it takes,
// or one that another tool asks for, is shown through the same handlers as
// clicks: the button of its time window (its handler runs if the window
// changes), then the time bar's position (its handler shows the row).
//
// It moves the time exactly when the time bar can be moved: once the start-up
// has ended and while the bar is enabled (not while an animation runs). The
// action follows the bar's enabled state, so the entry and Ctrl+G are
// disabled with it.
class YearNavigation : public QObject {
    Q_OBJECT

public:
    explicit YearNavigation(MainWindow& window);

    // "Gehe zu Jahr …" with Ctrl+G, a shortcut of the whole window.
    QAction* goToYearAction() const { return goToYear_; }
    // The action's text in the language in use (an open dialog follows by itself).
    void retranslate();

    // Whether the time can be moved now.
    bool available() const;
    // Shows the row of `year` in its time window, as the clicks on the
    // window's button and on the time bar would. False, changing nothing,
    // while the time cannot be moved or for a year outside the table.
    bool goToYear(long double year);

    // Opens the dialog (one at a time), window-modal and without an event
    // loop of its own; nothing while the time cannot be moved.
    void openDialog();
    // The dialog while it is open.
    GoToYearDialog* dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followTimeBar();

    MainWindow& window_;
    // The controls watched, kept apart from the window: their events still
    // arrive while the window is being destroyed, when its members are gone.
    const QObject* timeBar_ = nullptr;
    const QObject* yearReadout_ = nullptr;
    QAction* goToYear_ = nullptr;
    QPointer<GoToYearDialog> dialog_;
};

} // namespace sirius
