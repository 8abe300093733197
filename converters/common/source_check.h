#pragma once
// What a source must look like before anything is converted: a header record first, nothing after the
// trailer record, and no carriage return inside a record. Each of these would otherwise give a
// destination that silently holds the wrong records (a property mapped as the header, records after the
// trailer dropped, a record cut in two by the parser, which ends lines at a lone CR too).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A standard exception, so that no mapping guard takes it for a failing record; the entry point reports
// it with its text, which names the source and the line.
class MalformedSourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SourceCheck {
  public:
    explicit SourceCheck(std::string sourceName) : sourceName_(std::move(sourceName)) {}

    // The first line of the source.
    void CheckHeader(std::string_view firstLine) const;
    // Every line of the source in order, empty lines included; throws on the first fault.
    void CheckLine(std::string_view line);

  private:
    [[noreturn]] void Fail(const std::string& what) const;

    std::string sourceName_;
    int64_t lineNumber_ = 0;
    int64_t trailerLine_ = 0;  // the number of the first "90" line met, 0 while none
};
