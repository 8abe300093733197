/*
 * Picks a line's tagging row by scanning the caller's rows in order and asking each candidate's
 * previous-type test; the result points into those rows, so they must outlive it.
 */
#include "converters/common/tagging/tagging_table.h"

namespace {

// Types are at most two characters: compared in place, not through a call per row.
bool SameType(std::string_view x, std::string_view y) {
    // Sizes first: this keeps y[i] in range below, and "4" does not equal "41".
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) return false;
    return true;
}

}  // namespace

bool PreviousType::Matches(std::string_view previous) const {
    switch (test) {
        case Test::kAny:
            return true;
        case Test::kIs:
            return SameType(previous, a);
        case Test::kIsEither:
            return SameType(previous, a) || SameType(previous, b);
        case Test::kFirstIs:
            return !previous.empty() && previous[0] == a[0];
        case Test::kSecondIs:
            return previous.size() >= 2 && previous[1] == a[0];
        case Test::kSecondIsNot:
            // With `a` "1" and `b` "4", "11" and "21" match, while "41" fails on its first
            // character and "1" on its length.
            return previous.size() >= 2 && previous[1] == a[0] && previous[0] != b[0];
    }
    return false;
}

const TaggingRow* FindTaggingRow(std::span<const TaggingRow> rows, std::string_view current,
                                 std::string_view previous) {
    if (current.size() < 2) return nullptr;
    for (const TaggingRow& row : rows) {
        if (SameType(row.current, current) && row.previous.Matches(previous)) return &row;
    }
    return nullptr;
}

std::string_view TypeOf(std::string_view line) {
    return line.substr(0, 2);
}
