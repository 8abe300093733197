#include "converters/common/mapping/blank_tests.h"
#include "converters/common/mapping/step_families.h"
#include "runtime/text/node_access.h"

namespace quorix::mapping::detail {

namespace {

bool LinkFlag(const GuardLink& link, std::u16string_view text) {
    switch (link.test) {
        case GuardLink::Test::kTextBlank:
            return IsTextBlank(text);
        case GuardLink::Test::kTrimBlank:
            return IsTrimBlank(text);
        case GuardLink::Test::kZero:
            return IsZero(text);
        case GuardLink::Test::kDefault:
            return (IsTrimBlank(text) ? std::u16string_view(link.defaultText) : text) == link.defaultText;
    }
    return false;
}

}  // namespace

void RunGuardChain(const Step& step, In* record, MappingState& state, Out* parent) {
    // Every link runs its test (a zero test may fail) before the flags are combined; a record without
    // a link's field ends the chain and the group is not built.
    bool all = true;
    bool any = false;
    for (const GuardLink& link : step.links) {
        text::CTextNode* field = text::FindChild(record, *link.field);
        if (field == nullptr) return;
        const bool flag = LinkFlag(link, field->GetValue());
        all = all && flag;
        any = any || flag;
    }
    bool build = false;
    switch (step.combine) {
        case GuardCombine::kSkipWhenAll:
            build = !all;
            break;
        case GuardCombine::kBuildWhenAll:
            build = all;
            break;
        case GuardCombine::kSkipWhenAny:
            build = !any;
            break;
    }
    if (build) RunGroup(step, record, state, parent);
}

}  // namespace quorix::mapping::detail
