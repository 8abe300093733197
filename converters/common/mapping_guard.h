#pragma once
// The drivers' guards around the generated mapping calls: the four runtime exception types are
// reported and cancel the run; every other exception passes.

#include <utility>

#include "converters/common/exception_report.h"
#include "converters/common/vevediz.h"
#include "runtime/values/exception.h"

// Runs call; on a runtime failure runs report (the record report), prints the exception's prefix and
// message and throws VevedIz code 5.
template <class Call, class Report>
void GuardMappingCall(Call&& call, Report&& report) {
    try {
        std::forward<Call>(call)();
    } catch (const quorix::CQuorixException& e) {
        report();
        PrintMappingFailure(e);
        throw VevedIz(5);
    } catch (const quorix::UserException& e) {
        report();
        PrintMappingFailure(e);
        throw VevedIz(5);
    } catch (const quorix::Exception& e) {
        report();
        PrintMappingFailure(e);
        throw VevedIz(5);
    } catch (const quorix::Error& e) {
        report();
        PrintMappingFailure(e);
        throw VevedIz(5);
    }
}

// Runs call; true when it failed with one of the four runtime exception types, which ends there.
template <class Call>
bool FailsWithRuntimeException(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const quorix::CQuorixException&) {
        return true;
    } catch (const quorix::UserException&) {
        return true;
    } catch (const quorix::Exception&) {
        return true;
    } catch (const quorix::Error&) {
        return true;
    }
    return false;
}
