#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>

class QAccessibleEvent;

namespace sirius {

// Keeps a screen reader from being flooded while an animation runs: the
// read-outs change their text and the scroll bars their value with every
// frame, some 150 announcements a second, and Orca gives up reading past a
// hundred queued ones. Of each read-out's and scroll bar's text and value
// changes it passes on at most one in every kInterval; a change held back is
// sent, with the value then current, when the interval is over, so the final
// state always arrives. A single step (a key on the time bar) is passed on at
// once. All other accessibility events pass unchanged.
//
// One at a time, for the application's lifetime: Qt takes a plain function as
// its update handler. Make it after the QApplication.
class AnnouncementThrottle : public QObject {
public:
    static constexpr std::chrono::milliseconds kInterval{300};

    AnnouncementThrottle();
    ~AnnouncementThrottle() override;
    AnnouncementThrottle(const AnnouncementThrottle&) = delete;
    AnnouncementThrottle& operator=(const AnnouncementThrottle&) = delete;

private:
    struct Announced {
        QPointer<QWidget> widget;
        bool sent = false;    // a change has been passed on,
        qint64 sentAt = 0;    // at this time on clock_ [ms]
        bool pending = false; // and one has been held back since
        QString sentText;     // a read-out's text as last announced
    };

    static void handleUpdate(QAccessibleEvent* event);
    // False when the event is held back. Installed only while a throttle
    // lives, so handleUpdate always has one.
    bool pass(QAccessibleEvent* event);
    void sendPending();
    void forward(QAccessibleEvent* event);

    QAccessible::UpdateHandler previous_ = nullptr;
    QElapsedTimer clock_;
    QTimer flush_;
    QHash<QWidget*, Announced> announced_;
};

} // namespace sirius
