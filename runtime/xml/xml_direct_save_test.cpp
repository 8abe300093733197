// The save lays the indented file out straight from the caller's tree. These tests hold it to the
// long way round: a copy of the document, its declaration set, IndentXmlTree run over it, then saved.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "runtime/values/exception.h"
#include "runtime/xml/xml_indent.h"
#include "runtime/xml/xml_output.h"
#include "runtime/xml/xml_test_support.h"

namespace {

using platform::dom::Document;
using platform::dom::Node;
using platform::dom::NodeType;
using xml_test::ReadBytes;
using xml_test::ScratchDir;
using xml_test::Wide;

constexpr std::u16string_view kDeclaration = u"version=\"1.0\" encoding=\"UTF-8\"";

// The copy-and-indent save, written to `path`; the error text when it fails.
std::string SaveTheLongWay(const Document& document, const std::string& path) {
    Document copy;
    document.Save(copy);
    Node* instruction = copy.CreateProcessingInstruction(u"xml", kDeclaration);
    if (quorix::HasXmlDeclaration(copy.FirstChild())) {
        copy.ReplaceChild(instruction, copy.FirstChild());
    } else {
        copy.InsertBefore(instruction, copy.FirstChild());
    }
    quorix::IndentXmlTree(&copy, &copy, 0);
    try {
        copy.Save(path);
    } catch (const platform::com::ComError& e) {
        return std::string(e.Description().begin(), e.Description().end());
    }
    return {};
}

std::string SaveDirectly(const Document& document, const std::string& path) {
    try {
        quorix::SaveXmlDocument(&document, Wide(path), u"UTF-8");
    } catch (const quorix::DataTargetUnavailableException& e) {
        const std::u16string message = quorix::Exception::GetMessage(e).value;
        const size_t reason = message.find(u": COM error while saving: ");
        return std::string(message.begin() + static_cast<std::ptrdiff_t>(reason + 26), message.end());
    }
    return {};
}

Node* Add(Document& doc, Node* parent, std::u16string_view name, std::u16string_view uri = {}) {
    return parent->AppendChild(doc.CreateElement(name, uri));
}

Node* AddText(Document& doc, Node* parent, std::u16string_view text) {
    return parent->AppendChild(doc.CreateTextNode(text));
}

struct Shape {
    const char* name;
    std::function<void(Document&)> build;
};

// Trees where inserted whitespace and written markup meet in every way the indentation allows.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"empty document", [](Document&) {}},
        {"root without children", [](Document& d) { d.AppendChild(d.CreateElement(u"r")); }},
        {"text between element children",
         [](Document& d) {
             Node* r = d.AppendChild(d.CreateElement(u"r"));
             Node* a = Add(d, r, u"a");
             Add(d, a, u"a1");
             AddText(d, r, u"mixed & <text>");
             Add(d, Add(d, r, u"after"), u"deep");  // written as it is: no line of its own
         }},
        {"text first in an element",
         [](Document& d) {
             Node* r = d.AppendChild(d.CreateElement(u"r"));
             Node* e = Add(d, r, u"e");
             AddText(d, e, u"t");
             Add(d, Add(d, e, u"x"), u"y");
             Add(d, r, u"next");
         }},
        {"CDATA and instructions among children",
         [](Document& d) {
             Node* r = d.AppendChild(d.CreateElement(u"r"));
             r->AppendChild(d.CreateProcessingInstruction(u"xml", u"version=\"1.0\""));
             r->AppendChild(d.CreateProcessingInstruction(u"pi", u"data"));
             Add(d, r, u"a");
             Node* only = Add(d, r, u"onlyDeclaration");
             only->AppendChild(d.CreateProcessingInstruction(u"xml", u""));
             Node* c = Add(d, r, u"c");
             Add(d, c, u"before");
             c->AppendChild(d.CreateNode(NodeType::CData, u"", u""));
             Add(d, c, u"afterCData");
         }},
        {"text at document level ends the layout there",
         [](Document& d) {
             d.AppendChild(d.CreateProcessingInstruction(u"first", u""));
             d.AppendChild(d.CreateTextNode(u"\u00D1"));
             Node* r = d.AppendChild(d.CreateElement(u"r"));
             Add(d, Add(d, r, u"a"), u"b");
         }},
        {"declaration already first, another further on",
         [](Document& d) {
             d.AppendChild(d.CreateProcessingInstruction(u"xml", u"version=\"1.0\" encoding=\"utf-8\""));
             Node* r = d.AppendChild(d.CreateElement(u"r"));
             d.AppendChild(d.CreateProcessingInstruction(u"xml", u"late"));
             Add(d, r, u"a");
         }},
        {"namespaces, prefixes and attributes",
         [](Document& d) {
             Node* r = d.AppendChild(d.CreateElement(u"padron", xml_test::kNs));
             r->SetAttribute(u"xmlns:xsi", xml_test::kXsiNs);
             r->SetAttribute(u"xsi:schemaLocation", u"a \"b\" <c> & d");
             r->SetAttribute(u"xmlns:o", xml_test::kOtherNs);
             Node* a = Add(d, r, u"a", xml_test::kNs);
             Node* p = Add(d, a, u"o:p", xml_test::kOtherNs);
             p->SetAttributeNode(d.CreateAttribute(u"n0:at", u"urn:fresh"));
             Add(d, p, u"q", u"urn:third");
             AddText(d, Add(d, a, u"t", xml_test::kNs), u"\U0001F600 \u20AC > \"");
         }},
        {"many records across buffer drains",
         [](Document& d) {
             Node* r = d.AppendChild(d.CreateElement(u"r"));
             for (int i = 0; i < 6000; ++i) {
                 Node* record = Add(d, r, u"record");
                 AddText(d, Add(d, record, u"name"), u"CAMI\u00D1O & R\u00CDO <n\u00BA>");
                 Add(d, record, u"empty");
             }
         }},
    };
    return shapes;
}

TEST(DirectSave, GivesTheBytesOfTheIndentedCopy) {
    ScratchDir dir;
    for (const Shape& shape : Shapes()) {
        Document doc;
        shape.build(doc);
        const std::string before = doc.SaveToString();
        const std::string expectedPath = dir.File("expected.xml");
        const std::string actualPath = dir.File("actual.xml");
        ASSERT_EQ(SaveTheLongWay(doc, expectedPath), "") << shape.name;
        ASSERT_EQ(SaveDirectly(doc, actualPath), "") << shape.name;
        EXPECT_EQ(ReadBytes(actualPath), ReadBytes(expectedPath)) << shape.name;
        EXPECT_EQ(doc.SaveToString(), before) << shape.name << ": the caller's document changed";
    }
}

// A character that cannot be written stops both saves at the same point, with the same file left.
TEST(DirectSave, RefusalLeavesWhatTheIndentedCopyLeaves) {
    ScratchDir dir;
    const struct {
        const char* name;
        int32_t goodRecords;
        std::u16string_view bad;
    } cases[] = {
        {"at once", 0, u"\u0001"},
        {"after several drains", 9000, u"x\xDC00"},
        {"in the last slice", 3000, u"\uFFFF"},
    };
    for (const auto& c : cases) {
        Document doc;
        Node* r = doc.AppendChild(doc.CreateElement(u"r"));
        for (int32_t i = 0; i < c.goodRecords; ++i) AddText(doc, Add(doc, r, u"v"), u"\u00C1BC");
        AddText(doc, Add(doc, r, u"bad"), c.bad);
        const std::string expectedPath = dir.File("expected.xml");
        const std::string actualPath = dir.File("actual.xml");
        const std::string expectedError = SaveTheLongWay(doc, expectedPath);
        EXPECT_NE(expectedError, "") << c.name;
        EXPECT_EQ(SaveDirectly(doc, actualPath), expectedError) << c.name;
        EXPECT_EQ(ReadBytes(actualPath), ReadBytes(expectedPath)) << c.name;
    }
}

}  // namespace
