/*
 * Puts a queueing message handler in Qt's place, then restores the earlier handler and replays the
 * queue through it in order. The queue and the earlier handler are file-level variables, because a
 * Qt message handler is a plain function with no object behind it; one DisplayCheck at a time can
 * therefore be active. It has to be constructed before the application object and released after
 * it.
 */
#include "DisplayCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace sirius {

const char* const kNoDisplayMessage =
    "sirius-system: Kein grafischer Bildschirm erreichbar; das Programm braucht eine "
    "grafische Arbeitsoberfläche (ohne eine: scripts/run startet es unter Xvfb). / "
    "No graphical display can be reached; the program needs a graphical desktop "
    "(without one, scripts/run starts it under Xvfb).\n";

namespace {

struct HeldMessage {
    QtMsgType type;
    // Copied, since the context's pointers need not outlive the handler call.
    QByteArray file, function, category;
    int line;
    QString text;
};

QList<HeldMessage>* held = nullptr;
QtMessageHandler previousHandler = nullptr;

// A platform that cannot be started is the one fatal error Qt raises while
// the application object is being constructed.
void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // _Exit runs no destructors or exit handlers and need not flush streams, hence the
        // explicit fflush.
        std::fputs(kNoDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held->append({type, QByteArray(context.file), QByteArray(context.function),
                  QByteArray(context.category), context.line, text});
}

} // namespace

DisplayCheck::DisplayCheck() {
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrFail);
}

DisplayCheck::~DisplayCheck() {
    release();
}

void DisplayCheck::release() {
    // The destructor calls release() again after an explicit call; the null queue makes that
    // second call do nothing.
    if (held == nullptr)
        return;
    // Must precede the replay: otherwise qt_message_output would feed the messages back into
    // holdOrFail, which appends to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : *held) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete held;
    held = nullptr;
}

} // namespace sirius
