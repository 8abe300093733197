#include "converters/common/files/kernel_proc.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>

#include "converters/common/files/descriptor_limit.h"
#include "converters/common/files/work_files.h"

bool IsKernelProc(int descriptor) {
    struct statfs fs {};
    return ::fstatfs(descriptor, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

int OpenInProc(const char* folder, const char* name, int flags) {
    int opened = -1;
    int error = ENOENT;
    {
        const OwnedDescriptor proc(::open("/proc", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (proc.Get() < 0 && IsDescriptorLimit(errno)) error = errno;
        // "self" in the kernel's /proc is its own link, to the process's folder; what is mounted over a
        // folder below it is looked at again.
        OwnedDescriptor in;
        if (proc.Get() >= 0 && IsKernelProc(proc.Get())) {
            in = OwnedDescriptor(::openat(proc.Get(), folder, O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (in.Get() < 0 && IsDescriptorLimit(errno)) error = errno;
        }
        if (in.Get() >= 0 && IsKernelProc(in.Get())) {
            opened = ::openat(in.Get(), name, flags);
            error = errno;
        }
    }
    // The folders' closes leave the open's errno.
    errno = error;
    return opened;
}
