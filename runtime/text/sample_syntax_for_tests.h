#pragma once
// A small layout for the engine's tests: static command objects, linked once, by the first document's
// constructor in a function-local static, and shared by every document, as a converter's tree is.
//
//   line 1             HEAD record (tr 2, name 5)
//   lines 2 .. n-1     items, each opened by "@#": an ITEM line (tr 2, id 3, one skipped column,
//                      note up to the last 2 characters, tail 2) and SUB lines (tr 2, val 4)
//   line n             TAIL record (tr 2, count 3)

#include <string>

#include "runtime/text/splitters.h"
#include "runtime/text/text_document.h"
#include "runtime/text/text_node.h"
#include "runtime/text/trel_commands.h"

namespace quorix::text::sample {

using namespace quorix::text::trel;

inline const CSplitLines kFirstLine(1, false);
inline const CSplitLines kAllButLastLine(-1, false);
inline const CSplitLines kRecordLine(1, true);
inline const CSplitAtDelimiter kItemMark(u"@#", false);

inline CTrelCommandProject root(u"Root", 0);
inline CTrelCommandSplitSingle headSplit(u"Split once", &kFirstLine, 0, 1);
inline CTrelCommandSplitSingle bodySplit(u"Split once", &kAllButLastLine, 0, -1);
inline CTrelCommandSplitMultiple items(u"Repeated split", &kItemMark, 0, 0);
inline CTrelCommandSplitSingle itemSplit(u"Split once", &kFirstLine, 0, 1);

inline CTrelCommandStore headTr(u"tr");
inline CTrelCommandStore headName(u"name");
inline const FlfField kHeadRows[] = {{&headTr, 2, u' ', 2, u"tr"}, {&headName, 5, u' ', 2, u"name"}};
inline CTrelCommandFLF head(u"HEAD", &kRecordLine, kHeadRows);

inline CTrelCommandStore itemTr(u"tr");
inline CTrelCommandStore itemId(u"id");
inline CTrelCommandStore itemNote(u"note");
inline CTrelCommandStore itemTail(u"tail");
inline const FlfField kItemRows[] = {{&itemTr, 2, u' ', 2, u"tr"},
                                     {&itemId, 3, u' ', 2, u"id"},
                                     {nullptr, 1, u' ', 2, u"gap"},
                                     {&itemNote, -2, u' ', 2, u"note"},
                                     {&itemTail, 2, u' ', 2, u"tail"}};
inline CTrelCommandFLF item(u"ITEM", &kRecordLine, kItemRows);

inline CTrelCommandStore subTr(u"tr");
inline CTrelCommandStore subVal(u"val");
inline const FlfField kSubRows[] = {{&subTr, 2, u' ', 2, u"tr"}, {&subVal, 4, u' ', 2, u"val"}};
inline CTrelCommandFLF subItem(u"SUB", &kRecordLine, kSubRows);

inline CTrelCommandStore tailTr(u"tr");
inline CTrelCommandStore tailCount(u"count");
inline const FlfField kTailRows[] = {{&tailTr, 2, u' ', 2, u"tr"}, {&tailCount, 3, u' ', 2, u"count"}};
inline CTrelCommandFLF tail(u"TAIL", &kRecordLine, kTailRows);

class SampleDocument : public CTextDocument {
  public:
    SampleDocument() {
        // The commands are shared: linked once, as one document is made while another is parsed.
        static const bool linked = [] {
            root.sub = &headSplit;
            headSplit.second = &head;
            headSplit.sub = &bodySplit;
            bodySplit.second = &items;
            bodySplit.sub = &tail;
            items.sub = &itemSplit;
            itemSplit.second = &item;
            itemSplit.sub = &subItem;
            return true;
        }();
        (void)linked;
        rootCommand = &root;
    }
};

// The tree below a node, one line per node: indentation, name, [kind], and ='value' for kind 1.
inline std::string Dump(const CTextNode* node, int depth = 0) {
    std::string out(static_cast<size_t>(depth) * 2, ' ');
    for (char16_t c : node->GetName()) out.push_back(static_cast<char>(c));
    out += "[" + std::to_string(node->GetKind()) + "]";
    if (node->GetKind() == 1) {
        out += "='";
        for (char16_t c : node->GetValue()) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        out += "'";
    }
    out += "\n";
    for (const CTextNode* child : node->GetChildren()) out += Dump(child, depth + 1);
    return out;
}

}  // namespace quorix::text::sample
