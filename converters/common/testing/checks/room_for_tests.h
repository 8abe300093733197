#pragma once
// Tests only: the threads a run takes under a memory limit. A converter's built program runs a source
// free, under the thread-injection library (thread_injection/), which counts the threads the run asks
// for: without a limit, and under an address-space limit (RLIMIT_AS) and a data-segment limit
// (RLIMIT_DATA) of the same size. A run whose room holds what it holds at once takes the workers it
// takes without a limit; one whose largest unit leaves no room for a worker beside it asks for none and
// converts on its own thread, as the run held to one CPU does. Not under a sanitizer, whose own address
// space is far larger.
//
//   room::CheckTakesItsWorkers(QX_PADRON_BIN, source, uint64_t{80} << 20);

#include <cstdint>
#include <string>

namespace room {

// Under each limit of `limitBytes` the free run converts `source` with the bytes of the run without a
// limit, and asks for as many threads.
void CheckTakesItsWorkers(const std::string& program, const std::string& source, uint64_t limitBytes);

// Under each limit of `limitBytes` the free run asks for no thread, and converts `source` with the bytes
// of the run held to one CPU under the same limit, which converts.
void CheckRunsOnItsOwnThread(const std::string& program, const std::string& source, uint64_t limitBytes);

}  // namespace room
