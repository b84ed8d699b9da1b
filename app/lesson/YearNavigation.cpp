#include "lesson/YearNavigation.h"

#include "ScrollPosition.h"
#include "TimePosition.h"
#include "controls/RadioButton.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ScrollBar.h"
#include "lesson/GoToYearDialog.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>

namespace sirius {

YearNavigation::YearNavigation(MainWindow& window) : QObject(&window), window_(window) {
    goToYear_ = new QAction(this);
    goToYear_->setObjectName(QStringLiteral("goToYearAction"));
    goToYear_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(goToYear_, &QAction::triggered, this, &YearNavigation::openDialog);
    window_.addAction(goToYear_);
    // The bar's enabled state changes where the playback disables and enables
    // it; the action follows it there.
    timeBar_ = window_.timeBar;
    yearReadout_ = window_.yearReadout;
    window_.timeBar->installEventFilter(this);
    window_.yearReadout->installEventFilter(this);
    connect(&window_, &MainWindow::startUpFinished, this, &YearNavigation::followTimeBar);
    followTimeBar();
    retranslate();
}

void YearNavigation::retranslate() {
    goToYear_->setText(tr("&Gehe zu Jahr …"));
}

bool YearNavigation::available() const {
    return window_.activated() && window_.timeBar->isEnabled();
}

void YearNavigation::followTimeBar() {
    goToYear_->setEnabled(available());
}

bool YearNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == timeBar_ && event->type() == QEvent::EnabledChange)
        followTimeBar();
    // Teachers try to type a year into the read-out: a double click there
    // opens the dialog instead of selecting a word.
    if (watched == yearReadout_ && event->type() == QEvent::MouseButtonDblClick) {
        openDialog();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void YearNavigation::openDialog() {
    if (!available())
        return;
    if (dialog_ != nullptr) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    dialog_ = new GoToYearDialog(window_.yearReadout->text(), &window_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::accepted, this, [this] {
        if (dialog_ != nullptr)
            goToYear(dialog_->chosenYear());
    });
    // open(), not exec(): window-modal, and no event loop nested in whatever
    // handler is running.
    dialog_->open();
}

bool YearNavigation::goToYear(long double year) {
    if (!available() || !yearWithinTable(year))
        return false;
    const TimePosition place = timePositionOfYear(year, window_.ephemeris());
    RadioButton* timeWindow =
        place.window == TimeWindow::Earlier ? window_.earlierWindow : window_.laterWindow;
    timeWindow->check(); // its handler runs when the window changes
    setPosition(*window_.timeBar, place.row);
    return true;
}

} // namespace sirius
