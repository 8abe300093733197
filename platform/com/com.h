#pragma once
// The COM layer: init/uninit, the COM-style error type, the application object.

#include "platform/com/application.h"
#include "platform/com/com_error.h"
#include "platform/com/com_init.h"
