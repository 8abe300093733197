#pragma once
// What a converter's input syntax is built of: the root command, the record commands made from the
// layouts, the single and repeated splits and their splitters. A syntax's source names them with
// `using namespace syntax_commands;`.

#include "converters/common/syntax/record_command.h"
#include "converters/common/syntax/root_command.h"
#include "runtime/text/splitters.h"

namespace syntax_commands {

using quorix::layout::RecordCommand;
using quorix::text::trel::CSplitAtDelimiter;
using quorix::text::trel::CSplitLines;
using quorix::text::trel::CTrelCommandSplitMultiple;
using quorix::text::trel::CTrelCommandSplitSingle;

}  // namespace syntax_commands
