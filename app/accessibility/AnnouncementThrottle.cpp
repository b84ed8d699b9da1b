/*
 * Rate-limits accessibility events by standing in as Qt's update handler. Events enter at
 * handleUpdate; pass either lets one through or marks its control as pending, and forward hands it
 * to the handler that was there before. Held changes leave later through sendPending, run by a
 * single-shot timer. Both paths share one table, keyed by control, of what was last sent and when.
 */
#include "accessibility/AnnouncementThrottle.h"

#include "controls/ReadOnlyEdit.h"
#include "controls/ScrollBar.h"

#include <QAccessibleEvent>

namespace sirius {

namespace {

// The throttle in charge; Qt's update handler is a plain function and cannot
// carry it. Set and cleared by the throttle's own lifetime.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
AnnouncementThrottle* activeThrottle = nullptr;

bool isValueAnnouncement(QAccessible::Event type) {
    switch (type) {
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
        return true;
    default:
        return false;
    }
}

QWidget* announcingControl(QAccessibleEvent* event) {
    if (!isValueAnnouncement(event->type()))
        return nullptr;
    QObject* object = event->object();
    if (dynamic_cast<ReadOnlyEdit*>(object) != nullptr ||
        dynamic_cast<ScrollBar*>(object) != nullptr)
        return static_cast<QWidget*>(object);
    return nullptr;
}

} // namespace

AnnouncementThrottle::AnnouncementThrottle() {
    clock_.start();
    flush_.setSingleShot(true);
    flush_.setInterval(kInterval);
    connect(&flush_, &QTimer::timeout, this, [this] { sendPending(); });
    // Set before the handler goes in, because handleUpdate dereferences it unchecked; the
    // destructor undoes the two in reverse order.
    activeThrottle = this;
    previous_ = QAccessible::installUpdateHandler(&AnnouncementThrottle::handleUpdate);
}

AnnouncementThrottle::~AnnouncementThrottle() {
    QAccessible::installUpdateHandler(previous_);
    activeThrottle = nullptr;
}

void AnnouncementThrottle::handleUpdate(QAccessibleEvent* event) {
    if (activeThrottle->pass(event))
        activeThrottle->forward(event);
}

bool AnnouncementThrottle::pass(QAccessibleEvent* event) {
    QWidget* control = announcingControl(event);
    if (control == nullptr)
        return true;
    Announced& announced = announced_[control];
    // A new control can reuse a destroyed one's address and so find its old entry.
    announced.widget = control;
    const qint64 now = clock_.elapsed();
    // A change sent at 0 ms makes one at 100 ms wait; the timer then fires at about 400 ms. A
    // change at 350 ms passes directly and clears the pending mark, so the timer repeats nothing.
    if (announced.sent && now - announced.sentAt < kInterval.count()) {
        announced.pending = true;
        if (!flush_.isActive())
            flush_.start();
        return false;
    }
    announced.sent = true;
    announced.sentAt = now;
    announced.pending = false;
    if (auto* edit = dynamic_cast<QLineEdit*>(control))
        announced.sentText = edit->text();
    return true;
}

void AnnouncementThrottle::sendPending() {
    const qint64 now = clock_.elapsed();
    for (auto it = announced_.begin(); it != announced_.end();) {
        Announced& announced = it.value();
        if (announced.widget.isNull()) {
            it = announced_.erase(it);
            continue;
        }
        if (announced.pending) {
            announced.pending = false;
            announced.sentAt = now;
            if (auto* edit = dynamic_cast<QLineEdit*>(announced.widget.data())) {
                // Spans the whole text, from the last announced to the current one, as the steps
                // between were dropped.
                QAccessibleTextUpdateEvent event(edit, 0, announced.sentText, edit->text());
                announced.sentText = edit->text();
                forward(&event);
            } else if (auto* bar = dynamic_cast<ScrollBar*>(announced.widget.data())) {
                QAccessibleValueChangeEvent event(bar, bar->value());
                forward(&event);
            }
        }
        ++it;
    }
}

// Qt's own handler sends an event to the bridge; with none installed,
// updateAccessibility does so itself. Ours is taken out for that one call.
void AnnouncementThrottle::forward(QAccessibleEvent* event) {
    // With handleUpdate still installed, updateAccessibility would call it again, and an
    // unthrottled event would recurse without end.
    QAccessible::installUpdateHandler(previous_);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&AnnouncementThrottle::handleUpdate);
}

} // namespace sirius
