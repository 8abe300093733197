#pragma once
// A tagging rule as a table: rows of (current type, previous type, markers), tested from the top for
// the current type; the first row whose previous-type test matches gives the markers, and whether an
// extra FINCA line ("@11#" alone) goes first. A type is a line's first two characters; a character the
// line lacks matches nothing.

#include <span>
#include <string_view>

struct PreviousType {
    enum class Test : char {
        kAny,          // every previous line
        kIs,           // the two characters `a`
        kIsEither,     // `a` or `b`
        kFirstIs,      // first character `a[0]`
        kSecondIs,     // second character `a[0]`
        kSecondIsNot,  // second character `a[0]`, first character not `b[0]`
    };
    Test test = Test::kAny;
    std::string_view a;
    std::string_view b;

    bool Matches(std::string_view previous) const;
};

// The tests as a tagging table's rows write them.
inline constexpr PreviousType kAnyPrevious{PreviousType::Test::kAny, {}, {}};
constexpr PreviousType Is(std::string_view a) {
    return {PreviousType::Test::kIs, a, {}};
}
constexpr PreviousType IsEither(std::string_view a, std::string_view b) {
    return {PreviousType::Test::kIsEither, a, b};
}
constexpr PreviousType FirstIs(std::string_view c) {
    return {PreviousType::Test::kFirstIs, c, {}};
}
constexpr PreviousType SecondIs(std::string_view c) {
    return {PreviousType::Test::kSecondIs, c, {}};
}
// The second character `c`, unless the first is `notFirst`.
constexpr PreviousType SecondIsUnlessFirst(std::string_view c, std::string_view notFirst) {
    return {PreviousType::Test::kSecondIsNot, c, notFirst};
}

struct TaggingRow {
    std::string_view current;  // the two characters of the current type
    PreviousType previous;
    bool extraFinca = false;  // a line "@11#" goes before the record
    std::string_view markers;
};

// The first row for `current` that matches `previous`; nullptr when none does (no markers).
const TaggingRow* FindTaggingRow(std::span<const TaggingRow> rows, std::string_view current,
                                 std::string_view previous);

// The first two characters of a line (fewer for a shorter line).
std::string_view TypeOf(std::string_view line);
