#pragma once
// The fixed work files of a run, in the current directory.

#include <stdexcept>
#include <string>

// Opens the file for writing with truncation (creating it) and closes it at once; true on success.
bool EmptyFile(const std::string& path);

// Takes the work file's name off the old file, so that the next open creates a new one. Truncating a
// file and writing it again makes the file system put the new content on disk at the close (its guard
// for files replaced in place), which costs a run as much disk traffic as it writes work files; a new
// file's pages stay in memory until it is emptied again. When the name cannot be taken off, the old
// file is truncated as before.
void ReplaceWorkFile(const std::string& path);
// Empties a work file: a new empty file in place of the old one (see ReplaceWorkFile); true on success.
bool EmptyWorkFile(const std::string& path);

// Removes the file, saying nothing; false when it stands and could not be removed (a missing file is no
// failure).
bool RemoveFileQuietly(const std::string& path);

// True when the two paths name the same file (an empty path names none): the same file on disk when both
// exist, else the same absolute path once "." and ".." are resolved.
bool IsSameFile(const std::string& a, const std::string& b);

// True when `path` is `place`, or leads to it through symbolic links, whether their targets exist or
// not: a write through `path` would create or change the file named `place`. A link's target counts
// from the link's own folder; a chain is followed as far as the system would follow it.
bool LeadsTo(const std::string& path, const std::string& place);

// A work file that cannot be written, closed or read. A standard exception, so that no mapping guard
// takes it for a failing record; the entry point reports it with its text, which names the file.
class WorkFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throw WorkFileError naming the file.
[[noreturn]] void ThrowWorkFileWriteError(const std::string& path);
[[noreturn]] void ThrowWorkFileReadError(const std::string& path);
