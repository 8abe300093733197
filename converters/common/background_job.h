#pragma once
// Pieces of work run in order on a thread of their own while the caller goes on. A failed piece's
// exception is kept, the pieces queued after it are dropped, and the wait raises it in the caller's
// thread.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class BackgroundJob {
  public:
    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    // Waits for the pieces still queued; a failure is dropped (the caller is already failing).
    ~BackgroundJob();

    // Queues `work` after the pieces already given.
    void Start(std::function<void()> work);
    // Returns once every piece given has ended (at once when none is left) and raises the failure, if
    // any, once.
    void Wait();

  private:
    void Run();

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;  // a piece is being run
    bool stop_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};
