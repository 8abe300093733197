#pragma once
// The target of writing a tree back as text.

#include <string>
#include <string_view>

namespace quorix::text {
class CTextNode;
}

namespace quorix::text::trel {

class CTextAppender {
  public:
    virtual void Append(std::u16string_view text) = 0;

  protected:
    ~CTextAppender() = default;
};

// What a command's Write receives: the node whose children it writes, a cursor (starts at that node)
// and the string that the text is appended to (not emptied first).
class CTextDocumentWriter : public CTextAppender {
  public:
    CTextDocumentWriter(CTextNode* parentNode, std::u16string* target)
        : parent(parentNode), cursor(parentNode), target(target) {}
    virtual ~CTextDocumentWriter() = default;

    void Append(std::u16string_view text) override { target->append(text); }

    CTextNode* parent;
    CTextNode* cursor;
    std::u16string* target;
};

using WriteContext = CTextDocumentWriter;

}  // namespace quorix::text::trel
