/*
 * Checks that a failed save raises DataTargetUnavailableException with the file name, the fixed
 * middle part and the text of the cause. SaveFailure turns the exception into a plain string, so a
 * test can compare the whole message or only its start. The last test holds the two-step way,
 * bytes first and file later, to the same messages and the same file content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/values/exception.h"
#include "runtime/xml/xml_output.h"
#include "runtime/xml/xml_test_support.h"

namespace {

using platform::dom::NodeType;
using xml_test::ScratchDir;
using xml_test::Wide;

// Only DataTargetUnavailableException is caught; another exception type escapes and fails the
// test. The message is narrowed one UTF-16 unit at a time, which is exact for ASCII text.
std::string SaveFailure(const platform::dom::Document* doc, const quorix::NullableString& name,
                        std::u16string_view encoding = u"UTF-8") {
    try {
        quorix::SaveXmlDocument(doc, name, encoding);
    } catch (const quorix::DataTargetUnavailableException& e) {
        const std::u16string m = quorix::Exception::GetMessage(e).value;
        return std::string(m.begin(), m.end());
    }
    return "(no failure)";
}

quorix::XmlDocument SmallDocument() {
    auto doc = quorix::CreateXmlDocument();
    doc->AppendChild(doc->CreateNode(NodeType::Element, u"R", u""));
    return doc;
}

TEST(SaveFailure, DirectoryThatDoesNotExist) {
    ScratchDir dir;
    const std::string path = dir.File("missing/out.xml");
    // The temporary document lives until the end of the full expression, so the raw pointer stays
    // valid during the save.
    EXPECT_EQ(SaveFailure(SmallDocument().get(), Wide(path)),
              path + ": COM error while saving: No such file or directory");
}

TEST(SaveFailure, FullDeviceIsReportedWithTheSystemsText) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "/dev/full not present";
    // The device can be opened but refuses the data, so this covers an error that comes after the
    // file was opened.
    EXPECT_EQ(SaveFailure(SmallDocument().get(), u"/dev/full"),
              "/dev/full: COM error while saving: No space left on device");
}

TEST(SaveFailure, DirectoryAsFileName) {
    ScratchDir dir;
    // An empty name gives the path of the scratch directory itself.
    const std::string path = dir.File("");
    EXPECT_EQ(SaveFailure(SmallDocument().get(), Wide(path)),
              path + ": COM error while saving: Is a directory");
}

TEST(SaveFailure, MissingDocumentOrName) {
    ScratchDir dir;
    EXPECT_EQ(SaveFailure(nullptr, Wide(dir.File("x.xml"))),
              dir.File("x.xml") + ": COM error while saving: Invalid pointer");
    // A null name adds nothing in front, so the message begins with the colon. rfind with position
    // 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(SaveFailure(SmallDocument().get(), quorix::NullableString::Null())
                  .rfind(": COM error while saving: ", 0),
              0u);
}

TEST(SaveFailure, EncodingOtherThanUtf8IsRefusedRatherThanMislabelled) {
    ScratchDir dir;
    const std::string path = dir.File("latin.xml");
    const std::string message = SaveFailure(SmallDocument().get(), Wide(path), u"ISO-8859-1");
    EXPECT_EQ(message.rfind(path + ": COM error while saving: ", 0), 0u) << message;
    EXPECT_NE(message.find("ISO-8859-1"), std::string::npos) << message;
}

TEST(SaveFailure, IllFormedContentSetPastTheLayerIsNeverWritten) {
    // Text put into the DOM directly, bypassing the layer's check, still cannot reach the file.
    ScratchDir dir;
    auto doc = SmallDocument();
    // Calling SetText on the node goes around SetMemberValue and its character check, so the
    // refusal has to come from the save.
    doc->DocumentElement()->SetText(u"bad\u0002");
    const std::string path = dir.File("bad.xml");
    const std::string message = SaveFailure(doc.get(), Wide(path));
    EXPECT_EQ(message, path + ": COM error while saving: Character U+0002 cannot be written as XML text");
}

}  // namespace

// The bytes saved first and written later give the file the save gives, and fail as it fails.
TEST(SaveFailure, BytesWrittenLaterFailAsTheSave) {
    ScratchDir dir;
    quorix::XmlDocument doc = SmallDocument();
    // The less-than sign has to be escaped, so the comparison of bytes below covers more than
    // plain tags.
    doc->DocumentElement()->AppendChild(doc->CreateNode(NodeType::Element, u"child", u""))->SetText(u"a < b");
    const std::string bytes = quorix::SaveXmlDocumentToBytes(doc.get(), u"UTF-8");
    const auto writeFailure = [&](const quorix::NullableString& name) -> std::string {
        try {
            quorix::SaveXmlBytes(name, bytes);
        } catch (const quorix::DataTargetUnavailableException& e) {
            const std::u16string m = quorix::Exception::GetMessage(e).value;
            return std::string(m.begin(), m.end());
        }
        return "(no failure)";
    };
    // The same targets as in the tests above: a missing directory, a directory as the file, and no
    // name. Each message is compared with the one from a direct save, so the wording is not
    // repeated here.
    std::vector<quorix::NullableString> names = {Wide(dir.File("missing/out.xml")), Wide(dir.File("")),
                                                 quorix::NullableString::Null()};
    if (std::filesystem::exists("/dev/full")) names.push_back(u"/dev/full");
    for (const quorix::NullableString& name : names)
        EXPECT_EQ(writeFailure(name), SaveFailure(doc.get(), name))
            << std::string(name.value.begin(), name.value.end());

    EXPECT_EQ(writeFailure(Wide(dir.File("later.xml"))), "(no failure)");
    EXPECT_EQ(SaveFailure(doc.get(), Wide(dir.File("saved.xml"))), "(no failure)");
    EXPECT_EQ(xml_test::ReadBytes(dir.File("later.xml")), xml_test::ReadBytes(dir.File("saved.xml")));
    // Both files being equal would not show a difference from the bytes in memory, so those are
    // compared as well.
    EXPECT_EQ(xml_test::ReadBytes(dir.File("later.xml")), bytes);
}
