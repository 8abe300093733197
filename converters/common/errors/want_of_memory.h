#pragma once
// A want of memory, however the code that met it says so: the standard one, the text engine's for a
// text's buffer, or the COM error of a document that could not be made (its first use is that of a null
// document). No fault of the source's: the run ends where it is met, and nothing is written after it.

#include <exception>
#include <new>

#include "platform/com/com_error.h"
#include "runtime/text/text_exception.h"

inline bool IsWantOfMemory(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const quorix::text::CTextMemoryException&) {
        return true;
    } catch (const platform::com::ComError& e) {
        return e.Error() == platform::com::E_POINTER && e.Source().empty() && e.Description().empty();
    } catch (...) {
        return false;
    }
}
