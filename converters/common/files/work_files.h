#pragma once
// The fixed work files of a run, in the current directory.

#include <stdexcept>
#include <string>
#include <utility>

// A new, empty work file under `path`, open for reading and writing; its descriptor, or -1 with errno
// set when it cannot be made. What stands at the name is removed first, and the file is made with
// O_CREAT | O_EXCL | O_NOFOLLOW, so that nothing is ever written through a link or into a FIFO that
// another process put there, also when it puts one back in between (the name is then taken off and
// made again). Throws WorkFileError when a file that the run may not remove stands at the name (see
// ClaimWorkFileName), or "<path>: the work file could not be removed: <reason>" when the removal fails
// otherwise (the disk's error), std::bad_alloc when the system has no memory to make it, and
// DescriptorLimitError where a descriptor limit is met (descriptor_limit.h).
int CreateWorkFile(const std::string& path);
// A descriptor the run keeps for a file of its own, closed with it.
class OwnedDescriptor {
  public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~OwnedDescriptor();
    int Get() const { return descriptor_; }
    // The descriptor, no longer closed with this.
    int Release() { return std::exchange(descriptor_, -1); }

  private:
    int descriptor_ = -1;
};

// Empties a work file: a new empty file in place of the old one (see CreateWorkFile); true on success.
bool EmptyWorkFile(const std::string& path);

// Throws WorkFileError when a file stands at the work file's name that the run may not remove: another
// user's in a folder with the sticky bit (as /tmp) that is not the run's user's either, or any file in a
// folder the run may not change. Such a name cannot be made the run's own without writing through what
// stands there, so the run stops before it writes anything. A look-up the machine fails throws
// "<path>: the work file could not be removed: <reason>".
void ClaimWorkFileName(const std::string& path);

// Removes the file, saying nothing: 0, or the system's error when it stands and could not be removed (a
// missing file is no failure).
int RemoveFileQuietly(const std::string& path);

// "<path>: the work file could not be removed: <reason>", the system's reason for `error`.
std::string WorkFileNotRemoved(const std::string& path, int error);

// A work file that cannot be written, closed or read. A standard exception, so that no mapping guard
// takes it for a failing record; the entry point reports it with its text, which names the file.
class WorkFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throw WorkFileError naming the file.
[[noreturn]] void ThrowWorkFileWriteError(const std::string& path);
[[noreturn]] void ThrowWorkFileReadError(const std::string& path);
[[noreturn]] void ThrowWorkFileNameTaken(const std::string& path);
