/*
 * Runs posted tasks one after another on a single thread: post() queues them under the mutex and
 * wakes serve(), which takes them from the front, and the destructor raises a flag, wakes the loop
 * and joins it.
 */
#include "startup/WorkerThread.h"

#include <QCoreApplication>

namespace sirius {
namespace {

constexpr char kWorkerName[] = "siriusWorkerThread";

} // namespace

WorkerThread::WorkerThread(QCoreApplication& app) : QObject(&app) {
    setObjectName(QString::fromLatin1(kWorkerName));
}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    // No thread exists if nothing was posted.
    if (thread_.joinable())
        thread_.join();
}

WorkerThread& WorkerThread::of(QCoreApplication& app) {
    auto* worker =
        app.findChild<WorkerThread*>(QString::fromLatin1(kWorkerName), Qt::FindDirectChildrenOnly);
    if (worker == nullptr)
        worker = new WorkerThread(app);
    return *worker;
}

void WorkerThread::post(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // Tested under the lock, so that two first posts cannot both start a thread.
        if (!thread_.joinable())
            thread_ = std::thread([this] { serve(); });
    }
    wake_.notify_one();
}

// A task's exception is kept in its future (packaged_task): none reaches here.
void WorkerThread::serve() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
            if (tasks_.empty())
                return; // ending, with nothing left to run
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs with the mutex released, so post() can queue more work meanwhile.
        task();
    }
}

} // namespace sirius
