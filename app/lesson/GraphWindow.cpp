/*
 * Puts the plots, a line of read-outs and a menu into a separate window and keeps them in step
 * with the time bar. Time comes in through rowShown, called when the window is shown and then by
 * the navigation for as long as the window is registered as its row observer. Time changes go out
 * the other way: a picked row or a stepping key is handed to the time bar, and the cursor follows
 * once the navigation reports the new row. The registration is tied to the show and hide events,
 * and the destructor withdraws it as well.
 */
#include "lesson/GraphWindow.h"

#include "CalendarYear.h"
#include "OrbitConstants.h"
#include "ReadoutFormat.h"
#include "ScrollPosition.h"
#include "TimeNavigation.h"
#include "TimePlot.h"
#include "lesson/GraphMenu.h"
#include "lesson/GraphView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>

namespace sirius {

namespace {

// The keys with which the time bar steps through time.
bool isTimeBarKey(const QKeyEvent& event) {
    // Shift and the keypad flag are not in this mask, so Shift+Left and the arrows of the number
    // pad still count, while Ctrl+Home does not.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// A value with `decimals` decimals as the read-outs write numbers.
QString number(long double value, int decimals) {
    // QLocale() is asked at each call, so the decimal sign follows a change of the default locale.
    return formatFixed(value, decimals, 9, QLocale().decimalPoint());
}

} // namespace

// Qt::Window makes this a top-level window although it has a parent, which still owns and deletes
// it. links_ holds references, so the objects behind them must outlive the window.
GraphWindow::GraphWindow(const Links& links, QWidget* parent)
    : QWidget(parent, Qt::Window), links_(links) {
    setObjectName(QStringLiteral("GraphWindow"));
    // The rows the time bar reaches.
    view = new GraphView(links_.table, {kFirstShownRow, kLastShownRow}, this);
    view->setObjectName(QStringLiteral("GraphView"));
    hoverLine = new QLabel(this);
    hoverLine->setObjectName(QStringLiteral("HoverLine"));
    hoverLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    // The stretch factor gives the plots all the extra height; the text line keeps its own.
    layout->addWidget(view, 1);
    layout->addWidget(hoverLine);
    hoverLine->setContentsMargins(8, 0, 8, 0);
    menu = new GraphMenu(*this, *view, links_.table, links_.fileSaver);

    connect(
        view, &GraphView::rowPicked, this, [this](int row) { pickRow(row); });
    connect(view, &GraphView::rowHovered, this, [this](int row) { showHover(row); });
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    // Needs hoverLine: it also writes the hint there, as hoveredRow_ is still -1.
    retranslate();
    view->setFocus();
    // The parent must not be null. Watching it is what lets eventFilter notice that it has been
    // hidden.
    parent->installEventFilter(this);
}

GraphWindow::~GraphWindow() {
    // Only the window's own registration is withdrawn, so another observer set in the meantime
    // stays. Without this the navigation would keep a pointer to a destroyed object.
    if (links_.navigation.rowObserver() == this)
        links_.navigation.setRowObserver(nullptr);
}

void GraphWindow::rowShown(int row, double yearOffset) {
    view->setYearOffset(yearOffset);
    view->setCursorRow(row);
}

// Shown, it follows the time; hidden, it costs the frame step nothing.
void GraphWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Rows shown while the window was hidden were not reported to it, so it catches up here before
    // it registers.
    rowShown(links_.rowOnShow(), links_.state.yearOffset);
    links_.navigation.setRowObserver(this);
}

void GraphWindow::hideEvent(QHideEvent* event) {
    // A window system that sends a hide event on minimising ends the registration too; the show
    // event on restoring brings it back.
    if (links_.navigation.rowObserver() == this)
        links_.navigation.setRowObserver(nullptr);
    QWidget::hideEvent(event);
}

void GraphWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (!isTimeBarKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The time bar's own key handling, so that its keys mean here what they
    // mean there; like the bar, nothing while an animation runs.
    if (links_.timeBar.isEnabled()) {
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
        // Auto-repeat and count are carried over so that a held key looks the same to the bar.
        QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                            event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QCoreApplication::sendEvent(&links_.timeBar, &forwarded);
    }
    // Accepted even when the bar is disabled: a stepping key counts as handled here either way.
    event->accept();
}

void GraphWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        menu->retranslate();
    } else if (event->type() == QEvent::LocaleChange) {
        // The words stay the same, but the numbers may need another decimal sign, so the same row
        // is written again.
        showHover(hoveredRow_);
    }
    QWidget::changeEvent(event);
}

// The main window hidden by the program (closed, or ended by "Ende"), not by
// the window system (minimised): the graph goes too.
bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    // The base class returns false, so the parent still handles its own event.
    return QWidget::eventFilter(watched, event);
}

// The same way as the time bar's own moves: its position set, its handler run.
void GraphWindow::pickRow(int row) {
    // A pick made while the bar is disabled is dropped, not kept for later.
    if (!links_.timeBar.isEnabled())
        return;
    setPosition(links_.timeBar, row);
}

void GraphWindow::showHover(int row) {
    // Kept so that a change of language or locale can write the same row anew.
    hoveredRow_ = row;
    if (row < 0) {
        hoverLine->setText(tr("Ein Klick oder Ziehen in den Kurven stellt die Zeit ein; die "
                              "Tasten der Zeitleiste wirken auch hier."));
        return;
    }
    constexpr auto kAstronomicalUnitsPerArcsecond =
        static_cast<double>(orbit::kAstronomicalUnitsPerArcsecond);
    const TimePlot& plot = view->plot();
    const double apparent = plot.value(TimeSeries::ApparentSeparation, row);
    const double trueSeparation = plot.value(TimeSeries::TrueSeparation, row);
    // All seven texts go into one arg call, in the order of %1 to %7, so nothing inside a value
    // can be taken for a place marker.
    hoverLine->setText(
        tr("Jahr %1 · Abstand scheinbar %2″ (%3 AE), wirklich %4″ (%5 AE) · Positionswinkel "
           "%6° · Versatz von Sirius A %7″")
            .arg(formatYear(calendarYear(links_.table[row].t, view->yearOffset())),
                 formatSeparation(apparent), number(apparent * kAstronomicalUnitsPerArcsecond, 2),
                 formatSeparation(trueSeparation),
                 number(trueSeparation * kAstronomicalUnitsPerArcsecond, 2),
                 number(plot.value(TimeSeries::PositionAngle, row), 1),
                 number(plot.value(TimeSeries::CentreLineOffset, row), 4)));
}

void GraphWindow::retranslate() {
    setWindowTitle(tr("Verlauf – Bewegung des Sirius-Systems"));
    showHover(hoveredRow_);
}

} // namespace sirius
