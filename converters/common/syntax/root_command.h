#pragma once
// The root command of a converter's input syntax: the command named "Root" at the top of every
// document's command tree. Each converter's tree holds a root of its own, built by this function.

#include "runtime/text/trel_commands.h"

// A root command named "Root" without sub-command and without TAB expansion (tab width 0). Use it to
// initialise the root member of the syntax's tree: trel::CTrelCommandProject root = BuildRootCommand();
quorix::text::trel::CTrelCommandProject BuildRootCommand();
