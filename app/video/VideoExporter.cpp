/*
 * Runs one video export at a time, from the dialog's request to the end of a worker thread that
 * draws and encodes. The exporter's own thread owns the dialogs and all bookkeeping; the worker
 * shares just the atomic cancel flag and reports back through queued signals. The thread handle
 * doubles as the running state: a worker that has returned stays joinable, so the export counts as
 * running until onWorkerEnded or cancel joins it.
 */
#include "video/VideoExporter.h"

#include "export/FileSaver.h"
#include "video/VideoExportDialog.h"

#include <QDir>
#include <QWidget>

namespace sirius {

namespace {

// Minutes and seconds, "1:05".
QString durationText(qint64 seconds) {
    // Minutes are not carried into hours: 3725 seconds give "62:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

VideoExporter::VideoExporter(QWidget& window, const EphemerisTable& table, FileSaver& fileSaver,
                             QObject* parent)
    : QObject(parent), window_(window), table_(table), fileSaver_(fileSaver) {
    qRegisterMetaType<VideoExport::Outcome>(); // for queued and recorded signals
    // Queued: the worker emits them from its own thread.
    connect(this, &VideoExporter::framesDone, this, &VideoExporter::showProgress,
            Qt::QueuedConnection);
    connect(
        this, &VideoExporter::workerEnded, this,
        [this](int outcome, const QString& reason) {
            onWorkerEnded(static_cast<VideoExport::Outcome>(outcome), reason);
        },
        Qt::QueuedConnection);
}

VideoExporter::~VideoExporter() {
    // The worker uses this object's members, and destroying a joinable std::thread ends the
    // program.
    cancel();
}

VideoExportDialog* VideoExporter::dialog() const {
    return dialog_.data();
}

void VideoExporter::ask(const FrameOnShow& frame) {
    if (isRunning())
        return;
    if (dialog_ != nullptr) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    dialog_ = new VideoExportDialog(window_, table_, fileSaver_, frame);
    connect(dialog_, &QDialog::accepted, this, [this] { start(dialog_->request()); });
    dialog_->open();
}

void VideoExporter::start(const VideoRequest& request) {
    if (isRunning())
        return;
    request_ = request;
    firstRow_ = request.rows.first;
    cancelled_ = false;

    progress_ = new QProgressDialog(&window_);
    progress_->setWindowTitle(tr("Video exportieren"));
    progress_->setCancelButtonText(tr("Abbrechen"));
    progress_->setRange(0, request.rows.count());
    progress_->setMinimumDuration(0);
    // Reaching the last frame must not hide or reset the dialog, as the worker may still be busy;
    // onWorkerEnded removes it.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setLabelText(
        tr("„%1“ wird vorbereitet …").arg(QDir::toNativeSeparators(request.fileName)));
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    progress_->show();
    clock_.start();

    // The worker's own copy of the table (about 110 kB): it needs nothing of
    // the window, which may close while the worker draws.
    auto table = std::make_shared<const EphemerisTable>(table_);
    worker_ = std::thread([this, table, request] {
        QString reason;
        VideoExport video(*table, request);
        const VideoExport::Outcome outcome = video.run(
            cancelled_, [this](int frames) { emit framesDone(frames); }, reason);
        emit workerEnded(static_cast<int>(outcome), reason);
    });
    emit runningChanged(true);
}

void VideoExporter::cancel() {
    // Set before the join, which would otherwise wait for the whole export. The worker's queued
    // end signal still arrives later if this object lives on.
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
    delete progress_;
}

void VideoExporter::showProgress(int frames) {
    // Counts queued before a cancel or the end can arrive late, when the dialog may be gone.
    if (progress_ == nullptr || cancelled_)
        return;
    const int total = request_.rows.count();
    const qint64 elapsed = clock_.elapsed();
    // Milliseconds per frame so far, times the frames left: 50 of 200 frames after 10000 ms give
    // 10000 * 150 / 50 / 1000 = 30 seconds.
    const qint64 left = elapsed * (total - frames) / std::max(frames, 1) / 1000;
    progress_->setValue(frames);
    progress_->setLabelText(tr("Zeile %1: Bild %2 von %3, noch etwa %4")
                                .arg(firstRow_ + frames - 1)
                                .arg(frames)
                                .arg(total)
                                .arg(durationText(left)));
}

void VideoExporter::onWorkerEnded(VideoExport::Outcome outcome, const QString& reason) {
    // Already joined if cancel() came first. Joining before the signals lets their receivers start
    // a new export.
    if (worker_.joinable())
        worker_.join();
    delete progress_;
    emit runningChanged(false);
    if (outcome == VideoExport::Outcome::Failed)
        FileSaver::reportFailure(window_, request_.fileName, reason);
    else if (outcome == VideoExport::Outcome::Finished)
        fileSaver_.rememberFolder(request_.fileName);
    emit finished(outcome);
}

} // namespace sirius
