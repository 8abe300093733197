#pragma once
// The console layer: standard-stream writers and console line input.

#include "platform/console/console_input.h"
#include "platform/console/console_writer.h"
#include "platform/console/utf8.h"
