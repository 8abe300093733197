#pragma once
// The serializer behind Document::Save: markup with namespace declarations where names need them,
// escaped text, UTF-8 bytes into a sink.

#include <string>

namespace platform::dom {

class Document;

// Where the bytes go: a string that is handed to Drain whenever it grows past a threshold.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Takes (and may clear) the buffered bytes.
    virtual void Drain(std::string& bytes) = 0;
};

void WriteDocument(const Document& document, ByteSink& sink);

}  // namespace platform::dom
