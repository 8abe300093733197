#include "runtime/text/node_access.h"

#include "runtime/values/numeric_conversions.h"
#include "runtime/values/schema_tables.h"

namespace quorix::text {

namespace {

// Moves the index to the next child after `after` named like the member, or to the end.
bool SeekNamed(ChildIteration& iteration, int32_t after) {
    const CTextNodeContainer& children = iteration.parent->GetChildren();
    iteration.index = children.NextNamedAfter(after, iteration.member->localName, iteration.member->nameHash);
    return iteration.index < children.Count();
}

}  // namespace

void FirstChildNamed(CTextNode* node, const MemberInfo& member, ChildIteration& iteration) {
    iteration.parent = node;
    iteration.index = 0;
    iteration.member = &member;
    // The walk asks for the children as a writer would: a node without any gets an empty container.
    node->GetChildren();
    SeekNamed(iteration, -1);
}

bool NextChildNamed(ChildIteration& iteration) {
    return SeekNamed(iteration, iteration.index);
}

CTextNode* FindChild(CTextNode* node, const MemberInfo& member) {
    return node->GetChildren().FirstNamed(member.localName, member.nameHash);
}

NullableString ReadNodeString(const CTextNode* node) {
    return NullableString(node->GetValue());
}

double ReadNodeDouble(const CTextNode* node) {
    return ParseDouble(node->GetValue());
}

int32_t ReadNodeInt(const CTextNode* node) {
    return ParseInt(node->GetValue());
}

int64_t ReadNodeInt64(const CTextNode* node) {
    return ParseLong(node->GetValue());
}

DateTimeValue ReadNodeDateTime(const CTextNode* node) {
    return ParseDateTime(node->GetValue());
}

DateTimeValue& ReadNodeDateTime(const CTextNode* node, DateTimeValue& value) {
    value = ParseDateTime(node->GetValue());
    return value;
}

}  // namespace quorix::text
