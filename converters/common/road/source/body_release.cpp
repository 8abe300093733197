#include "converters/common/road/source/body_release.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

// Without a descriptor the run goes on as before: the body is removed whole at the end.
BodyRelease::BodyRelease(const std::string& bodyFile, int descriptor, TagBody tagBody, int64_t step)
    : path_(bodyFile), tagBody_(std::move(tagBody)), step_(step), descriptor_(descriptor) {}

void BodyRelease::LeaveBehind() noexcept {
    WriteBodyUpTo(Written() ? holesUpTo_ : std::numeric_limits<int64_t>::max());
    tagFailure_ = nullptr;
}

bool BodyRelease::Write() {
    if (Written()) return true;
    const bool whole = WriteBodyUpTo(std::numeric_limits<int64_t>::max());
    written_ = true;
    if (tagFailure_) std::rethrow_exception(std::exchange(tagFailure_, nullptr));
    return whole;
}

void BodyRelease::ReleaseBefore(int64_t offset) {
    if (!Written() || descriptor_ < 0 || offset - releasedUpTo_ < step_) return;
    const int64_t from = std::exchange(releasedUpTo_, offset);
    const auto length = static_cast<off_t>(offset - from);
    if (punches_) {
        // Also a failed call may have made part of its hole: it is written again on a failure.
        holesUpTo_ = offset;
        if (::fallocate(descriptor_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                        length) != 0)
            punches_ = false;
    }
    if (!punches_) posix_fadvise(descriptor_, static_cast<off_t>(from), length, POSIX_FADV_DONTNEED);
}

void BodyRelease::EndOfRun() {
    // The body is about to be removed: nothing is written again.
    written_ = true;
    holesUpTo_ = 0;
}

bool BodyRelease::WriteBodyUpTo(int64_t end) {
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
        tagBody_([&](std::string_view piece) {
            while (!piece.empty() && at < end) {
                const size_t count = static_cast<size_t>(std::min<int64_t>(end - at, int64_t(piece.size())));
                const ssize_t written = ::pwrite(descriptor_, piece.data(), count, static_cast<off_t>(at));
                if (written < 0 && errno == EINTR) continue;
                if (written <= 0) {
                    failed = true;  // the body stays as far as it was written
                    return false;
                }
                at += written;
                piece.remove_prefix(static_cast<size_t>(written));
            }
            return at < end;
        });
    } catch (...) {
        // Write() reports it; after a failure, the run's own failure is the one reported.
        tagFailure_ = std::current_exception();
        failed = true;
    }
    return !failed;
}
