/*
 * Runs the command tree over a text to fill the generator's tree, and over that tree to write text
 * back.
 */
#include "runtime/text/text_document.h"

#include "runtime/text/splitters.h"
#include "runtime/text/text_exception.h"
#include "runtime/text/text_range.h"
#include "runtime/text/text_writer.h"
#include "runtime/text/trel_commands.h"

namespace quorix::text::trel {

CTextNode* CTextDocument::Parse(std::u16string_view text) {
    if (rootCommand == nullptr) throw CTextException(u"Parse error: No syntax definition.");
    // Text that came through Load is kept by the generator, so values may point into it; a
    // caller's text is not, and its values are copied.
    TextRange range{Window(text), text, &generator, generator.Keeps(text)};
    const DelimiterSearchScope searches(text);
    rootCommand->Read(range);
    return generator.GetChildren().ChildAt(0);
}

bool CTextDocument::Save(std::u16string& target) {
    if (rootCommand == nullptr) throw CTextException(u"Save error: No syntax definition.");
    CTextDocumentWriter writer(generator.GetChildren().ChildAt(0), &target);
    return rootCommand->Write(writer);
}

}  // namespace quorix::text::trel
