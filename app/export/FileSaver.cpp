/*
 * Takes a picture or a table through the save dialog to a file. Both paths run alike: ask for a
 * name, stop quietly if it is empty, write, then either report the failure or remember the folder.
 * The remembered folder is the state they share, and it feeds the next dialog's proposal.
 */
#include "export/FileSaver.h"

#include "export/TableExport.h"
#include "export/WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <cmath>

namespace sirius {

QImage pictureAsShown(const QImage& shown) {
    QImage picture = shown.copy();
    const double ratio = shown.devicePixelRatio();
    // With 3000 dots per metre and a ratio of 2 the picture gets 6000, so its doubled pixels cover
    // the same length.
    picture.setDotsPerMeterX(static_cast<int>(std::nearbyint(shown.dotsPerMeterX() * ratio)));
    picture.setDotsPerMeterY(static_cast<int>(std::nearbyint(shown.dotsPerMeterY() * ratio)));
    return picture;
}

QByteArray pngFileOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Until a file has been written, dialogs start in the directory that was current when this object
// was constructed.
FileSaver::FileSaver()
    : askSaveFileName([](QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter, QString* selectedFilter) {
          return QFileDialog::getSaveFileName(parent, caption, proposed, filter, selectedFilter);
      }),
      folder_(QDir::currentPath()) {}

void FileSaver::savePicture(QWidget& parent, const QImage& picture, const QString& proposedName) {
    const QString path =
        askForFile(parent, tr("Bild speichern"), proposedName, {tr("PNG-Bilder (*.png)")});
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeWholeFile(path, pngFileOf(picture), reason)) {
        reportFailure(parent, path, reason);
        return;
    }
    // Reached only after a successful write, so a cancelled or failed save leaves the folder as it
    // was.
    rememberFolder(path);
}

void FileSaver::exportTable(QWidget& parent, const EphemerisTable& table) {
    const QString commaFilter = tr("CSV (Komma, Punkt) (*.csv)");
    const QString semicolonFilter = tr("CSV (Semikolon, Dezimalkomma) (*.csv)");
    // Goes into the dialog as the preselected filter and comes back as the user's choice.
    QString chosenFilter =
        csvFormFor(QLocale()) == CsvForm::SemicolonDecimalComma ? semicolonFilter : commaFilter;
    const QString path = askForFile(parent, tr("Daten exportieren"), tr("sirius-tabelle.csv"),
                                    {commaFilter, semicolonFilter}, &chosenFilter);
    if (path.isEmpty())
        return;
    // The choice is recognised by comparing the filter's text, so the strings offered and compared
    // must be the same ones. Any text other than the semicolon filter means the comma form.
    const CsvForm form =
        chosenFilter == semicolonFilter ? CsvForm::SemicolonDecimalComma : CsvForm::CommaPoint;
    QString reason;
    if (!writeTableCsv(table, path, form, reason)) {
        reportFailure(parent, path, reason);
        return;
    }
    rememberFolder(path);
}

QString FileSaver::askForFile(QWidget& parent, const QString& caption, const QString& proposedName,
                              const QStringList& filters, QString* selectedFilter) {
    return askSaveFileName(&parent, caption, pathInLastFolder(proposedName),
                           filters.join(QStringLiteral(";;")), selectedFilter);
}

void FileSaver::rememberFolder(const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
}

QString FileSaver::pathInLastFolder(const QString& name) const {
    // An absolute name is returned unchanged; a relative one is appended to the folder.
    return QDir(folder_).filePath(name); // a path stays as it is
}

// The path is shown with the platform's separators, and the message box blocks until the user
// closes it.
void FileSaver::reportFailure(QWidget& parent, const QString& path, const QString& reason) {
    QMessageBox::warning(&parent, tr("Speichern fehlgeschlagen"),
                         tr("„%1“ konnte nicht gespeichert werden:\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace sirius
