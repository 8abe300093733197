#pragma once
// The process's own entries in /proc, read only where /proc is the kernel's: a file system someone else
// mounted there (a tmpfs, which anyone may write) could hold a link at "self/fd/6" to another file of the
// user's, or a FIFO at "self/stat" whose read never returns.

// Whether the descriptor holds a folder or file of the kernel's /proc.
bool IsKernelProc(int descriptor);

// Opens `name` in the /proc folder `folder` ("self/fd", "self") with `flags`, where /proc and that folder
// are the kernel's own; -1 with errno ENOENT where they are not, as on a system without /proc, or with
// the descriptor limit met on the way there (EMFILE, ENFILE), which is no missing /proc.
int OpenInProc(const char* folder, const char* name, int flags);
