#pragma once

#include "EphemerisTable.h"

#include <QMenu>

namespace sirius {

class FileSaver;
class GraphView;

// The graph window's right-click menu: "Bild kopieren" (Ctrl+C) puts the graph
// as shown, cursor included, on the clipboard; "Bild speichern …" (Ctrl+S)
// saves it as PNG; "Daten exportieren …" writes the whole table as CSV, the
// same file as the sky views' menu writes. The shortcuts belong to the graph
// window. Like the sky views' menu it pops up without an event loop of its
// own, so a running animation goes on under it.
class GraphMenu : public QMenu {
    Q_OBJECT

public:
    // A child of `window`, which gets the shortcuts; `view` opens the menu.
    GraphMenu(QWidget& window, GraphView& view, const EphemerisTable& table, FileSaver& saver);

    QAction* copyPictureAction() const { return copyPicture_; }
    QAction* savePictureAction() const { return savePicture_; }
    QAction* exportTableAction() const { return exportTable_; }

    // The proposed name of a saved graph, e.g. "sirius-verlauf-1944.4.png":
    // the cursor's year as the read-out rounds it, with a full stop in any
    // locale.
    static QString pictureFileName(long double year);

    void retranslate();

private:
    void copyPicture();
    void savePicture();

    QWidget& window_;
    GraphView& view_;
    const EphemerisTable& table_;
    FileSaver& saver_;
    QAction* copyPicture_ = nullptr; // children of the menu
    QAction* savePicture_ = nullptr;
    QAction* exportTable_ = nullptr;
};

} // namespace sirius
