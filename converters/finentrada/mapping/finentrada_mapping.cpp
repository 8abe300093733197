#include "converters/finentrada/mapping/finentrada_mapping.h"

// The mapping tables are not built yet: the header and every group give an empty document.
void MapHeader(quorix::text::CTextNode*, MappingObject&, platform::dom::Node*) {}

void MapBodyGroup(quorix::text::CTextNode*, MappingObject&, platform::dom::Node*) {}
