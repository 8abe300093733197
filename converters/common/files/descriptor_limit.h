#pragma once
// A descriptor limit (the process's, EMFILE, or the system's, ENFILE) is the machine's, never the fault
// of the file being opened: a source that cannot be opened would otherwise read as a missing one, and a
// work file as one that cannot be written.

#include <stdexcept>
#include <string>

// A standard exception, so that no mapping guard takes it for a failing record; the entry point reports
// it with its text: "<path>: could not be opened: Too many open files".
class DescriptorLimitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

bool IsDescriptorLimit(int error);

// Throws DescriptorLimitError naming `path` where `error` is a descriptor limit; else returns.
void ThrowIfDescriptorLimit(int error, const std::string& path);
