#include "converters/common/road/body_release.h"

#include "converters/common/road/scheduler_handover.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

BodyRelease::BodyRelease(const std::string& bodyFile, TagAgain tagAgain, int64_t step)
    : path_(bodyFile), tagAgain_(std::move(tagAgain)), step_(step) {
    // Without it the run goes on as before: the body is removed whole at the end.
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
}

BodyRelease::~BodyRelease() {
    releasing_.wait();  // raises nothing: the give-back reports no failure
    TakeOver();
    // A body not written yet is written whole; a written one, as far as it was given back.
    if (std::uncaught_exceptions() > failuresBefore_)
        GiveBack(Written() ? touched_ : std::numeric_limits<int64_t>::max());
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool BodyRelease::Write() {
    if (Written()) return true;
    const bool whole = GiveBack(std::numeric_limits<int64_t>::max());
    written_.store(true, std::memory_order_release);  // a reader opened from here on finds it whole
    if (tagFailure_) std::rethrow_exception(std::exchange(tagFailure_, nullptr));
    return whole;
}

void BodyRelease::ReleaseBefore(int64_t offset) {
    if (!Written() || descriptor_ < 0 || offset - asked_ < step_) return;
    asked_ = offset;
    wanted_.store(offset, std::memory_order_release);
    if (!running_.exchange(true, std::memory_order_acq_rel)) {
        HandOver();
        releasing_.run([this] {
            TakeOver();
            GiveBackAsked();
            HandOver();
        });
    }
}

// One give-back at a time, each from where the one before ended to the last offset asked.
void BodyRelease::GiveBackAsked() {
    for (;;) {
        const int64_t offset = wanted_.load(std::memory_order_acquire);
        const int64_t from = std::exchange(released_, offset);
        const off_t length = static_cast<off_t>(offset - from);
        if (length > 0 && punches_) {
            // Also a failed call may have made part of its hole: the give-back covers it.
            touched_ = offset;
            if (::fallocate(descriptor_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                            length) != 0)
                punches_ = false;
        }
        if (length > 0 && !punches_)
            posix_fadvise(descriptor_, static_cast<off_t>(from), length, POSIX_FADV_DONTNEED);
        running_.store(false, std::memory_order_release);
        // An ask that came meanwhile and found it running is taken here, unless a new give-back has it.
        if (wanted_.load(std::memory_order_acquire) == offset ||
            running_.exchange(true, std::memory_order_acq_rel))
            return;
    }
}

void BodyRelease::EndOfRun() {
    releasing_.wait();
    TakeOver();
    // The body is about to be removed: nothing is made again.
    written_.store(true, std::memory_order_release);
    touched_ = 0;
}

bool BodyRelease::GiveBack(int64_t end) {
    if (end == 0) return true;
    // Only the body this run opened: after a report that removed it, nothing is made again.
    struct stat opened {};
    struct stat named {};
    if (::fstat(descriptor_, &opened) != 0 || ::stat(path_.c_str(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return false;
    int64_t at = 0;
    bool failed = false;
    try {
        tagAgain_([&](std::string_view piece) {
            while (!piece.empty() && at < end) {
                const size_t count = static_cast<size_t>(std::min<int64_t>(end - at, int64_t(piece.size())));
                const ssize_t written = ::pwrite(descriptor_, piece.data(), count, static_cast<off_t>(at));
                if (written < 0 && errno == EINTR) continue;
                if (written <= 0) {
                    failed = true;  // the body stays as the failure left it
                    return false;
                }
                at += written;
                piece.remove_prefix(static_cast<size_t>(written));
            }
            return at < end;
        });
    } catch (...) {
        // Leaving by a failure, the run's own failure is the one reported; else Write() reports it.
        tagFailure_ = std::current_exception();
        failed = true;
    }
    return !failed;
}
