#include "platform/dom/xml_writer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/dom/document.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::dom {

using platform::com::ComError;
using platform::com::E_INVALIDARG;
using platform::com::E_NOTIMPL;

namespace {

constexpr size_t kDrainThreshold = 64 * 1024;
// Text is encoded in slices so that one long value does not need a buffer six times its size.
constexpr size_t kSlice = 8192;
// The most bytes one UTF-16 unit can become: "&quot;".
constexpr size_t kMostBytesPerUnit = 6;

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

// For each escape mode, the ASCII units that are written as they are.
using PlainTable = std::array<bool, 128>;
constexpr PlainTable MakePlain(Escape escape) {
    PlainTable plain{};
    for (uint32_t c = 0; c < 128; ++c) plain[c] = c >= 0x20 || c == 0x09 || c == 0x0A || c == 0x0D;
    if (escape != Escape::None) plain['&'] = plain['<'] = false;
    if (escape == Escape::Text) plain['>'] = false;
    if (escape == Escape::Attribute) plain['"'] = false;
    return plain;
}
constexpr PlainTable kPlain[] = {MakePlain(Escape::Text), MakePlain(Escape::Attribute),
                                 MakePlain(Escape::None)};

bool IsXmlDeclaration(const Node* node) {
    return node->Type() == NodeType::ProcessingInstruction && node->NodeName() == u"xml";
}

bool IsTextLike(const Node* node) {
    return node->Type() == NodeType::Text || node->Type() == NodeType::CData;
}

class Writer {
  public:
    // The buffer is written before it is read: it gets its room without being filled first.
    explicit Writer(ByteSink& sink)
        : sink_(sink),
          capacity_(kDrainThreshold + kSlice * kMostBytesPerUnit),
          buffer_(new char[capacity_]) {}

    void WriteAll(const dom::Document& document, const SaveLayout& layout) {
        const Node* first = document.FirstChild();
        if (layout.declaration) {
            Instruction(u"xml", *layout.declaration);
            Raw("\r\n");
            if (first != nullptr && IsXmlDeclaration(first)) first = first->NextSibling();
        }
        bool indenting = layout.indent;
        for (const Node* c = first; c != nullptr; c = c->NextSibling()) {
            if (indenting && IsTextLike(c)) indenting = false;
            Child(c, indenting ? 1 : kAsItIs);
            Raw("\r\n");
        }
        sink_.Drain(std::string_view(buffer_.get(), size_));
        size_ = 0;
    }

  private:
    // The depth of an element that is written without inserted line breaks.
    static constexpr int32_t kAsItIs = -1;

    struct Binding {
        std::u16string_view prefix;
        std::u16string_view uri;
    };

    static bool Same(std::u16string_view a, std::u16string_view b) {
        return a.size() == b.size() && (a.data() == b.data() || a == b);
    }

    char* Reserve(size_t count) {
        if (capacity_ - size_ < count) {
            const size_t capacity = size_ + count + kDrainThreshold;
            std::unique_ptr<char[]> larger(new char[capacity]);
            std::memcpy(larger.get(), buffer_.get(), size_);
            buffer_ = std::move(larger);
            capacity_ = capacity;
        }
        return buffer_.get() + size_;
    }

    void DrainWhenFull() {
        if (size_ >= kDrainThreshold) {
            sink_.Drain(std::string_view(buffer_.get(), size_));
            size_ = 0;
        }
    }

    void Raw(std::string_view bytes) {
        std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size());
        size_ += bytes.size();
        DrainWhenFull();
    }
    // The markup literals: their size is known here, so the copy is a few moves.
    template <size_t N>
    void Raw(const char (&bytes)[N]) {
        std::memcpy(Reserve(N - 1), bytes, N - 1);
        size_ += N - 1;
        DrainWhenFull();
    }

    void LineBreak(int32_t tabs) {
        const size_t count = tabs > 0 ? static_cast<size_t>(tabs) : 0;
        char* p = Reserve(count + 2);
        p[0] = '\r';
        p[1] = '\n';
        std::memset(p + 2, '\t', count);
        size_ += count + 2;
        DrainWhenFull();
    }

    // Names are a few bytes: two overlapping moves of a fixed size instead of a call per name.
    static void CopyShort(char* to, const char* from, size_t n) {
        if (n >= 8 && n <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else {
            std::memcpy(to, from, n);
        }
    }

    static char* Append(char* p, std::string_view bytes) {
        std::memcpy(p, bytes.data(), bytes.size());
        return p + bytes.size();
    }

    void Chars(std::u16string_view text, Escape escape) {
        const size_t n = text.size();
        size_t i = 0;
        while (i < n) {
            const size_t stop = n - i > kSlice ? i + kSlice : n;
            // One more unit may be taken at the end of a slice: the second half of a pair.
            char* const start = Reserve((stop - i + 1) * kMostBytesPerUnit);
            size_ += static_cast<size_t>(Encode(text, i, stop, escape, start) - start);
        }
        DrainWhenFull();
    }

    // Encodes the units of `text` from `i` up to `stop` (and the second half of a pair that ends there)
    // at `p`, which has room for them; gives the end of what it wrote, and `i` where it stopped.
    static char* Encode(std::u16string_view text, size_t& i, size_t stop, Escape escape, char* p) {
        const PlainTable& plain = kPlain[static_cast<int>(escape)];
        const size_t n = text.size();
        const char16_t* units = text.data();
        for (; i < stop; ++i) {
#if defined(__SSE2__)
            // Eight plain ASCII units at a time: the common case of every field value.
            while (stop - i >= 8 && PlainRun(units + i, escape, p)) {
                i += 8;
                p += 8;
            }
            if (i == stop) break;
#endif
            const uint32_t c = units[i];
            if (c < 0x80) {
                if (plain[c]) {
                    *p++ = static_cast<char>(c);
                    continue;
                }
                switch (c) {
                    case '&':
                        p = Append(p, "&amp;");
                        continue;
                    case '<':
                        p = Append(p, "&lt;");
                        continue;
                    case '>':
                        p = Append(p, "&gt;");
                        continue;
                    case '"':
                        p = Append(p, "&quot;");
                        continue;
                    default:
                        RefuseCharacter(c);
                }
            }
            if (c < 0x800) {
                *p++ = static_cast<char>(0xC0 | (c >> 6));
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
                continue;
            }
            if (c >= 0xD800 && c <= 0xDFFF) {
                if (c > 0xDBFF || i + 1 >= n || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                    RefuseCharacter(c);
                const uint32_t cp = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
                *p++ = static_cast<char>(0xF0 | (cp >> 18));
                *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (cp & 0x3F));
                ++i;
                continue;
            }
            if (c == 0xFFFE || c == 0xFFFF) RefuseCharacter(c);
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
        return p;
    }

#if defined(__SSE2__)
    // Writes the eight units at `units` to `out` when each is printable ASCII that the escape mode
    // leaves as it is; otherwise writes nothing and gives false.
    static bool PlainRun(const char16_t* units, Escape escape, char* out) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
        __m128i bad = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<int16_t>(0xFF80))),
                                      _mm_setzero_si128());
        bad = _mm_andnot_si128(bad, _mm_set1_epi16(-1));                    // 0x80 and above
        bad = _mm_or_si128(bad, _mm_cmplt_epi16(v, _mm_set1_epi16(0x20)));  // controls, TAB, CR, LF
        if (escape != Escape::None) {
            bad = _mm_or_si128(bad, _mm_cmpeq_epi16(v, _mm_set1_epi16('&')));
            bad = _mm_or_si128(bad, _mm_cmpeq_epi16(v, _mm_set1_epi16('<')));
            bad = _mm_or_si128(bad, _mm_cmpeq_epi16(v, _mm_set1_epi16(escape == Escape::Text ? '>' : '"')));
        }
        if (_mm_movemask_epi8(bad) != 0) return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(v, v));
        return true;
    }
#endif

    // Names are short and almost always ASCII: copied directly, the rest through Chars.
    void WriteName(std::u16string_view name) {
        const size_t n = name.size();
        char* p = Reserve(n);
        for (size_t i = 0; i < n; ++i) {
            const char16_t c = name[i];
            if (c < 0x20 || c >= 0x80) {
                Chars(name, Escape::None);
                return;
            }
            p[i] = static_cast<char>(c);
        }
        size_ += n;
        DrainWhenFull();
    }

    void WriteName(const Node* node) {
        const Name* name = node->InternedName();
        if (name == nullptr || name->ascii.empty()) {
            WriteName(node->NodeName());
            return;
        }
        const size_t n = name->ascii.size();
        CopyShort(Reserve(n), name->ascii.data(), n);
        size_ += n;
        DrainWhenFull();
    }

    const std::u16string_view* Lookup(std::u16string_view prefix) const {
        for (size_t i = bindings_.size(); i-- > 0;) {
            if (Same(bindings_[i].prefix, prefix)) return &bindings_[i].uri;
        }
        return nullptr;
    }

    // Whether a name of prefix and uri needs no declaration where the writer stands.
    bool InScope(std::u16string_view prefix, std::u16string_view uri) const {
        if (prefix == u"xml" || prefix == u"xmlns") return true;
        const std::u16string_view* current = Lookup(prefix);
        return Same(current != nullptr ? *current : std::u16string_view(), uri);
    }

    // Declares prefix -> uri on the element being written unless that binding is already in scope.
    void Need(std::u16string_view prefix, std::u16string_view uri, size_t scopeMark) {
        if (InScope(prefix, uri)) return;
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

    // `depth`: the level of the element below the document (1 for the document element) when the
    // layout indents it, else kAsItIs.
    void Element(const Node* element, int32_t depth) {
        if (Leaf(element)) return;
        const size_t scopeMark = bindings_.size();
        Raw("<");
        WriteName(element);
        const Node* firstAttribute = element->FirstAttribute();
        if (firstAttribute != nullptr) {
            for (const Node* a = firstAttribute; a != nullptr; a = a->NextAttribute()) {
                if (IsDeclaration(a)) {
                    const std::u16string_view prefix =
                        a->Prefix().empty() ? std::u16string_view() : a->BaseName();
                    bindings_.push_back({prefix, a->NodeValue()});
                }
            }
        }
        Need(element->Prefix(), element->NamespaceURI(), scopeMark);
        if (firstAttribute != nullptr) {
            for (const Node* a = firstAttribute; a != nullptr; a = a->NextAttribute()) {
                if (!IsDeclaration(a) && !a->Prefix().empty())
                    Need(a->Prefix(), a->NamespaceURI(), scopeMark);
            }
            for (const Node* a = firstAttribute; a != nullptr; a = a->NextAttribute()) {
                Raw(" ");
                WriteName(a);
                Raw("=\"");
                Chars(a->NodeValue(), Escape::Attribute);
                Raw("\"");
            }
        }
        if (!element->HasChildNodes()) {
            Raw("/>");
        } else if (const std::u16string_view text = element->HeldText(); !text.empty()) {
            // Text content keeps start tag, text and end tag together on one line.
            Raw(">");
            Chars(text, Escape::Text);
            Raw("</");
            WriteName(element);
            Raw(">");
        } else {
            Raw(">");
            bool indenting = depth != kAsItIs;
            for (const Node* c = element->FirstChild(); c != nullptr; c = c->NextSibling()) {
                if (indenting) {
                    // Text content keeps start tag, text and end tag together on one line.
                    if (IsTextLike(c)) {
                        indenting = false;
                    } else if (!IsXmlDeclaration(c)) {
                        LineBreak(depth);
                    }
                }
                Child(c, indenting ? depth + 1 : kAsItIs);
            }
            if (indenting) LineBreak(depth - 1);
            Raw("</");
            WriteName(element);
            Raw(">");
        }
        bindings_.resize(scopeMark);
    }

    // Most elements are a name and a short text, or a name alone, in a namespace already declared: their
    // bytes are written with one room check. False for every other element, which is left unwritten.
    bool Leaf(const Node* element) {
        const Name* name = element->InternedName();
        if (name == nullptr || name->ascii.empty() || element->FirstAttribute() != nullptr ||
            !InScope(name->prefix, name->uri))
            return false;
        // A name alone, or a name and a text short enough to be encoded at once.
        const std::u16string_view text = element->HeldText();
        if (text.empty() ? element->HasChildNodes() : text.size() > kSlice) return false;
        const size_t n = name->ascii.size();
        // A text the writer refuses leaves the sink as the element written piece by piece leaves it.
        if (!text.empty() && size_ + n + 2 >= kDrainThreshold) return false;
        char* p = Reserve(2 * n + 5 + (text.size() + 1) * kMostBytesPerUnit);
        char* const start = p;
        *p++ = '<';
        CopyShort(p, name->ascii.data(), n);
        p += n;
        if (text.empty()) {
            *p++ = '/';
            *p++ = '>';
        } else {
            *p++ = '>';
            size_t i = 0;
            p = Encode(text, i, text.size(), Escape::Text, p);
            *p++ = '<';
            *p++ = '/';
            CopyShort(p, name->ascii.data(), n);
            p += n;
            *p++ = '>';
        }
        size_ += static_cast<size_t>(p - start);
        DrainWhenFull();
        return true;
    }

    // One child of the document or of an element; `depth` is the level an element child is written at.
    void Child(const Node* c, int32_t depth) {
        switch (c->Type()) {
            case NodeType::Element:
                Element(c, depth);
                break;
            case NodeType::Text:
                Chars(c->NodeValue(), Escape::Text);
                break;
            case NodeType::CData:
                CData(c);
                break;
            case NodeType::ProcessingInstruction:
                Instruction(c->NodeName(), c->NodeValue());
                break;
            default:
                break;
        }
    }

    void Instruction(std::u16string_view target, std::u16string_view data) {
        if (data.find(u"?>") != std::u16string_view::npos) {
            throw ComError(E_INVALIDARG, u"", u"A processing instruction cannot contain \"?>\"");
        }
        Raw("<?");
        WriteName(target);
        if (!data.empty()) {
            Raw(" ");
            Chars(data, Escape::None);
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
    size_t capacity_;
    std::unique_ptr<char[]> buffer_;  // bytes [0, size_) are waiting for the sink
    size_t size_ = 0;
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
void CheckDeclaredEncoding(std::u16string_view data) {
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

void WriteDocument(const dom::Document& document, ByteSink& sink, const SaveLayout& layout) {
    if (layout.declaration) {
        CheckDeclaredEncoding(*layout.declaration);
    } else if (const Node* first = document.FirstChild(); first != nullptr && IsXmlDeclaration(first)) {
        CheckDeclaredEncoding(first->NodeValue());
    }
    Writer(sink).WriteAll(document, layout);
}

}  // namespace platform::dom
