#pragma once
// Test support for mapping steps: a small output schema (one element row per name, with string,
// date, time, gYear, integer and int content), hand-built input trees, a mapping state held in
// plain fields, and the produced elements rendered as compact XML text.

#include <array>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "platform/dom/document.h"
#include "platform/dom/node.h"
#include "runtime/text/generator.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/text_node.h"
#include "runtime/values/formatters.h"
#include "runtime/values/schema_tables.h"
#include "runtime/xml/xml_output.h"

namespace quorix::mapping::testing {

enum class Content { kGroup, kString, kDate, kTime, kGYear, kInteger, kInt };

// Output rows made on demand, by local name and content kind; stable addresses for the test's life.
class TestSchema {
  public:
    TestSchema() : binder_{namespaces_.data(), types_.data(), nullptr, nullptr} {
        namespaces_[0] = {&binder_, kUri, u"", 0, 7};
        types_ = {{
            {&binder_, 0, u"", kNoIndex, 0, 0},
            {&binder_, 0, u"string", kNoIndex, 0, 0, kNoIndex, kWhitespacePreserve, &kDefaultFormatterCell},
            {&binder_, 0, u"date", kNoIndex, 0, 0, kNoIndex, kWhitespaceNotGiven, &kXmlDateFormatterCell},
            {&binder_, 0, u"time", kNoIndex, 0, 0, kNoIndex, kWhitespaceNotGiven, &kXmlTimeFormatterCell},
            {&binder_, 0, u"gYear", kNoIndex, 0, 0, kNoIndex, kWhitespaceCollapse, &kXmlGYearFormatterCell},
            {&binder_, 0, u"integer", kNoIndex, 0, 0, kNoIndex, kWhitespaceCollapse,
             &kXmlIntegerFormatterCell},
            {&binder_, 0, u"int", kNoIndex, 0, 0, kNoIndex, kWhitespaceCollapse, &kXmlIntegerFormatterCell},
        }};
        for (int32_t i = 0; i < 7; ++i) content_[i] = {&binder_, u"", u"", 0, i};
    }
    TestSchema(const TestSchema&) = delete;
    TestSchema& operator=(const TestSchema&) = delete;

    static constexpr std::u16string_view kUri = u"urn:test";

    Element Out(std::u16string_view name, Content content = Content::kString) {
        const MemberInfo& member = Member(name);
        if (content == Content::kGroup) return {&member, nullptr};
        return {&member, &content_[static_cast<int32_t>(content)]};
    }
    Element Group(std::u16string_view name) { return Out(name, Content::kGroup); }

    // An input row: only the local name is read.
    const MemberInfo& In(std::u16string_view name) {
        auto found = inputs_.find(std::u16string(name));
        if (found != inputs_.end()) return *found->second;
        Names().emplace_back(name);
        Rows().push_back(MemberInfo{nullptr, u"", Names().back(), 0, 0});
        inputs_.emplace(Names().back(), &Rows().back());
        return Rows().back();
    }

  private:
    const MemberInfo& Member(std::u16string_view name) {
        Names().emplace_back(name);
        Rows().push_back(MemberInfo{&binder_, kUri, Names().back(), 0, 0});
        return Rows().back();
    }

    // Rows and names live for the whole test process: the runtime remembers field lookups by row
    // address, as it may for a converter's static rows, so no later test may get a row at an address
    // that an earlier one used for another name.
    static std::deque<std::u16string>& Names() {
        static std::deque<std::u16string> names;
        return names;
    }
    static std::deque<MemberInfo>& Rows() {
        static std::deque<MemberInfo> rows;
        return rows;
    }

    std::array<NamespaceInfo, 1> namespaces_{};
    std::array<TypeInfo, 7> types_{};
    SchemaBinder binder_;
    std::array<MemberInfo, 7> content_{};
    std::map<std::u16string, const MemberInfo*> inputs_;
};

// A hand-built input tree under a generator: groups and records by name, fields with values.
class TestTree {
  public:
    TestTree() : top_(&generator_) {}
    text::CTextNode* Top() { return top_; }
    text::CTextNode* Add(text::CTextNode* parent, std::u16string_view name) {
        return text::CreateChildNode(text::NodeRegistry(), parent, name);
    }
    // A record with its fields, in order.
    text::CTextNode* Record(
        text::CTextNode* parent, std::u16string_view name,
        std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> fields) {
        text::CTextNode* record = Add(parent, name);
        for (const auto& [field, value] : fields) Add(record, field)->SetValue(value);
        return record;
    }

  private:
    text::CGenerator generator_;
    text::CTextNode* top_;
};

// The state a converter keeps, as plain fields.
class TestState final : public MappingState {
  public:
    void SetRecordLabel(std::u16string_view text) override {
        label = text;
        ++labelWrites;
    }
    text::CTextNode*& CurrentRecord(RecordSlot slot) override { return records[slot]; }
    bool& Flag(FlagSlot flag) override { return flags[flag]; }
    void StoreText(TextTarget target, std::u16string_view text) override { stored[target] = text; }

    std::u16string label;
    int labelWrites = 0;
    std::map<RecordSlot, text::CTextNode*> records;
    std::map<FlagSlot, bool> flags;
    std::map<TextTarget, std::u16string> stored;
};

// The children of `node` as compact XML text: <a><b>x</b><c/></a>.
inline void Render(const platform::dom::Node* node, std::u16string& out) {
    for (const platform::dom::Node* child = node->FirstChild(); child != nullptr;
         child = child->NextSibling()) {
        if (child->Type() != platform::dom::NodeType::Element) {
            out.append(child->NodeValue());
            continue;
        }
        out.append(u"<").append(child->NodeName());
        if (!child->HasChildNodes()) {
            out.append(u"/>");
            continue;
        }
        out.append(u">");
        Render(child, out);
        out.append(u"</").append(child->NodeName()).append(u">");
    }
}

// A document with a root element to map under; Text() gives what the steps put under it.
class TestOutput {
  public:
    TestOutput() : document_(CreateXmlDocument()) {
        root_ = document_->CreateNode(platform::dom::NodeType::Element, u"root", TestSchema::kUri);
        document_->AppendChild(root_);
    }
    platform::dom::Node* Root() { return root_; }
    std::u16string Text() const {
        std::u16string out;
        Render(root_, out);
        return out;
    }

  private:
    XmlDocument document_;
    platform::dom::Node* root_ = nullptr;
};

// Runs the step on `input` under a fresh root and gives the produced text.
inline std::u16string RunToText(const Step& step, text::CTextNode* input, MappingState& state) {
    TestOutput output;
    RunStep(step, input, state, output.Root());
    return output.Text();
}

// A converter's work-file texts: lines joined with CR LF, each ending with one.
inline std::u16string Join(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (const std::u16string& line : lines) text.append(line).append(u"\r\n");
    return text;
}

// A group work file: the header line, the tagged body lines, the trailer line.
inline std::u16string GroupFile(const std::u16string& header, const std::vector<std::u16string>& body,
                                const std::u16string& trailer) {
    std::vector<std::u16string> lines{header};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back(trailer);
    return Join(lines);
}

// A text for a test's message, every character beyond ASCII as '?'.
inline std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

inline std::u16string Blanks(size_t count) {
    return std::u16string(count, u' ');
}

}  // namespace quorix::mapping::testing
