#pragma once
// A text document: loads a file, decodes it, parses it with the document's syntax into a tree held by
// its generator, and keeps the tree until it is destroyed. Each input layout derives one class whose
// constructor sets rootCommand to the root of the layout's command tree, which is built once, in a
// function-local static, and shared by every document.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/generator.h"
#include "runtime/text/text_node.h"

namespace quorix::text::trel {

class CTrelCommand;

class CTextDocument {
  public:
    CTextDocument() = default;
    CTextDocument(const CTextDocument&) = delete;
    CTextDocument& operator=(const CTextDocument&) = delete;

    // Runs the root command over the whole text; gives the generator's first child (the root node
    // opened by the root command, or the null node). Throws CTextException without a root command.
    virtual CTextNode* Parse(std::u16string_view text);
    // Writes the tree back as text, appended to target; the root command's result. Throws
    // CTextException without a root command. Part of the engine, as the commands' Write is; the
    // converters read text and never write it back, so only the engine's tests call it.
    virtual bool Save(std::u16string& target);
    virtual ~CTextDocument() = default;

    // Reads and decodes the file with codePage and byteOrder, then parses it. An empty file gives the
    // null node without parsing; a file that cannot be opened or read, an unavailable code page and a
    // failed conversion throw CTextException.
    CTextNode* Load(const std::u16string& path);

    CTrelCommand* rootCommand = nullptr;
    CGenerator generator;
    int32_t codePage = 1252;  // the owner sets both before Load
    int32_t byteOrder = 1;    // 2: big-endian UTF-32 input (code page 12000 only)
};

}  // namespace quorix::text::trel
