#include "converters/common/road/pipeline/memory_bound.h"

#include "converters/common/files/kernel_proc.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <initializer_list>

namespace {

// "2" in the kernel's setting; a machine that does not say is taken as not strict.
bool StrictOvercommit() {
    const int fd = OpenInProc("sys/vm", "overcommit_memory", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    char mode[4] = {};
    const ssize_t got = ::read(fd, mode, sizeof mode - 1);
    ::close(fd);
    return got > 0 && mode[0] == '2';
}

constexpr std::size_t kRunRoom = std::size_t{8} << 20;
constexpr std::size_t kRoomPerSourceByte = 40;

}  // namespace

bool AllocationsCanFail() {
    for (const auto resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
    }
    return StrictOvercommit();
}

bool RoomToTake(std::size_t bytes) {
    if (bytes == 0) return true;
    void* const room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) return false;
    ::munmap(room, bytes);
    return true;
}

std::size_t RunRoom(int64_t sourceBytes) {
    const auto bytes = static_cast<std::size_t>(sourceBytes > 0 ? sourceBytes : 0);
    if (bytes > static_cast<std::size_t>(-1) / kRoomPerSourceByte) return static_cast<std::size_t>(-1);
    return SaturatedSum(kRunRoom, kRoomPerSourceByte * bytes);
}
