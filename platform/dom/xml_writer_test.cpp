#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/com/com_error.h"
#include "platform/dom/dom.h"
#include "platform/testing/well_formed_xml.h"

namespace {

using platform::com::ComError;
using platform::dom::Document;
using platform::dom::Node;

TEST(DomSave, NamespaceDeclarationsAreWrittenWhereNamesNeedThem) {
    Document doc;
    Node* root = doc.CreateElement(u"r", u"urn:a");
    doc.AppendChild(root);
    Node* same = doc.CreateElement(u"same", u"urn:a");
    Node* none = doc.CreateElement(u"none");  // no namespace under a default one: undeclared again
    Node* inner = doc.CreateElement(u"inner");
    Node* prefixed = doc.CreateElement(u"p:x", u"urn:p");
    Node* prefixed2 = doc.CreateElement(u"p:y", u"urn:p");
    root->AppendChild(same);
    root->AppendChild(none);
    none->AppendChild(inner);
    root->AppendChild(prefixed);
    prefixed->AppendChild(prefixed2);
    EXPECT_EQ(doc.SaveToString(),
              "<r xmlns=\"urn:a\"><same/><none xmlns=\"\"><inner/></none>"
              "<p:x xmlns:p=\"urn:p\"><p:y/></p:x></r>\r\n");
}

TEST(DomSave, ExplicitDeclarationsAreWrittenOnceAndHonoured) {
    Document doc;
    Node* root = doc.CreateElement(u"p:r", u"urn:p");
    doc.AppendChild(root);
    root->SetAttribute(u"xmlns:p", u"urn:p");
    root->AppendChild(doc.CreateElement(u"p:c", u"urn:p"));
    EXPECT_EQ(doc.SaveToString(), "<p:r xmlns:p=\"urn:p\"><p:c/></p:r>\r\n");
}

TEST(DomSave, OutputThatCouldNotBeWellFormedIsRefused) {
    {
        Document doc;
        Node* e = doc.CreateElement(u"p:e", u"urn:one");
        doc.AppendChild(e);
        e->SetAttribute(u"xmlns:p", u"urn:two");  // the element's own prefix bound otherwise on it
        EXPECT_THROW(doc.SaveToString(), ComError);
    }
    {
        Document doc;
        doc.AppendChild(doc.CreateProcessingInstruction(u"pi", u"a ?> b"));
        EXPECT_THROW(doc.SaveToString(), ComError);
    }
    {
        Document doc;
        Node* e = doc.CreateElement(u"e");
        doc.AppendChild(e);
        e->SetAttribute(u"a", u"\xDBFF");
        EXPECT_THROW(doc.SaveToString(), ComError);
    }
}

// An element of a name and a text, or of a name alone, is written in one step; every other shape of
// element beside it is written piece by piece, and the two must give the same bytes.
TEST(DomSave, ElementsOfANameAndATextAreWrittenAsEveryOther) {
    const std::u16string longText(9000, u'\u00D1');  // more than the writer encodes at once
    Document doc;
    Node* root = doc.CreateElement(u"r", u"urn:a");
    doc.AppendChild(root);
    root->AppendChild(doc.CreateElement(u"t", u"urn:a"))->SetText(u"a<b>&c");
    root->AppendChild(doc.CreateElement(u"emptied", u"urn:a"))->SetText(u"");
    root->AppendChild(doc.CreateElement(u"p:t", u"urn:p"))->SetText(u"x");  // its prefix undeclared
    Node* attributed = root->AppendChild(doc.CreateElement(u"at", u"urn:a"));
    attributed->SetAttribute(u"k", u"v");
    attributed->SetText(u"y");
    root->AppendChild(doc.CreateElement(u"long", u"urn:a"))->SetText(longText);
    root->AppendChild(doc.CreateElement(u"\u00F1", u"urn:a"))->SetText(u"z");  // a name not in ASCII
    std::string longBytes;
    for (size_t i = 0; i < longText.size(); ++i) longBytes += "\xC3\x91";
    EXPECT_EQ(doc.SaveToString(),
              "<r xmlns=\"urn:a\"><t>a&lt;b&gt;&amp;c</t><emptied/><p:t xmlns:p=\"urn:p\">x</p:t>"
              "<at k=\"v\">y</at><long>" +
                  longBytes + "</long><\xC3\xB1>z</\xC3\xB1></r>\r\n");

    // A text that cannot be written as XML is refused in either form.
    Document refused;
    Node* e = refused.AppendChild(refused.CreateElement(u"r"));
    e->AppendChild(refused.CreateElement(u"t"))->SetText(u"a\u0001");
    EXPECT_THROW(refused.SaveToString(), ComError);
}

TEST(DomSave, LargeDocumentIsWrittenWholeThroughTheBuffer) {
    Document doc;
    Node* root = doc.CreateElement(u"r");
    doc.AppendChild(root);
    for (int i = 0; i < 20000; ++i) {
        Node* e = doc.CreateElement(u"e");
        root->AppendChild(e);
        e->SetText(u"\u00D1&");  // multi-byte and escaped text across buffer boundaries
    }
    const std::string expected = doc.SaveToString();
    EXPECT_GT(expected.size(), 200000u);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("qx_dom_large_" + std::to_string(::getpid()) + ".xml"))
            .string();
    doc.Save(path);
    auto readBack = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(readBack(), expected);
    // A save that keeps its bytes hands back exactly what the file holds, in the storage it was given.
    std::string kept = "stale content";
    doc.Save(path, {}, kept);
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(readBack(), expected);
    if (qx_testing::XmllintFound()) {
        EXPECT_TRUE(qx_testing::WellFormedXml(path));
    } else {
        std::printf("xmllint not installed; well-formedness of %s not checked\n", path.c_str());
    }
    std::remove(path.c_str());
}

TEST(DomSave, FailuresCarryTheSystemsErrorText) {
    Document doc;
    doc.AppendChild(doc.CreateElement(u"r"));
    const struct {
        const char* path;
        const char16_t* text;
    } cases[] = {
        {"/nonexistent-dir/x.xml", u"No such file or directory"},
        {"/dev/full", u"No space left on device"},
    };
    for (const auto& c : cases) {
        if (std::string(c.path) == "/dev/full" && !std::filesystem::exists(c.path)) continue;
        try {
            doc.Save(c.path);
            ADD_FAILURE() << c.path << " saved";
        } catch (const ComError& e) {
            EXPECT_EQ(e.ErrorMessage(), c.text) << c.path;
        }
        std::string kept;
        try {
            doc.Save(c.path, {}, kept);
            ADD_FAILURE() << c.path << " saved keeping its bytes";
        } catch (const ComError& e) {
            EXPECT_EQ(e.ErrorMessage(), c.text) << c.path;
        }
    }
}

}  // namespace
