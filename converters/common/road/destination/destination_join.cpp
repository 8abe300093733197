#include "converters/common/road/destination/destination_join.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

namespace {
// A group's saved document is read in pieces of this size, not whole: the join then needs no room of
// the group's size beside the next group's parse.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;
}  // namespace

void DestinationJoin::CopyHeader(std::string_view savedHeader, LineWriter& out) const {
    CopyHeaderDocument(savedHeader, out, names_.root, stylesheetLine_, placement_);
}

void DestinationJoin::AppendSaved(std::string_view saved, LineWriter& out) {
    SpliceBodyList(saved, out, names_.bodyList, firstGroup_);
}

bool DestinationJoin::AppendSavedGroups(int fd, const std::vector<size_t>& lengths, LineWriter& out) {
    piece_.resize(kPieceSize);
    int64_t at = 0;
    // No lengths: the file is one document.
    size_t document = 0;
    size_t left = lengths.empty() ? SIZE_MAX : lengths[0];
    std::optional<BodyListSplice> splice(std::in_place, out, names_.bodyList, firstGroup_);
    bool good = true;
    for (;;) {
        const ssize_t n = ::pread(fd, piece_.data(), piece_.size(), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            good = n == 0;
            break;
        }
        at += n;
        std::string_view bytes(piece_.data(), static_cast<std::size_t>(n));
        while (good && !bytes.empty()) {
            if (left == 0) {
                good = false;  // more than its documents
                break;
            }
            const size_t take = std::min(left, bytes.size());
            splice->Feed(bytes.substr(0, take));
            bytes.remove_prefix(take);
            left -= take;
            if (left == 0 && document + 1 < lengths.size()) {
                splice->Finish();
                splice.emplace(out, names_.bodyList, firstGroup_);
                left = lengths[++document];
            }
        }
        if (!good) break;
    }
    // A file shorter than its documents was not written whole.
    if (!lengths.empty() && (left != 0 || document + 1 != lengths.size())) good = false;
    if (good) splice->Finish();
    return good;
}

void DestinationJoin::WriteEnd(LineWriter& out) const {
    WriteDocumentEnd(out, names_.bodyList, names_.root, firstGroup_);
}
