/*
 * Reads and writes whole files as bytes, snapshots folders, splits, joins and searches text, and
 * manages temporary folders whose lifetime follows an object. The folder listings look at one
 * level only and return sorted containers, so results compare the same whatever order the
 * directory yields. ScratchDirectory builds on ScratchFolder and changes the working directory of
 * the whole process, so nested objects must end in reverse order.
 */
#include "platform/testing/files/test_files.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace qx_testing {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The type checks follow symbolic links, so a link to a folder is listed with "/" too.
        if (entry.is_directory())
            files[name + "/"] = "";
        else if (!entry.is_regular_file())
            files[name + "|"] = "";
        else
            files[name] = ReadBytes(entry.path());
    }
    return files;
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

ScratchFolder::ScratchFolder(std::string_view prefix) {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string;
    // afterwards it holds the real path.
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    // What a run left read-only, or a run as another user left closed, is opened up to be removed.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Each folder is opened up when visited, before the increment descends into it. Links are
    // passed over because the permissions call would change their target, which may lie outside
    // this folder.
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        if (!it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchFolder::KeepAs(const fs::path& to) {
    std::error_code ignored;
    fs::remove_all(to, ignored);
    fs::create_directories(to.parent_path());
    // Rename cannot cross file systems; the copy covers that case.
    fs::rename(path_, to, ignored);
    if (ignored) fs::copy(path_, to, fs::copy_options::recursive, ignored);
    // An empty path tells the destructor that there is nothing to remove.
    path_.clear();
}

std::string Lines(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        // For "a\r\n\nb" this gives "a", "" and "b"; a final break adds no empty line, and empty
        // text gives none.
        from = end + 1;
    }
    return lines;
}

namespace {

template <class Text>
std::size_t Occurrences(Text text, Text needle) {
    std::size_t n = 0;
    // Advancing by one character counts overlaps: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(needle); at != Text::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

}  // namespace

std::size_t Count(std::string_view text, std::string_view needle) {
    return Occurrences(text, needle);
}

std::size_t Count(std::u16string_view text, std::u16string_view needle) {
    return Occurrences(text, needle);
}

}  // namespace qx_testing

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()), folder_("qx_shell") {
    std::filesystem::current_path(folder_.path());
}

ScratchDirectory::~ScratchDirectory() {
    // Runs before folder_ is destroyed, so the process has left the folder when it is removed.
    std::filesystem::current_path(previous_);
}
