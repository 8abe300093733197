/*
 * Each call returns a new command project named "Root" by value.
 */
#include "converters/common/root_command.h"

quorix::text::trel::CTrelCommandProject BuildRootCommand() {
    return quorix::text::trel::CTrelCommandProject(u"Root", 0);
}
