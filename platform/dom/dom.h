#pragma once
// The document object model: documents, their nodes, and the save.

#include "platform/dom/document.h"
#include "platform/dom/node.h"
