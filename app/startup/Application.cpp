#include "startup/Application.h"

#include "OrbitIntegrator.h"
#include "accessibility/AccessibleInterfaces.h"
#include "accessibility/AnnouncementThrottle.h"
#include "controls/VisualStyle.h"
#include "export/ScenePage.h"
#include "export/TableExport.h"
#include "lesson/LessonTools.h"
#include "startup/CommandLine.h"
#include "startup/DisplayCheck.h"
#include "startup/Language.h"
#include "startup/LanguageSwitch.h"
#include "video/ExportCommands.h"
#include "window/MainWindow.h"
#include "window/WindowZoom.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <memory>
#include <vector>

namespace sirius {

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

Language languageFor(const CommandLine& command) {
    return command.language.value_or(languageForUser(QLocale::system().uiLanguages()));
}

// A message about the command line, the way Qt's own parser writes one: each
// line after the program's name.
int complain(const QString& message) {
    const QString prefix = QCoreApplication::applicationName() + QStringLiteral(": ");
    for (const QString& line : message.split(u'\n'))
        std::fputs(qPrintable(prefix + line + u'\n'), stderr);
    return 1;
}

// --help, --version and whatever is wrong with the command line, on the
// terminal, in the user's language and without a display. Qt's parser prints
// the help and the version and ends the program, with code 0; an unknown option
// it reports and ends with code 1.
int answerOnTerminal(int argc, char** argv, const CommandLine& command) {
    // The help's usage line names the program as it is called from a shell,
    // not by the path it was started from.
    QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = name.data();
    QCoreApplication application(argc, arguments.data());
    LanguageSwitch::of(application).setLanguage(languageFor(command));
    QCommandLineParser parser;
    defineOptions(parser);
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        return complain(QCoreApplication::translate("CommandLine", "Unerwartetes Argument \"%1\".")
                            .arg(parser.positionalArguments().constFirst()));
    return complain(invalidValueMessage(command));
}

// --export-csv: the table computed and written without a window or a display.
int exportTable(int argc, char** argv, const CommandLine& command) {
    QCoreApplication application(argc, argv);
    LanguageSwitch::of(application).setLanguage(languageFor(command)); // the column names
    const auto table = std::make_unique<EphemerisTable>();
    computeEphemeris(*table);
    QString reason;
    if (writeTableCsv(*table, *command.csvTarget, reason))
        return 0;
    if (*command.csvTarget == u"-")
        return complain(QCoreApplication::translate(
                            "CommandLine",
                            "Die Tabelle kann nicht auf die Standardausgabe geschrieben werden: %1")
                            .arg(reason));
    return complain(QCoreApplication::translate(
                        "CommandLine", "Die Tabelle kann nicht nach \"%1\" geschrieben werden: %2")
                        .arg(*command.csvTarget, reason));
}

// --export-pdf: the page "Drucken …" prints, of the scene the options ask for.
int exportPage(const CommandLine& command) {
    const auto table = std::make_unique<EphemerisTable>();
    computeEphemeris(*table);
    QString reason;
    if (ScenePage::writePdf(*table, skySceneOf(command.scene.scene, *table), *command.pdfTarget,
                            reason))
        return 0;
    return complain(QCoreApplication::translate(
                        "CommandLine", "Die Seite kann nicht nach \"%1\" geschrieben werden: %2")
                        .arg(*command.pdfTarget, reason));
}

// --export-png, --export-video and --export-pdf: the frames drawn without a
// window, on Qt's offscreen platform, so that no display is needed (and none
// is used where there is one). The letters need the fonts of a
// QGuiApplication.
int exportFrames(int argc, char** argv, const CommandLine& command) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The standard error stream carries the export's own progress and its one
    // line of failure; the toolkit's notes about the session (a missing
    // XDG_RUNTIME_DIR, fonts) would be noise there. Its errors stay.
    static const QtMessageHandler toolkitHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type != QtCriticalMsg && type != QtFatalMsg)
                return;
            if (toolkitHandler != nullptr)
                toolkitHandler(type, context, message);
            else
                std::fputs(qPrintable(message + u'\n'), stderr);
        });
    QGuiApplication application(argc, argv);
    LanguageSwitch::of(application)
        .setLanguage(languageFor(command)); // the messages and the year's words
    installFontSubstitutes();
    if (command.pdfTarget)
        return exportPage(command);
    return command.videoTarget ? exportVideoCommand(command) : exportPictureCommand(command);
}

int showWindow(int argc, char** argv, const CommandLine& command) {
    DisplayCheck displayCheck;
    QApplication application(argc, argv);
    displayCheck.release();
    // The program stays German where the translation cannot be loaded.
    LanguageSwitch::of(application).setLanguage(languageFor(command));
    if (!command.understood) {
        // Now that the toolkit has taken its own options, anything else left
        // is reported as Qt's parser does, and ends the program.
        QCommandLineParser parser;
        defineOptions(parser);
        parser.process(application);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("de.sirius_system.SiriusSystem"));
    installAccessibleInterfaces();
    const AnnouncementThrottle announcementThrottle;
    installFontSubstitutes();
    QString styleProblem;
    if (!applyVisualStyle(application, QString::fromLatin1(kVisualStyleSheet), styleProblem)) {
        // Said once; the program goes on with the default look.
        QMessageBox::critical(nullptr, QString::fromLatin1(kVisualStyleName),
                              visualStyleFailureMessage(styleProblem));
    }

    MainWindow window;
    if (!command.scene.scene.isEmpty())
        window.lessonTools->applySceneAfterStartUp(command.scene.scene);
    QGuiApplication::setApplicationDisplayName(window.windowTitle());
    // The title follows the language chosen from the menu.
    QObject::connect(&window, &QWidget::windowTitleChanged, &application,
                     &QGuiApplication::setApplicationDisplayName);
    // Without a window manager nothing maximises the window: it is given the
    // screen's working area first, which is what maximised means.
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    // --zoom chooses as the menu "Größe" does; without it the window shows the
    // layout as designed, as far as its client area holds it.
    if (command.zoom) {
        if (command.zoom->fit)
            window.zoom().fitToWindow();
        else
            window.zoom().setFactor(command.zoom->factor);
    }
    window.showMaximized();
    const int exitCode = QApplication::exec();
    window.releaseBuffers(); // no handler can draw any more
    return exitCode;
}

} // namespace

void installFontSubstitutes() {
    const QStringList sansFaces{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansFaces);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sansFaces);
}

int runApplication(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("sirius-system"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SIRIUS_VERSION));
    const CommandLine command = readCommandLine(argumentsOf(argc, argv));
    // Options of the toolkit's own (-platform, -style ...) are known only once
    // the window's application object has taken them out.
    const bool toolkitOptionsOnly = !command.understood && command.mayHoldToolkitOptions;
    if ((!command.understood && !toolkitOptionsOnly) || command.wantsText ||
        command.hasInvalidValues())
        return answerOnTerminal(argc, argv, command);
    if (command.csvTarget)
        return exportTable(argc, argv, command);
    if (command.pngTarget || command.videoTarget || command.pdfTarget)
        return exportFrames(argc, argv, command);
    return showWindow(argc, argv, command);
}

} // namespace sirius
