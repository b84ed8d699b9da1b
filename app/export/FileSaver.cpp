#include "export/FileSaver.h"

#include "export/TableExport.h"
#include "export/WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <cmath>

namespace sirius {

QImage pictureAsShown(const QImage& shown) {
    QImage picture = shown.copy();
    const double ratio = shown.devicePixelRatio();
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

FileSaver::FileSaver()
    : askSaveFileName([](QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter) {
          return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
      }),
      folder_(QDir::currentPath()) {}

void FileSaver::savePicture(QWidget& parent, const QImage& picture, const QString& proposedName) {
    const QString path =
        askForFile(parent, tr("Bild speichern"), proposedName, tr("PNG-Bilder (*.png)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeWholeFile(path, pngFileOf(picture), reason))
        reportFailure(parent, path, reason);
}

void FileSaver::exportTable(QWidget& parent, const EphemerisTable& table) {
    const QString path = askForFile(parent, tr("Daten exportieren"), tr("sirius-tabelle.csv"),
                                    tr("CSV-Tabellen (*.csv)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeTableCsv(table, path, reason))
        reportFailure(parent, path, reason);
}

QString FileSaver::askForFile(QWidget& parent, const QString& caption, const QString& proposedName,
                              const QString& filter) {
    const QString path = askSaveFileName(&parent, caption, pathInLastFolder(proposedName), filter);
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    return path;
}

QString FileSaver::pathInLastFolder(const QString& name) const {
    return QDir(folder_).filePath(name); // a path stays as it is
}

void FileSaver::reportFailure(QWidget& parent, const QString& path, const QString& reason) {
    QMessageBox::warning(&parent, tr("Speichern fehlgeschlagen"),
                         tr("„%1“ konnte nicht gespeichert werden:\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace sirius
