#include "MessagePump.h"

#include <QCoreApplication>

namespace sirius {

void ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace sirius
