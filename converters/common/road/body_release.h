#pragma once
// The body work file is the source tagged, as long as the source. A run that goes well never needs it:
// it tags the body again as it reads it, and the file stays empty. A run that fails leaves the body
// behind whole, and a group converted alone after a failure reads it from the file, so the file is
// written where one of them needs it. From then on the run reads the file once, group after group: what
// lies before the groups not yet joined is never read again, and is given back to the file system as the
// run goes, beside the run on the scheduler's threads, so that its pages are dropped instead of written
// out; a run that then fails gets it back whole, tagged again as far as it was given back.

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
    // Leaving by a failure, with the body still there: writes it, or what was given back of it.
    ~BodyRelease();

    // Writes the body into the file, once; false when it could not be written whole, and what stopped
    // the tagging (a source that changed) is thrown. Called by one thread at a time; Written() may be
    // asked meanwhile.
    bool Write();
    bool Written() const { return written_.load(std::memory_order_acquire); }

    // Nothing before `offset` is read again. While a give-back still runs, the next call takes the
    // rest with its own. Nothing is given back of a body not written.
    void ReleaseBefore(int64_t offset);
    // The body is about to be removed: what was asked ends, and a failure from here on leaves the body
    // as its removal left it.
    void EndOfRun();

  private:
    // Tags the body again into the file up to `end`; false when it could not.
    bool GiveBack(int64_t end);
    void GiveBackAsked();

    std::string path_;
    TagAgain tagAgain_;
    int64_t step_;
    int descriptor_ = -1;
    const int failuresBefore_ = std::uncaught_exceptions();
    std::exception_ptr tagFailure_;     // what stopped the last tagging
    std::atomic<bool> written_{false};  // also looked at by the read stage
    int64_t asked_ = 0;                 // the start released so far, as asked
    // Written by the give-back, read once it has been waited for:
    int64_t touched_ = 0;               // the start where holes may have been made
    bool punches_ = true;               // the file system makes holes; else pages are only dropped
    int64_t released_ = 0;              // the start given back so far
    std::atomic<int64_t> wanted_{0};    // the start asked last
    std::atomic<bool> running_{false};  // a give-back runs
    oneapi::tbb::task_group releasing_;
};
