#pragma once
// The destination's and the source's names, opened as the user gave them but never through what
// another user put there. A symbolic link, at every hop of a chain and on the way to a folder, is
// followed only where it is the run's user's or root's, or stands in a folder that only the run's user
// or root may write: a folder's owner may be another user, who could lead the run into the user's own
// files. What stands at the last name in a folder others may write (its group or everyone, with the
// sticky bit or not), a file, FIFO, socket or device, is opened only where it is the run's user's or
// root's, or, for a file the run reads, the folder owner's: what the run writes there goes to the user
// alone. In a folder only its owner may write it opens as the system opens it.
//
// The look and the open are one step: the path is walked a name at a time, each name opened without
// following it, what the descriptor holds checked, and a link's target read off that very link, so
// that a name put back between the check and the open is never opened.

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <string>

// What the run does with what stands at the last name.
enum class Use {
    // The source: a colleague's file in the colleague's shared folder is read, as the user asked.
    Read,
    // The destination: the folder owner's file or FIFO would take the user's data, and a file of the
    // user's with another name may be the user's file elsewhere, linked there by another user (the
    // kernel's protected_hardlinks lets anyone link a file they may read and write).
    Write,
};

struct GuardedOpen {
    int descriptor = -1;   // opened with the flags asked, or -1 with `error` set
    int error = 0;         // errno of the failed step
    bool reached = false;  // the walk reached a file, opened or not: its status is `found`
    struct stat found {};
    // Not opened: what stands where, and whose it is ("a symbolic link of uid 1002 stands at its name,
    // in a folder other users may write").
    std::string refused;
    // Where the last name stands, the links on the way followed: its folder and the name in it, whether
    // anything stands there or not; `placed` is false where the walk ended before it.
    bool placed = false;
    struct stat folder {};
    std::string lastName;
};

// Why a path is not opened, as the run says it: what stands where and whose, or the system's reason for
// a path too long ("File name too long"), which is no missing file; empty for any other failure.
std::string WhyNotOpened(const GuardedOpen& opened);

// A later look that found nothing at the name, or what the open would refuse: the name no longer leads
// to the file opened. Any other failed look is the machine's.
inline bool LeadsNowhere(const GuardedOpen& looked) {
    return !looked.refused.empty() || looked.error == ENOENT || looked.error == ENOTDIR ||
           looked.error == ELOOP;
}

// Opens `path` with `flags` (O_CREAT makes a missing last name, as the run's own, with `mode`). Links
// are followed as the system follows them, up to its bound of hops (ELOOP past it); what the system's
// open refuses is refused with its errno, before any name is looked up where the path itself is too long.
// A descriptor limit met on the way throws DescriptorLimitError naming `path` (descriptor_limit.h).
GuardedOpen OpenGuarded(const std::string& path, int flags, mode_t mode = 0666, Use use = Use::Read);

// What stands at `path` now, by the same walk, opened for nothing: a later look at a name the run opened
// finds what the open would find, or is refused where it would be.
GuardedOpen LookGuarded(const std::string& path, Use use = Use::Read);

// The two looks end at the same file, or, where neither found one, at the same name in the same folder.
bool SamePlace(const GuardedOpen& a, const GuardedOpen& b);

// The look ends at `name` in the current folder, whether a file stands there or not, or at the file
// that name leads to. By the folder's identity, never its path, which may be longer than the
// system takes.
bool LeadsHereTo(const GuardedOpen& looked, const std::string& name);

// ENAMETOOLONG where the system refuses `path` as it stands (as long as PATH_MAX or more, or a name
// longer than NAME_MAX), else 0.
int PathTooLong(const std::string& path);
