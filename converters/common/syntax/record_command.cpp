#include "converters/common/syntax/record_command.h"

namespace quorix::layout {

namespace {

// The names are literals of the layout lists: they end in a NUL, as the commands' names expect.
std::vector<text::trel::FlfField> Rows(const RecordLayout& layout,
                                       std::deque<text::trel::CTrelCommandStore>& stores) {
    std::vector<text::trel::FlfField> rows;
    rows.reserve(layout.fields.size());
    for (const FieldRow& field : layout.fields) {
        // Every field is text, filled with blanks, alignment 2; its store command trims blanks at the
        // right end.
        stores.emplace_back(field.name.data(), true);
        rows.push_back({&stores.back(), field.width, u' ', 2, field.name.data()});
    }
    return rows;
}

}  // namespace

RecordCommand::RecordCommand(const RecordLayout& layout)
    : rows_(Rows(layout, stores_)),
      command_(layout.name.data(), &lines_, static_cast<int32_t>(rows_.size()), rows_.data()) {}

}  // namespace quorix::layout
