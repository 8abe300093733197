#include "converters/common/destination_join.h"

void DestinationJoin::CopyHeader(std::string_view savedHeader, LineWriter& out) const {
    CopyHeaderDocument(savedHeader, out, names_.root, stylesheetLine_, placement_);
}

void DestinationJoin::AppendGroup(std::string_view savedGroup, LineWriter& out) {
    SpliceBodyList(savedGroup, out, names_.bodyList, firstGroup_);
}

void DestinationJoin::WriteEnd(LineWriter& out) const {
    WriteDocumentEnd(out, names_.bodyList, names_.root, firstGroup_);
}
