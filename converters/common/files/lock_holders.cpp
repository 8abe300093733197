/*
 * Finds who holds a flock(2) lock on one file by matching the lines of /proc/locks against the
 * file's device and inode, then reads each holder's user from that process's own status. The list
 * is read whole first, and the words compared are views into that one text. Nothing is kept
 * between calls, so the answer is a snapshot: a process may end between the read of the list and
 * the look at its status, and is then still listed, with uid -1.
 */
#include "converters/common/files/lock_holders.h"

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>

#include "converters/common/files/kernel_proc.h"
#include "converters/common/files/work_files.h"

namespace {

// A whole file of the kernel's /proc, which gives its size as 0; nothing where it cannot be read. Read in
// large pieces: the kernel makes each piece afresh, and a list that changes between two may give a line
// twice.
std::optional<std::string> ReadProc(const std::string& folder, const char* name) {
    const OwnedDescriptor file(OpenInProc(folder.c_str(), name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    std::string text;
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        // A failure midway drops what was read so far, so that a partial list never passes for a
        // whole one.
        if (n < 0) return std::nullopt;
        if (n == 0) return text;
        text.append(buffer.data(), static_cast<size_t>(n));
    }
}

// The whole word must be the number: "4321x" stops short of the end and is refused, as are an
// empty word and a figure too large for Number.
template <class Number>
bool Parse(std::string_view text, Number& value, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// The words point into the text behind `line`, which must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < line.size();) {
        const size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// "fe:00:10952807": the device's major and minor numbers in hexadecimal, then the inode.
bool NamesFile(std::string_view word, const struct stat& file) {
    const size_t first = word.find(':');
    // Without a first colon this search starts at npos and finds nothing, so the one check below
    // covers both.
    const size_t second = word.find(':', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos) return false;
    uint32_t majorNumber = 0;
    uint32_t minorNumber = 0;
    uint64_t inode = 0;
    return Parse(word.substr(0, first), majorNumber, 16) &&
           Parse(word.substr(first + 1, second - first - 1), minorNumber, 16) &&
           Parse(word.substr(second + 1), inode) && majorNumber == major(file.st_dev) &&
           minorNumber == minor(file.st_dev) && inode == static_cast<uint64_t>(file.st_ino);
}

// The effective user of the process, the second figure of its status's "Uid:" line.
int64_t UserOf(int32_t pid) {
    const std::optional<std::string> status = ReadProc(std::to_string(pid), "status");
    if (!status) return -1;
    // The leading line break ties the match to the start of a line; it and "Uid:" are the 5
    // characters skipped below.
    const size_t at = status->find("\nUid:");
    if (at == std::string::npos) return -1;
    const size_t end = status->find('\n', at + 1);
    const std::vector<std::string_view> words =
        Words(std::string_view(*status).substr(at + 5, end == std::string::npos ? end : end - at - 5));
    int64_t uid = -1;
    return words.size() >= 2 && Parse(words[1], uid) ? uid : -1;
}

}  // namespace

std::optional<std::vector<LockHolder>> FlockHolders(const struct stat& file) {
    const std::optional<std::string> locks = ReadProc(".", "locks");
    if (!locks) return std::nullopt;
    std::vector<LockHolder> holders;
    std::string_view rest(*locks);
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::vector<std::string_view> words = Words(rest.substr(0, end));
        // The last line may lack its line break: `end + 1` would then pass the end of `rest`,
        // which remove_prefix does not allow.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // "1: FLOCK  ADVISORY  WRITE 4321 fe:00:10952807 0 EOF"; a waiter's line has "->" after its number.
        if (words.size() < 6 || words[1] != "FLOCK") continue;
        int32_t pid = 0;
        if (!Parse(words[4], pid) || !NamesFile(words[5], file)) continue;
        const auto same = [pid](const LockHolder& holder) { return holder.pid == pid; };
        // One process can hold shared locks through several opens of the file, a line for each;
        // its status is read for the first only.
        if (std::none_of(holders.begin(), holders.end(), same)) holders.push_back({pid, UserOf(pid)});
    }
    return holders;
}

// Holders {4321, 2002} and {77, -1} give "process 4321 of uid 2002, process 77 of a user not
// known"; uid 0 counts as known.
std::string Whom(const std::vector<LockHolder>& holders) {
    std::string whom;
    for (const LockHolder& holder : holders) {
        if (!whom.empty()) whom += ", ";
        whom += "process " + std::to_string(holder.pid) + " of " +
                (holder.uid >= 0 ? "uid " + std::to_string(holder.uid) : std::string("a user not known"));
    }
    return whom;
}
