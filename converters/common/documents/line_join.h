#pragma once
// Line-by-line joining of the saved documents into the destination. The joining relies on the saved
// layout: the declaration on the first line, the root start tag on the second, every start and end tag
// of an element with children on a line of its own.

#include <string>
#include <string_view>

#include "converters/common/files/line_writer.h"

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

// The same, given the saved bytes piece by piece (Feed) and then told their end (Finish): the output is
// that of SpliceBodyList on all the pieces at once, however they are cut.
class BodyListSplice {
  public:
    BodyListSplice(LineWriter& out, std::string_view listName, bool& firstGroup);
    BodyListSplice(const BodyListSplice&) = delete;
    BodyListSplice& operator=(const BodyListSplice&) = delete;

    void Feed(std::string_view bytes);
    void Finish();

  private:
    enum class Phase { Declaration, RootStart, Seek, AfterStart, Done };
    void Run(std::string_view lines, bool atEnd);
    // A line that holds the list name but is neither its start nor its empty tag.
    void Take(bool broken);

    LineWriter& out_;
    bool& firstGroup_;
    std::string name_;
    std::string start_;
    std::string empty_;
    std::string end_;
    Phase phase_ = Phase::Declaration;
    std::string carried_;  // the start of a line whose break has not come yet
    std::string line_;
};

// A group's document written whole from the documents its chunks were saved as, given in order: the
// first's start (declaration, root start tag, body list start tag), every chunk's list entries, and the
// last's end (body list end tag, root end tag), which is the document the group saved whole gives.
class ChunkDocumentsJoin {
  public:
    ChunkDocumentsJoin(LineWriter& out, std::string_view listName);
    void Add(std::string_view saved, bool first, bool last);

  private:
    LineWriter& out_;
    std::string start_;   // "<list", after the line's indentation
    std::string closed_;  // "<list/>"
    std::string open_;  // the list's start tag line as the first chunk saved it, written with the first entry
    std::string end_;   // its end tag line
    bool opened_ = false;
};

// The closing lines: "  </listName>" and "</rootName>". When no group opened the body list,
// its start tag comes first, so that the document stays well-formed.
void WriteDocumentEnd(LineWriter& out, std::string_view listName, std::string_view rootName, bool firstGroup);
