#pragma once
// Facet checks: test a value's text against one facet row of its type. Like the formatters they are
// stateless singletons in constant storage. The converters' tables attach none, so output is never
// validated; the checks complete the table model.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/values/schema_tables.h"

namespace quorix {

class FacetCheck {
  public:
    constexpr FacetCheck() noexcept = default;
    FacetCheck(const FacetCheck&) = delete;
    FacetCheck& operator=(const FacetCheck&) = delete;

    // whitespaceMode is a type row's whiteSpace mode (kWhitespaceNotGiven ... kWhitespaceCollapse).
    virtual int32_t Check(std::u16string_view value, const FacetInfo& facet,
                          int32_t whitespaceMode) const = 0;
};

// 1, always.
class FacetCheckType_Success : public FacetCheck {
  public:
    constexpr FacetCheckType_Success() noexcept = default;
    int32_t Check(std::u16string_view value, const FacetInfo& facet, int32_t whitespaceMode) const override;
};

// 1 when the length under the whiteSpace mode equals the facet's number, else 0.
class FacetCheckType_string_length : public FacetCheck {
  public:
    constexpr FacetCheckType_string_length() noexcept = default;
    int32_t Check(std::u16string_view value, const FacetInfo& facet, int32_t whitespaceMode) const override;
};

// 1 when that length is at least the facet's number, else 0.
class FacetCheckType_string_minLength : public FacetCheck {
  public:
    constexpr FacetCheckType_string_minLength() noexcept = default;
    int32_t Check(std::u16string_view value, const FacetInfo& facet, int32_t whitespaceMode) const override;
};

// 1 when that length is at most the facet's number, else 0.
class FacetCheckType_string_maxLength : public FacetCheck {
  public:
    constexpr FacetCheckType_string_maxLength() noexcept = default;
    int32_t Check(std::u16string_view value, const FacetInfo& facet, int32_t whitespaceMode) const override;
};

// 3 when the value equals the facet's text under the whiteSpace mode, else 2.
class FacetCheckType_string_enumeration : public FacetCheck {
  public:
    constexpr FacetCheckType_string_enumeration() noexcept = default;
    int32_t Check(std::u16string_view value, const FacetInfo& facet, int32_t whitespaceMode) const override;
};

extern const FacetCheckType_Success kFacetCheckSuccess;
extern const FacetCheckType_string_length kFacetCheckStringLength;
extern const FacetCheckType_string_minLength kFacetCheckStringMinLength;
extern const FacetCheckType_string_maxLength kFacetCheckStringMaxLength;
extern const FacetCheckType_string_enumeration kFacetCheckStringEnumeration;

// Length in UTF-16 units: for collapse, the length of the collapsed text; otherwise the plain length.
size_t WhitespaceLength(std::u16string_view value, int32_t whitespaceMode);

// Collapse compares the collapsed value with the text; replace lets each whitespace character of the
// value stand against a space of the text; every other mode compares the texts as they are.
bool WhitespaceEquals(int32_t whitespaceMode, std::u16string_view value, std::u16string_view text);

}  // namespace quorix
