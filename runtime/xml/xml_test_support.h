#pragma once
// Shared by the XML layer's tests: a small output schema, scratch files, and the xmllint check.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/testing/well_formed_xml.h"
#include "runtime/values/formatters.h"
#include "runtime/values/schema_tables.h"

namespace xml_test {

inline constexpr std::u16string_view kNs = u"http://example.org/authority";
inline constexpr std::u16string_view kOtherNs = u"http://example.org/other";
inline constexpr std::u16string_view kXsiNs = u"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::u16string_view kXsdNs = u"http://www.w3.org/2001/XMLSchema";

// Data types: a complex type (no formatter), a date type, a gYear type, an integer type.
enum Type : int32_t { kComplex, kFecha, kYear, kInteger };

struct Schema {
    quorix::TypeInfo types[4];
    quorix::SchemaBinder binder{nullptr, types, nullptr, nullptr};

    Schema()
        : types{{&binder, 0, u"complex", -1, 0, 0, -1, 0, nullptr},
                {&binder, 0, u"fecha", -1, 0, 0, -1, 0, &quorix::kXmlDateFormatterCell},
                {&binder, 0, u"anio", -1, 0, 0, -1, 0, &quorix::kXmlGYearFormatterCell},
                {&binder, 0, u"entero", -1, 0, 0, -1, 0, &quorix::kXmlIntegerFormatterCell}} {}

    quorix::MemberInfo Element(std::u16string_view local, std::u16string_view uri = kNs) const {
        return {&binder, uri, local, kComplex, kComplex};
    }
    quorix::MemberInfo Content(Type type = kComplex) const { return {&binder, u"", u"", kComplex, type}; }
    quorix::MemberInfo Attribute(std::u16string_view local, std::u16string_view uri = {}) const {
        return {&binder, uri, local, kComplex, kComplex};
    }
};

inline const Schema& TestSchema() {
    static const Schema schema;
    return schema;
}

// A fresh directory under the system's temporary directory, removed with the object.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qx_xml_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A scratch path (ASCII) as the wide file name the save takes.
inline std::u16string Wide(const std::string& path) {
    return std::u16string(path.begin(), path.end());
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// xmllint --noout on a saved file; skips the calling test when xmllint is not installed.
#define QX_EXPECT_XMLLINT_OK(path)                                                                    \
    do {                                                                                              \
        if (!qx_testing::XmllintFound()) {                                                            \
            GTEST_SKIP() << "xmllint not installed; well-formedness of " << (path) << " not checked"; \
        }                                                                                             \
        EXPECT_TRUE(qx_testing::WellFormedXml(std::string(path))) << (path);                          \
    } while (0)

}  // namespace xml_test
