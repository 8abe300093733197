#pragma once
// The process-wide code-page registry behind the message for an unavailable code page, the
// enumeration of the system's code pages, and the system's text for the last error.

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace quorix::text::trel {

struct CodePageInfo {
    int32_t codePage = 0;
    std::u16string name;  // empty unless installed and named by the system
    bool installed = false;
};

class CodePageRegistry {
  public:
    // The registry, created empty on first use and freed at exit.
    static CodePageRegistry& Instance();

    // Enters every supported code page, marks the installed ones and loads their names; only the
    // first call does anything. Raises CTextException when the enumeration fails.
    void Fill();
    // Adds {codePage, empty name, not installed} unless the number has an entry.
    void Add(int32_t codePage);
    // Names every installed entry from the system; an entry the system cannot name keeps its name.
    void LoadNames();

    bool IsFilled() const { return filled_; }
    const std::map<int32_t, CodePageInfo>& Entries() const { return entries_; }
    std::map<int32_t, CodePageInfo>& Entries() { return entries_; }

    // Frees every entry and forgets that the registry was filled.
    void Clear();

  private:
    std::map<int32_t, CodePageInfo> entries_;
    bool filled_ = false;
};

void DestroyCodePageRegistry();

// The set that the enumeration callback fills.
std::set<int32_t>& EnumeratedCodePages();

// The code page numbers that the system enumerates for flags (platform::codepage::kCpInstalled,
// kCpSupported). Raises CTextException "Could not enumerate code pages." when that fails.
std::set<int32_t> EnumerateCodePages(uint32_t flags);

// Reads the text as an unsigned decimal number into EnumeratedCodePages; always continues.
bool EnumCodePagesProc(const char16_t* codePageText);

// The lines of the message for an unavailable code page, each ended by LF: the heading, then one line
// per registry entry in ascending order. Fills the registry first.
std::u16string CodePageListing();

// The system's message text for the calling thread's last error code; empty when it has none.
std::u16string GetLastErrorText();

}  // namespace quorix::text::trel
