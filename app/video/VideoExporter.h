#pragma once

#include "EphemerisTable.h"
#include "VideoExport.h"
#include "window/SkyViewMenu.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <atomic>
#include <memory>
#include <thread>

class QWidget;

namespace sirius {

class FileSaver;
class VideoExportDialog;

// "Video exportieren …" from the dialog to the file. The frames are drawn and
// encoded on a worker thread, from a copy of the table, with charts and
// buffers of its own, so the window and a running animation go on meanwhile.
// The worker reports each frame through a queued signal to a progress dialog
// with the row and the time left; "Abbrechen" stops it and leaves no file. A
// failure is reported in the message of the window's FileSaver. One export at
// a time.
class VideoExporter : public QObject {
    Q_OBJECT

public:
    VideoExporter(QWidget& window, const EphemerisTable& table, FileSaver& fileSaver,
                  QObject* parent);
    ~VideoExporter() override; // cancels a running export and waits for its worker

    // Opens the dialog for the scene and time window of `frame` (open(), not
    // exec()); its "Exportieren" starts the export.
    void ask(const FrameOnShow& frame);
    // Starts exporting `request` at once.
    void start(const VideoRequest& request);
    // Stops a running export and waits for its worker: no file is left. For
    // the window's closing; the progress dialog's "Abbrechen" does the same
    // without waiting.
    void cancel();

    bool isRunning() const { return worker_.joinable(); }
    // While a dialog is open; null otherwise.
    VideoExportDialog* dialog() const;
    QProgressDialog* progressDialog() const { return progress_.data(); }

signals:
    // From the worker, queued to this object's thread.
    void framesDone(int frames);
    void workerEnded(int outcome, const QString& reason);
    // An export has started or ended (the menu's entry is disabled meanwhile).
    void runningChanged(bool running);
    // An export has ended, with how; after the message of a failure.
    void finished(sirius::VideoExport::Outcome outcome);

private:
    void showProgress(int frames);
    void onWorkerEnded(VideoExport::Outcome outcome, const QString& reason);

    QWidget& window_;
    const EphemerisTable& table_;
    FileSaver& fileSaver_;
    QPointer<VideoExportDialog> dialog_;
    QPointer<QProgressDialog> progress_; // a child of the window while an export runs
    VideoRequest request_;
    int firstRow_ = 0;
    QElapsedTimer clock_;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

} // namespace sirius
