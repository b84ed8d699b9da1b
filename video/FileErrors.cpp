/*
 * Maps an errno value to a translated sentence in one stateless switch; PendingFile calls it
 * straight after a failed open, fsync, close or rename, and hands the sentence on as its own
 * reason.
 */
#include "FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>

namespace sirius {

QString fileErrorReason(int errorNumber, const QString& folder) {
    const QString shownFolder = QDir::toNativeSeparators(folder);
    switch (errorNumber) {
    // ENOTDIR means that a part of the path is a file, so no such folder can exist below it.
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("VideoEncoder", "Der Ordner „%1“ existiert nicht.")
            .arg(shownFolder);
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("VideoEncoder",
                                           "Keine Berechtigung, im Ordner „%1“ zu schreiben.")
            .arg(shownFolder);
    case EROFS:
        return QCoreApplication::translate("VideoEncoder",
                                           "Der Ordner „%1“ liegt auf einem schreibgeschützten "
                                           "Datenträger.")
            .arg(shownFolder);
    // EDQUOT is the user's quota running out, which can happen while the disk itself still has
    // room.
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("VideoEncoder",
                                           "Auf dem Datenträger ist nicht genug Platz.");
    case EFBIG:
        // A file system with a size limit per file, e.g. FAT32's 4 GiB.
        return QCoreApplication::translate("VideoEncoder",
                                           "Die Datei wird zu groß für den Datenträger.");
    case ENOMEM:
        return QCoreApplication::translate("VideoEncoder", "Nicht genug Arbeitsspeicher.");
    // PendingFile::create() ends here with EEXIST when all 100 of its random names were taken.
    default:
        return QCoreApplication::translate("VideoEncoder", "Fehler beim Schreiben: %1")
            .arg(qt_error_string(errorNumber));
    }
}

} // namespace sirius
