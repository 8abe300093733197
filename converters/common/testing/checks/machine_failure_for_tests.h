#pragma once
// Tests only: a call the machine fails is reported as its own cause, never as another one that reads
// alike. The built program runs on its sample under the fault-injection library, each case failing one
// call (EIO) of the clean run, found in its trace:
//   - the look-up or the removal of a stale work file as the run makes it anew: "<work file>: the work
//     file could not be removed: Input/output error", not a file the run may not remove;
//   - the destination's look-up before the closing line, by its descriptor or by its name: the
//     destination's error (code 2), not a destination that changed;
//   - the removal of a work file or of the folder's lock file as the run ends: said on the standard
//     error with the system's reason, and the run converts as the clean run does, exit 0.
// The road is shared: one converter runs this.
//
//   TEST(MachineFailure, ...) { machine_failure::CheckEachIsItsOwnCause(QX_PADRON_BIN, sample,
//   "temp_padron", "Finalizado OK"); }

namespace machine_failure {

void CheckEachIsItsOwnCause(const char* binary, const char* sample, const char* bodyFile,
                            const char* closing);

}  // namespace machine_failure
