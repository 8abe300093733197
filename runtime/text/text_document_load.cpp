#include <string>

#include "runtime/text/text_document.h"
#include "runtime/text/text_file_reader.h"

namespace quorix::text::trel {

CTextNode* CTextDocument::Load(const std::u16string& path) {
    std::u16string text;
    if (!ReadTextFile(path, text, codePage, byteOrder)) return CNullTextNode::Instance();
    // The tree's values are views into the decoded text, which the generator keeps.
    return Parse(generator.KeepInput(std::move(text)));
}

}  // namespace quorix::text::trel
