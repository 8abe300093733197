#pragma once
// The syntax commands. A layout's syntax is a tree of command objects built once, on first use, in a
// function-local static: each command is completed (class, name, splitter, settings) by its
// constructor, and the tree's constructor writes the links `sub` and `second`; a document only points
// at the tree's root. A Read keeps no state in the command; it creates nodes under the builder's
// current node and leaves the current node where it found it.
//
//   const CSplitLines kOneLine(1, true);
//   CTrelCommandStore tr(u"tr");
//   CTrelCommandStore teg(u"teg");
//   const FlfField kHeaderRows[] = {{&tr, 2, u' ', 2, u"tr"}, {&teg, 1, u' ', 2, u"teg"}};
//   CTrelCommandFLF header(u"CABECERA", &kOneLine, kHeaderRows);

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/splitters.h"
#include "runtime/text/text_node.h"
#include "runtime/text/text_range.h"
#include "runtime/text/text_writer.h"

namespace quorix::text::trel {

class CTrelCommand {
  public:
    explicit CTrelCommand(const char16_t* name = u"") : name(name ? name : u"") {}
    CTrelCommand(const CTrelCommand&) = delete;
    CTrelCommand& operator=(const CTrelCommand&) = delete;
    virtual ~CTrelCommand() = default;

    // The sub-command's Read, or true when there is none.
    virtual bool Read(const TextRange& range) const;
    // The sub-command's Write on the same context, or true when there is none.
    virtual bool Write(WriteContext& context) const;

    std::u16string GetName() const { return name; }

    CTrelCommand* sub = nullptr;
    std::u16string name;
};

// One group node named after the command, holding what the sub-command reads from the whole window.
class CTrelCommandBlock : public CTrelCommand {
  public:
    using CTrelCommand::CTrelCommand;
    bool Read(const TextRange& range) const override;
    bool Write(WriteContext& context) const override;
};

// The root command: a block that first expands TABs when tabWidth is 1 or more. It writes through the
// base Write: its sub-command works directly on the root node.
class CTrelCommandProject : public CTrelCommandBlock {
  public:
    CTrelCommandProject(const char16_t* name, int32_t tabWidth)
        : CTrelCommandBlock(name), tabWidth(tabWidth) {}
    bool Read(const TextRange& range) const override;
    bool Write(WriteContext& context) const override { return CTrelCommand::Write(context); }

    int32_t tabWidth;
};

// "Split once": one group node holding first what `second` reads from the part, then what `sub` reads
// from the rest. Column mode 1 splits every line instead when the window holds more than one line.
class CTrelCommandSplitSingle : public CTrelCommand {
  public:
    CTrelCommandSplitSingle(const char16_t* name, const CTextSplitter* splitter, int32_t columnMode = 0,
                            int32_t columnWidth = 0)
        : CTrelCommand(name), splitter(splitter), columnMode(columnMode), columnWidth(columnWidth) {}
    bool Read(const TextRange& range) const override;
    bool Write(WriteContext& context) const override;

    void ReadParts(const TextRange& part, const TextRange& rest) const;
    void ReadColumns(const TextRange& range) const;

    const CTextSplitter* splitter;
    CTrelCommand* second = nullptr;
    int32_t columnMode;
    int32_t columnWidth;
};

// "Repeated split": one group node per piece, each holding what `sub` reads from it; nothing without a
// sub-command. A splitter that consumes nothing of a non-empty window ends the loop after that piece.
class CTrelCommandSplitMultiple : public CTrelCommandSplitSingle {
  public:
    using CTrelCommandSplitSingle::CTrelCommandSplitSingle;
    bool Read(const TextRange& range) const override;
    bool Write(WriteContext& context) const override;

    void ReadColumns(const TextRange& range) const;
    void WriteColumns(WriteContext& context) const;
};

// A field: one node (kind 1) whose value is the window's text, trimmed of trimCharacters at the right
// end (trimFlags bit 2) and the left end (bit 1). A text made only of trim characters is kept whole.
class CTrelCommandStore : public CTrelCommand {
  public:
    static constexpr int32_t kTrimLeft = 1;
    static constexpr int32_t kTrimRight = 2;

    // No sub-command, trimFlags 2 (right end), trimCharacters " ".
    explicit CTrelCommandStore(const char16_t* name) : CTrelCommand(name) {}
    // sharesName: the command outlives every node it stores (a command of a fixed syntax), so the
    // nodes can use its name instead of a copy of their own.
    CTrelCommandStore(const char16_t* name, bool sharesName) : CTrelCommand(name), sharesName(sharesName) {}
    bool Read(const TextRange& range) const override;
    // Appends the value of the cursor's first child of this name; false when there is none.
    bool Write(WriteContext& context) const override;

    // The window's text as this command stores it.
    std::u16string_view Trimmed(std::u16string_view text) const;

    int32_t trimFlags = kTrimRight;
    std::u16string trimCharacters = u" ";
    bool sharesName = false;
};

// One row of a fixed-width record layout (constant data).
struct FlfField {
    CTrelCommand* command;  // normally a CTrelCommandStore; nullptr: the row only consumes its width
    int32_t width;          // negative: all but the last -width characters of what is left
    char16_t fill;
    int32_t alignment;  // 1 right-aligned, anything else left-aligned (writing only)
    const char16_t* name;

    // The text fitted to the width: cut and filled on the side that the alignment gives.
    std::u16string Format(std::u16string_view text) const;
};

// A fixed-width record: one group node per line cut off by `splitter`, holding the field nodes of
// that line. A short line gives shorter, then empty, fields; what follows the last row is ignored.
class CTrelCommandFLF : public CTrelCommand {
  public:
    CTrelCommandFLF(const char16_t* name, const CSplitLines* splitter, int32_t fieldCount,
                    const FlfField* fields, bool headerLine = false, bool skipBlankFields = false)
        : CTrelCommand(name),
          splitter(splitter),
          fieldCount(fieldCount),
          fields(fields),
          headerLine(headerLine),
          skipBlankFields(skipBlankFields) {
        MakeLayout();
    }
    template <size_t N>
    CTrelCommandFLF(const char16_t* name, const CSplitLines* splitter, const FlfField (&rows)[N],
                    bool headerLine = false, bool skipBlankFields = false)
        : CTrelCommandFLF(name, splitter, static_cast<int32_t>(N), rows, headerLine, skipBlankFields) {}

    bool Read(const TextRange& range) const override;
    // True when at least one record node was written.
    bool Write(WriteContext& context) const override;

    const CSplitLines* splitter;
    int32_t fieldCount;
    const FlfField* fields;
    bool headerLine;
    bool skipBlankFields;

  private:
    // The layout that every record's field list refers to, made with the command (its rows' commands
    // are made before it): when each row stores one field, every record has the same names in the
    // same order.
    void MakeLayout();
    CTextNodeContainer::Layout layout_;
    bool storesLastingNames_ = false;
};

// A TAB becomes tabWidth - (column mod tabWidth) spaces; CR, LF and TAB reset the column.
std::u16string ExpandTabs(Window window, int32_t tabWidth);

// Column mode: each line of the window cut by the splitter into its part and its rest.
struct ColumnTexts {
    std::u16string parts;
    std::u16string rests;
};
ColumnTexts SplitColumns(Window window, const CTextSplitter& splitter);

}  // namespace quorix::text::trel
