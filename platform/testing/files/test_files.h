#pragma once
// Tests only: a file's bytes in and out, whole; the files a folder holds; fresh folders; how often a
// text holds another.

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qx_testing {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path);
void WriteBytes(const fs::path& path, std::string_view bytes);

// The entries of a folder by name, a regular file with its bytes. A folder ends in "/", a file that is
// neither a folder nor a regular file (a FIFO, whose open would wait) in "|", and neither has bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder);
// The names of a folder's entries, whatever their type, without FilesIn's marks; no file is read.
std::set<std::string> NamesIn(const fs::path& folder);

// The lines of a source or work file, each ended by `lineEnd` (the exchange files' CR LF unless told).
std::string Lines(const std::vector<std::string>& lines, std::string_view lineEnd = "\r\n");
// The lines of a text, each without its break (LF, or CR LF); a last line without a break is one too.
std::vector<std::string> SplitLines(std::string_view text);

// The number of times `needle` occurs in `text`, overlapping ones included: in bytes, or in UTF-16 text
// (a document before it is saved).
std::size_t Count(std::string_view text, std::string_view needle);
std::size_t Count(std::u16string_view text, std::u16string_view needle);

// A fresh folder under the system's temporary folder, removed with the object unless kept.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::string_view prefix = "qx_test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    // Moves the folder to `to` (replacing what is there) and keeps it.
    void KeepAs(const fs::path& to);

  private:
    fs::path path_;
};

}  // namespace qx_testing

// A fresh folder that is the current directory while the object lives, for code that works on fixed
// file names in the current directory.
class ScratchDirectory {
  public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

    static void Write(const std::string& name, const std::string& bytes) {
        qx_testing::WriteBytes(name, bytes);
    }
    static std::string Read(const std::string& name) { return qx_testing::ReadBytes(name); }
    static bool Exists(const std::string& name) { return std::filesystem::exists(name); }

  private:
    std::filesystem::path previous_;
    qx_testing::ScratchFolder folder_;
};
