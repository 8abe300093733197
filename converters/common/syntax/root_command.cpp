/*
 * Makes a new root command on each call, returned by value.
 */
#include "converters/common/syntax/root_command.h"

quorix::text::trel::CTrelCommandProject BuildRootCommand() {
    return quorix::text::trel::CTrelCommandProject(u"Root", 0);
}
