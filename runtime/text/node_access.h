#pragma once
// What the table-driven mapping steps use to read a parsed tree: walks over the children that bear one name,
// the first child of a name, and a node's text as string, number, integer or date. Names come from
// input schema rows (their local name); they compare exactly, code unit by code unit.
//
// A walk over the children of one name:
//   ChildIteration it;
//   FirstChildNamed(node, row, it);
//   while (it.index < node->GetChildren().Count()) {
//       Handle(node->GetChildren().ChildAt(it.index));
//       NextChildNamed(it);
//   }

#include <cstdint>

#include "runtime/text/text_node.h"
#include "runtime/values/date_time.h"
#include "runtime/values/nullable_string.h"

namespace quorix {
struct MemberInfo;
}

namespace quorix::text {

struct ChildIteration {
    CTextNode* parent = nullptr;
    int32_t index = 0;  // among all children; the child count when the walk is over
    const MemberInfo* member = nullptr;
};

// Positions the iteration on the first child named like the row, or at the end. Gives the node an
// empty children container when it has none.
void FirstChildNamed(CTextNode* node, const MemberInfo& member, ChildIteration& iteration);
// Moves to the next child of that name; false when the walk is over.
bool NextChildNamed(ChildIteration& iteration);
// The first child named like the row (through the name index), or nullptr when there is none.
CTextNode* FindChild(CTextNode* node, const MemberInfo& member);

// The value, never null.
NullableString ReadNodeString(const CTextNode* node);
// The value converted by ParseDouble, ParseInt, ParseLong, ParseDateTime; their failures pass through.
double ReadNodeDouble(const CTextNode* node);
int32_t ReadNodeInt(const CTextNode* node);
int64_t ReadNodeInt64(const CTextNode* node);
DateTimeValue ReadNodeDateTime(const CTextNode* node);
// The same, filling `value` and giving it back.
DateTimeValue& ReadNodeDateTime(const CTextNode* node, DateTimeValue& value);

}  // namespace quorix::text
