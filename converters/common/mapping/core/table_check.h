#pragma once
// Verifies a converter's tables before anything is mapped with them: every root step, and every step
// and condition reachable from it (called steps once each), is asked to check its own payload. What a
// family requires: leaves write an element that has a content row, builders an element without one;
// fields and walks are set and walks were read off the syntax; slots lie within the state's counts.

#include <string>
#include <unordered_set>
#include <vector>

#include "converters/common/mapping/conditions/condition.h"
#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/step.h"
#include "converters/common/mapping/records/walk.h"

namespace quorix::mapping {

class TableCheck {
  public:
    explicit TableCheck(const SlotCounts& counts) : counts_(counts) {}

    void Visit(const Step& step);
    void Visit(const Cond& condition);

    // What the families report about their payload; `family` names the instance in a problem.
    void LeafElement(const Element& element, const char* family);
    void GroupElement(const Element& element, const char* family);
    void FieldSet(const MemberInfo* field, const char* family);
    void WalkSet(const Walk* walk, const char* family);
    void RecordSlotUsed(RecordSlot slot, const char* family);
    void FlagUsed(FlagSlot flag, const char* family);
    void TextUsed(TextTarget target, const char* family);
    void Problem(std::string what);
    void Problem(const char* what);

    const std::vector<std::string>& Problems() const { return problems_; }

  private:
    void SlotUsed(int32_t slot, int32_t count, const char* kind, const char* family);

    SlotCounts counts_;
    std::unordered_set<const void*> seen_;
    std::vector<std::string> problems_;
};

// The problems of the tables under `roots`; empty when they are sound.
std::vector<std::string> CheckTables(const std::vector<const Step*>& roots, const SlotCounts& counts);

}  // namespace quorix::mapping
