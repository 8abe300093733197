/*
 * Decodes the bytes to code points, then reads them once from start to end by recursive descent,
 * with one method per construct and a single cursor. The first broken rule throws a Failure, which
 * the public function catches and returns as text. No tree is built: what passes from an element
 * to its children is the set of namespace prefixes in force, kept on a stack. Element and Content
 * call each other, so nesting in the document becomes nesting of calls.
 */
#include "fuzz/xml_well_formed.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace fuzz_support {

namespace {

// Stands for the end of the text. It lies above U+10FFFF, so no decoded character equals it and
// every character class below rejects it, which is what stops the loops over spaces and names at
// the end.
constexpr char32_t kEnd = 0xFFFFFFFF;
constexpr std::u32string_view kXmlNamespace = U"http://www.w3.org/XML/1998/namespace";
constexpr std::u32string_view kXmlnsNamespace = U"http://www.w3.org/2000/xmlns/";

// Thrown by value and derived from nothing, so only a handler that names it, the one in
// XmlWellFormednessError, takes it.
struct Failure {
    std::string what;
};

bool IsChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsSpace(char32_t c) {
    return c == 0x20 || c == 0x9 || c == 0xD || c == 0xA;
}

// The colon counts as a name character, so Name reads "a:b" in one piece and QName splits it
// later.
bool IsNameStart(char32_t c) {
    return c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c) {
    return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::vector<std::pair<char32_t, size_t>> DecodeUtf8(std::string_view bytes) {
    std::vector<std::pair<char32_t, size_t>> out;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        const size_t at = i;
        const uint32_t lead = s[i++];
        char32_t cp = 0;
        int trail = 0;
        // The range allowed for the next trail byte. Some lead bytes narrow it for the first trail
        // byte only: E0 80 would be overlong and fails against A0, ED A0 would start a surrogate
        // and fails against 9F, and F4 90 would pass U+10FFFF and fails against 8F.
        uint32_t low = 0x80;
        uint32_t high = 0xBF;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            cp = lead & 0x1F;
            trail = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            cp = lead & 0x0F;
            trail = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            cp = lead & 0x07;
            trail = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // Takes 80 to BF, which can only be trail bytes, C0 and C1, which could only begin
            // overlong forms, and F5 to FF.
            throw Failure{"invalid UTF-8 lead byte at " + std::to_string(at)};
        }
        for (int k = 0; k < trail; ++k) {
            if (i >= n || s[i] < low || s[i] > high)
                throw Failure{"invalid UTF-8 sequence at " + std::to_string(at)};
            // From the second trail byte on, the full range holds again.
            low = 0x80;
            high = 0xBF;
            // Each trail byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC. The pair
            // keeps the offset of the lead byte for messages.
            cp = (cp << 6) | (s[i++] & 0x3F);
        }
        out.emplace_back(cp, at);
    }
    return out;
}

// Serves one document. The methods share the cursor: each starts at the first character of its
// construct and leaves the cursor just after it, except that Content stops before the end tag.
// After a Failure the cursor and the scopes stay as they were, so the object is not to be used
// again.
class Checker {
  public:
    explicit Checker(std::vector<std::pair<char32_t, size_t>> text) : text_(std::move(text)) {}

    void Document() {
        if (Peek() == 0xFEFF) ++pos_;
        // The character after "<?xml" decides: "<?xml-stylesheet" is an ordinary processing
        // instruction and is left to Misc.
        if (Looking(U"<?xml") && (IsSpace(Peek(5)) || Peek(5) == '?')) XmlDeclaration();
        Misc();
        // Tested before Element, which would otherwise stop at the "!" with the less telling
        // "expected a name".
        if (Looking(U"<!DOCTYPE")) Fail("document type declaration");
        if (Peek() != '<') Fail("no root element");
        Element();
        Misc();
        if (Peek() != kEnd) Fail("content after the root element");
    }

  private:
    using Scope = std::map<std::u32string, std::u32string>;  // prefix -> namespace name

    // Reading past the end gives kEnd, so callers look ahead without checking the length.
    char32_t Peek(size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead].first : kEnd;
    }
    bool Looking(std::u32string_view s) const {
        for (size_t k = 0; k < s.size(); ++k) {
            if (Peek(k) != s[k]) return false;
        }
        return true;
    }
    // Turns the cursor, which counts characters, into a byte offset. At the end of the text it is
    // the last character's offset plus one: 3 after three ASCII characters, 0 for an empty text.
    [[noreturn]] void Fail(const std::string& what) const {
        const size_t at =
            pos_ < text_.size() ? text_[pos_].second : (text_.empty() ? 0 : text_.back().second + 1);
        throw Failure{what + " at byte " + std::to_string(at)};
    }
    // Takes one character of free text and is where the allowed range is enforced. It throws at
    // the end, so the loops that wait for a closing mark cannot run on when the mark is absent.
    char32_t Next() {
        const char32_t c = Peek();
        if (c == kEnd) Fail("unexpected end of document");
        if (!IsChar(c)) Fail("character not allowed in XML");
        ++pos_;
        return c;
    }
    void Expect(std::u32string_view s) {
        if (!Looking(s)) Fail("expected '" + Narrow(s) + "'");
        pos_ += s.size();
    }
    static std::string Narrow(std::u32string_view s) {
        std::string out;
        for (char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        return out;
    }
    bool Spaces() {
        const size_t start = pos_;
        while (IsSpace(Peek())) ++pos_;
        return pos_ != start;
    }

    std::u32string Name() {
        if (!IsNameStart(Peek())) Fail("expected a name");
        // Indexing text_ directly stays in bounds, because the loop condition is false at kEnd.
        std::u32string name;
        while (IsNameChar(Peek())) name.push_back(text_[pos_++].first);
        return name;
    }

    // The order version, encoding, standalone is fixed; a part out of order is left unread and
    // fails at the closing "?>".
    void XmlDeclaration() {
        Expect(U"<?xml");
        if (!Spaces()) Fail("expected space in declaration");
        Expect(U"version");
        Eq();
        const std::u32string version = Quoted();
        // At least one digit must follow the point: "1.0" and "1.1" pass, "1." does not.
        if (version.size() < 3 || version.substr(0, 2) != U"1.") Fail("bad version");
        for (size_t k = 2; k < version.size(); ++k) {
            if (version[k] < '0' || version[k] > '9') Fail("bad version");
        }
        // Remembers whether a space was read, as it is optional before "?>" but required before
        // the next part.
        bool space = Spaces();
        if (Looking(U"encoding")) {
            if (!space) Fail("expected space before encoding");
            pos_ += 8;
            Eq();
            const std::u32string encoding = Quoted();
            if (encoding.empty() ||
                !((encoding[0] >= 'A' && encoding[0] <= 'Z') || (encoding[0] >= 'a' && encoding[0] <= 'z'))) {
                Fail("bad encoding name");
            }
            space = Spaces();
        }
        if (Looking(U"standalone")) {
            if (!space) Fail("expected space before standalone");
            pos_ += 10;
            Eq();
            const std::u32string value = Quoted();
            if (value != U"yes" && value != U"no") Fail("bad standalone value");
            Spaces();
        }
        Expect(U"?>");
    }

    void Eq() {
        Spaces();
        Expect(U"=");
        Spaces();
    }

    // Used for the XML declaration only: "<" and "&" get no special treatment here, unlike in
    // AttributeValue.
    std::u32string Quoted() {
        const char32_t quote = Peek();
        if (quote != '"' && quote != '\'') Fail("expected a quote");
        ++pos_;
        std::u32string value;
        while (Peek() != quote) value.push_back(Next());
        ++pos_;
        return value;
    }

    // Reads what may stand before and after the root element. It returns at anything else and
    // leaves the caller to judge it. An XML declaration that follows a space or a comment ends up
    // here and fails as a reserved target.
    void Misc() {
        for (;;) {
            Spaces();
            if (Looking(U"<!--")) {
                Comment();
            } else if (Looking(U"<?")) {
                ProcessingInstruction();
            } else {
                return;
            }
        }
    }

    void Comment() {
        Expect(U"<!--");
        for (;;) {
            // Tested before each character is taken, so "--" is accepted only as part of "-->". A
            // comment ending in "--->" fails, since the third character is "-".
            if (Looking(U"--")) {
                if (Peek(2) != '>') Fail("'--' inside a comment");
                pos_ += 3;
                return;
            }
            Next();
        }
    }

    void ProcessingInstruction() {
        Expect(U"<?");
        const std::u32string target = Name();
        // Setting bit 0x20 folds ASCII capitals, so "XML" and "Xml" are refused too; the length
        // test lets longer names such as "xml-stylesheet" pass.
        if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
            (target[2] | 0x20) == 'l') {
            Fail("reserved processing instruction target");
        }
        if (target.find(':') != std::u32string::npos) Fail("colon in a processing instruction target");
        if (Looking(U"?>")) {
            pos_ += 2;
            return;
        }
        if (!Spaces()) Fail("expected space after the target");
        while (!Looking(U"?>")) Next();
        pos_ += 2;
    }

    // A reference after '&'; gives nothing back, only checks.
    void Reference() {
        Expect(U"&");
        if (Peek() == '#') {
            ++pos_;
            uint32_t value = 0;
            bool hex = false;
            if (Peek() == 'x') {
                hex = true;
                ++pos_;
            }
            size_t digits = 0;
            for (;; ++digits) {
                const char32_t c = Peek();
                uint32_t d = 0;
                if (c >= '0' && c <= '9') {
                    d = c - '0';
                } else if (hex && c >= 'a' && c <= 'f') {
                    d = c - 'a' + 10;
                } else if (hex && c >= 'A' && c <= 'F') {
                    d = c - 'A' + 10;
                } else {
                    break;
                }
                value = value * (hex ? 16 : 10) + d;
                // Checked after each digit, so the value cannot overflow: at most 0x10FFFF goes
                // into the next step, and 0x10FFFF * 16 + 15 still fits in 32 bits. Leading zeros
                // do no harm.
                if (value > 0x10FFFF) Fail("character reference out of range");
                ++pos_;
            }
            if (digits == 0) Fail("empty character reference");
            Expect(U";");
            // The number is held to the same range as a literal character: "&#65;" passes, "&#0;"
            // and "&#xD800;" fail.
            if (!IsChar(value)) Fail("character reference to a character not allowed in XML");
            return;
        }
        const std::u32string name = Name();
        Expect(U";");
        // With no document type there are no entities but the five predefined ones.
        if (name != U"amp" && name != U"lt" && name != U"gt" && name != U"quot" && name != U"apos") {
            Fail("undeclared entity");
        }
    }

    // Splits a qualified name; fails on an empty part or a second colon.
    std::pair<std::u32string, std::u32string> QName(const std::u32string& name) {
        const size_t colon = name.find(':');
        if (colon == std::u32string::npos) return {U"", name};
        // Refuses ":a", "a:", "a:b:c" and "a:1", the last because the local part must itself begin
        // like a name. The test for an empty local part comes before the indexing that relies on
        // it.
        if (colon == 0 || colon + 1 == name.size() || name.find(':', colon + 1) != std::u32string::npos ||
            !IsNameStart(name[colon + 1])) {
            Fail("name is not a qualified name");
        }
        return {name.substr(0, colon), name.substr(colon + 1)};
    }

    // Attributes are only collected while the tag is read, because a prefix may be used before its
    // declaration in the same tag, as in <p:a p:x="1" xmlns:p="u">.
    void Element() {
        Expect(U"<");
        const std::u32string name = Name();
        std::vector<std::pair<std::u32string, std::u32string>> attributes;
        std::set<std::u32string> seen;
        bool empty = false;
        for (;;) {
            const bool space = Spaces();
            if (Looking(U"/>")) {
                pos_ += 2;
                empty = true;
                break;
            }
            if (Peek() == '>') {
                ++pos_;
                break;
            }
            if (!space) Fail("expected space before an attribute");
            const std::u32string attribute = Name();
            if (!seen.insert(attribute).second) Fail("attribute given twice");
            Eq();
            attributes.emplace_back(attribute, AttributeValue());
        }

        // Namespace declarations first, then the names that use them.
        Scope scope = scopes_.empty() ? Scope{{U"xml", std::u32string(kXmlNamespace)}} : scopes_.back();
        // Works on a copy of the parent's scope, so a declaration here ends with this element and
        // does not reach its siblings.
        for (const auto& [attribute, value] : attributes) {
            if (attribute == U"xmlns") {
                if (value == kXmlNamespace || value == kXmlnsNamespace) Fail("reserved namespace as default");
                // An empty value is allowed here and takes the default namespace away; a prefix,
                // below, may not be given an empty one.
                scope[U""] = value;
            } else if (attribute.starts_with(U"xmlns:")) {
                const auto [prefix, local] = QName(attribute);
                if (local == U"xmlns") Fail("prefix xmlns declared");
                // The prefix xml may be declared only with its own namespace; other prefixes may
                // take neither of the two reserved ones.
                if (local == U"xml" ? value != kXmlNamespace
                                    : (value.empty() || value == kXmlNamespace || value == kXmlnsNamespace)) {
                    Fail("bad namespace declaration");
                }
                scope[local] = value;
            }
        }
        const auto [elementPrefix, elementLocal] = QName(name);
        if (elementPrefix == U"xmlns") Fail("element with prefix xmlns");
        if (!elementPrefix.empty() && scope.find(elementPrefix) == scope.end())
            Fail("undeclared element prefix");
        // Catches what the comparison of written names cannot: with a and b both bound to "u", a:x
        // and b:x are the same attribute. An attribute without a prefix keeps an empty namespace,
        // since the default one does not apply to attributes.
        std::set<std::pair<std::u32string, std::u32string>> expanded;
        for (const auto& [attribute, value] : attributes) {
            if (attribute == U"xmlns" || attribute.starts_with(U"xmlns:")) continue;
            const auto [prefix, local] = QName(attribute);
            std::u32string uri;
            if (!prefix.empty()) {
                const auto found = scope.find(prefix);
                if (found == scope.end()) Fail("undeclared attribute prefix");
                uri = found->second;
            }
            if (!expanded.emplace(uri, local).second) Fail("attribute given twice in one namespace");
        }
        if (empty) return;

        // Pushed only once the whole tag is checked and popped after the end tag, so the children
        // find this element's scope on top.
        scopes_.push_back(std::move(scope));
        // Bounds the recursion through Content and so the use of the call stack. It is a limit of
        // this checker, not of XML.
        if (scopes_.size() > 10000) Fail("elements nested too deeply");
        Content();
        Expect(U"</");
        // Names are compared as written: </b:x> does not close <a:x>, even with both prefixes
        // bound to one namespace.
        if (Name() != name) Fail("end tag does not match");
        Spaces();
        Expect(U">");
        scopes_.pop_back();
    }

    std::u32string AttributeValue() {
        const char32_t quote = Peek();
        if (quote != '"' && quote != '\'') Fail("expected a quoted attribute value");
        ++pos_;
        std::u32string value;
        for (;;) {
            const char32_t c = Peek();
            if (c == quote) break;
            if (c == '<') Fail("'<' in an attribute value");
            if (c == '&') {
                const size_t start = pos_;
                Reference();
                // The namespace names compared above are plain in this system's output; a reference
                // keeps its source text, which never equals a reserved name.
                for (size_t k = start; k < pos_; ++k) value.push_back(text_[k].first);
            } else {
                value.push_back(Next());
            }
        }
        ++pos_;
        return value;
    }

    // Returns only at "</", left unread for Element to match; the end of the text is a failure
    // because an element is still open.
    void Content() {
        for (;;) {
            const char32_t c = Peek();
            if (c == kEnd) Fail("unexpected end of document");
            if (c == '<') {
                if (Looking(U"</")) return;
                if (Looking(U"<!--")) {
                    Comment();
                } else if (Looking(U"<![CDATA[")) {
                    // Up to the first "]]>", "<" and "&" are plain characters here, but the
                    // allowed range still applies through Next.
                    pos_ += 9;
                    while (!Looking(U"]]>")) Next();
                    pos_ += 3;
                } else if (Looking(U"<?")) {
                    ProcessingInstruction();
                } else if (Looking(U"<!")) {
                    Fail("markup declaration in content");
                } else {
                    Element();
                }
            } else if (c == '&') {
                Reference();
            } else {
                if (Looking(U"]]>")) Fail("']]>' in character data");
                Next();
            }
        }
    }

    std::vector<std::pair<char32_t, size_t>> text_;
    size_t pos_ = 0;
    // One scope per open element that has content, the innermost last. Empty while the root's own
    // tag is read, which then starts with the prefix xml alone.
    std::vector<Scope> scopes_;
};

}  // namespace

// Decoding runs over all the bytes first, so invalid UTF-8 near the end is reported ahead of a
// markup error near the start. Each Failure carries a text, so an empty result can only mean
// success. Other exceptions, such as a failed allocation, pass through.
std::string XmlWellFormednessError(std::string_view bytes) {
    try {
        Checker checker(DecodeUtf8(bytes));
        checker.Document();
    } catch (const Failure& failure) {
        return failure.what;
    }
    return {};
}

}  // namespace fuzz_support
