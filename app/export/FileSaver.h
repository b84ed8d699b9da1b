#pragma once

#include "EphemerisTable.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace sirius {

// A picture as the screen shows it: every device pixel of it, and dots per
// metre scaled by its device pixel ratio, so that a program that honours them
// shows it at the size it had on the screen. A copy of its own, so that what
// is drawn next into `shown` neither changes it nor has to detach.
QImage pictureAsShown(const QImage& shown);

// The PNG file of a picture, as "Bild speichern …" and --export-png write it.
QByteArray pngFileOf(const QImage& picture);

// Saving what a user takes away from the program to a file of their choice:
// the save dialog over the window the user works in, starting in the folder of
// the last file saved; the file written whole or not at all (writeWholeFile);
// on failure a message over that window that names the file and says why.
// The windows' menus share one, and so the folder.
class FileSaver {
    Q_DECLARE_TR_FUNCTIONS(FileSaver)

public:
    // Asks for the name of a file to write, QFileDialog::getSaveFileName's way:
    // (parent, caption, proposed path, filters, selected filter) -> the chosen
    // path, empty for none. The selected filter is chosen first and set to the
    // one the user chose.
    using SaveFileNameAsker =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&, QString*)>;

    FileSaver();

    // The file dialog; QFileDialog::getSaveFileName unless replaced.
    SaveFileNameAsker askSaveFileName;

    // "Bild speichern …": `picture` as PNG, proposing `proposedName`. The
    // picture is taken before the dialog opens, since a running animation
    // goes on drawing while it is open.
    void savePicture(QWidget& parent, const QImage& picture, const QString& proposedName);
    // "Daten exportieren …": the whole table as CSV (writeTableCsv), in the
    // form of the file type chosen in the dialog; the locale's form is offered
    // first.
    void exportTable(QWidget& parent, const EphemerisTable& table);

    // The dialog over `parent`, proposing `proposedName` in the last folder
    // (or `proposedName` itself where it is a path). The filters are joined by
    // ";;"; `selectedFilter` is offered first and comes back as the one
    // chosen. Empty when the user cancels.
    QString askForFile(QWidget& parent, const QString& caption, const QString& proposedName,
                       const QStringList& filters, QString* selectedFilter = nullptr);
    // `name` in the folder of the last file written.
    QString pathInLastFolder(const QString& name) const;
    // A file has been written: the next dialog starts in its folder.
    void rememberFolder(const QString& path);
    // The message that a file could not be written, naming it and the reason.
    static void reportFailure(QWidget& parent, const QString& path, const QString& reason);

private:
    QString folder_; // where the last file written went; the dialog starts there
};

} // namespace sirius
