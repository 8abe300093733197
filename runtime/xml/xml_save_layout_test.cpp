/*
 * Pins the exact bytes of saved documents: the declaration, CR LF line ends, one TAB per level,
 * the order of attributes and the place of the namespace declarations. The tests build trees with
 * the shared helpers below, save them to a scratch directory and compare the file with a literal.
 * Others check that saving works on a copy and what happens with an existing declaration, deep
 * nesting or no root at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/xml/xml_output.h"
#include "runtime/xml/xml_test_support.h"

namespace {

using platform::dom::Node;
using platform::dom::NodeType;
using quorix::AddChildElement;
using quorix::SetNodeText;
using xml_test::kNs;
using xml_test::ReadBytes;
using xml_test::ScratchDir;
using xml_test::TestSchema;
using xml_test::Wide;

// The frame the drivers build: the root in the authority's namespace, unprefixed, with the three
// namespace attributes in this order.
Node* AddDriverRoot(platform::dom::Document& doc, std::u16string_view name) {
    Node* root = doc.CreateNode(NodeType::Element, name, kNs);
    doc.AppendChild(root);
    // The saved root tag is compared byte for byte and lists the attributes in the order they were
    // set, so moving one of these calls changes the expected output.
    root->SetAttribute(u"xmlns:xsi", xml_test::kXsiNs);
    root->SetAttribute(u"xsi:schemaLocation",
                       std::u16string(kNs) + u" http://example.org/ws/esquemas/padron.xsd");
    root->SetAttribute(u"xmlns:xsd", xml_test::kXsdNs);
    return root;
}

// R > A > (B "1", C), the members in namespace `uri`.
void BuildExample(Node* root, std::u16string_view uri = kNs) {
    const auto& s = TestSchema();
    Node* a = AddChildElement(root, s.Element(u"A", uri));
    // The content member makes SetNodeText write the element's own text instead of an attribute. C
    // gets no text, so the example has both a filled and an empty element.
    SetNodeText(AddChildElement(a, s.Element(u"B", uri)), s.Content(), u"1");
    AddChildElement(a, s.Element(u"C", uri));
}

TEST(SaveLayout, SavedExampleIsByteForByte) {
    ScratchDir dir;
    auto doc = quorix::CreateXmlDocument();
    ASSERT_NE(doc, nullptr);
    Node* root = doc->CreateNode(NodeType::Element, u"R", u"");
    doc->AppendChild(root);
    BuildExample(root, u"");
    const std::string path = dir.File("example.xml");
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    // A is one level down and gets one TAB, B and C get two. The text in B stops the indentation
    // there, so its tags and the 1 share a line, and the empty C is written as a single tag.
    EXPECT_EQ(ReadBytes(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<R>\r\n"
              "\t<A>\r\n"
              "\t\t<B>1</B>\r\n"
              "\t\t<C/>\r\n"
              "\t</A>\r\n"
              "</R>\r\n");
    QX_EXPECT_XMLLINT_OK(path);
}

TEST(SaveLayout, DriverFrameDeclaresTheAuthorityNamespaceOnTheRootOnly) {
    ScratchDir dir;
    auto doc = quorix::CreateXmlDocument();
    BuildExample(AddDriverRoot(*doc, u"padron"));
    const std::string path = dir.File("frame.xml");
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    // No xmlns attribute was set by the helper; the save derives it from the root's namespace and
    // writes it ahead of the attributes that were set. A, B and C share that namespace and need no
    // declaration of their own.
    EXPECT_EQ(ReadBytes(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<padron xmlns=\"http://example.org/authority\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xsi:schemaLocation=\"http://example.org/authority http://example.org/ws/esquemas/padron.xsd\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
              "\t<A>\r\n"
              "\t\t<B>1</B>\r\n"
              "\t\t<C/>\r\n"
              "\t</A>\r\n"
              "</padron>\r\n");
    QX_EXPECT_XMLLINT_OK(path);
}

TEST(SaveLayout, SavingLeavesTheCallersDocumentUnchanged) {
    ScratchDir dir;
    auto doc = quorix::CreateXmlDocument();
    BuildExample(AddDriverRoot(*doc, u"padron"));
    // The in-memory form before the save is the reference: whitespace or a declaration left behind
    // in the caller's tree would show up as a difference.
    const std::string before = doc->SaveToString();
    const std::string path = dir.File("twice.xml");
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    const std::string first = ReadBytes(path);
    EXPECT_EQ(doc->SaveToString(), before);
    EXPECT_EQ(doc->FirstChild()->Type(), NodeType::Element);  // no declaration added to the original
    // A second save of the same document gives the same file: nothing was indented twice.
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    EXPECT_EQ(ReadBytes(path), first);
    QX_EXPECT_XMLLINT_OK(path);
}

TEST(SaveLayout, AnExistingDeclarationIsReplacedAndInstructionsKeepTheirOwnLines) {
    ScratchDir dir;
    auto doc = quorix::CreateXmlDocument();
    // Differs from the declaration the save writes in the case of utf-8, so the output shows which
    // of the two was kept.
    doc->AppendChild(doc->CreateProcessingInstruction(u"xml", u"version=\"1.0\" encoding=\"utf-8\""));
    doc->AppendChild(
        doc->CreateProcessingInstruction(u"xml-stylesheet", u"type=\"text/xsl\" href=\"doc.xsl\""));
    Node* root = doc->CreateNode(NodeType::Element, u"R", u"");
    doc->AppendChild(root);
    const auto& s = TestSchema();
    SetNodeText(AddChildElement(root, s.Element(u"T", u"")), s.Content(), u"x");
    const std::string path = dir.File("pi.xml");
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    // IndentXmlTree inserts whitespace only inside elements. The line breaks between the
    // declaration, the stylesheet instruction and the root therefore do not come from it.
    EXPECT_EQ(ReadBytes(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<?xml-stylesheet type=\"text/xsl\" href=\"doc.xsl\"?>\r\n"
              "<R>\r\n"
              "\t<T>x</T>\r\n"
              "</R>\r\n");
    QX_EXPECT_XMLLINT_OK(path);
}

TEST(SaveLayout, DeepTreeKeepsOneTabPerLevelAndTextOnTheElementsLine) {
    ScratchDir dir;
    auto doc = quorix::CreateXmlDocument();
    Node* parent = AddDriverRoot(*doc, u"padron");
    const auto& s = TestSchema();
    // Each new element becomes the parent of the next, so after the loop parent is the innermost
    // n, five levels below the root, and its line starts with five TABs.
    for (int level = 0; level < 5; ++level) parent = AddChildElement(parent, s.Element(u"n"));
    SetNodeText(parent, s.Content(), u"deep");
    const std::string path = dir.File("deep.xml");
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    const std::string bytes = ReadBytes(path);
    // The inner find gives the CR LF after the declaration, the outer one starts behind it and
    // finds the CR LF after the root's start tag. Adding 2 steps over that pair, so the comparison
    // begins at the first TAB.
    const size_t rootEnd = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;  // after the root start tag
    // Going back out, each end tag has the same number of TABs as its start tag, because it is
    // placed with depth - 1.
    EXPECT_EQ(bytes.substr(rootEnd),
              "\t<n>\r\n"
              "\t\t<n>\r\n"
              "\t\t\t<n>\r\n"
              "\t\t\t\t<n>\r\n"
              "\t\t\t\t\t<n>deep</n>\r\n"
              "\t\t\t\t</n>\r\n"
              "\t\t\t</n>\r\n"
              "\t\t</n>\r\n"
              "\t</n>\r\n"
              "</padron>\r\n");
    QX_EXPECT_XMLLINT_OK(path);
}

// Without a root element there is no XML document to check for well-formedness; the drivers always add one.
TEST(SaveLayout, EmptyDocumentGetsTheDeclarationAlone) {
    ScratchDir dir;
    auto doc = quorix::CreateXmlDocument();
    const std::string path = dir.File("empty.xml");
    quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
    // The line break after the declaration is there even though nothing follows it.
    EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
}

}  // namespace
