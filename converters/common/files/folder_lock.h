#pragma once
// The work files have fixed names in the current folder, shared by every run there and by all five
// converters: a run that empties or reads one while another run writes it converts the other's lines.
// So one run at a time uses a folder: each run holds a lock on the folder itself (which adds no file to
// it, and which no work file's name could carry, as work files are removed and made anew) while it
// works, and a second run waits for it. The lock ends with the process, whatever ends it.

#include <functional>

class FolderLock {
  public:
    // Takes the lock of the current folder; where another run holds it, calls `waiting` once and waits
    // until it is free. A folder whose file system offers no lock (a network file system may refuse it)
    // is used without one.
    explicit FolderLock(const std::function<void()>& waiting);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False where the file system gave no lock.
    bool Held() const { return descriptor_ >= 0; }

  private:
    int descriptor_ = -1;
};
