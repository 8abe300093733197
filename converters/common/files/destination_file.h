#pragma once
// The destination, opened once for the whole run: every group is written through the one descriptor,
// so that a file removed, moved or replaced under its name meanwhile is not made again with only the
// groups after it. The run locks it while it writes it, so that two runs into one path (from any two
// folders) never interleave, and before its closing line it checks that the path still names what it
// wrote.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

// A destination that another process holds a lock on (a conversion writing it, or any process that
// locks it), or that changed under the run. A standard exception,
// so that no mapping guard takes it for a failing record; the entry point reports it with its text,
// which names the destination.
class DestinationFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DestinationFile {
  public:
    explicit DestinationFile(std::string path) : path_(std::move(path)) {}
    ~DestinationFile();
    DestinationFile(const DestinationFile&) = delete;
    DestinationFile& operator=(const DestinationFile&) = delete;

    // Opens the destination (made when missing), locks it and empties it. The lock comes before the
    // emptying, so that a second run leaves the first run's file as it is: it throws DestinationFileError
    // "<destination>: the destination is locked by another process". False when the file
    // cannot be opened or emptied, when it is a file of the run (`isRunFile`, asked of the file opened,
    // whatever its name led to: nothing of it is emptied), or a FIFO that no process reads (the open never
    // waits for one), or another user's link, file or FIFO on its way in a folder others may write
    // (guarded_open.h; Refused says what). A file that is not a regular one (a terminal, /dev/null, a FIFO
    // being read) is written as it is, neither locked nor emptied.
    using IsRunFile = std::function<bool(dev_t device, ino_t inode)>;
    bool Open(const IsRunFile& isRunFile);
    // Why Open was refused where another user's link, file or FIFO stands in a folder others may write,
    // or the path is too long for the system (DestinationNotOpened); empty for any other failure.
    const std::string& Refused() const { return refused_; }
    int Descriptor() const { return descriptor_; }
    // Counts what was written through the descriptor.
    void Wrote(int64_t bytes) { written_ += bytes; }

    // Throws DestinationFileError "<destination>: the destination changed during the conversion" unless
    // the path still names the file opened and, for a regular file, it holds exactly the bytes written.
    // False when the file or its name cannot be looked up (the disk's error, not a change).
    bool CheckUnchanged() const;
    // Closes the descriptor; false when the close failed (a file system may report a lost write there).
    bool Close();

  private:
    std::string path_;
    std::string refused_;
    int descriptor_ = -1;
    bool regular_ = false;
    int64_t written_ = 0;
};

// "<path>: the destination is not opened: <why>": what stands on its way, or the system's reason.
std::string DestinationNotOpened(const std::string& path, const std::string& why);

// True when `path` names the file the standard output or error writes (by identity): the console's
// lines would go into the XML. A terminal, /dev/null and other devices are no file of a run.
bool NamesTheConsole(const std::string& path);
