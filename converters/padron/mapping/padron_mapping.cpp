#include "converters/padron/mapping/padron_mapping.h"

#include "converters/common/mapping/run_step.h"
#include "converters/padron/mapping/padron_state.h"
#include "converters/padron/mapping/property_steps.h"

void MapHeader(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    padron::PadronMappingState state(mo);
    quorix::mapping::RunStep(padron::kCabecera, input, state, root);
}

void MapBodyGroup(quorix::text::CTextNode* input, MappingObject& mo, platform::dom::Node* root) {
    padron::PadronMappingState state(mo);
    quorix::mapping::RunStep(padron::kLudsa, input, state, root);
}
