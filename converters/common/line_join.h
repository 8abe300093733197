#pragma once
// Line-by-line joining of the saved documents into the destination. The joining relies on the saved
// layout: the declaration on the first line, the root start tag on the second, every start and end tag
// of an element with children on a line of its own.

#include <string>
#include <string_view>

#include "converters/common/line_writer.h"

enum class StylesheetPlacement {
    AfterFirstLineWhenDeclaration,  // only right after the first line, when it begins with "<?xml version"
    AfterFirstDeclarationLine,      // right after the first line that contains "?xml version="
};

// "<?xml-stylesheet type="text/xsl" href="<href>"?>"
std::string StylesheetLine(std::string_view href);

// Copies the saved header document (the bytes the save wrote, read as lines as LineReader reads them)
// up to, not including, the line that begins with "</rootName>".
// A root saved self-closed (a header without content) is written as an open start tag, so that the body
// list and the closing lines can follow. An empty stylesheetLine writes none.
void CopyHeaderDocument(std::string_view saved, LineWriter& out, std::string_view rootName,
                        std::string_view stylesheetLine, StylesheetPlacement placement);

// Appends one saved group document, given as the bytes the save wrote, line by line: drops the
// declaration and the root start tag, writes the body list start tag only while firstGroup is set (then
// clears it), and stops at the body list end tag. A body list saved self-closed is an empty list: it is
// written open when it is the first, and ends the group. Lines are read as LineReader reads them and
// written with CR LF.
void SpliceBodyList(std::string_view saved, LineWriter& out, std::string_view listName, bool& firstGroup);

// The closing lines: "  </listName>" and "</rootName>". When no group opened the body list,
// its start tag comes first, so that the document stays well-formed.
void WriteDocumentEnd(LineWriter& out, std::string_view listName, std::string_view rootName, bool firstGroup);
