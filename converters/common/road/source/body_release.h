#pragma once
// The body work file: the source's body as the scan tags it. A run that goes well never needs it: the
// body is tagged again from the source as it is read, and the file stays empty. The file is written
// whole where something needs it: a failure, which leaves it behind, or a group converted alone after a
// failure, which reads it. From then on the run reads the file once, group after group; what lies
// before the groups not yet joined is never read again, and its disk blocks are released (holes punched,
// or at least its pages dropped) as the groups are joined, a step of many megabytes at a time, so that
// they are not written out. A run that then fails gets its body back whole (LeaveBehind): what was
// released is written again.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

class BodyRelease {
  public:
    // Hands `take` the body's bytes from its start, in pieces, until it returns false or the body ends.
    using TagBody = std::function<void(const std::function<bool(std::string_view)>& take)>;

    // Releases at least `step` bytes at a time (each call costs the file system a transaction). The body
    // file is the one the run made empty, written through `descriptor`, which the caller keeps open for as
    // long as the release lives; with -1 nothing is ever released.
    BodyRelease(const std::string& bodyFile, int descriptor, TagBody tagBody,
                int64_t step = int64_t{16} << 20);
    BodyRelease(const BodyRelease&) = delete;
    BodyRelease& operator=(const BodyRelease&) = delete;

    // Writes the whole body into the file, once; from then on Written() holds. False when it could not
    // be written whole; what stopped the tagging (e.g. a source that changed) is thrown. Called on the
    // run's thread between pipelines, never while a pipeline reads the body.
    bool Write();
    bool Written() const { return written_; }
    // The body file's descriptor, which reads it once it is written; -1 where it could not be opened.
    int Descriptor() const { return descriptor_; }

    // Nothing before `offset` is read again: it may be released, once it lies a step past the last
    // release. A no-op before Write(). Called by one thread at a time (the join stage, or the run's
    // thread between pipelines).
    void ReleaseBefore(int64_t offset);
    // The body is about to be removed: a failure from here on leaves the body as its removal leaves it.
    void EndOfRun();
    // For a run that failed: a body not written yet is written whole, a written one where it was
    // released. What stops it is not reported: the run's own failure is.
    void LeaveBehind() noexcept;

  private:
    // Writes the body's first `end` bytes into the file, tagged again; false when it could not.
    bool WriteBodyUpTo(int64_t end);

    std::string path_;
    TagBody tagBody_;
    int64_t step_;
    int descriptor_ = -1;
    std::exception_ptr tagFailure_;  // what stopped the last tagging
    bool written_ = false;
    int64_t releasedUpTo_ = 0;  // what was released so far
    int64_t holesUpTo_ = 0;     // where holes may have been punched: to be written again on a failure
    bool punches_ = true;       // the file system makes holes; else pages are only dropped
};
