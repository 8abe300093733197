#pragma once
// The record tagging of FIN return: the markers that the FINRETORNO4 syntax splits a group into
// expedientes ("@41#"), FINCA groups ("@11#") and the sections of a FINCA group on, by a record's type
// and the type of the line before it. A record of a later section than the one before it gets the
// markers of every section between; a record that opens an expediente, a FINCA group or a property
// piece first closes the sections still open. A list record right after an expediente record gets a
// line "@11#" of its own first, which opens a FINCA group without a FINCA record.

#include <span>
#include <string>
#include <string_view>

#include "converters/common/record_tagging.h"
#include "converters/common/tagging_table.h"

namespace finretorno {

std::span<const TaggingRow> TaggingRows();

// Tags every line by the table; a list record of an expediente before its first FINCA record belongs
// to no FINCA and is refused.
class FinRetornoTagging final : public TaggingRule {
  public:
    void Tag(std::string_view line, TaggedBody& body) override;

  private:
    std::string previous_;  // the first two characters of the line before
    bool fincaInExpediente_ = false;
};

}  // namespace finretorno
