/*
 * Fills the right-click menu of the sky views and carries out its entries. The constructor makes
 * the actions without text, and retranslate() names them, then and after each language change.
 * Copying, saving, printing and the video export call frameOnShow_ when chosen, so they work on
 * the frame of that moment, and do nothing while it has no picture. The table export needs no
 * frame and is handed straight to the file saver.
 */
#include "window/SkyViewMenu.h"

#include "CalendarYear.h"
#include "ReadoutFormat.h"
#include "export/ScenePage.h"
#include "video/VideoExporter.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

namespace sirius {

namespace {

// Both coupled modes give the same word, so a file name does not tell whether Sirius B was shown.
// The word is looked up at each call and follows the current language.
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
    // Reached only by a value outside the enumerators; the file name then has nothing between its
    // hyphens.
    return {};
}

} // namespace

SkyViewMenu::SkyViewMenu(QWidget& window, const QList<QWidget*>& views, const EphemerisTable& table,
                         FrameSource frameOnShow)
    : QMenu(&window), window_(window), table_(table), frameOnShow_(std::move(frameOnShow)) {
    copyPicture_ = addAction(QString(), this, [this] { copyPicture(); });
    copyPicture_->setShortcut(QKeySequence::Copy);
    savePicture_ = addAction(QString(), this, [this] { savePicture(); });
    savePicture_->setShortcut(QKeySequence::Save);
    // Made before the connection below, which needs it as the sender.
    videoExporter_ = new VideoExporter(window_, table_, fileSaver_, this);
    exportVideo_ = addAction(
        QString(), this,
        [this] {
            const FrameOnShow frame = frameOnShow_();
            if (frame.picture != nullptr)
                videoExporter_->ask(frame);
        });
    // The entry is greyed out while an export runs, so no second one can be started from here.
    connect(
        videoExporter_, &VideoExporter::runningChanged, exportVideo_,
        [this](bool running) { exportVideo_->setEnabled(!running); });
    print_ = addAction(QString(), this, [this] { print(); });
    print_->setShortcut(QKeySequence::Print);
    exportTable_ = addAction(QString(), this, [this] { fileSaver_.exportTable(window_, table_); });
    exportTable_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator();
    labels_ = addAction(QString());
    labels_->setCheckable(true);
    addSeparator();
    showGraph_ = addAction(QString());
    showGraph_->setShortcut(Qt::CTRL | Qt::Key_D);
    // A shortcut works only through a widget that holds its action, and a closed popup menu does
    // not serve; the window therefore holds these too. The video and label entries have no
    // shortcut and stay out.
    window_.addActions({copyPicture_, savePicture_, print_, exportTable_, showGraph_});
    // Must follow the last addAction(), as it dereferences every action.
    retranslate();

    for (QWidget* view : views) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // popup(), not exec(): the animation loop keeps running under the menu.
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& place) { popup(view->mapToGlobal(place)); });
    }
}

void SkyViewMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void SkyViewMenu::retranslate() {
    copyPicture_->setText(tr("Bild &kopieren"));
    savePicture_->setText(tr("Bild &speichern …"));
    exportTable_->setText(tr("Daten &exportieren …"));
    exportVideo_->setText(tr("V&ideo exportieren …"));
    print_->setText(tr("&Drucken …"));
    labels_->setText(tr("&Beschriftung"));
    showGraph_->setText(tr("&Verlauf …"));
}

// Both places are filled by one arg() call, so a percent sign in the mode word could not be taken
// for the year's place.
QString SkyViewMenu::pictureFileName(FrameMode mode, long double year) {
    return tr("sirius-%1-%2.png", "proposed picture file name: mode word, year")
        .arg(modeWord(mode), formatYear(year, QStringLiteral(".")));
}

QString SkyViewMenu::videoFileName(FrameMode mode, long double firstYear, long double lastYear) {
    // The calendar years the instants lie in, as "1894 bis 2044" names them.
    const auto whole = [](long double year) {
        // floor() rather than the bare cast, which cuts towards zero: 1844.9 gives 1844 either
        // way, but -0.5 gives -1 here and 0 by the cast.
        return QString::number(static_cast<long long>(std::floor(year)));
    };
    return tr("sirius-%1-%2-%3.mp4", "proposed video file name: mode word, first and last year")
        .arg(modeWord(mode), whole(firstYear), whole(lastYear));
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
    // The name is worked out from the same frame record as the picture, before the dialog opens,
    // so both belong to one row.
    fileSaver_.savePicture(
        window_, picture,
        pictureFileName(frame.mode, calendarYear(table_[frame.row].t, frame.yearOffset)));
}

void SkyViewMenu::print() {
    // The picture only tells whether a frame exists; the page is drawn from the scene copied
    // below.
    const FrameOnShow frame = frameOnShow_();
    if (frame.picture == nullptr)
        return;
    // Taken now: a running animation draws on while the dialog is open.
    const SkyScene scene{frame.mode, frame.chart, frame.row, frame.yearOffset, frame.labels};
    // Declared before the dialog, which keeps a pointer to it and writes the user's choices into
    // it.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(tr("Drucken"));
    // Cancelling ends here without a message.
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString reason;
    if (!ScenePage::paint(printer, table_, scene, reason))
        QMessageBox::warning(&window_, tr("Drucken fehlgeschlagen"), reason);
}

} // namespace sirius
