/*
 * Checks a document from file to tree with the sample syntax, then the generator's open, find and
 * close calls on their own. The document tests write a small file or pass a literal, compare the
 * whole tree through sample::Dump, and look at where values live and how many nodes stay
 * registered. Documents are local to each test, so leaving a scope is what releases a tree.
 */
#include "runtime/text/text_document.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "runtime/text/generator.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/sample_syntax_for_tests.h"
#include "runtime/text/text_exception.h"

namespace quorix::text::trel {
namespace {

// The unnamed stream is destroyed at the end of its statement, so the bytes are flushed and the
// file closed before the path is returned. Binary mode keeps each \r\n as written.
std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = std::string(QX_BINARY_DIR) + "/text_document_test_" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Copies char by char without decoding, so it is right for ASCII only; where char is signed, the
// byte 0xD3 would become U+FFD3.
std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

TEST(TextDocumentTest, LoadParsesTheDecodedFile) {
    std::string path = WriteFile("sample.txt", "01HEAD1\r\n@#10 BC-hello  XY\r\n90 7\r\n");
    sample::SampleDocument document;
    document.codePage = 1252;
    document.byteOrder = 1;
    CTextNode* rootNode = document.Load(Wide(path));
    EXPECT_EQ(rootNode, document.generator.GetChildren().ChildAt(0));
    // The "@#", the dash and the two blanks before XY appear in no value, while the leading blanks
    // of ' BC' and ' 7' are kept.
    EXPECT_EQ(sample::Dump(rootNode),
              "Root[4]\n  Split once[4]\n    HEAD[4]\n      tr[1]='01'\n      name[1]='HEAD1'\n"
              "    Split once[4]\n      Repeated split[4]\n        Split once[4]\n"
              "      Repeated split[4]\n        Split once[4]\n          ITEM[4]\n            tr[1]='10'\n"
              "            id[1]=' BC'\n            note[1]='hello'\n            tail[1]='XY'\n"
              "      TAIL[4]\n        tr[1]='90'\n        count[1]=' 7'\n");
    std::remove(path.c_str());
}

// A loaded file's values are views into the decoded text the document keeps; a text handed to Parse
// belongs to the caller, so its values are copies that outlive it.
TEST(TextDocumentTest, ValuesOutliveTheTextTheyCameFrom) {
    const std::string expected =
        "Root[4]\n  Split once[4]\n    HEAD[4]\n      tr[1]='01'\n      name[1]='HEAD1'\n"
        "    Split once[4]\n      Repeated split[4]\n        Split once[4]\n"
        "      Repeated split[4]\n        Split once[4]\n          ITEM[4]\n            tr[1]='10'\n"
        "            id[1]=' BC'\n            note[1]='hello'\n            tail[1]='XY'\n"
        "      TAIL[4]\n        tr[1]='90'\n        count[1]=' 7'\n";
    const std::string bytes = "01HEAD1\r\n@#10 BC-hello  XY\r\n90 7\r\n";
    sample::SampleDocument parsed;
    {
        std::u16string text = Wide(bytes);
        parsed.Parse(text);
        // The new content has the same length, so the string reuses its buffer; a value still
        // pointing into it would now read as '#' characters and fail the comparison below.
        text.assign(text.size(), u'#');  // the caller reuses its text
    }
    EXPECT_EQ(sample::Dump(parsed.generator.GetChildren().ChildAt(0)), expected);

    std::string path = WriteFile("kept.txt", bytes);
    sample::SampleDocument loaded;
    CTextNode* rootNode = loaded.Load(Wide(path));
    // The file goes before the tree is read, so the values cannot depend on it.
    std::remove(path.c_str());
    EXPECT_EQ(sample::Dump(rootNode), expected);
    // Goes down from Root to its Split once, then to HEAD, and takes child 1, since child 0 is tr.
    const CTextNode* name =
        rootNode->GetChildren().ChildAt(0)->GetChildren().ChildAt(0)->GetChildren().ChildAt(1);
    ASSERT_EQ(name->GetValue(), u"HEAD1");
    // Both documents hold an equal 'HEAD1', so these two checks tell views from copies by where
    // the text lies, not by what it says.
    EXPECT_TRUE(loaded.generator.Keeps(name->GetValue()));
    EXPECT_FALSE(parsed.generator.Keeps(name->GetValue()));
}

TEST(TextDocumentTest, EmptyFileGivesTheNullNodeWithoutParsing) {
    std::string path = WriteFile("empty.txt", "");
    sample::SampleDocument document;
    CTextNode* result = document.Load(Wide(path));
    EXPECT_TRUE(result->IsNull());
    // The cast picks the const GetChildren, which creates no child list; the non-const one would
    // make an empty list just by being asked.
    EXPECT_TRUE(static_cast<const CGenerator&>(document.generator).GetChildren().empty());
    std::remove(path.c_str());
}

TEST(TextDocumentTest, MissingFileThrowsAndLeavesTheDocumentUnparsed) {
    sample::SampleDocument document;
    std::u16string path = Wide(std::string(QX_BINARY_DIR) + "/text_document_test_missing.txt");
    try {
        document.Load(path);
        ADD_FAILURE() << "no exception";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.message, u"Unable to open file '" + path + u"'.");
    }
    EXPECT_TRUE(static_cast<const CGenerator&>(document.generator).GetChildren().empty());
}

TEST(TextDocumentTest, DestroyingTheDocumentLeavesNoNodeRegistered) {
    const size_t before = RegisteredNodeCount();
    {
        sample::SampleDocument document;
        document.Parse(u"01HEAD1\r\n@#10 BC-hello  XY\r\n20ab\r\n90 7\r\n");
        // Without this check the comparison after the scope would also pass if parsing registered
        // nothing.
        EXPECT_GT(RegisteredNodeCount(), before + 10);
    }
    EXPECT_EQ(RegisteredNodeCount(), before);
    {
        // A second parse of the same document opens its root under the first one; both go.
        sample::SampleDocument document;
        document.Parse(u"01HEAD1\r\n90 7\r\n");
        document.Parse(u"01HEAD1\r\n90 7\r\n");
    }
    EXPECT_EQ(RegisteredNodeCount(), before);
}

TEST(GeneratorTest, OpenFindAndCloseNodes) {
    CGenerator generator;
    EXPECT_TRUE(generator.FindOpen(u"x")->IsNull()) << "nothing open yet";
    CTextNode* root = generator.OpenNode(u"Root", 1);
    EXPECT_EQ(root->GetKind(), 4) << "a root node keeps kind 4";
    // The answer depends on constness: the non-const GetParent of a root node gives the null node,
    // the const one gives the stored parent, here the generator.
    EXPECT_EQ(root->GetParent(), CNullTextNode::Instance());
    EXPECT_EQ(static_cast<const CTextNode*>(root)->GetParent(), &generator);
    CTextNode* a = generator.OpenNode(u"A", 4);
    CTextNode* b = generator.OpenNode(u"B", 4);
    EXPECT_EQ(b->GetParent(), a);
    EXPECT_EQ(generator.FindOpen(u"B"), b);
    EXPECT_EQ(generator.FindOpen(u"Root"), root);
    EXPECT_TRUE(generator.FindOpen(u"C")->IsNull());

    generator.CloseNode(u"C");  // not open: nothing changes
    EXPECT_EQ(generator.currentNode, b);
    // FindOpen and CloseNode work on the chain from the current node upwards. A is B's parent, so
    // closing it moves the current node past both, to Root.
    generator.CloseNode(u"A");  // closes B with it
    EXPECT_EQ(generator.currentNode, root);
    // Opens under Root, because A and B are closed; this makes D the second of the two children
    // counted at the end.
    generator.OpenNode(u"D", 4);
    generator.CloseNode(u"");  // the current node
    EXPECT_EQ(generator.currentNode, root);
    generator.CloseNode(u"Root");
    EXPECT_EQ(generator.currentNode, root) << "closing the root leaves it current";
    EXPECT_EQ(generator.GetChildren().Count(), 1);
    EXPECT_EQ(root->GetChildren().Count(), 2);
}

}  // namespace
}  // namespace quorix::text::trel
