#pragma once
// The root command of a converter's input syntax: the command named "Root" at the top of every
// document's command tree. Each converter holds its own static root object, built by this function.

#include "runtime/text/trel_commands.h"

// A root command named "Root" without sub-command and without TAB expansion (tab width 0). Use it to
// initialise the syntax's static root object: static CTrelCommandProject root = BuildRootCommand();
quorix::text::trel::CTrelCommandProject BuildRootCommand();
