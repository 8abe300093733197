#pragma once
// An output element set as one list: each element the mapping writes, by local name, with the kind of
// its content (group elements have none). The list generates the output member rows, and tables name
// elements through it: `out(u"cv")` is the Element of `cv`, a compile error for a name not listed.
//
// The output types table of a converter has one row per content kind, at the kind's index (row 0 is
// the complex type of the group elements); the member rows start with one content row per kind of
// text, then the elements in list order. The runtime reads a member's namespace, local name and data
// type, never its containing type, so one row serves every element of one name and one content.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "converters/common/mapping/core/step.h"
#include "runtime/values/schema_tables.h"

namespace quorix::mapping {

enum class Content : uint8_t { kGroup, kString, kDate, kTime, kGYear, kInteger, kInt };

inline constexpr size_t kContentKinds = 7;  // including kGroup, which has no content row
inline constexpr size_t kContentRows = kContentKinds - 1;

struct ElementRow {
    std::u16string_view name;
    Content content = Content::kString;
};

template <size_t N>
constexpr std::array<MemberInfo, kContentRows + N> OutputMembers(const SchemaBinder* binder,
                                                                 std::u16string_view uri,
                                                                 const std::array<ElementRow, N>& elements) {
    std::array<MemberInfo, kContentRows + N> rows{};
    for (size_t kind = 1; kind < kContentKinds; ++kind)
        rows[kind - 1] = {binder, u"", u"", 0, static_cast<int32_t>(kind)};
    for (size_t i = 0; i < N; ++i) rows[kContentRows + i] = {binder, uri, elements[i].name, 0, 0};
    return rows;
}

struct ElementSet {
    std::span<const ElementRow> elements;
    const MemberInfo* rows;  // the member rows OutputMembers made from `elements`

    // The element of this name; the name must be listed once (else: name its content too).
    consteval Element operator()(std::u16string_view name) const {
        return At(Find(name, false, Content::kGroup));
    }
    consteval Element operator()(std::u16string_view name, Content content) const {
        return At(Find(name, true, content));
    }

  private:
    consteval size_t Find(std::u16string_view name, bool byContent, Content content) const {
        size_t found = elements.size();
        for (size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].name != name || (byContent && elements[i].content != content)) continue;
            if (found != elements.size()) throw "the element set lists this name twice: give its content";
            found = i;
        }
        if (found == elements.size()) throw "the element set has no element of this name";
        return found;
    }
    consteval Element At(size_t i) const {
        const Content content = elements[i].content;
        return {&rows[kContentRows + i],
                content == Content::kGroup ? nullptr : &rows[static_cast<size_t>(content) - 1]};
    }
};

}  // namespace quorix::mapping
