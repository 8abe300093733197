#pragma once
// How an expediente's lines reach a FIN return group: the line right after the expediente line (its
// partner, normally its first FINCA line) whole; every REPARTO line cut into its head (record columns
// 1 to 54) and its share pieces of 59 columns, one per line; a REPARTO line whose key `noec` equals the
// one before it in the same segment (an expediente line with its partner, or a FINCA group) gives only
// its pieces, which join that record's. Every other line whole.

#include <string>
#include <string_view>

#include "converters/common/group_extraction.h"
#include "converters/common/reparto_cut.h"

namespace finretorno {

inline constexpr RepartoCut kRepartoCut{.marker = "@16#",
                                        .keyAt = 48,
                                        .keyWidth = 4,
                                        .headLength = 58,
                                        .pieceWidth = 59,
                                        .maxPieces = 15,
                                        .lineLimit = 1000};

class FinRetornoUnitLines final : public UnitLines {
  public:
    void StartUnit() override;
    void Copy(std::string_view line, LineWriter& out) override;

  private:
    bool partnerNext_ = false;
    std::string key_;  // the key of the segment's last REPARTO line; empty at a segment's start
};

}  // namespace finretorno
