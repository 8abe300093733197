#include "converters/common/road/pipeline/memory_bound.h"

#include "converters/common/files/kernel_proc.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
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

constexpr std::size_t kRunRoom = std::size_t{4} << 20;
constexpr std::size_t kRoomPerChunkByte = 28;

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

namespace {

// a * b, or the largest size where that does not fit.
std::size_t SaturatedProduct(std::size_t a, std::size_t b) {
    return b != 0 && a > static_cast<std::size_t>(-1) / b ? static_cast<std::size_t>(-1) : a * b;
}

}  // namespace

RunRoom RoomToRun(int64_t chunkBytes, int32_t groupSize, int64_t largestUnitBytes) {
    const auto unit = static_cast<std::size_t>(std::max<int64_t>(largestUnitBytes, 0));
    // A chunk holds less than its bytes and one unit more, or a whole group.
    const std::size_t chunk =
        chunkBytes > 0 ? SaturatedSum(static_cast<std::size_t>(chunkBytes), unit)
                       : SaturatedProduct(unit, static_cast<std::size_t>(std::max<int32_t>(groupSize, 1)));
    const std::size_t mapping = SaturatedProduct(chunk, kRoomPerChunkByte);
    return {.own = SaturatedSum(kRunRoom, mapping), .mapping = mapping};
}
