#pragma once
// A record layout as a syntax command: one store command per field, named like it (the field nodes
// share those names), the fixed-width rows over them, and the one-line splitter of the record.

#include <deque>
#include <vector>

#include "converters/common/syntax/record_layout.h"
#include "runtime/text/splitters.h"
#include "runtime/text/trel_commands.h"

namespace quorix::layout {

class RecordCommand {
  public:
    explicit RecordCommand(const RecordLayout& layout);
    RecordCommand(const RecordCommand&) = delete;
    RecordCommand& operator=(const RecordCommand&) = delete;

    text::trel::CTrelCommandFLF& Command() { return command_; }
    const text::trel::CTrelCommandFLF& Command() const { return command_; }

  private:
    text::trel::CSplitLines lines_{1, true};
    std::deque<text::trel::CTrelCommandStore> stores_;  // stable addresses for the rows
    std::vector<text::trel::FlfField> rows_;
    text::trel::CTrelCommandFLF command_;
};

}  // namespace quorix::layout
