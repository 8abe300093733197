#include "converters/common/documents/work_file_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/testing/scratch_directory_for_tests.h"
#include "runtime/text/input_decoding.h"
#include "runtime/text/text_document.h"

namespace {

// A group's bytes decoded piece by piece, however they are cut, give the text the whole file gives, and
// the work file written from what was kept holds the bytes again.
TEST(WorkTextDecoder, PiecesGiveTheTextOfTheWholeAndTheBytesAgain) {
    std::string plain = "01header\r\n";
    for (int byte = 0; byte < 256; ++byte) plain += static_cast<char>(byte);
    plain += "\r\n90trailer\r\n";
    const std::vector<std::string> sources = {
        plain, "ab", "a", "\xEF\xBB\xBF" "01 mark\r\n", "\xFF\xFE" "a\0b\0", "\xEF\xBB", "\xEF\xBBx more",
    };
    ScratchDirectory dir;
    for (const std::string& bytes : sources) {
        std::u16string expected;
        quorix::text::trel::DecodeInput(static_cast<int64_t>(bytes.size()), bytes.data(), expected, 1252, 1);
        std::vector<std::vector<size_t>> cuttings = {{bytes.size()}};
        for (size_t at = 1; at < bytes.size(); ++at) cuttings.push_back({at, bytes.size()});
        for (const size_t run : {size_t{1}, size_t{7}}) {
            std::vector<size_t> ends;
            for (size_t at = run; at < bytes.size(); at += run) ends.push_back(at);
            ends.push_back(bytes.size());
            cuttings.push_back(ends);
        }
        for (const std::vector<size_t>& ends : cuttings) {
            SCOPED_TRACE(testing::Message() << bytes.size() << " bytes, first cut at " << ends.front());
            WorkTextDecoder decoder;
            size_t from = 0;
            for (const size_t to : ends) {
                decoder.Take(std::string_view(bytes).substr(from, to - from));
                from = to;
            }
            quorix::text::trel::CTextDocument document;
            bool encodesBack = false;
            const std::u16string_view text = decoder.Keep(document, encodesBack);
            EXPECT_EQ(text, expected);
            EXPECT_EQ(encodesBack, expected.size() == bytes.size());
            if (encodesBack)
                WriteWorkText("group", text);
            else
                WriteWorkFile("group", decoder.Bytes());
            EXPECT_EQ(ScratchDirectory::Read("group"), bytes);
        }
    }
}

}  // namespace
