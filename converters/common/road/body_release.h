#pragma once
// The body work file is as long as the source, and the run reads it once, group after group: what lies
// before the groups not yet joined is never read again. It is given back to the file system as the run
// goes, beside the run on the scheduler's threads, so that its pages are dropped instead of written out, and
// its removal at the end has little left to free. A run that fails and leaves the body behind gets it back
// whole, as it stood: the body is the source tagged, and is tagged again as far as it was given back.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <oneapi/tbb/task_group.h>

#include <atomic>

class BodyRelease {
  public:
    // Hands `take` the body's bytes from its start, in pieces, until it returns false or the body ends.
    using TagAgain = std::function<void(const std::function<bool(std::string_view)>& take)>;

    // Gives back at least `step` bytes at a time (each call costs the file system a transaction).
    BodyRelease(const std::string& bodyFile, TagAgain tagAgain, int64_t step = int64_t{16} << 20);
    BodyRelease(const BodyRelease&) = delete;
    BodyRelease& operator=(const BodyRelease&) = delete;
    // Leaving by a failure, with the body still there: writes back what was given back.
    ~BodyRelease();

    // Nothing before `offset` is read again. While a give-back still runs, the next call takes the
    // rest with its own.
    void ReleaseBefore(int64_t offset);
    // The body is about to be removed: what was asked ends, and a failure from here on leaves the body
    // as its removal left it.
    void EndOfRun();

  private:
    void GiveBack();
    void GiveBackAsked();

    std::string path_;
    TagAgain tagAgain_;
    int64_t step_;
    int descriptor_ = -1;
    const int failuresBefore_ = std::uncaught_exceptions();
    int64_t asked_ = 0;  // the start released so far, as asked
    // Written by the give-back, read once it has been waited for:
    int64_t touched_ = 0;               // the start where holes may have been made
    bool punches_ = true;               // the file system makes holes; else pages are only dropped
    int64_t released_ = 0;              // the start given back so far
    std::atomic<int64_t> wanted_{0};    // the start asked last
    std::atomic<bool> running_{false};  // a give-back runs
    oneapi::tbb::task_group releasing_;
};
