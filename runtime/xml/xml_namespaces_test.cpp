/*
 * Checks which names and prefixes schema members get when they are added to a DOM tree, and which
 * declarations the save then writes for them. The tests build small trees through AddChildElement
 * and SetNodeText, look at the node names in memory, and in many cases save the document and
 * search the bytes for the expected tag. Declarations are set by hand as xmlns attributes, since
 * the prefix search reads those attributes and not the namespace of the element nodes.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/xml/xml_namespaces.h"
#include "runtime/xml/xml_output.h"
#include "runtime/xml/xml_test_support.h"

namespace {

using platform::dom::Node;
using platform::dom::NodeType;
using quorix::AddChildElement;
using quorix::SetNodeText;
using xml_test::kNs;
using xml_test::kOtherNs;
using xml_test::ScratchDir;
using xml_test::TestSchema;
using xml_test::Wide;

// GoogleTest makes a new fixture object for each test, so each one starts with an empty document
// and a scratch directory object of its own.
class Namespaces : public ::testing::Test {
  protected:
    // The namespace is given to the node alone; no xmlns attribute is added, so a root made here
    // offers no prefix to its children until a test sets one.
    Node* Root(std::u16string_view name = u"root", std::u16string_view uri = kNs) {
        Node* root = doc->CreateNode(NodeType::Element, name, uri);
        doc->AppendChild(root);
        return root;
    }
    // Must run before savedPath is used, because the path stays empty until a save has returned.
    std::string Saved() {
        const std::string path = dir.File("ns.xml");
        quorix::SaveXmlDocument(doc, Wide(path), u"UTF-8");
        savedPath = path;
        return xml_test::ReadBytes(path);
    }

    quorix::XmlDocument doc = quorix::CreateXmlDocument();
    ScratchDir dir;
    std::string savedPath;
};

TEST_F(Namespaces, AuthorityMemberUnderTheUnprefixedRootHasNoPrefixAndNoDeclaration) {
    Node* child = AddChildElement(Root(), TestSchema().Element(u"cabecera"));
    EXPECT_EQ(child->NodeName(), u"cabecera");
    EXPECT_EQ(child->NamespaceURI(), kNs);
    // The root's namespace exists only on the node, so the save has to write the xmlns declaration
    // there. The child is in the same namespace and inherits it, which is why its tag is expected
    // bare.
    const std::string saved = Saved();
    EXPECT_NE(saved.find("<root xmlns=\"http://example.org/authority\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\t<cabecera/>\r\n"), std::string::npos) << saved;
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Namespaces, PrefixDeclaredByAnAncestorIsUsed) {
    Node* root = Root(u"root", u"");
    root->SetAttribute(u"xmlns:p", kOtherNs);
    // The element in between has no namespace and declares nothing, so the prefix for the leaf can
    // only come from two levels up.
    Node* mid = AddChildElement(root, TestSchema().Element(u"mid", u""));
    Node* leaf = AddChildElement(mid, TestSchema().Element(u"leaf", kOtherNs));
    EXPECT_EQ(leaf->NodeName(), u"p:leaf");
    EXPECT_EQ(leaf->Prefix(), u"p");
    EXPECT_EQ(leaf->BaseName(), u"leaf");
    const std::string saved = Saved();
    EXPECT_NE(saved.find("\t\t<p:leaf/>\r\n"), std::string::npos) << saved;
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Namespaces, NearerRebindingOfThePrefixLeavesTheMemberUnprefixed) {
    Node* root = Root(u"root", u"");
    root->SetAttribute(u"xmlns:p", kOtherNs);
    Node* mid = AddChildElement(root, TestSchema().Element(u"mid", u""));
    // The search runs from the root inwards: the root's p is put on the list, then this p with
    // another URI takes it off again. The list ends empty and the leaf falls back to its local
    // name; p:leaf would put it in the wrong namespace.
    mid->SetAttribute(u"xmlns:p", u"http://example.org/third");
    Node* leaf = AddChildElement(mid, TestSchema().Element(u"leaf", kOtherNs));
    EXPECT_EQ(leaf->NodeName(), u"leaf");
    EXPECT_EQ(leaf->NamespaceURI(), kOtherNs);
    // Unprefixed in a namespace that no default declaration gives: the save declares it on the element.
    const std::string saved = Saved();
    EXPECT_NE(saved.find("<leaf xmlns=\"http://example.org/other\"/>"), std::string::npos) << saved;
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Namespaces, OutermostOfSeveralDeclarationsWins) {
    Node* root = Root(u"root", u"");
    root->SetAttribute(u"xmlns:outer", kOtherNs);
    Node* mid = AddChildElement(root, TestSchema().Element(u"mid", u""));
    mid->SetAttribute(u"xmlns:inner", kOtherNs);
    // Ancestors are visited before the node itself, so the root's declaration is first on the list
    // although the parent has a nearer one.
    EXPECT_EQ(AddChildElement(mid, TestSchema().Element(u"leaf", kOtherNs))->NodeName(), u"outer:leaf");

    std::vector<const Node*> list;
    quorix::CollectNamespaceDeclarations(mid, kOtherNs, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->NodeName(), u"xmlns:outer");
    EXPECT_EQ(list[1]->NodeName(), u"xmlns:inner");
}

TEST_F(Namespaces, DefaultDeclarationIsNotAPrefixedOne) {
    Node* root = Root(u"root", u"");
    // The attribute is named plain xmlns and does not have xmlns as its prefix, so the search
    // passes over it even though its value equals the URI.
    root->SetAttribute(u"xmlns", kOtherNs);
    std::vector<const Node*> list;
    quorix::CollectNamespaceDeclarations(root, kOtherNs, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(Namespaces, MemberWithoutNamespaceGetsItsLocalNameEvenUnderADeclaredPrefix) {
    Node* root = Root(u"root", u"");
    root->SetAttribute(u"xmlns:p", u"");  // a declaration whose value equals the empty URI
    // AddChildElement skips the search for an empty URI. If it searched, the empty value of
    // xmlns:p would match and the name would come out as p:plain.
    EXPECT_EQ(AddChildElement(root, TestSchema().Element(u"plain", u""))->NodeName(), u"plain");
}

TEST_F(Namespaces, ChildOfTheDocumentNodeItself) {
    // The document has no owner document to create the element with, so this goes through the
    // fallback to the parent itself.
    Node* top = AddChildElement(doc.get(), TestSchema().Element(u"top"));
    EXPECT_EQ(doc->DocumentElement(), top);
    EXPECT_EQ(top->OwnerDocument(), doc.get());
}

TEST_F(Namespaces, AttributeInAnUndeclaredNamespaceGetsAFreshPrefix) {
    const auto& s = TestSchema();
    Node* root = Root();
    Node* plain = AddChildElement(root, s.Element(u"plain"));
    // No declaration binds the URI and an attribute needs a prefix, so MakeUnusedPrefix starts at
    // 0 and n0 is free on this element.
    SetNodeText(plain, s.Attribute(u"code", kOtherNs), u"1");
    EXPECT_NE(plain->FindAttribute(u"n0:code"), nullptr);

    Node* declaring = AddChildElement(root, s.Element(u"declaring"));
    // Here n0 is taken by another URI on the same element, so the count moves on to n1.
    declaring->SetAttribute(u"xmlns:n0", u"http://example.org/third");
    SetNodeText(declaring, s.Attribute(u"code", kOtherNs), u"2");
    EXPECT_NE(declaring->FindAttribute(u"n1:code"), nullptr);
    // Still n1 after n1:code was set: the attribute uses the prefix but does not declare it, and
    // only declarations are looked at. The declaration first appears in the saved copy.
    EXPECT_EQ(quorix::MakeUnusedPrefix(declaring), u"n1");

    const std::string saved = Saved();
    EXPECT_NE(saved.find("<plain xmlns:n0=\"http://example.org/other\" n0:code=\"1\"/>"), std::string::npos)
        << saved;
    EXPECT_NE(
        saved.find("<declaring xmlns:n1=\"http://example.org/other\" xmlns:n0=\"http://example.org/third\" "
                   "n1:code=\"2\"/>"),
        std::string::npos)
        << saved;
    QX_EXPECT_XMLLINT_OK(savedPath);
}

TEST_F(Namespaces, AttributeInADeclaredNamespaceUsesThePrefixAndOneWithoutNamespaceItsName) {
    const auto& s = TestSchema();
    Node* root = Root();
    root->SetAttribute(u"xmlns:o", kOtherNs);
    Node* e = AddChildElement(root, s.Element(u"e"));
    SetNodeText(e, s.Attribute(u"code", kOtherNs), u"1");
    SetNodeText(e, s.Attribute(u"id"), u"7");
    SetNodeText(e, s.Attribute(u"id"), u"8");  // same name: replaced, not added
    // Counts o:code and id; xmlns:o sits on the root and is not among the attributes of this
    // element.
    int count = 0;
    for (const Node* a = e->FirstAttribute(); a != nullptr; a = a->NextAttribute()) ++count;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(e->FindAttribute(u"o:code")->NodeValue(), u"1");
    EXPECT_EQ(e->FindAttribute(u"id")->NodeValue(), u"8");
    const std::string saved = Saved();
    EXPECT_NE(saved.find("<e o:code=\"1\" id=\"8\"/>"), std::string::npos) << saved;
    QX_EXPECT_XMLLINT_OK(savedPath);
}

// The shortcut for documents without a declaration of the URI must see declarations however they came:
// a value set after the attribute was made, an attribute node added by hand, one copied in.
TEST_F(Namespaces, DeclarationsAreSeenHoweverTheyGotTheirValue) {
    const auto& s = TestSchema();
    Node* root = Root(u"root", u"");
    EXPECT_EQ(AddChildElement(root, s.Element(u"before", kOtherNs))->NodeName(), u"before");
    Node* later = root->SetAttribute(u"xmlns:late", u"http://example.org/third");
    // The document now has a prefixed declaration, but for another URI, so the name must stay
    // unprefixed.
    EXPECT_EQ(AddChildElement(root, s.Element(u"still", kOtherNs))->NodeName(), u"still");
    // Changing the value of an attached attribute must also make MayBindPrefixTo answer true for
    // the new URI; a stale false would end the search early and give the name without its prefix.
    later->SetNodeValue(kOtherNs);
    EXPECT_EQ(AddChildElement(root, s.Element(u"now", kOtherNs))->NodeName(), u"late:now");

    Node* byHand = AddChildElement(root, s.Element(u"byHand", u""));
    Node* attribute = doc->CreateAttribute(u"xmlns:h");
    // The attribute is attached while still empty and gets its URI afterwards, so looking at the
    // value only on attachment would miss it.
    byHand->SetAttributeNode(attribute);
    attribute->SetText(u"urn:hand");
    EXPECT_EQ(AddChildElement(byHand, s.Element(u"x", u"urn:hand"))->NodeName(), u"h:x");

    platform::dom::Document other;
    // The deep copy belongs to the other document, and it is that document which is asked whether
    // the URI may be bound. It has to learn of xmlns:h from the import.
    Node* copied = other.ImportNode(byHand, true);
    other.AppendChild(copied);
    EXPECT_EQ(AddChildElement(copied, s.Element(u"y", u"urn:hand"))->NodeName(), u"h:y");
}

}  // namespace
