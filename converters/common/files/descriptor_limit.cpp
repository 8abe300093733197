/*
 * Tells the two errno values for exhausted descriptors from other open failures, and throws only
 * for those, naming the path.
 */
#include "converters/common/files/descriptor_limit.h"

#include <cerrno>
#include <system_error>

bool IsDescriptorLimit(int error) {
    return error == EMFILE || error == ENFILE;
}

void ThrowIfDescriptorLimit(int error, const std::string& path) {
    if (IsDescriptorLimit(error))
        throw DescriptorLimitError(path + ": could not be opened: " + std::generic_category().message(error));
}
