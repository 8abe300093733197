#pragma once
// The work files have fixed names in the current folder, shared by every run there and by all five
// converters: a run that empties or reads one while another run writes it converts the other's lines.
// So one run at a time uses a folder: each run holds a lock on the folder's lock file while it works,
// and a second run waits for it. A file, not the folder itself: a folder the run may write but not read
// cannot be opened to be locked. The run that holds the file removes it before it lets the lock go, so
// a run that was waiting on it finds the name gone and takes the file made anew; the lock ends with the
// process, whatever ends it, and a killed run's file is taken by the next run.
//
// Where only the run's user or root may write the folder, no other user's process is a conversion
// there: the lock file is made so that no other user may open it. One that others may open (an earlier
// run's under a looser umask, or one made while the folder was shared) is left as it stands, and the
// runs there take the user's own lock file beside it instead, once no process of the user's or root's
// holds the other (it may be a conversion that took it). Where others may write the folder, their runs
// and the user's wait for each other on the one file.

#include <functional>
#include <string>
#include <string_view>

// Of the family of the work files' names, and shared by all five converters as the work files of the
// multi-line fix-up are; no work file, though: no run empties it or leaves it behind.
inline constexpr std::string_view kFolderLockFile = "temp_bloqueo";
// The lock file of the user's own folder where the one above is a file that others may open.
inline constexpr std::string_view kOwnFolderLockFile = "temp_bloqueo_propio";

class FolderLock {
  public:
    // Takes the lock of the current folder; where another run holds it, calls `waiting` once and waits
    // until it is free. `waiting` is told whom it waits for in a folder others may write ("process 4321
    // of uid 2002", lock_holders.h), where the kernel says it; else nothing. Where no lock can be had,
    // the folder is used without one: the lock file cannot be made (a folder the run may not write), its
    // file system offers no lock (a network file system may refuse it), or a link or a file that is not
    // a regular file stands at its name, which is never written through or removed. A descriptor limit
    // met as it opens the file throws DescriptorLimitError (descriptor_limit.h).
    using Waiting = std::function<void(const std::string& whom)>;
    explicit FolderLock(const Waiting& waiting);
    // Removes the lock file, then lets the lock go, as the run ends: the error of a removal that failed
    // (the file is then left unlocked, as a killed run leaves it, and the next run takes it), or 0, also
    // where no lock was held.
    int Leave();
    // Lets go of a lock that was not left, and removes nothing.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False where no lock could be had.
    bool Held() const { return descriptor_ >= 0; }
    // The name of the lock file held.
    const std::string& Name() const { return name_; }

  private:
    int descriptor_ = -1;
    std::string name_;  // the lock file held
};
