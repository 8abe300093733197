// The PADRON4 syntax over arbitrary text, decoded as the driver loads its work files (code page 1252,
// byte-order marks honoured). Whatever the text, every record node that the parse makes holds the
// full field list of its layout, and every field is a piece of one line trimmed at its right end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "converters/padron/padron4_document.h"
#include "converters/padron/padron4_syntax.h"
#include "fuzz/padron4_input.h"
#include "runtime/values/exception.h"

namespace {

using quorix::text::CTextNode;
using quorix::text::trel::CTrelCommandFLF;

// Each UTF-16 unit of the name is cut to one char, which affects only the printed message. The
// abort is what makes the fuzzer keep the input.
[[noreturn]] void Fault(const char* what, std::u16string_view name) {
    std::string narrow(name.begin(), name.end());
    __builtin_printf("FAULT: %s (%s)\n", what, narrow.c_str());
    std::abort();
}

// Gives nullptr for a name that is no record's, which CheckTree takes as a node to descend into.
const CTrelCommandFLF* LayoutOf(std::u16string_view name) {
    for (const CTrelCommandFLF* record : {&PADRON4::TheSyntax().cabecera, &PADRON4::TheSyntax().bienInmueble,
                                          &PADRON4::TheSyntax().titular, &PADRON4::TheSyntax().cola}) {
        if (name == record->name) return record;
    }
    return nullptr;
}

// The count is compared first, so the loop can index the children and the layout together.
void CheckRecord(const CTextNode& record, const CTrelCommandFLF& layout) {
    const auto& fields = record.GetChildren();
    if (fields.Count() != layout.fieldCount) Fault("record without its full field list", record.GetName());
    for (int32_t i = 0; i < layout.fieldCount; ++i) {
        const CTextNode* field = fields.ChildAt(static_cast<size_t>(i));
        const std::u16string_view value = field->GetValue();
        if (field->GetName() != layout.fields[i].name)
            Fault("field out of its layout's order", field->GetName());
        if (field->GetChildren().Count() != 0) Fault("field with children", field->GetName());
        // The width is an upper limit only: trimming, or a line that ends early, leaves a shorter
        // value.
        if (value.size() > static_cast<size_t>(layout.fields[i].width))
            Fault("field wider than its layout", field->GetName());
        if (value.find_first_of(u"\r\n") != std::u16string_view::npos)
            Fault("field holds a line break", field->GetName());
        // A value made only of blanks is let through, so "AB " faults while "  " does not. Only
        // U+0020 counts here, not a tab.
        if (!value.empty() && value.back() == u' ' &&
            value.find_first_not_of(u' ') != std::u16string_view::npos) {
            Fault("field not trimmed at its right end", field->GetName());
        }
    }
}

// Walks depth first and adds to the caller's two counters, so they cover the whole tree, at
// whatever depth the records stand.
void CheckTree(const CTextNode& node, int32_t& headers, int32_t& trailers) {
    for (const CTextNode* child : node.GetChildren()) {
        if (child == nullptr || child->IsNull()) Fault("null node among children", node.GetName());
        if (child->GetParent() != &node) Fault("child whose parent is another node", child->GetName());
        // A record is not descended into, since CheckRecord already demands that its fields have
        // no children.
        if (const CTrelCommandFLF* layout = LayoutOf(child->GetName())) {
            CheckRecord(*child, *layout);
            // Compares addresses, not names, so TheSyntax() has to give the same object at each
            // call.
            if (layout == &PADRON4::TheSyntax().cabecera) ++headers;
            if (layout == &PADRON4::TheSyntax().cola) ++trailers;
        } else {
            CheckTree(*child, headers, trailers);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PADRON4::PADRON4Document document;
    try {
        ParseAsWorkFile(data, size, document);
    } catch (const quorix::CQuorixException&) {
        return 0;  // e.g. a byte-order mark with nothing after it
    } catch (const quorix::Exception&) {
        return 0;
    }
    // Reached only after a parse that did not throw; a rejected input has no tree to check.
    int32_t headers = 0;
    int32_t trailers = 0;
    CheckTree(document.generator, headers, trailers);
    if (headers > 1) Fault("more than one header record", u"CABECERA");
    if (trailers > 1) Fault("more than one trailer record", u"COLA");
    return 0;
}
