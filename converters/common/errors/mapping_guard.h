#pragma once
// The drivers' guards around the mapping calls: the exceptions that fail a record are reported and
// cancel the run; every other exception passes, an internal error included.

#include <utility>

#include "converters/common/errors/exception_ladder.h"
#include "converters/common/errors/exception_report.h"
#include "converters/common/errors/vevediz.h"
#include "runtime/text/text_exception.h"

// Runs call; when it fails a record, runs report (the record report), prints the exception's prefix and
// message and throws VevedIz code 5.
template <class Call, class Report>
void GuardMappingCall(Call&& call, Report&& report) {
    try {
        std::forward<Call>(call)();
    } catch (const quorix::text::CTextMemoryException&) {
        throw;  // memory that ran out is no record's fault
    } catch (...) {
        VisitCurrentException([&](const auto& e) {
            if constexpr (kFailsARecord<std::decay_t<decltype(e)>>) {
                report();
                PrintFailure(e);
                throw VevedIz(VevedIz::kCancelled);
            } else {
                throw;
            }
        });
    }
}

// Runs call; true when it failed a record, which ends there.
template <class Call>
bool FailsWithRuntimeException(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const quorix::text::CTextMemoryException&) {
        throw;  // a unit that does not fit is not the failing one
    } catch (...) {
        return VisitCurrentException([](const auto& e) -> bool {
            if constexpr (kFailsARecord<std::decay_t<decltype(e)>>) {
                return true;
            } else {
                throw;
            }
        });
    }
    return false;
}
