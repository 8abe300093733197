#pragma once
// The destination's and the source's names, opened as the user gave them but never through what
// another user put in a folder others may write. In a folder whose group or everyone may write (with
// the sticky bit or not), a link there is followed, and a file or FIFO there opened, only when it is the
// run's user's own or the folder owner's; so at every link of a chain, each checked against the folder
// it stands in. Anything in a folder only its owner may write opens as the system opens it.
//
// The look and the open are one step: the path is walked a name at a time, each name opened without
// following it, what the descriptor holds checked, and a link's target read off that very link, so
// that a name put back between the check and the open is never opened.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

struct GuardedOpen {
    int descriptor = -1;   // opened with the flags asked, or -1 with `error` set
    int error = 0;         // errno of the failed step
    bool reached = false;  // the walk reached a file, opened or not: its status is `found`
    struct stat found {};
    // Not opened: what stands in a folder others may write, and whose it is ("a symbolic link of uid
    // 1002 stands at its name, in a folder other users may write").
    std::string refused;
};

// Opens `path` with `flags` (O_CREAT makes a missing last name, as the run's own, with `mode`). Links
// are followed as the system follows them, up to its bound of hops (ELOOP past it).
GuardedOpen OpenGuarded(const std::string& path, int flags, mode_t mode = 0666);
