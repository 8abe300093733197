#include "converters/common/documents/work_file_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage/windows_1252.h"
#include "runtime/text/input_decoding.h"
#include "runtime/text/text_document.h"

namespace {

// A group's bytes decoded piece by piece, however they are cut, give the text the whole file gives, and
// a text of one unit a byte encodes to the bytes again.
TEST(WorkTextDecoder, PiecesGiveTheTextOfTheWholeAndTheBytesAgain) {
    std::string plain = "01header\r\n";
    for (int byte = 0; byte < 256; ++byte) plain += static_cast<char>(byte);
    plain += "\r\n90trailer\r\n";
    const std::vector<std::string> sources = {
        plain,
        "ab",
        "a",
        "\xEF\xBB\xBF"
        "01 mark\r\n",
        "\xFF\xFE"
        "a\0b\0",
        "\xEF\xBB",
        "\xEF\xBBx more",
    };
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
            const std::u16string_view text = decoder.Keep(document);
            EXPECT_EQ(text, expected);
            // Without a byte-order mark each byte is one unit, which code page 1252 gives back.
            if (expected.size() == bytes.size()) {
                std::string again(text.size(), '\0');
                ASSERT_TRUE(platform::codepage::EncodeWindows1252(
                    text.data(), static_cast<int64_t>(text.size()), again.data()));
                EXPECT_EQ(again, bytes);
            }
        }
    }
}

}  // namespace
