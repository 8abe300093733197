/*
 * Scans the rows in order and stops at the first match, so a kIs row must stand above a kAny row
 * for the same type to be reached.
 */
#include "converters/common/tagging_table.h"

bool PreviousType::Matches(std::string_view previous) const {
    switch (test) {
        case Test::kAny:
            return true;
        case Test::kIs:
            return previous == a;
        case Test::kIsEither:
            return previous == a || previous == b;
        case Test::kFirstIs:
            return !previous.empty() && previous[0] == a[0];
        case Test::kSecondIs:
            return previous.size() >= 2 && previous[1] == a[0];
        case Test::kSecondIsNot:
            return previous.size() >= 2 && previous[1] == a[0] && previous[0] != b[0];
    }
    return false;
}

const TaggingRow* FindTaggingRow(std::span<const TaggingRow> rows, std::string_view current,
                                 std::string_view previous) {
    if (current.size() < 2) return nullptr;
    for (const TaggingRow& row : rows) {
        if (row.current == current && row.previous.Matches(previous)) return &row;
    }
    return nullptr;
}

std::string_view TypeOf(std::string_view line) {
    // Position 0 is valid even in an empty line, so substr does not throw; the view shares the
    // line's memory.
    return line.substr(0, 2);
}
