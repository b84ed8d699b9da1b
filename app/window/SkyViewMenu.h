#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "FrameLabels.h"
#include "FrameMode.h"
#include "export/FileSaver.h"

#include <QImage>
#include <QList>
#include <QMenu>
#include <QString>
#include <functional>

namespace sirius {

class VideoExporter;

// The frame that the sky view shows at the moment, as the window records it
// where it draws frames.
struct FrameOnShow {
    const QImage* picture = nullptr; // the view's frame buffer; null while there is none
    FrameMode mode = FrameMode::ProperMotion;
    int row = EphemerisTable::kFirstRow;
    double yearOffset = 0; // the calendar year of T = 0 in the chosen time window
    FrameScene scene;      // what the checked buttons call for now
    FrameCharts chart;     // the chart behind the frame
    bool labels = false;   // the frame carries its labels ("Beschriftung")
};

// What a user takes away from the sky view: the right-click menu of both views
// with "Bild kopieren" (Ctrl+C) and "Bild speichern …" (Ctrl+S), the frame on
// show with its chart, markers and labels, "Video exportieren …"
// (VideoExporter), "Drucken …" (Ctrl+P), that scene on a page, and "Daten
// exportieren …", the whole table as CSV (Ctrl+E); "Beschriftung", which the
// window answers by labelling its frames; and "Verlauf …" (Ctrl+D), which the
// window answers by opening the graph over time. The shortcuts belong to the
// window; a focused read-out keeps its own Ctrl+C. The menu pops up without an
// event loop of its own, so a running animation goes on drawing under it; the
// picture is taken when an action is chosen. Files are written through the
// menu's FileSaver, which the graph's menu shares: a write that fails leaves no
// partial file and says why in a message.
class SkyViewMenu : public QMenu {
    Q_OBJECT

public:
    using FrameSource = std::function<FrameOnShow()>;

    // A child of `window`, which gets the shortcuts; `views` open the menu.
    SkyViewMenu(QWidget& window, const QList<QWidget*>& views, const EphemerisTable& table,
                FrameSource frameOnShow);

    QAction* copyPictureAction() const { return copyPicture_; }
    QAction* savePictureAction() const { return savePicture_; }
    QAction* exportVideoAction() const { return exportVideo_; }
    QAction* exportTableAction() const { return exportTable_; }
    // "Drucken …" (Ctrl+P): the frame on show on one page, drawn anew at the
    // printer's resolution, with what it shows in words (ScenePage).
    QAction* printAction() const { return print_; }
    QAction* showGraphAction() const { return showGraph_; }
    // "Beschriftung": checkable, off at first; the window draws the labels
    // into its frames while it is on, so copied and saved pictures carry them.
    QAction* labelsAction() const { return labels_; }

    // The save dialog, the last folder and the failure messages.
    FileSaver& fileSaver() { return fileSaver_; }

    // The proposed name of a saved picture, e.g. "sirius-gekoppelt-1914.8.png":
    // the mode and the year as the read-out rounds it, with a full stop in any
    // locale.
    static QString pictureFileName(FrameMode mode, long double year);
    // The proposed name of a video, e.g. "sirius-gekoppelt-1844-1900.mp4": the
    // mode and the calendar years its first and last instant lie in.
    static QString videoFileName(FrameMode mode, long double firstYear, long double lastYear);

    // The video export's dialog, worker and progress.
    VideoExporter& videoExporter() { return *videoExporter_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void copyPicture();
    void savePicture();
    void print();

    QWidget& window_;
    const EphemerisTable& table_;
    FrameSource frameOnShow_;
    QAction* copyPicture_ = nullptr; // children of the menu
    QAction* savePicture_ = nullptr;
    QAction* exportVideo_ = nullptr;
    QAction* exportTable_ = nullptr;
    QAction* showGraph_ = nullptr;
    QAction* labels_ = nullptr;
    QAction* print_ = nullptr;
    FileSaver fileSaver_;
    VideoExporter* videoExporter_ = nullptr; // a child of the menu
};

} // namespace sirius
