#pragma once
// The one order in which the converters' handlers try the exception families. The entry point's
// report, the mapping guards and the failing-unit search all go down this ladder, so that an exception
// reaches the same rung everywhere. quorix::Error is a std::logic_error, so its rung stands before that
// of the internal errors; the COM error is no standard exception and has a rung of its own.

#include <stdexcept>
#include <type_traits>

#include "platform/com/com_error.h"
#include "runtime/values/exception.h"

// A standard logic error (out_of_range, invalid_argument, ...) that is not quorix::Error: a fault of a
// converter's own tables or code, never of the source.
struct InternalError {
    const std::logic_error& error;
};

// An exception of no known type.
struct UnknownException {};

// Rethrows the exception being handled and passes it to visit as the first rung that takes it: one of
// quorix::CQuorixException, platform::com::ComError, quorix::UserException, quorix::Exception,
// quorix::Error, InternalError, std::exception, UnknownException. Call it only inside a catch block;
// visit may rethrow with `throw;`.
template <class Visit>
decltype(auto) VisitCurrentException(Visit&& visit) {
    try {
        throw;
    } catch (const quorix::CQuorixException& e) {
        return visit(e);
    } catch (const platform::com::ComError& e) {
        return visit(e);
    } catch (const quorix::UserException& e) {
        return visit(e);
    } catch (const quorix::Exception& e) {
        return visit(e);
    } catch (const quorix::Error& e) {
        return visit(e);
    } catch (const std::logic_error& e) {
        return visit(InternalError{e});
    } catch (const std::exception& e) {
        return visit(e);
    } catch (...) {
        return visit(UnknownException{});
    }
}

// The rungs that fail a record: a mapping guard reports them and cancels the run; every other rung
// passes by the guards to the entry point.
template <class Rung>
inline constexpr bool kFailsARecord =
    std::is_same_v<Rung, quorix::CQuorixException> || std::is_same_v<Rung, quorix::UserException> ||
    std::is_same_v<Rung, quorix::Exception> || std::is_same_v<Rung, quorix::Error>;
