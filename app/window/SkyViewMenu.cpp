#include "window/SkyViewMenu.h"

#include "CalendarYear.h"
#include "ReadoutFormat.h"
#include "export/ScenePage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace sirius {

namespace {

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
    : QMenu(&window), window_(window), table_(table), frameOnShow_(std::move(frameOnShow)) {
    copyPicture_ = addAction(tr("Bild kopieren"), this, [this] { copyPicture(); });
    copyPicture_->setShortcut(QKeySequence::Copy);
    savePicture_ = addAction(tr("Bild speichern …"), this, [this] { savePicture(); });
    savePicture_->setShortcut(QKeySequence::Save);
    print_ = addAction(tr("Drucken …"), this, [this] { print(); });
    print_->setShortcut(QKeySequence::Print);
    exportTable_ = addAction(tr("Daten exportieren …"), this,
                             [this] { fileSaver_.exportTable(window_, table_); });
    exportTable_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator();
    labels_ = addAction(tr("&Beschriftung"));
    labels_->setCheckable(true);
    addSeparator();
    showGraph_ = addAction(tr("Verlauf …"));
    showGraph_->setShortcut(Qt::CTRL | Qt::Key_D);
    window_.addActions({copyPicture_, savePicture_, print_, exportTable_, showGraph_});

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
    QGuiApplication::clipboard()->setImage(pictureAsShown(*frame.picture));
}

void SkyViewMenu::savePicture() {
    const FrameOnShow frame = frameOnShow_();
    if (frame.picture == nullptr)
        return;
    // Taken now: a running animation draws on once the dialog has closed.
    const QImage picture = pictureAsShown(*frame.picture);
    fileSaver_.savePicture(
        window_, picture,
        pictureFileName(frame.mode, calendarYear(table_[frame.row].t, frame.yearOffset)));
}

void SkyViewMenu::print() {
    const FrameOnShow frame = frameOnShow_();
    if (frame.picture == nullptr)
        return;
    // Taken now: a running animation draws on while the dialog is open.
    const SkyScene scene{frame.mode, frame.chart, frame.row, frame.yearOffset, frame.labels};
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(tr("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString reason;
    if (!ScenePage::paint(printer, table_, scene, reason))
        QMessageBox::warning(&window_, tr("Drucken fehlgeschlagen"), reason);
}

} // namespace sirius
