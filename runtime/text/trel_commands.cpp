#include "runtime/text/trel_commands.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/text/generator.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/text_node.h"

namespace quorix::text::trel {

namespace {

constexpr int32_t kGroupKind = 4;
constexpr int32_t kFieldKind = 1;

// The start of the run of `fill` that ends at `end` (`end` itself when there is none). Fixed-width
// records and their fields end in long runs of fill: 32 units a step, then 8, then one by one.
const char16_t* FillRunStart(const char16_t* begin, const char16_t* end, char16_t fill) {
#if defined(__SSE2__)
    const __m128i fills = _mm_set1_epi16(static_cast<int16_t>(fill));
    const auto fill8 = [&](const char16_t* at) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), fills);
    };
    while (end - begin >= 32) {
        const __m128i all = _mm_and_si128(_mm_and_si128(fill8(end - 32), fill8(end - 24)),
                                          _mm_and_si128(fill8(end - 16), fill8(end - 8)));
        if (_mm_movemask_epi8(all) != 0xFFFF) break;
        end -= 32;
    }
    while (end - begin >= 8) {
        if (_mm_movemask_epi8(fill8(end - 8)) != 0xFFFF) break;
        end -= 8;
    }
#endif
    while (end > begin && end[-1] == fill) --end;
    return end;
}

bool IsBlankField(Window field) {
    return std::all_of(field.begin, field.end,
                       [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

size_t CountNonBreaks(std::u16string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char16_t c) { return c != u'\r' && c != u'\n'; }));
}

TextRange RangeOver(const std::u16string& text, CGenerator* generator) {
    return TextRange{Window(text), text, generator};
}

}  // namespace

std::u16string RangeToString(Window window) {
    return std::u16string(window.begin, window.end);
}

bool CTrelCommand::Read(const TextRange& range) const {
    return sub == nullptr || sub->Read(range);
}

bool CTrelCommandBlock::Read(const TextRange& range) const {
    range.generator->OpenNode(name, kGroupKind);
    if (sub != nullptr) sub->Read(range);
    range.generator->CloseNode(name);
    return true;
}

bool CTrelCommandProject::Read(const TextRange& range) const {
    if (tabWidth < 1) return CTrelCommandBlock::Read(range);
    std::u16string expanded = ExpandTabs(range.window, tabWidth);
    return CTrelCommandBlock::Read(RangeOver(expanded, range.generator));
}

std::u16string ExpandTabs(Window window, int32_t tabWidth) {
    std::u16string out;
    out.reserve(window.size());
    int32_t column = 0;
    for (const char16_t* p = window.begin; p != window.end; ++p) {
        if (*p == u'\t') {
            out.append(static_cast<size_t>(tabWidth - column % tabWidth), u' ');
            column = 0;
        } else {
            out.push_back(*p);
            column = (*p == u'\r' || *p == u'\n') ? 0 : column + 1;
        }
    }
    return out;
}

ColumnTexts SplitColumns(Window window, const CTextSplitter& splitter) {
    static constexpr CSplitLines kLine(1, false);
    ColumnTexts out;
    Window rest = window;
    while (!rest.empty()) {
        Window line;
        kLine.Split(line, rest);
        Window part;
        splitter.Split(part, line);
        std::u16string_view partText = part.View();
        std::u16string restText;
        if (!partText.empty() && partText.back() == u'\r' && !line.empty() && line.begin[0] == u'\n') {
            partText.remove_suffix(1);
            restText.push_back(u'\r');
        }
        restText.append(line.View());
        out.parts.append(partText);
        if (partText.empty() || (partText.back() != u'\r' && partText.back() != u'\n'))
            out.parts.append(u"\r\n");
        out.rests.append(restText.empty() ? std::u16string_view(u"\r\n") : std::u16string_view(restText));
    }
    return out;
}

bool CTrelCommandSplitSingle::Read(const TextRange& range) const {
    if (columnMode == 1 && HasMoreThanOneLine(range.window)) {
        ReadColumns(range);
        return true;
    }
    Window rest = range.window;
    Window part;
    splitter->Split(part, rest);
    ReadParts(range.Sub(part), range.Sub(rest));
    return true;
}

void CTrelCommandSplitSingle::ReadParts(const TextRange& part, const TextRange& rest) const {
    part.generator->OpenNode(name, kGroupKind);
    if (second != nullptr) second->Read(part);
    if (sub != nullptr) sub->Read(rest);
    part.generator->CloseNode(name);
}

void CTrelCommandSplitSingle::ReadColumns(const TextRange& range) const {
    ColumnTexts columns = SplitColumns(range.window, *splitter);
    ReadParts(RangeOver(columns.parts, range.generator), RangeOver(columns.rests, range.generator));
}

bool CTrelCommandSplitMultiple::Read(const TextRange& range) const {
    if (sub == nullptr) return true;
    if (columnMode == 1 && HasMoreThanOneLine(range.window)) {
        ReadColumns(range);
        return true;
    }
    Window window = range.window;
    while (!window.empty()) {
        const char16_t* before = window.begin;
        Window piece;
        splitter->Split(piece, window);
        range.generator->OpenNode(name, kGroupKind);
        sub->Read(range.Sub(piece));
        range.generator->CloseNode(name);
        // A splitter that consumed nothing would cut the same piece for ever.
        if (window.begin == before) break;
    }
    return true;
}

void CTrelCommandSplitMultiple::ReadColumns(const TextRange& range) const {
    std::u16string current = RangeToString(range.window);
    size_t remaining = CountNonBreaks(current);
    while (remaining != 0) {
        ColumnTexts columns = SplitColumns(Window(current), *splitter);
        range.generator->OpenNode(name, kGroupKind);
        sub->Read(RangeOver(columns.parts, range.generator));
        range.generator->CloseNode(name);
        size_t left = CountNonBreaks(columns.rests);
        // Each column must take something off the lines, or the loop would not end.
        if (left >= remaining) break;
        remaining = left;
        current = std::move(columns.rests);
    }
}

std::u16string_view CTrelCommandStore::Trimmed(std::u16string_view text) const {
    if (trimCharacters.size() == 1) {
        // The usual single fill character, without a search of the set for each one.
        const char16_t fill = trimCharacters[0];
        size_t end = text.size();
        if ((trimFlags & kTrimRight) != 0) {
            end = static_cast<size_t>(FillRunStart(text.data(), text.data() + end, fill) - text.data());
            if (end == 0) return text;  // only fill: kept whole
        }
        size_t begin = 0;
        if ((trimFlags & kTrimLeft) != 0) {
            while (begin < end && text[begin] == fill) ++begin;
            if (begin == end) return text.substr(0, end);
        }
        return text.substr(begin, end - begin);
    }
    if ((trimFlags & kTrimRight) != 0) {
        size_t last = text.find_last_not_of(trimCharacters);
        if (last != std::u16string_view::npos) text = text.substr(0, last + 1);
    }
    if ((trimFlags & kTrimLeft) != 0) {
        size_t first = text.find_first_not_of(trimCharacters);
        if (first != std::u16string_view::npos) text.remove_prefix(first);
    }
    return text;
}

bool CTrelCommandStore::Read(const TextRange& range) const {
    CTextNode* node = sharesName
                          ? CreateChildNodeSharingName(NodeRegistry(), range.generator->currentNode, name)
                          : CreateChildNode(NodeRegistry(), range.generator->currentNode, name);
    if (range.lasting)
        node->ShareValue(Trimmed(range.window.View()));
    else
        node->SetValue(Trimmed(range.window.View()));
    node->SetKind(kFieldKind);
    return true;
}

void CTrelCommandFLF::MakeLayout() {
    if (skipBlankFields) return;  // a record may then lack any field
    std::vector<std::u16string_view> names;
    std::vector<const char16_t*> literals;
    bool lasting = true;
    for (int32_t i = 0; i < fieldCount; ++i) {
        const CTrelCommand* command = fields[i].command;
        if (command == nullptr) continue;
        if (typeid(*command) != typeid(CTrelCommandStore)) return;
        lasting = lasting && static_cast<const CTrelCommandStore*>(command)->sharesName;
        names.push_back(command->name);
        // The row's name is a constant text of the table, as the schema rows' names are.
        const char16_t* literal = fields[i].name;
        literals.push_back(literal != nullptr && command->name == literal ? literal : nullptr);
    }
    layout_ = CTextNodeContainer::MakeLayout(names.data(), literals.data(), names.size());
    storesLastingNames_ = lasting;
}

bool CTrelCommandFLF::Read(const TextRange& range) const {
    const CTextNodeContainer::NameIndex* layout = layout_.get();
    TextNodeRegistry& registry = NodeRegistry();
    Window window = range.window;
    if (headerLine) {
        Window header;
        splitter->Split(header, window);
    }
    while (!window.empty()) {
        const char16_t* before = window.begin;
        Window line;
        splitter->Split(line, window);
        CTextNode* record = range.generator->OpenNode(name, kGroupKind);
        // One field node per field: the record's list takes them all without growing.
        CTextNodeContainer& recordFields = record->GetChildren();
        recordFields.Reserve(static_cast<size_t>(fieldCount));
        // When every row is a plain store under its lasting name, on a kept text in an arena, each field
        // is made here in one step, as the store would make it.
        NodeArena* arena =
            layout != nullptr && storesLastingNames_ && range.lasting ? record->Arena() : nullptr;
        // Records mostly end in blank fields, and every store keeps a field of blanks whole (it is only
        // trim characters, or it holds none): the line's end is looked at once, not each such field.
        const char16_t* blankTail = arena != nullptr ? FillRunStart(line.begin, line.end, u' ') : line.end;
        const char16_t* p = line.begin;
        for (int32_t i = 0; i < fieldCount; ++i) {
            const FlfField& row = fields[i];
            auto left = static_cast<int64_t>(line.end - p);
            Window field;
            if (row.width >= 0) {
                field = Window(p, p + std::min<int64_t>(row.width, left));
                p = field.end;
            } else {
                field = Window(p, line.end - std::min<int64_t>(-static_cast<int64_t>(row.width), left));
                p = field.end;
            }
            if (row.command == nullptr) continue;
            if (arena != nullptr) {
                const auto* store = static_cast<const CTrelCommandStore*>(row.command);
                // Under the usual trim (blanks at the right end) a field that ends in another unit is whole.
                const bool whole = field.begin >= blankTail ||
                                   (!field.empty() && field.end[-1] != u' ' &&
                                    store->trimFlags == CTrelCommandStore::kTrimRight &&
                                    store->trimCharacters.size() == 1 && store->trimCharacters[0] == u' ');
                CreateFieldNode(registry, *arena, record, recordFields, store->name,
                                whole ? field.View() : store->Trimmed(field.View()), kFieldKind);
            } else if (!(skipBlankFields && IsBlankField(field))) {
                row.command->Read(range.Sub(field));
            }
        }
        record->GetChildren().UseLayout(layout);
        range.generator->CloseNode(name);
        // A line splitter that takes nothing (a count of 0) would repeat the same record for ever.
        if (window.begin == before) break;
    }
    return true;
}

}  // namespace quorix::text::trel
