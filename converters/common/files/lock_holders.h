#pragma once
// Who holds a lock on a file, as the kernel's own /proc/locks shows it: the process that took each
// flock(2) lock on that file, and the user it runs as. A run that waits says for whom; a run in a folder
// only its user may write waits for no other user's process.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LockHolder {
    int32_t pid = 0;
    int64_t uid = -1;  // -1: the process is gone, or its user cannot be read
};

// The holders of flock(2) locks on the file of `file`'s device and inode (not those that wait for one),
// each process once; none where the kernel's /proc cannot be read.
std::optional<std::vector<LockHolder>> FlockHolders(const struct stat& file);

// "process 4321 of uid 2002", one for each holder, joined by ", "; empty for none.
std::string Whom(const std::vector<LockHolder>& holders);
