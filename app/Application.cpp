#include "Application.h"

#include "DisplayCheck.h"
#include "MainWindow.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

namespace sirius {

void InstallFontSubstitutes() {
    const QStringList sansFaces{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansFaces);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansFaces);
}

int RunApplication(int argc, char** argv) {
    DisplayCheck displayCheck;
    QApplication application(argc, argv);
    displayCheck.release();
    QApplication::setApplicationName(QStringLiteral("sirius-system"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bewegung des Sirius-Systems"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.sirius_system.SiriusSystem"));
    InstallFontSubstitutes();
    ApplyVisualStyle(application); // reports a failure itself and goes on with the default look

    MainWindow form;
    // Without a window manager nothing maximises the window: it is given the
    // screen's working area first, which is what maximised means.
    if (const QScreen* screen = form.screen())
        form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    const int exitCode = QApplication::exec();
    form.ReleaseBuffers(); // no handler can draw any more
    return exitCode;
}

} // namespace sirius
