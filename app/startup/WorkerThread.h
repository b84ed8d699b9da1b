#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

class QCoreApplication;

namespace sirius {

// The program's one thread beside the user interface's, for the work of the
// start-up that can run meanwhile: one task at a time, in the order given, so
// that on a machine of two cores each core has one thread. It lives as long as
// the application object, whose child it is: it keeps what its fonts have
// cached from one window's start-up to the next. Its thread starts with the
// first task.
class WorkerThread : public QObject {
    Q_OBJECT

public:
    // The application's worker thread, made at the first call.
    static WorkerThread& of(QCoreApplication& app);
    // Runs the tasks given, then ends the thread.
    ~WorkerThread() override;

    // The result to come of `work`, which owns what it reads or reads only
    // what outlives the wait for the result. An exception it throws comes out
    // of the future's get().
    template <class Work> std::future<std::invoke_result_t<Work>> run(Work work) {
        using Result = std::invoke_result_t<Work>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::future<Result> result = task->get_future();
        post([task] { (*task)(); });
        return result;
    }

private:
    explicit WorkerThread(QCoreApplication& app);
    void post(std::function<void()> task);
    void serve(); // the thread's loop

    std::mutex mutex_; // guards tasks_ and ending_
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace sirius
