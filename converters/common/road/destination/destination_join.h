#pragma once
// The joining of the saved documents into the destination: the header document without its root end
// tag, the body list of every group in order, and the closing lines.

#include <string>
#include <string_view>
#include <vector>

#include "converters/common/documents/document_frame.h"
#include "converters/common/documents/line_join.h"
#include "converters/common/files/line_writer.h"

class DestinationJoin {
  public:
    // stylesheetLine: the xml-stylesheet line written into the header copy, or empty for none.
    DestinationJoin(const DocumentNames& names, std::string stylesheetLine, StylesheetPlacement placement)
        : names_(names), stylesheetLine_(std::move(stylesheetLine)), placement_(placement) {}

    // The saved header document up to, not including, its root end tag.
    void CopyHeader(std::string_view savedHeader, LineWriter& out) const;
    // The body list of a group document given as its saved bytes; only the first group writes the list's
    // start tag.
    void AppendSaved(std::string_view saved, LineWriter& out);
    // The same for a file, read from its start through `descriptor`, piece by piece, that holds several
    // saved documents one after the other, of these lengths: the chunks of one group, each saved on its
    // own. False when it cannot be read whole.
    bool AppendSavedGroups(int descriptor, const std::vector<size_t>& lengths, LineWriter& out);
    // The body list's end tag and the root end tag; the list's start tag first when no group wrote it.
    void WriteEnd(LineWriter& out) const;

  private:
    const DocumentNames& names_;
    std::string stylesheetLine_;
    StylesheetPlacement placement_;
    bool firstGroup_ = true;
    std::string piece_;  // the read buffer of AppendSavedGroups
};
