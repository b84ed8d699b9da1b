#pragma once

// What the video export's tests share: where the markers are in a frame,
// the files a folder holds, and the program run as a user runs it.

#include "PixelProbes.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>

namespace sirius::testing {

// Pixels of a marker's colour, after the codec's loss: clearly blue (Sirius A
// or the single marker) or clearly red (Sirius B), not the charts' greys.
inline bool isMarkerBlue(QRgb c) {
    return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90;
}
inline bool isMarkerRed(QRgb c) {
    return qRed(c) > 180 && qBlue(c) < 90 && qGreen(c) < 90;
}
inline QRect blueBox(const QImage& frame) {
    return boxOf(frame, frame.rect(), isMarkerBlue);
}
inline QRect redBox(const QImage& frame) {
    return boxOf(frame, frame.rect(), isMarkerRed);
}

// Every entry of a folder, hidden ones (a temporary file) included.
inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

struct ProgramRun {
    int exitCode = -1;
    QString standardError;
};

// The built program with `arguments`, without a display.
inline ProgramRun runProgram(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SIRIUS_PROGRAM), arguments);
    process.waitForFinished(300000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace sirius::testing
