#pragma once
// Tests only: a read of the source that fails once while the groups are read is the run's failure, as
// one thread meets it: the run stops naming the source, held to one CPU and free, and never converts
// around it by reading the group again. The road is shared: one converter runs this.
//
//   TEST(SourceReadFailure, ...) { read_failure::CheckAFailedReadEndsTheRun(QX_PADRON_BIN, sample,
//   "Finalizado OK"); }

namespace read_failure {

void CheckAFailedReadEndsTheRun(const char* binary, const char* sample, const char* closing);

}  // namespace read_failure
