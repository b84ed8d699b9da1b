#include "window/SkyViewMenu.h"

#include "CalendarYear.h"
#include "ReadoutFormat.h"
#include "export/TableExport.h"
#include "export/WholeFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <cmath>

namespace sirius {

namespace {

// The frame as the screen shows it: every device pixel of it, and dots per
// metre scaled by the device pixel ratio, so that a program that honours them
// shows the picture at the size of the view. A copy of its own, so that the
// next frame drawn into the buffer neither changes it nor has to detach.
QImage takePicture(const QImage& frame) {
    QImage picture = frame.copy();
    const double ratio = frame.devicePixelRatio();
    picture.setDotsPerMeterX(static_cast<int>(std::nearbyint(frame.dotsPerMeterX() * ratio)));
    picture.setDotsPerMeterY(static_cast<int>(std::nearbyint(frame.dotsPerMeterY() * ratio)));
    return picture;
}

QString modeWord(FrameMode mode) {
    switch (mode) {
    case FrameMode::ProperMotion:
        return QCoreApplication::translate("SkyViewMenu", "eigenbewegung",
                                           "file name word for the proper-motion mode");
    case FrameMode::CoupledSiriusA:
    case FrameMode::CoupledSiriusAB:
        return QCoreApplication::translate("SkyViewMenu", "gekoppelt",
                                           "file name word for the coupled mode");
    case FrameMode::Ellipse:
        return QCoreApplication::translate("SkyViewMenu", "ellipsen",
                                           "file name word for the ellipse mode");
    }
    return {};
}

} // namespace

SkyViewMenu::SkyViewMenu(QWidget& window, const QList<QWidget*>& views, const EphemerisTable& table,
                         FrameSource frameOnShow)
    : QMenu(&window), askSaveFileName([](QWidget* parent, const QString& caption,
                                         const QString& proposed, const QString& filter) {
          return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
      }),
      window_(window), table_(table), frameOnShow_(std::move(frameOnShow)),
      folder_(QDir::currentPath()) {
    copyPicture_ = addAction(tr("Bild kopieren"), this, [this] { copyPicture(); });
    copyPicture_->setShortcut(QKeySequence::Copy);
    savePicture_ = addAction(tr("Bild speichern …"), this, [this] { savePicture(); });
    savePicture_->setShortcut(QKeySequence::Save);
    exportTable_ = addAction(tr("Daten exportieren …"), this, [this] { exportTable(); });
    exportTable_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    window_.addActions({copyPicture_, savePicture_, exportTable_});

    for (QWidget* view : views) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // popup(), not exec(): the animation loop keeps running under the menu.
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& place) { popup(view->mapToGlobal(place)); });
    }
}

QString SkyViewMenu::pictureFileName(FrameMode mode, long double year) {
    return tr("sirius-%1-%2.png", "proposed picture file name: mode word, year")
        .arg(modeWord(mode), formatYear(year, QStringLiteral(".")));
}

void SkyViewMenu::copyPicture() {
    const FrameOnShow frame = frameOnShow_();
    if (frame.picture == nullptr)
        return;
    QGuiApplication::clipboard()->setImage(takePicture(*frame.picture));
}

void SkyViewMenu::savePicture() {
    const FrameOnShow frame = frameOnShow_();
    if (frame.picture == nullptr)
        return;
    // Taken now: a running animation draws on once the dialog has closed.
    const QImage picture = takePicture(*frame.picture);
    const QString name =
        pictureFileName(frame.mode, calendarYear(table_[frame.row].t, frame.yearOffset));
    const QString path = askForFile(tr("Bild speichern"), name, tr("PNG-Bilder (*.png)"));
    if (path.isEmpty())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QString reason;
    if (!writeWholeFile(path, png, reason))
        reportFailure(path, reason);
}

void SkyViewMenu::exportTable() {
    const QString path =
        askForFile(tr("Daten exportieren"), tr("sirius-tabelle.csv"), tr("CSV-Tabellen (*.csv)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeTableCsv(table_, path, reason))
        reportFailure(path, reason);
}

QString SkyViewMenu::askForFile(const QString& caption, const QString& proposedName,
                                const QString& filter) {
    const QString path =
        askSaveFileName(&window_, caption, QDir(folder_).filePath(proposedName), filter);
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    return path;
}

void SkyViewMenu::reportFailure(const QString& path, const QString& reason) {
    QMessageBox::warning(&window_, tr("Speichern fehlgeschlagen"),
                         tr("„%1“ konnte nicht gespeichert werden:\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace sirius
