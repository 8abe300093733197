#pragma once
// The source as the run saw it. A run reads its source more than once: the multi-line fix-up's look at
// the first line and its copy, the first-line check, the scan, and again each time the body is read. A
// file that is truncated, still being written or replaced in between would be converted as whatever
// each read finds, so every read must find the file the scan checked, and a run that finds another stops.
//
// The source is opened once, and every read of the run goes through that descriptor: a name read again
// could lead to another file by then, or to a FIFO whose open waits for a writer for ever. The reads are
// positional, each reader at its own offset, so that readers side by side (the body's tagging and the
// body's release) never move each other.

#include <sys/types.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class LineReader;

// A source the run refuses or stops on. A standard exception, so that no mapping guard takes it for a
// failing record; the entry point reports it with its text, which names the source.
class SourceFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "<path>: the source is not opened: <why>": what stands on its way, or the system's reason.
SourceFileError SourceNotOpened(const std::string& path, const std::string& why);

// What identifies one state of a file: which file it is, its size and its last change. The change time
// counts too: a file rewritten in place can be given its modification time back (touch -r, cp -p), its
// change time not.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    int64_t changedSeconds = 0;
    int64_t changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The source of a run and, once the multi-line fix-up made it, its copy: their descriptors, and the state
// in which every read must find them. The file the run tags is the copy once there is one, else the
// source. Each check throws SourceFileError "<source>: the source changed during the conversion".
class SourceFile {
  public:
    // Opens `path` for reading without waiting for a writer. A FIFO, a socket or a device throws
    // SourceFileError "<path>: the source is not a regular file": an open of it may wait for a writer,
    // and a second read would not find what the first took. A source that cannot be opened, or a folder,
    // gives a source without descriptor, which the first-line check refuses. Another user's link, file
    // or FIFO on its way in a folder others may write is never opened (guarded_open.h): SourceFileError
    // "<path>: the source is not opened: <what stands where, and whose>".
    explicit SourceFile(std::string path);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // The source's path as the run was given it: the messages name the source by it.
    const std::string& Name() const { return source_.path; }
    bool IsOpen() const { return source_.descriptor >= 0; }
    // True when the file of that device and inode is the source or its copy.
    bool Reads(dev_t device, ino_t inode) const;
    bool Copied() const { return copy_.descriptor >= 0; }

    // Readers from the start of the source, or of the file the run tags; each finds the file as it was,
    // unless it reads for what a failure leaves or says (the failure reported stays the one met first).
    // False for a source without descriptor. A read that fails throws SourceFileError "<source>: the
    // source could not be read", or for the copy WorkFileError naming it.
    enum class Look { Checked, Unchecked };
    bool ReadSource(LineReader& reader, Look look = Look::Checked) const;
    bool ReadTagged(LineReader& reader, Look look = Look::Checked) const;

    // The multi-line fix-up's copy: made as a new work file `path`, written through its descriptor with
    // WriteToCopy, then read through the same descriptor. False when it cannot be made or written.
    bool StartCopy(const std::string& path);
    bool WriteToCopy(std::string_view bytes);
    // The copy is written, after a read of the source that ended at its end after `sourceBytes`: from now
    // on the copy is the file the run tags. False, and the source stays the file tagged, when a write of
    // the copy failed.
    bool CopyMade(int64_t sourceBytes);

    // A read of the file the run tags ended at its end after `bytes`: it took the whole file.
    void TaggedReadToEnd(int64_t bytes) const;
    // The file the run tags is still as it was.
    void TaggedUnchanged() const;
    // The final line break the file the run tags lacks, appended by its name, but only into the file its
    // descriptor reads (a read-only source converts the same without it): it may grow by the two bytes,
    // and nothing else may change.
    void AppendLineBreak();
    // The source's name still leads to the file read, as it was (a file renamed over the source is found
    // here), and the copy the run made, where it read one, is as it was. A look by the name that fails
    // where the name still leads somewhere (a failing disk) throws as a read of the source that fails, as
    // AppendLineBreak's does.
    void UnchangedByName() const;
    // Throws as a check that fails.
    [[noreturn]] void Changed() const;
    // Throws as a read of the source, or of its copy, that fails.
    [[noreturn]] void ReadFailed(bool copy) const;

  private:
    // One file read through its descriptor, and its state.
    struct Watched {
        std::string path;
        int descriptor = -1;
        FileStamp stamp;
    };

    const Watched& Tagged() const { return Copied() ? copy_ : source_; }
    Watched& Tagged() { return Copied() ? copy_ : source_; }
    void Read(const Watched& file, LineReader& reader, Look look) const;
    void Unchanged(const Watched& file) const;
    void UnchangedByName(const Watched& file) const;

    Watched source_;
    Watched copy_;      // its descriptor -1 until the copy is made
    int writing_ = -1;  // the copy's descriptor while it is written
    bool copyFailed_ = false;
};
