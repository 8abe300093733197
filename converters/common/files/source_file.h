#pragma once
// The source as the run saw it. A run reads its source more than once: the multi-line fix-up's look at
// the first line and its copy, the first-line check, the scan, and again each time the body is read. A
// file that is truncated, still being written or replaced in between would be converted as whatever
// each read finds, so every read must find the file the scan checked, and a run that finds another stops.

#include <sys/types.h>

#include <cstdint>
#include <stdexcept>
#include <string>

// A source the run refuses or stops on. A standard exception, so that no mapping guard takes it for a
// failing record; the entry point reports it with its text, which names the source.
class SourceFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Refuses a source that exists and is neither a regular file nor a folder (a FIFO, a socket, a device):
// an open of it may wait for a writer, and a second read would not find what the first took. Nothing is
// opened; a missing source and a folder are left to the open checks.
void RefuseIrregularSource(const std::string& path, const std::string& sourceName);

// What identifies one state of a file: which file it is, its size and its last change.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// One file the run reads more than once, and the state every read must find. The first open sets it.
// Each check throws SourceFileError "<source>: the source changed during the conversion".
class WatchedFile {
  public:
    WatchedFile(std::string path, std::string sourceName)
        : path_(std::move(path)), sourceName_(std::move(sourceName)) {}

    const std::string& Path() const { return path_; }

    // An open descriptor of the file: the first sets the state, any other must find it.
    void Opened(int descriptor);
    // A read through `descriptor` ended at the file's end after `bytes`: it took the whole file.
    void ReadToEnd(int descriptor, int64_t bytes) const;
    // The file through a descriptor, or by its name, is still as it was.
    void Unchanged(int descriptor) const;
    void UnchangedByName() const;
    // The run appended a line break (or tried to): the file may have grown by `bytes`, nothing else.
    void Appended(int64_t bytes);
    // Throws as a check that fails.
    [[noreturn]] void Changed() const;

  private:
    std::string path_;
    std::string sourceName_;
    bool stamped_ = false;
    FileStamp stamp_;
};
