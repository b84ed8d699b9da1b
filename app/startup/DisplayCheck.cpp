#include "startup/DisplayCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sirius {

const char* const kNoDisplayMessage =
    "sirius-system: Kein grafischer Bildschirm erreichbar; das Programm braucht eine "
    "grafische Arbeitsoberfläche (ohne eine: scripts/run startet es unter Xvfb). / "
    "No graphical display can be reached; the program needs a graphical desktop "
    "(without one, scripts/run starts it under Xvfb).\n";

namespace {

bool isPlatformPluginCategory(const char* category) {
    return category != nullptr && std::strncmp(category, "qt.qpa.", 7) == 0;
}

// Qt's message handler is a plain function without a context of its own, so
// this one keeps no state: a platform that cannot be started is the one fatal
// error Qt raises while the application object is being constructed.
void checkDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (isPlatformPluginCategory(context.category))
        return;
    const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

} // namespace

DisplayCheck::DisplayCheck() {
    qInstallMessageHandler(checkDisplay);
}

DisplayCheck::~DisplayCheck() {
    release();
}

void DisplayCheck::release() {
    if (released_)
        return;
    qInstallMessageHandler(nullptr); // Qt's own handler again
    released_ = true;
}

} // namespace sirius
