#pragma once
// One piece of work run on a thread of its own while the caller goes on, awaited before the next. Its
// failure is kept and raised by the wait, in the caller's thread, as the same exception.

#include <exception>
#include <functional>
#include <thread>

class BackgroundJob {
  public:
    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    // Waits for a job still running; its failure is dropped (the caller is already failing).
    ~BackgroundJob();

    // Starts `work`; the job before must have been awaited.
    void Start(std::function<void()> work);
    // Returns once the job has ended (at once when none runs) and raises its failure, if any, once.
    void Wait();

  private:
    std::thread thread_;
    std::exception_ptr failure_;
};
