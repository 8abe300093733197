#include "platform/dom/xml_writer.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/console/utf8.h"
#include "platform/dom/document.h"

namespace platform::dom {

using platform::com::ComError;
using platform::com::E_INVALIDARG;
using platform::com::E_NOTIMPL;

namespace {

constexpr size_t kDrainThreshold = 64 * 1024;

std::u16string CodePointText(uint32_t c) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::u16string hex;
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) hex.push_back(kDigits[(c >> shift) & 0xF]);
    return u"U+" + hex;
}

[[noreturn]] void RefuseCharacter(uint32_t c) {
    throw ComError(E_INVALIDARG, u"", u"Character " + CodePointText(c) + u" cannot be written as XML text");
}

enum class Escape { Text, Attribute, None };

class Writer {
  public:
    explicit Writer(ByteSink& sink) : sink_(sink) { out_.reserve(kDrainThreshold + 1024); }

    void WriteAll(const dom::Document& document) {
        for (const Node* c = document.FirstChild(); c != nullptr; c = c->NextSibling()) {
            switch (c->Type()) {
                case NodeType::Element:
                    Element(c);
                    break;
                case NodeType::ProcessingInstruction:
                    Instruction(c);
                    break;
                case NodeType::Text:
                    Chars(c->NodeValue(), Escape::Text);
                    break;
                case NodeType::CData:
                    CData(c);
                    break;
                default:
                    break;
            }
            Raw("\r\n");
        }
        sink_.Drain(out_);
    }

  private:
    struct Binding {
        std::u16string_view prefix;
        std::u16string_view uri;
    };

    void Raw(std::string_view bytes) {
        out_.append(bytes);
        if (out_.size() >= kDrainThreshold) sink_.Drain(out_);
    }

    void Chars(std::u16string_view text, Escape escape) {
        const size_t n = text.size();
        for (size_t i = 0; i < n; ++i) {
            uint32_t c = text[i];
            if (c < 0x80) {
                switch (c) {
                    case '&':
                        if (escape != Escape::None) {
                            out_.append("&amp;");
                            continue;
                        }
                        break;
                    case '<':
                        if (escape != Escape::None) {
                            out_.append("&lt;");
                            continue;
                        }
                        break;
                    case '>':
                        if (escape == Escape::Text) {
                            out_.append("&gt;");
                            continue;
                        }
                        break;
                    case '"':
                        if (escape == Escape::Attribute) {
                            out_.append("&quot;");
                            continue;
                        }
                        break;
                    default:
                        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) RefuseCharacter(c);
                        break;
                }
                out_.push_back(static_cast<char>(c));
                continue;
            }
            if (c >= 0xD800 && c <= 0xDFFF) {
                if (c > 0xDBFF || i + 1 >= n || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                    RefuseCharacter(c);
                console::AppendUtf8(out_, text.substr(i, 2));
                ++i;
                continue;
            }
            if (c == 0xFFFE || c == 0xFFFF) RefuseCharacter(c);
            console::AppendUtf8(out_, text.substr(i, 1));
        }
        if (out_.size() >= kDrainThreshold) sink_.Drain(out_);
    }

    void WriteName(std::u16string_view name) { Chars(name, Escape::None); }

    const std::u16string_view* Lookup(std::u16string_view prefix) const {
        for (size_t i = bindings_.size(); i-- > 0;) {
            if (bindings_[i].prefix == prefix) return &bindings_[i].uri;
        }
        return nullptr;
    }

    // Declares prefix -> uri on the element being written unless that binding is already in scope.
    void Need(std::u16string_view prefix, std::u16string_view uri, size_t scopeMark) {
        if (prefix == u"xml" || prefix == u"xmlns") return;
        const std::u16string_view* current = Lookup(prefix);
        const std::u16string_view inScope = current != nullptr ? *current : std::u16string_view();
        if (inScope == uri) return;
        for (size_t i = scopeMark; i < bindings_.size(); ++i) {
            // This element already binds the prefix otherwise: one name could not say both.
            if (bindings_[i].prefix == prefix) {
                throw ComError(E_INVALIDARG, u"",
                               u"Namespace prefix '" + std::u16string(prefix) +
                                   u"' is bound to two namespaces on one element");
            }
        }
        Raw(prefix.empty() ? " xmlns=\"" : " xmlns:");
        if (!prefix.empty()) {
            WriteName(prefix);
            Raw("=\"");
        }
        Chars(uri, Escape::Attribute);
        Raw("\"");
        bindings_.push_back({prefix, uri});
    }

    static bool IsDeclaration(const Node* attribute) {
        return attribute->Prefix() == u"xmlns" ||
               (attribute->Prefix().empty() && attribute->BaseName() == u"xmlns");
    }

    void Element(const Node* element) {
        const size_t scopeMark = bindings_.size();
        Raw("<");
        WriteName(element->NodeName());
        for (const Node* a = element->FirstAttribute(); a != nullptr; a = a->NextAttribute()) {
            if (IsDeclaration(a)) {
                const std::u16string_view prefix =
                    a->Prefix().empty() ? std::u16string_view() : a->BaseName();
                bindings_.push_back({prefix, a->NodeValue()});
            }
        }
        Need(element->Prefix(), element->NamespaceURI(), scopeMark);
        for (const Node* a = element->FirstAttribute(); a != nullptr; a = a->NextAttribute()) {
            if (!IsDeclaration(a) && !a->Prefix().empty()) Need(a->Prefix(), a->NamespaceURI(), scopeMark);
        }
        for (const Node* a = element->FirstAttribute(); a != nullptr; a = a->NextAttribute()) {
            Raw(" ");
            WriteName(a->NodeName());
            Raw("=\"");
            Chars(a->NodeValue(), Escape::Attribute);
            Raw("\"");
        }
        if (!element->HasChildNodes()) {
            Raw("/>");
        } else {
            Raw(">");
            for (const Node* c = element->FirstChild(); c != nullptr; c = c->NextSibling()) {
                switch (c->Type()) {
                    case NodeType::Element:
                        Element(c);
                        break;
                    case NodeType::Text:
                        Chars(c->NodeValue(), Escape::Text);
                        break;
                    case NodeType::CData:
                        CData(c);
                        break;
                    case NodeType::ProcessingInstruction:
                        Instruction(c);
                        break;
                    default:
                        break;
                }
            }
            Raw("</");
            WriteName(element->NodeName());
            Raw(">");
        }
        bindings_.resize(scopeMark);
    }

    void Instruction(const Node* pi) {
        if (pi->NodeValue().find(u"?>") != std::u16string_view::npos) {
            throw ComError(E_INVALIDARG, u"", u"A processing instruction cannot contain \"?>\"");
        }
        Raw("<?");
        WriteName(pi->NodeName());
        if (!pi->NodeValue().empty()) {
            Raw(" ");
            Chars(pi->NodeValue(), Escape::None);
        }
        Raw("?>");
    }

    void CData(const Node* node) {
        if (node->NodeValue().find(u"]]>") != std::u16string_view::npos) {
            throw ComError(E_INVALIDARG, u"", u"A CDATA section cannot contain \"]]>\"");
        }
        Raw("<![CDATA[");
        Chars(node->NodeValue(), Escape::None);
        Raw("]]>");
    }

    ByteSink& sink_;
    std::string out_;
    std::vector<Binding> bindings_;
};

bool EqualsIgnoreAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
        if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// The file is written in UTF-8 only; a declaration that names another encoding would lie about it.
void CheckDeclaredEncoding(const dom::Document& document) {
    const Node* first = document.FirstChild();
    if (first == nullptr || first->Type() != NodeType::ProcessingInstruction || first->NodeName() != u"xml")
        return;
    const std::u16string_view data = first->NodeValue();
    const size_t at = data.find(u"encoding=");
    if (at == std::u16string_view::npos || at + 9 >= data.size()) return;
    const char16_t quote = data[at + 9];
    const size_t end = data.find(quote, at + 10);
    if (end == std::u16string_view::npos) return;
    const std::u16string_view encoding = data.substr(at + 10, end - at - 10);
    if (!EqualsIgnoreAsciiCase(encoding, u"UTF-8")) {
        throw ComError(E_NOTIMPL, u"", u"The encoding " + std::u16string(encoding) + u" is not supported");
    }
}

}  // namespace

void WriteDocument(const dom::Document& document, ByteSink& sink) {
    CheckDeclaredEncoding(document);
    Writer(sink).WriteAll(document);
}

}  // namespace platform::dom
