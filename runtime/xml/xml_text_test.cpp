#include <gtest/gtest.h>

#include <string>

#include "platform/com/com_error.h"
#include "runtime/values/exception.h"
#include "runtime/xml/xml_output.h"
#include "runtime/xml/xml_test_support.h"

namespace {

using platform::dom::Node;
using platform::dom::NodeType;
using quorix::AddChildElement;
using quorix::SetNodeText;
using xml_test::ScratchDir;
using xml_test::TestSchema;
using xml_test::Wide;

class Text : public ::testing::Test {
  protected:
    Text() {
        root = doc->CreateNode(NodeType::Element, u"root", u"");
        doc->AppendChild(root);
    }
    Node* Leaf() { return AddChildElement(root, TestSchema().Element(u"v", u"")); }
    // The saved line of the first child of the root, without its indentation.
    std::string SavedLine(Node*) {
        const std::string path = dir.File("text.xml");
        quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
        savedPath = path;
        const std::string bytes = xml_test::ReadBytes(path);
        const size_t start = bytes.find("\t<");
        return bytes.substr(start + 1, bytes.find("\r\n", start) - start - 1);
    }

    quorix::XmlDocument doc = quorix::CreateXmlDocument();
    Node* root;
    ScratchDir dir;
    std::string savedPath;
};

TEST_F(Text, ContentMemberWrittenTwiceKeepsTheSecondTextAndNullEmptiesTheElement) {
    const auto& s = TestSchema();
    Node* v = Leaf();
    SetNodeText(v, s.Content(), u"first");
    SetNodeText(v, s.Content(), u"second");
    EXPECT_EQ(v->Text(), u"second");
    EXPECT_EQ(v->FirstChild(), v->LastChild());
    SetNodeText(v, s.Content(), quorix::NullableString::Null());
    EXPECT_FALSE(v->HasChildNodes());
    EXPECT_EQ(SavedLine(v), "<v/>");
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Text, TextAndAttributeEscaping) {
    const auto& s = TestSchema();
    Node* v = Leaf();
    SetNodeText(v, s.Content(), u"a&b<c>d\"e'f");
    SetNodeText(v, s.Attribute(u"at"), u"a&b<c>d\"e'f");
    EXPECT_EQ(SavedLine(v), "<v at=\"a&amp;b&lt;c>d&quot;e'f\">a&amp;b&lt;c&gt;d\"e'f</v>");
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Text, Utf16IsWrittenAsUtf8) {
    const auto& s = TestSchema();
    Node* v = Leaf();
    // O with acute, euro sign, a character beyond the BMP, and the replacement character itself.
    SetNodeText(v, s.Content(), u"SITUACI\u00D3N \u20AC \U0001F600 \uFFFD");
    EXPECT_EQ(SavedLine(v), "<v>SITUACI\xC3\x93N \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD</v>");
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Text, BlanksAndAllowedControlsAreKept) {
    const auto& s = TestSchema();
    Node* v = Leaf();
    SetNodeText(v, s.Content(), u"  NC  \t");
    EXPECT_EQ(SavedLine(v), "<v>  NC  \t</v>");
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Text, CharactersXmlCannotCarryAreRefusedByCodePoint) {
    const auto& s = TestSchema();
    struct Case {
        std::u16string text;
        const char16_t* codePoint;
    };
    const Case cases[] = {
        {u"a\u0001b", u"U+0001"},
        {std::u16string(u"x\0y", 3), u"U+0000"},
        {u"\u001F", u"U+001F"},
        {u"\u000B", u"U+000B"},
        {u"ok\uFFFE", u"U+FFFE"},
        {u"\uFFFF", u"U+FFFF"},
        {u"hi\xD800", u"U+D800"},
        {u"\xDC00lo", u"U+DC00"},
        {u"\xD83D\xD83D\xDE00", u"U+D83D"},  // a high surrogate followed by a complete pair
    };
    for (const Case& c : cases) {
        for (const quorix::MemberInfo& member : {s.Content(), s.Attribute(u"at")}) {
            Node* v = Leaf();
            SetNodeText(v, s.Content(), u"before");
            try {
                SetNodeText(v, member, c.text);
                ADD_FAILURE() << "accepted " << std::string(c.codePoint, c.codePoint + 6);
            } catch (const quorix::Exception& e) {
                const std::u16string message = quorix::Exception::GetMessage(e).value;
                EXPECT_NE(message.find(c.codePoint), std::u16string::npos)
                    << std::string(message.begin(), message.end());
            }
            EXPECT_EQ(v->Text(), u"before");  // refused before anything changed
            EXPECT_EQ(v->FirstAttribute(), nullptr);
        }
    }
    // The document stays savable and well-formed.
    const std::string path = dir.File("refused.xml");
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    QX_EXPECT_XMLLINT_OK(path);
}

TEST_F(Text, TypedWritersUseTheFormatterOfTheMembersDataType) {
    const auto& s = TestSchema();
    const quorix::DateTimeValue date = quorix::ParseDateTime(u"2007-11-14");
    struct Case {
        xml_test::Type type;
        const char16_t* expected;
    };
    const Case dates[] = {
        {xml_test::kFecha, u"2007-11-14"},
        {xml_test::kYear, u"2007"},
        {xml_test::kComplex, u"2007-11-14T00:00:00"},  // no formatter: the default one
    };
    for (const Case& c : dates) {
        Node* v = Leaf();
        quorix::SetNodeTextDateTime(v, s.Content(c.type), date);
        EXPECT_EQ(v->Text(), c.expected);
    }
    Node* v = Leaf();
    quorix::SetNodeTextInt(v, s.Content(xml_test::kInteger), -7);
    EXPECT_EQ(v->Text(), u"-7");
    quorix::SetNodeTextInt(v, s.Content(xml_test::kComplex), 0);
    EXPECT_EQ(v->Text(), u"0");
    quorix::SetNodeTextInt64(v, s.Content(xml_test::kInteger), INT64_MIN);
    EXPECT_EQ(v->Text(), u"-9223372036854775808");
    quorix::SetNodeTextInt64(v, s.Attribute(u"n"), 1234567890123);
    EXPECT_EQ(v->FindAttribute(u"n")->NodeValue(), u"1234567890123");
}

TEST_F(Text, MissingNodeRaisesTheComErrorForAnInvalidPointer) {
    const auto& s = TestSchema();
    try {
        AddChildElement(nullptr, s.Element(u"x"));
        ADD_FAILURE() << "no error";
    } catch (const platform::com::ComError& e) {
        EXPECT_EQ(e.Error(), platform::com::E_POINTER);
    }
    try {
        SetNodeText(nullptr, s.Content(), u"x");
        ADD_FAILURE() << "no error";
    } catch (const platform::com::ComError& e) {
        EXPECT_EQ(e.Error(), platform::com::E_POINTER);
    }
}

}  // namespace
