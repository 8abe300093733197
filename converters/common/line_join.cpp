/*
 * Joins saved XML documents into one output line by line, finding tags as plain text instead of
 * parsing. CopyHeaderDocument comes first and leaves the root open, SpliceBodyList then adds the
 * items of each group, and WriteDocumentEnd closes the list and the root. The caller starts
 * firstGroup as true and hands the same variable to every splice and then to the end, so that the
 * list start tag is written once.
 */
#include "converters/common/line_join.h"

#include "converters/common/root_end_line.h"

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// "<root .../>" or "<root/>" at the start of the line.
bool IsSelfClosedStartTag(std::string_view line, std::string_view name) {
    // The shortest match is "<", the name and "/>", 9 characters for "padron". This bound also
    // keeps the index below in range; the character found there stops a longer name, such as
    // "padrones", from matching.
    if (line.size() < name.size() + 3 || line[0] != '<' || line.substr(1, name.size()) != name) return false;
    const char next = line[name.size() + 1];
    return (next == ' ' || next == '/') && EndsWith(line, "/>");
}

}  // namespace

std::string StylesheetLine(std::string_view href) {
    std::string line = "<?xml-stylesheet type=\"text/xsl\" href=\"";
    line += href;
    line += "\"?>";
    return line;
}

void CopyHeaderDocument(LineReader& in, LineWriter& out, std::string_view rootName,
                        std::string_view stylesheetLine, StylesheetPlacement placement) {
    const std::string rootEnd = "</" + std::string(rootName) + ">";
    bool first = true;
    bool stylesheetPending = !stylesheetLine.empty();
    std::string line;
    for (;;) {
        // False means that no line break ended the line: when it is empty the input is over,
        // otherwise it is the last line and is still copied before the loop ends.
        const bool broken = in.ReadLine(line);
        if (!broken && line.empty()) break;
        if (BeginsWithRootEnd(line, rootEnd)) break;
        if (IsSelfClosedStartTag(line, rootName)) {
            line.erase(line.size() - 2);
            line += '>';
        }
        out.WriteLine(line);
        if (stylesheetPending) {
            const bool here = placement == StylesheetPlacement::AfterFirstLineWhenDeclaration
                                  ? first && line.starts_with("<?xml version")
                                  : line.find("?xml version=") != std::string::npos;
            if (here) {
                out.WriteLine(stylesheetLine);
                stylesheetPending = false;
            }
            // With this placement only the first line counts, so the stylesheet is given up when
            // that line is no declaration.
            if (placement == StylesheetPlacement::AfterFirstLineWhenDeclaration) stylesheetPending = false;
        }
        first = false;
        if (!broken) break;
    }
}

void SpliceBodyList(LineReader& in, LineWriter& out, std::string_view listName, bool& firstGroup) {
    const std::string start = "<" + std::string(listName) + ">";
    const std::string empty = "<" + std::string(listName) + "/>";
    const std::string end = "</" + std::string(listName) + ">";
    std::string line;
    std::string spill;
    // The declaration and the root start tag are dropped by position, without a look at their
    // content.
    in.ReadLine(line);
    in.ReadLine(line);
    for (;;) {
        std::string_view view;
        bool broken = in.ReadLine(view, spill);
        if (!broken && view.empty()) break;
        // Every tag looked for holds the list name: most lines are copied after that one search.
        if (view.find(listName) == std::string_view::npos) {
            out.WriteLine(view);
            if (!broken) break;
            continue;
        }
        line.assign(view);
        if (const std::size_t at = line.find(empty); at != std::string::npos) {
            if (firstGroup) {
                line.replace(at, empty.size(), start);
                out.WriteLine(line);
                firstGroup = false;
            }
            break;
        }
        if (line.find(start) != std::string::npos) {
            if (firstGroup) out.WriteLine(line);
            firstGroup = false;
            // The line after the start tag is read here so that the end tag test below sees it: a
            // list closed at once adds no items.
            broken = in.ReadLine(line);
            if (!broken && line.empty()) break;
        }
        if (line.find(end) != std::string::npos) break;
        out.WriteLine(line);
        if (!broken) break;
    }
}

void WriteDocumentEnd(LineWriter& out, std::string_view listName, std::string_view rootName,
                      bool firstGroup) {
    if (firstGroup) out.WriteLine("\t<" + std::string(listName) + ">");
    out.WriteLine("  </" + std::string(listName) + ">");
    out.WriteLine("</" + std::string(rootName) + ">");
}
