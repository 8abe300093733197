#pragma once
// The serializer behind Document::Save: markup with namespace declarations where names need them,
// escaped text, UTF-8 bytes into a sink.

#include <optional>
#include <string>
#include <string_view>

namespace platform::dom {

class Document;

// Where the bytes go: the writer hands its buffer over whenever it grows past a threshold.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Takes the buffered bytes (the writer reuses its buffer afterwards).
    virtual void Drain(std::string_view bytes) = 0;
};

// How the document is laid out in the file. The default writes the tree as it is.
struct SaveLayout {
    // When given, the file starts with the instruction <?xml declaration?> in place of a first child
    // that is an "xml" instruction (or before the first child when there is none such); the
    // document itself is not changed.
    std::optional<std::u16string_view> declaration;
    // Puts every element on a line of its own, as if the whitespace were part of the tree: before each
    // child of an element that is not text, CDATA or an "xml" instruction, CR LF and one TAB per level
    // (the document element's children one TAB), and after the last child CR LF and one TAB fewer.
    // From the first text or CDATA child of an element on, the rest of that element is written as it
    // is, and so is everything at document level after a text or CDATA child there.
    bool indent = false;
};

void WriteDocument(const Document& document, ByteSink& sink, const SaveLayout& layout = {});

}  // namespace platform::dom
