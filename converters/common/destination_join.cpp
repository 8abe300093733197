#include "converters/common/destination_join.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
// A group's saved document is read in pieces of this size, not whole: the join then needs no room of
// the group's size beside the next group's parse.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;
}  // namespace

void DestinationJoin::CopyHeader(std::string_view savedHeader, LineWriter& out) const {
    CopyHeaderDocument(savedHeader, out, names_.root, stylesheetLine_, placement_);
}

bool DestinationJoin::AppendSavedGroup(const std::string& path, LineWriter& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    piece_.resize(kPieceSize);
    BodyListSplice splice(out, names_.bodyList, firstGroup_);
    bool good = true;
    for (;;) {
        const ssize_t n = ::read(fd, piece_.data(), piece_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            good = n == 0;
            break;
        }
        splice.Feed(std::string_view(piece_.data(), static_cast<std::size_t>(n)));
    }
    if (::close(fd) != 0) good = false;
    if (good) splice.Finish();
    return good;
}

void DestinationJoin::WriteEnd(LineWriter& out) const {
    WriteDocumentEnd(out, names_.bodyList, names_.root, firstGroup_);
}
