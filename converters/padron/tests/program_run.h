#pragma once
// End-to-end tests of PADRON: the shared sandbox, running the built mapping_padron.

#include "converters/common/testing/program_run_for_tests.h"

namespace padron_e2e {

using namespace qx_e2e;

class Sandbox : public qx_e2e::Sandbox {
  public:
    Sandbox() : qx_e2e::Sandbox(QX_PADRON_BIN) {}
};

}  // namespace padron_e2e
