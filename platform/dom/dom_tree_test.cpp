/*
 * Checks tree changes, attributes, copies between documents and keyed element names through the
 * public calls. Several tests start from the small tree r > (a, b, c) and compare its child list
 * with ChildNames, which also walks the links backwards. Refused calls must throw ComError and
 * leave the tree as it was. Because an element can hold the text from SetText without a node for
 * it, that text is compared with a text node appended by hand, before and after something asks for
 * the children.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/dom/dom.h"

namespace {

using platform::com::ComError;
using platform::dom::Document;
using platform::dom::Node;
using platform::dom::NodeType;

// The children's names (text nodes by their value), checked against the backward links.
std::u16string ChildNames(const Node* parent) {
    // Walks forward through NextSibling, then backward through PreviousSibling, so a link repaired
    // in one direction only makes the two strings differ. The walk calls FirstChild, which turns a
    // text held by the parent into a real node: a test that needs the held state must do its work
    // before calling this.
    std::u16string names;
    for (const Node* c = parent->FirstChild(); c != nullptr; c = c->NextSibling()) {
        EXPECT_EQ(c->Parent(), parent);
        if (!names.empty()) names += u',';
        names += c->Type() == NodeType::Text ? c->NodeValue() : c->NodeName();
    }
    std::u16string backwards;
    for (const Node* c = parent->LastChild(); c != nullptr; c = c->PreviousSibling()) {
        std::u16string one(c->Type() == NodeType::Text ? c->NodeValue() : c->NodeName());
        // Each name goes in front, so the backward walk also ends in document order: c, then b,c,
        // then a,b,c.
        backwards = backwards.empty() ? one : one + u',' + backwards;
    }
    EXPECT_EQ(names, backwards);
    return names;
}

// r > (a, b, c)
struct Tree {
    Tree() {
        root = doc.CreateElement(u"r");
        doc.AppendChild(root);
        for (const char16_t* name : {u"a", u"b", u"c"}) root->AppendChild(doc.CreateElement(name));
    }
    // Counts from zero among the children as they are now, so the same index can name another node
    // after a change. With three children, 3 gives null, and 4 would step through that null.
    Node* Child(int index) const {
        Node* c = root->FirstChild();
        while (index-- > 0) c = c->NextSibling();
        return c;
    }
    // Holds every node of the tree, root included, so the plain pointers are good only while this
    // Tree lives.
    Document doc;
    Node* root;
};

TEST(Tree, InsertReplaceRemoveAndMove) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        std::u16string expected;
    };
    // The moves use nodes that are already in the tree, where taking the node out shifts the
    // others. Replacing c by its sibling a passes through b,a,c and ends as b,a; putting a before
    // b takes a out and puts it back in the same place.
    const Case cases[] = {
        {"insert before the first",
         [](Tree& t) { t.root->InsertBefore(t.doc.CreateElement(u"x"), t.Child(0)); }, u"x,a,b,c"},
        {"insert in the middle", [](Tree& t) { t.root->InsertBefore(t.doc.CreateElement(u"x"), t.Child(2)); },
         u"a,b,x,c"},
        {"insert before nothing appends",
         [](Tree& t) { t.root->InsertBefore(t.doc.CreateElement(u"x"), nullptr); }, u"a,b,c,x"},
        {"replace the last", [](Tree& t) { t.root->ReplaceChild(t.doc.CreateElement(u"x"), t.Child(2)); },
         u"a,b,x"},
        {"remove the middle", [](Tree& t) { t.root->RemoveChild(t.Child(1)); }, u"a,c"},
        {"move a sibling forward", [](Tree& t) { t.root->InsertBefore(t.Child(2), t.Child(0)); }, u"c,a,b"},
        {"move before its own next", [](Tree& t) { t.root->InsertBefore(t.Child(0), t.Child(1)); }, u"a,b,c"},
        {"replace by a sibling", [](Tree& t) { t.root->ReplaceChild(t.Child(0), t.Child(2)); }, u"b,a"},
        {"append moves to the end", [](Tree& t) { t.root->AppendChild(t.Child(0)); }, u"b,c,a"},
        {"move into a child", [](Tree& t) { t.Child(0)->AppendChild(t.Child(1)); }, u"a,c"},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so no change builds on an earlier one and every expected list
        // starts from a,b,c.
        Tree t;
        c.change(t);
        EXPECT_EQ(ChildNames(t.root), c.expected) << c.what;
    }
}

TEST(Tree, ReplacedAndRemovedNodesAreDetached) {
    Tree t;
    auto& doc = t.doc;
    Node* root = t.root;
    auto Child = [&t](int i) { return t.Child(i); };
    // Kept before the change, because Child(1) finds x afterwards.
    Node* old = Child(1);
    EXPECT_EQ(root->ReplaceChild(doc.CreateElement(u"x"), old), old);
    EXPECT_EQ(old->Parent(), nullptr);
    EXPECT_EQ(old->NextSibling(), nullptr);
    EXPECT_EQ(old->PreviousSibling(), nullptr);
    root->AppendChild(old);  // and can be used again
    EXPECT_EQ(ChildNames(root), u"a,x,c,b");
}

TEST(Tree, RefusedChanges) {
    Tree t;
    auto& doc = t.doc;
    Node* root = t.root;
    auto Child = [&t](int i) { return t.Child(i); };
    Document other;
    // Made by another document and never inserted, so it is refused for its owner and not for its
    // place.
    Node* foreign = other.CreateElement(u"f");
    Node* text = doc.CreateTextNode(u"t");
    root->AppendChild(text);
    // The calls run only in the loop below, and Child looks up its node at that moment. Null
    // arguments raise another error code than the rest, but it is a ComError too.
    const std::function<void()> refused[] = {
        [&] { root->AppendChild(foreign); },
        [&] { root->AppendChild(root); },
        [&] { Child(0)->AppendChild(root); },                   // an ancestor into its descendant
        [&] { root->AppendChild(doc.CreateAttribute(u"x")); },  // attributes are no children
        [&] { text->AppendChild(doc.CreateElement(u"x")); },    // a text node has no children
        [&] { root->InsertBefore(doc.CreateElement(u"x"), other.CreateElement(u"y")); },
        [&] { Child(0)->RemoveChild(Child(1)); },
        [&] { root->AppendChild(nullptr); },
        [&] { doc.CreateElement(u"p:x"); },  // a prefix without a namespace
        [&] { doc.CreateElement(u":x", u"urn:x"); },
        [&] { root->SetAttribute(u"q:x", u"1"); },  // nothing declares q
    };
    // All cases share one tree, so a refused call that had still moved or added something would
    // show in the list checked at the end.
    for (size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_THROW(refused[i](), ComError) << "case " << i;
    }
    EXPECT_EQ(ChildNames(root), u"a,b,c,t");
}

TEST(Tree, NodeKindsNamesAndOwners) {
    Tree t;
    auto& doc = t.doc;
    Node* root = t.root;
    // These three nodes are never inserted: their names, values and owner document come from their
    // creation alone.
    Node* element = doc.CreateElement(u"p:e", u"urn:p");
    Node* text = doc.CreateTextNode(u"v");
    Node* pi = doc.CreateProcessingInstruction(u"xml-stylesheet", u"href=\"x\"");
    EXPECT_EQ(element->Type(), NodeType::Element);
    EXPECT_EQ(element->NodeName(), u"p:e");
    EXPECT_EQ(element->Prefix(), u"p");
    EXPECT_EQ(element->BaseName(), u"e");
    EXPECT_EQ(element->NamespaceURI(), u"urn:p");
    EXPECT_EQ(text->NodeName(), u"#text");
    EXPECT_EQ(text->NodeValue(), u"v");
    EXPECT_EQ(pi->NodeName(), u"xml-stylesheet");
    EXPECT_EQ(pi->NodeValue(), u"href=\"x\"");
    EXPECT_EQ(doc.NodeName(), u"#document");
    // The document node answers null for its owner but returns itself from AsDocument; an element
    // does the reverse.
    EXPECT_EQ(doc.OwnerDocument(), nullptr);
    EXPECT_EQ(doc.AsDocument(), &doc);
    EXPECT_EQ(element->OwnerDocument(), &doc);
    EXPECT_EQ(element->AsDocument(), nullptr);
    EXPECT_EQ(doc.DocumentElement(), root);
    EXPECT_FALSE(doc.HasAttributeMap());
    EXPECT_TRUE(root->HasAttributeMap());
}

TEST(Tree, SetTextReplacesAllChildren) {
    Tree t;
    Node* root = t.root;
    root->SetText(u"only");
    // Walking the children makes the held text a real node, so Text then reads that node, and the
    // empty SetText below has a child to take out instead of a held text to drop.
    EXPECT_EQ(ChildNames(root), u"only");
    EXPECT_EQ(root->Text(), u"only");
    root->SetText(u"");
    EXPECT_FALSE(root->HasChildNodes());
}

// An element keeps the text SetText gives it without a node of its own until the children are asked
// for: every use must see what a text child appended by hand gives.
TEST(Tree, SetTextActsAsOneTextChildInEveryUse) {
    struct Case {
        const char* name;
        std::function<void(Document&, Node*)> then;
    };
    const std::vector<Case> cases = {
        {"nothing more", [](Document&, Node*) {}},
        {"append an element", [](Document& d, Node* e) { e->AppendChild(d.CreateElement(u"b")); }},
        {"insert before nothing", [](Document& d, Node* e) { e->InsertBefore(d.CreateElement(u"b"), nullptr); }},
        {"insert before the text",
         [](Document& d, Node* e) { e->InsertBefore(d.CreateElement(u"b"), e->FirstChild()); }},
        {"remove the text", [](Document&, Node* e) { e->RemoveChild(e->LastChild()); }},
        {"replace the text",
         [](Document& d, Node* e) { e->ReplaceChild(d.CreateTextNode(u"new"), e->FirstChild()); }},
        {"move the text away", [](Document& d, Node* e) { d.DocumentElement()->AppendChild(e->FirstChild()); }},
        {"set another text", [](Document&, Node* e) { e->SetText(u"other"); }},
        {"set no text", [](Document&, Node* e) { e->SetText(u""); }},
        {"append to a moved element",
         [](Document& d, Node* e) {
             // The element moves to the end of its parent, possibly still holding its text.
             // Appending the second text must then turn the held one into a child first, or it
             // would be lost.
             d.DocumentElement()->InsertBefore(e, nullptr);
             e->AppendChild(d.CreateTextNode(u"+"));
         }},
    };
    // With indentation on, the comparison also covers the white space the writer puts around the
    // element, not just its text.
    platform::dom::SaveLayout indented;
    indented.indent = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 is the result with a text node appended by hand, the reference; index 1 is the
        // result with SetText.
        std::string saved[2];
        std::u16string texts[2];
        for (int held = 0; held < 2; ++held) {
            Document doc;
            Node* root = doc.CreateElement(u"r");
            doc.AppendChild(root);
            Node* e = doc.CreateElement(u"e");
            root->AppendChild(e);
            if (held == 1) {
                // Three characters with a meaning in markup and one outside ASCII, so that a held
                // text and a text node must be escaped and encoded alike.
                e->SetText(u"a<&>\u00D3");
                EXPECT_TRUE(e->HasChildNodes());
                // The text belongs to a child that is not made yet, so the element itself must
                // still show no value.
                EXPECT_EQ(e->NodeValue(), u"");
            } else {
                e->AppendChild(doc.CreateTextNode(u"a<&>\u00D3"));
            }
            c.then(doc, e);
            // Saved before ChildNames is called, as that call would make the text node and the
            // writer would no longer meet a held text.
            saved[held] = doc.SaveToString(indented);
            // The root's text, a bar, then the children of e. Appending an element gives
            // a<&>Ó|a<&>Ó,b; moving the text away gives a<&>Ó| because the text now sits under the
            // root.
            texts[held] = root->Text() + u"|" + ChildNames(e);
            if (held == 1) {
                // Asking for the children changes nothing that is written.
                for (Node* n = root->FirstChild(); n != nullptr; n = n->NextSibling()) n->FirstChild();
                EXPECT_EQ(doc.SaveToString(indented), saved[1]);
            }
        }
        EXPECT_EQ(saved[1], saved[0]);
        EXPECT_EQ(texts[1], texts[0]);
    }
}

TEST(Tree, SetTextCopiesAsOneTextChild) {
    Document source;
    Node* e = source.CreateElement(u"e");
    e->SetText(u"x");
    Document target;
    // The source still holds its text without a node when it is copied. The deep copy must bring
    // the text along, and the shallow copy must leave it out, as it would any child.
    Node* deep = target.ImportNode(e, true);
    Node* shallow = target.ImportNode(e, false);
    EXPECT_EQ(deep->Text(), u"x");
    // Stops the test here when there is no child, since the next lines go through the pointer.
    ASSERT_NE(deep->FirstChild(), nullptr);
    EXPECT_EQ(deep->FirstChild()->Type(), NodeType::Text);
    EXPECT_EQ(deep->FirstChild()->Parent(), deep);
    EXPECT_EQ(deep->FirstChild()->OwnerDocument(), &target);
    EXPECT_FALSE(shallow->HasChildNodes());
    EXPECT_EQ(shallow->Text(), u"");
    // A new text in the source must not reach the copy.
    e->SetText(u"changed");
    EXPECT_EQ(deep->Text(), u"x");
}

TEST(Tree, AttributesKeepTheirOrderAndAreReplacedInPlace) {
    Tree t;
    auto& doc = t.doc;
    auto Child = [&t](int i) { return t.Child(i); };
    Node* e = Child(0);
    // The declaration comes first because setting q:two looks up q on this element. The prefix xml
    // needs no declaration.
    e->SetAttribute(u"xmlns:q", u"urn:q");
    e->SetAttribute(u"one", u"1");
    e->SetAttribute(u"q:two", u"2");
    e->SetAttribute(u"xml:lang", u"es");
    // The new node has the same qualified name as the second attribute, so the old node comes back
    // and the new one takes its place in the order.
    Node* old = e->SetAttributeNode([&] {
        Node* a = doc.CreateAttribute(u"one");
        a->SetText(u"uno");
        return a;
    }());
    EXPECT_NE(old, nullptr);
    EXPECT_EQ(old->NodeValue(), u"1");
    std::u16string order;
    for (const Node* a = e->FirstAttribute(); a != nullptr; a = a->NextAttribute()) {
        order += a->NodeName();
        order += u'=';
        order += a->NodeValue();
        order += u' ';
        EXPECT_EQ(a->OwnerElement(), e);
    }
    EXPECT_EQ(order, u"xmlns:q=urn:q one=uno q:two=2 xml:lang=es ");
    EXPECT_EQ(e->FindAttribute(u"xmlns:q")->NamespaceURI(), platform::dom::kXmlnsNamespace);
    EXPECT_EQ(e->FindAttribute(u"q:two")->NamespaceURI(), u"urn:q");
    // The search with one argument compares the whole qualified name, the one with two compares
    // base name and namespace. So two is found with urn:q but not alone.
    EXPECT_EQ(e->FindAttribute(u"two", u"urn:q"), e->FindAttribute(u"q:two"));
    EXPECT_EQ(e->FindAttribute(u"q", platform::dom::kXmlnsNamespace), e->FindAttribute(u"xmlns:q"));
    EXPECT_EQ(e->FindAttribute(u"lang", platform::dom::kXmlNamespace)->NodeValue(), u"es");
    EXPECT_EQ(e->FindAttribute(u"two"), nullptr);
    EXPECT_EQ(*Child(0)->LookupNamespace(u"q"), u"urn:q");
    // A sibling does not see the declaration, as the lookup goes only from an element to its
    // ancestors.
    EXPECT_EQ(Child(1)->LookupNamespace(u"q"), nullptr);
}

TEST(DeepCopy, CopiesEverythingAndStaysIndependent) {
    Document source;
    source.AppendChild(source.CreateProcessingInstruction(u"keep", u"data"));
    Node* root = source.CreateElement(u"r", u"urn:r");
    source.AppendChild(root);
    root->SetAttribute(u"xmlns:p", u"urn:p");
    Node* child = source.CreateElement(u"p:c", u"urn:p");
    root->AppendChild(child);
    child->SetText(u"text \u00D3");
    child->SetAttribute(u"a", u"1");

    Document target;
    // A root that must be gone after the copy; if it stayed, the two saved texts below would
    // differ.
    target.AppendChild(target.CreateElement(u"old"));
    source.Save(target);
    EXPECT_EQ(target.SaveToString(), source.SaveToString());

    Node* copyRoot = target.DocumentElement();
    ASSERT_NE(copyRoot, nullptr);
    EXPECT_EQ(copyRoot->NodeName(), u"r");
    EXPECT_EQ(copyRoot->NamespaceURI(), u"urn:r");
    EXPECT_EQ(copyRoot->OwnerDocument(), &target);
    Node* copyChild = copyRoot->FirstChild();
    EXPECT_EQ(copyChild->NamespaceURI(), u"urn:p");
    EXPECT_EQ(copyChild->FindAttribute(u"a")->OwnerElement(), copyChild);

    // Taken after the copy and before the copy is changed, so any node or text the two documents
    // shared would show as a difference in the source.
    const std::string before = source.SaveToString();
    copyChild->SetText(u"changed");
    copyRoot->AppendChild(target.CreateElement(u"extra"));
    copyChild->SetAttribute(u"a", u"2");
    EXPECT_EQ(source.SaveToString(), before);
    EXPECT_EQ(child->Text(), u"text \u00D3");
}

}  // namespace

namespace {

TEST(KeyedNames, AKeyReusesItsNameUntilItsTextMoves) {
    Document doc;
    const std::u16string uri = u"urn:x";
    const std::u16string first = u"a";
    const std::u16string second = u"b";
    int rowA = 0;
    int rowB = 0;
    // The address of the row is the key, and the row's content is never set to anything but zero.
    Node* a1 = doc.CreateElementFor(&rowA, first, uri);
    Node* a2 = doc.CreateElementFor(&rowA, first, uri);
    Node* b = doc.CreateElementFor(&rowB, second, {});
    EXPECT_EQ(a2->NodeName(), u"a");
    EXPECT_EQ(a2->NamespaceURI(), u"urn:x");
    // Compares the addresses of the characters and not the characters, so an equal name stored a
    // second time would fail. The call without a key must reach the same stored name.
    EXPECT_EQ(a1->NodeName().data(), a2->NodeName().data()) << "one interned name";
    EXPECT_EQ(a1->NodeName().data(), doc.CreateElement(u"a", u"urn:x")->NodeName().data());
    EXPECT_EQ(b->NodeName(), u"b");
    EXPECT_EQ(b->NamespaceURI(), u"");
    // A key met with other text (a row rebuilt in place) takes the new name.
    EXPECT_EQ(doc.CreateElementFor(&rowA, second, uri)->NodeName(), u"b");
    EXPECT_EQ(doc.CreateElementFor(&rowA, second, uri)->NamespaceURI(), u"urn:x");
    // Many keys: the table grows and keeps every one.
    std::vector<int> rows(300);
    // There are 300 different keys but only seven names, n with one to seven x: rows 0 and 7 both
    // get nx. The vector of rows has its full size from the start, so the addresses stay as they
    // are.
    std::vector<std::u16string> names;
    for (size_t i = 0; i < rows.size(); ++i) names.push_back(u"n" + std::u16string(i % 7 + 1, u'x'));
    // The first round enters the keys, the second finds them again after the table has grown.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(doc.CreateElementFor(&rows[i], names[i], {})->NodeName(), names[i]);
    }
}

TEST(KeyedNames, RefusedNamesAreRefusedEveryTime) {
    Document doc;
    int row = 0;
    // The second round shows that a refused name leaves nothing behind under its key that a later
    // call would accept.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(doc.CreateElementFor(&row, u"p:a", {}), ComError) << "prefix without namespace";
        EXPECT_THROW(doc.CreateElementFor(&row, u"", {}), ComError);
    }
    // A null key is allowed, and the same prefixed name passes once it has a namespace.
    EXPECT_EQ(doc.CreateElementFor(nullptr, u"p:a", u"urn:p")->Prefix(), u"p");
}

}  // namespace
