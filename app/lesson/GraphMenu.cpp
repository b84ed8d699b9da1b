/*
 * Offers the graph's picture and the table's data from a right-click menu. Each action takes what
 * it needs from the view or the table when it is chosen and passes it to the clipboard or the file
 * saver. The window, view, table and saver are held by reference and must outlive the menu.
 */
#include "lesson/GraphMenu.h"

#include "CalendarYear.h"
#include "ReadoutFormat.h"
#include "export/FileSaver.h"
#include "lesson/GraphView.h"

#include <QClipboard>
#include <QGuiApplication>

namespace sirius {

GraphMenu::GraphMenu(QWidget& window, GraphView& view, const EphemerisTable& table,
                     FileSaver& saver)
    : QMenu(&window), window_(window), view_(view), table_(table), saver_(saver) {
    copyPicture_ = addAction(QString(), this, [this] { copyPicture(); });
    copyPicture_->setShortcut(QKeySequence::Copy);
    savePicture_ = addAction(QString(), this, [this] { savePicture(); });
    savePicture_->setShortcut(QKeySequence::Save);
    exportTable_ = addAction(QString(), this, [this] { saver_.exportTable(window_, table_); });
    // Added to the window as well, so that the shortcuts work while the menu is closed; the export
    // has none and is left out.
    window_.addActions({copyPicture_, savePicture_});
    retranslate();

    view_.setContextMenuPolicy(Qt::CustomContextMenu);
    // popup(), not exec(): the animation loop keeps running under the menu.
    connect(&view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& place) { popup(view_.mapToGlobal(place)); });
}

// The actions are created without text and get it here. After a change of language the menu's
// owner must call this again.
void GraphMenu::retranslate() {
    copyPicture_->setText(tr("Bild &kopieren"));
    savePicture_->setText(tr("Bild &speichern …"));
    exportTable_->setText(tr("Daten &exportieren …"));
}

QString GraphMenu::pictureFileName(long double year) {
    return tr("sirius-verlauf-%1.png", "proposed file name of the graph: the cursor's year")
        .arg(formatYear(year, QStringLiteral(".")));
}

void GraphMenu::copyPicture() {
    QGuiApplication::clipboard()->setImage(pictureAsShown(view_.picture()));
}

void GraphMenu::savePicture() {
    // Taken now: a running animation moves the cursor on once the dialog has closed.
    const QImage picture = pictureAsShown(view_.picture());
    // Read together with the picture, so that the year in the file name is that of the cursor
    // drawn in it.
    const long double year = calendarYear(table_[view_.cursorRow()].t, view_.yearOffset());
    saver_.savePicture(window_, picture, pictureFileName(year));
}

} // namespace sirius
