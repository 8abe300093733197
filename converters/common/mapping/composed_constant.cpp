/*
 * Builds one output text from a field and a constant. A first walk over the records sets a flag if
 * the field exists, a second picks the text, and the result is cut and joined to the constant.
 */
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/record_walk.h"
#include "converters/common/mapping/step_families.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping::detail {

void RunComposedConstant(const Step& step, In* input, MappingState& state, Out* parent) {
    const MemberInfo& field = *step.fields.front();
    // Existence test, then the existence-form choice: the field text of the last record that has the
    // field, else the default.
    state.Flag(step.flag) = false;
    // The flag lives in the shared state, so it is cleared before this walk.
    ForEachRecord(*step.walk, input, state, {}, step.flag, [&](In* record) {
        if (text::FindChild(record, field) != nullptr) state.Flag(step.flag) = true;
    });
    std::u16string_view source = step.defaultText;
    if (state.Flag(step.flag)) {
        ForEachRecord(*step.walk, input, state, {}, kNoSlot, [&](In* record) {
            if (const text::CTextNode* node = text::FindChild(record, field)) source = node->GetValue();
        });
    }
    // Width 10 with a three-character constant keeps 7 characters. Subtracting as doubles avoids
    // unsigned wrap-around.
    const double keep = static_cast<double>(step.width) - static_cast<double>(step.constant.size());
    WriteText(parent, step.element, NullableString(Concat(SubstringXPath(source, 1.0, keep), step.constant)));
}

}  // namespace quorix::mapping::detail
