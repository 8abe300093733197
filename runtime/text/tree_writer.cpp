// Writing a tree back as text: each command writes the nodes that its Read would have created.
#include "runtime/text/tree_writer.h"

#include <algorithm>
#include <vector>

#include "runtime/text/splitters.h"
#include "runtime/text/text_node.h"
#include "runtime/text/trel_commands.h"

namespace quorix::text::trel {

namespace {

// The cursor's children that bear the name, in order; const access creates no container.
std::vector<CTextNode*> NamedChildren(const CTextNode* cursor, std::u16string_view name) {
    CTextNodeContainer found;
    cursor->GetChildren().FindAllNamed(name, found);
    return std::vector<CTextNode*>(found.begin(), found.end());
}

// What `command` writes on a fresh context over `node`; the empty text without a command.
std::u16string WriteOn(const CTrelCommand* command, CTextNode* node) {
    // The views point into the caller's tree only through the node; the command writes on a
    // context of its own, so the caller's cursor and target stay as they were.
    std::u16string text;
    if (command != nullptr) {
        CTextDocumentWriter context(node, &text);
        // The result is dropped: a store that finds no child leaves the text empty, and the caller
        // treats it as an empty piece or field.
        command->Write(context);
    }
    return text;
}

// Lines of a text without their breaks; a break at the very end starts no further line.
std::vector<std::u16string_view> LinesOf(std::u16string_view text) {
    // The lines are views into the text given, so that text must outlive them. An empty line
    // between two breaks still gets its entry: "a", CR LF, CR LF, "b" gives "a", "" and "b".
    std::vector<std::u16string_view> lines;
    const char16_t* p = text.data();
    const char16_t* end = p + text.size();
    while (p != end) {
        const char16_t* q = p;
        while (q != end && *q != u'\r' && *q != u'\n') ++q;
        lines.emplace_back(p, static_cast<size_t>(q - p));
        p = q + LineBreakLength(q, end);
    }
    return lines;
}

// The next line of text from `at`, with its break; empty once the text has run out.
std::u16string_view TakeLine(std::u16string_view text, size_t& at) {
    const char16_t* begin = text.data() + at;
    const char16_t* end = text.data() + text.size();
    const char16_t* q = begin;
    while (q != end && *q != u'\r' && *q != u'\n') ++q;
    q += LineBreakLength(q, end);
    // At the end of the text nothing is added here, so a caller may keep asking for lines of a
    // text that has run out.
    at += static_cast<size_t>(q - begin);
    return {begin, static_cast<size_t>(q - begin)};
}

}  // namespace

void EnsureLines(std::u16string& text, int32_t n) {
    if (n <= 0) return;
    int32_t breaks = 0;
    const char16_t* begin = text.data();
    const char16_t* end = begin + text.size();
    for (const char16_t* p = begin; p != end;) {
        size_t length = LineBreakLength(p, end);
        // A length of 0 means that p is not at a break. CR LF is passed in one step and counts as
        // one break, not two.
        if (length == 0) {
            ++p;
            continue;
        }
        p += length;
        if (++breaks == n) {
            // The pointers into the text are not used after this cut, hence the return right
            // behind it.
            text.resize(static_cast<size_t>(p - begin));
            return;
        }
    }
    // An unfinished last line takes the first appended break as its own end: "AB" with n of 2
    // becomes "AB", CR LF, CR LF.
    for (; breaks < n; ++breaks) text.append(u"\r\n");
}

std::u16string JoinColumns(std::u16string_view part, std::u16string_view rest, int32_t w) {
    std::u16string out;
    size_t partAt = 0;
    size_t restAt = 0;
    // Runs until both texts are used up; the one that ends first supplies empty lines from then
    // on.
    while (partAt < part.size() || restAt < rest.size()) {
        std::u16string_view partLine = TakeLine(part, partAt);
        std::u16string_view restLine = TakeLine(rest, restAt);
        // LF goes before CR, so that a CR LF pair is removed whole; in the other order the CR
        // would stay and count in the width.
        if (!partLine.empty() && partLine.back() == u'\n') partLine.remove_suffix(1);
        if (!partLine.empty() && partLine.back() == u'\r') partLine.remove_suffix(1);
        if (w >= 0) {
            auto width = static_cast<size_t>(w);
            // With w of 3, "ab" becomes "ab " and "cdef" becomes "cde". The rest line follows with
            // its own break, which ends the joined line.
            out.append(partLine.substr(0, width));
            if (partLine.size() < width) out.append(width - partLine.size(), u' ');
            out.append(restLine);
        } else {
            // Widened to 64 bits before the sign changes, because the lowest int32_t has no
            // positive counterpart.
            auto width = static_cast<size_t>(-static_cast<int64_t>(w));
            out.append(partLine);
            if (restLine.size() < width) {
                out.append(width - restLine.size(), u' ');
                out.append(restLine);
            } else {
                // The break of the rest line counts in the width: for w of -5, "22222" with CR LF
                // is 7 units long and keeps its last 5, "222" and the break.
                out.append(restLine.substr(restLine.size() - width));
            }
        }
    }
    return out;
}

std::u16string FlfField::Format(std::u16string_view text) const {
    // A negative width has no fitted form; the text is written as it is.
    if (width < 0) return std::u16string(text);
    auto w = static_cast<size_t>(width);
    std::u16string out;
    if (alignment == 1) {
        // A right-aligned text loses its left end: "ABCDEF" in width 4 gives "CDEF". The cut must
        // come before the fill, since w - text.size() would otherwise wrap around for a longer
        // text.
        if (text.size() > w) text = text.substr(text.size() - w);
        out.assign(w - text.size(), fill);
        out.append(text);
    } else {
        // A left-aligned text loses its right end instead: "ABCDEF" in width 4 gives "ABCD". Width
        // 0 gives the empty text.
        if (text.size() > w) text = text.substr(0, w);
        out.assign(text);
        out.append(w - text.size(), fill);
    }
    return out;
}

// ---- splitters ----

void CSplitLines::WriteSeparator(CTextAppender& context) const {
    if (stripLineBreak) context.Append(u"\r\n");
}

void CSplitLines::PrepareFirst(std::u16string& text) const {
    // A count of 0 or more describes the first piece, a negative one the rest, so for any count
    // just one of the two Prepare methods can change its text.
    if (lineCount >= 0) EnsureLines(text, lineCount);
}

void CSplitLines::PrepareRest(std::u16string& text) const {
    // A count of -2 makes the rest exactly two lines.
    if (lineCount < 0) EnsureLines(text, -lineCount);
}

void CSplitAtDelimiter::WriteSeparator(CTextAppender& context) const {
    context.Append(delimiter);
}

// ---- commands ----

bool CTrelCommand::Write(WriteContext& context) const {
    return sub == nullptr || sub->Write(context);
}

bool CTrelCommandBlock::Write(WriteContext& context) const {
    // Children of the same name are written one after another with nothing between them. What the
    // sub-command reports is not passed on: the block returns true even when it wrote nothing.
    for (CTextNode* child : NamedChildren(context.cursor, name)) context.Append(WriteOn(sub, child));
    return true;
}

bool CTrelCommandSplitSingle::Write(WriteContext& context) const {
    for (CTextNode* child : NamedChildren(context.cursor, name)) {
        // Both halves are written from the same child, because ReadParts puts the nodes of both
        // into one group.
        std::u16string part = WriteOn(second, child);
        std::u16string rest = WriteOn(sub, child);
        // Read cuts line by line only when its window has more than one line; here the written
        // halves decide. If both are single lines, they are joined by the separator below even in
        // column mode.
        if (columnMode == 1 && (HasMoreThanOneLine(Window(part)) || HasMoreThanOneLine(Window(rest)))) {
            context.Append(JoinColumns(part, rest, columnWidth));
            continue;
        }
        // The first part must have its line count before it is appended, as the separator follows
        // directly after it.
        splitter->PrepareFirst(part);
        context.Append(part);
        splitter->WriteSeparator(context);
        splitter->PrepareRest(rest);
        context.Append(rest);
    }
    return true;
}

bool CTrelCommandSplitMultiple::Write(WriteContext& context) const {
    // Without a sub-command there is no column text to lay out, so the plain loop below runs with
    // empty pieces.
    if (columnMode == 1 && sub != nullptr) {
        WriteColumns(context);
        return true;
    }
    bool first = true;
    for (CTextNode* child : NamedChildren(context.cursor, name)) {
        // Written before each piece but the first, so three pieces get two separators: a|b|c.
        if (!first) splitter->WriteSeparator(context);
        first = false;
        std::u16string text = WriteOn(sub, child);
        splitter->PrepareFirst(text);
        context.Append(text);
    }
    return true;
}

void CTrelCommandSplitMultiple::WriteColumns(WriteContext& context) const {
    std::vector<CTextNode*> children = NamedChildren(context.cursor, name);
    // Each child supplies one column of every row, while the target takes whole rows, so all rows
    // are collected before the first is appended.
    std::vector<std::u16string> rows;
    for (size_t c = 0; c < children.size(); ++c) {
        std::u16string text = WriteOn(sub, children[c]);
        std::vector<std::u16string_view> lines = LinesOf(text);
        if (rows.size() < lines.size()) rows.resize(lines.size());
        bool last = c + 1 == children.size();
        for (size_t j = 0; j < lines.size(); ++j) {
            rows[j].append(lines[j]);
            // A negative width counts as 0, which means no padding; cast directly, it would become
            // a huge size.
            auto width = static_cast<size_t>(std::max(columnWidth, 0));
            // Longer lines are not cut. With width 4, "ab" is padded to four characters and a last
            // column "c" follows unpadded: "ab  c".
            if (!last && lines[j].size() < width) rows[j].append(width - lines[j].size(), u' ');
        }
    }
    for (const std::u16string& row : rows) {
        context.Append(row);
        context.Append(u"\r\n");
    }
}

bool CTrelCommandStore::Write(WriteContext& context) const {
    // The const pointer selects the const GetChildren, so looking into a leaf creates no container
    // for it.
    const CTextNode* cursor = context.cursor;
    const CTextNode* node = cursor->GetChildren().FirstNamed(name);
    if (node == nullptr) return false;
    // The value goes out as stored; characters trimmed in Read come back only where
    // FlfField::Format fills the field.
    context.Append(node->GetValue());
    return true;
}

bool CTrelCommandFLF::Write(WriteContext& context) const {
    if (headerLine) {
        // A row without a name is fitted as empty text, so with a positive width it gives only
        // fill.
        for (int32_t i = 0; i < fieldCount; ++i)
            context.Append(fields[i].Format(fields[i].name != nullptr ? fields[i].name : u""));
        splitter->WriteSeparator(context);
    }
    // Only records count for the result: with a header line but no record, the header is written
    // and the result is still false.
    bool wrote = false;
    for (CTextNode* record : NamedChildren(context.cursor, name)) {
        for (int32_t i = 0; i < fieldCount; ++i) {
            if (fields[i].command == nullptr) continue;
            // A record that lacks the field's node gives empty text, which Format turns into fill
            // over the whole positive width, so the fields behind it keep their columns.
            context.Append(fields[i].Format(WriteOn(fields[i].command, record)));
        }
        // Each record is followed by the separator, the last one too, unlike the pieces of a
        // repeated split.
        splitter->WriteSeparator(context);
        wrote = true;
    }
    return wrote;
}

}  // namespace quorix::text::trel
