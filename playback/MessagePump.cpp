/*
 * Hands control to Qt for one round of event dispatch.
 */
#include "MessagePump.h"

#include <QCoreApplication>

namespace sirius {

void processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace sirius
