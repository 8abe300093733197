// The field leaves: a lookup, an optional test that leaves the element out or chooses the default,
// and a writer. TextFieldReader, TrimFieldReader, NumericFieldReader and LeafWriter are instances of
// one leaf with different tests; the year and zero-blanking readers have payloads of their own.

#include <optional>
#include <utility>

#include "converters/common/mapping/conditions/blank_tests.h"
#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"
#include "runtime/values/date_time.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

using Out = platform::dom::Node;
using In = text::CTextNode;

// What a field leaf does with its field once found.
struct FieldChoice {
    // The kind decides which other members count: kAlways uses neither the test nor the default,
    // kUnlessTest uses the test, and kDefaultWhen uses both.
    enum class Kind : uint8_t {
        kAlways,       // the field, read by the writer
        kUnlessTest,   // the field, read by the writer, only when the test does not hold
        kDefaultWhen,  // the default when the test holds, else the field text; read by the writer
    };
    // This initial value is what lets LeafWriter pass an empty {} and get a leaf that writes
    // without a test.
    Kind kind = Kind::kAlways;
    FieldTest test;
    // Read only under kDefaultWhen. The default given to NumericFieldReader goes into its test and
    // not here.
    std::u16string defaultText;
};

// One step class serves the text, trim, numeric and plain leaves; they differ only in the choice,
// the writer and the store slot that the factories below pass in.
class FieldLeafStep final : public StepNode {
  public:
    FieldLeafStep(const Element& element, const MemberInfo& field, FieldChoice choice, Writer writer,
                  TextTarget store)
        : element_(element), field_(&field), choice_(std::move(choice)), writer_(writer), store_(store) {}

    void Run(In* record, MappingState& state, Out* parent) const override {
        const In* field = text::FindChild(record, *field_);
        // A missing field ends the run before the choice is looked at, so it gets no default and
        // leaves the store slot as it was.
        if (field == nullptr) return;
        switch (choice_.kind) {
            case FieldChoice::Kind::kUnlessTest:
                // When the test holds, neither the element nor the store slot is written.
                // Otherwise the field is handled just as under kAlways, hence the fallthrough.
                if (choice_.test.Holds(field->GetValue())) return;
                [[fallthrough]];
            case FieldChoice::Kind::kAlways:
                detail::WriteField(parent, element_, field, writer_);
                // The slot gets the field text, not the writer's form of it: with a writer that
                // turns 05 into 5, it would hold 05.
                if (store_ != kNoSlot) state.StoreText(store_, field->GetValue());
                return;
            case FieldChoice::Kind::kDefaultWhen: {
                // With TextBlankTest and the default "NC  ", a field of 0000 gives "NC  ", while
                // CDOC is kept.
                const std::u16string_view chosen = choice_.test.Holds(field->GetValue())
                                                       ? std::u16string_view(choice_.defaultText)
                                                       : field->GetValue();
                // The default is read by the same writer as a field text, so it must suit that
                // writer: 0 works for Writer::kInt.
                detail::WriteChosen(parent, element_, chosen, writer_);
                // The slot gets the chosen text, so later readers of it see the default when the
                // default was written.
                if (store_ != kNoSlot) state.StoreText(store_, chosen);
                return;
            }
        }
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a field reader");
        check.FieldSet(field_, "a field reader");
        // kNoSlot means that nothing is stored, so only a real slot is reported as used.
        if (store_ != kNoSlot) check.TextUsed(store_, "a field reader");
    }

  private:
    Element element_;
    // Not owned; the member info must outlive the step.
    const MemberInfo* field_;
    FieldChoice choice_;
    Writer writer_;
    TextTarget store_;
};

Step FieldLeaf(const Element& element, const MemberInfo& field, FieldChoice choice, Writer writer,
               TextTarget store = kNoSlot) {
    return MakeStep<FieldLeafStep>(element, field, std::move(choice), writer, store);
}

// The default stays empty because kUnlessTest does not read it.
FieldChoice Unless(FieldTest test) {
    return {FieldChoice::Kind::kUnlessTest, std::move(test), {}};
}
FieldChoice DefaultWhen(FieldTest test, std::u16string defaultText) {
    return {FieldChoice::Kind::kDefaultWhen, std::move(test), std::move(defaultText)};
}

// Needs a class of its own because its two branches get their date in different ways: a blank year
// is parsed from a fixed text, any other is read from the node.
class YearFieldReaderStep final : public StepNode {
  public:
    YearFieldReaderStep(const Element& element, const MemberInfo& field)
        : element_(element), field_(&field) {}
    void Run(In* record, MappingState&, Out* parent) const override {
        const In* field = text::FindChild(record, *field_);
        if (field == nullptr) return;
        if (IsTrimBlank(field->GetValue())) {
            // A blank year still produces an element, with year 0000; only a missing field leaves
            // it out.
            detail::WriteDateTime(parent, element_, ParseDateTime(u"0000"));
        } else {
            detail::WriteDateTime(parent, element_, text::ReadNodeDateTime(field));
        }
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a year reader");
        check.FieldSet(field_, "a year reader");
    }

  private:
    Element element_;
    const MemberInfo* field_;
};

class ZeroBlankReaderStep final : public StepNode {
  public:
    ZeroBlankReaderStep(const Element& element, const MemberInfo& field)
        : element_(element), field_(&field) {}
    void Run(In* record, MappingState&, Out* parent) const override {
        const In* field = text::FindChild(record, *field_);
        if (field == nullptr) return;
        // No test comes first, so a field of zeros only is written as blanks: 000 gives three of
        // them.
        detail::WriteText(parent, element_, ReplaceAll(field->GetValue(), u"0", u" "));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a zero-blanking reader");
        check.FieldSet(field_, "a zero-blanking reader");
    }

  private:
    Element element_;
    const MemberInfo* field_;
};

}  // namespace

// Without a default, a blank field leaves the element out; this test also takes a text of zeros
// only as blank.
Step TextFieldReader(const Element& element, const MemberInfo& field) {
    return FieldLeaf(element, field, Unless(TextBlankTest()), Writer::kText);
}
Step TextFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer) {
    return FieldLeaf(element, field, DefaultWhen(TextBlankTest(), std::move(defaultText)), writer);
}
// Unlike TextFieldReader, this keeps zeros as content: 0 is written, and only an empty or
// all-blank text leaves the element out.
Step TrimFieldReader(const Element& element, const MemberInfo& field) {
    return FieldLeaf(element, field, Unless(TrimBlankTest()), Writer::kText);
}
Step TrimFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer) {
    return FieldLeaf(element, field, DefaultWhen(TrimBlankTest(), std::move(defaultText)), writer);
}
// The default is handed to the zero test and is never written: with the default 0, a field of 00
// gives no element, and 05 under Writer::kLong gives 5.
Step NumericFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                        Writer writer) {
    return FieldLeaf(element, field, Unless(ZeroTest(std::move(defaultText))), writer);
}
Step LeafWriter(const Element& element, const MemberInfo& field, Writer writer) {
    return FieldLeaf(element, field, {}, writer);
}
// The writer is fixed to text, so the slot and the element receive the same field text.
Step LeafWriterStoring(const Element& element, const MemberInfo& field, TextTarget target) {
    return FieldLeaf(element, field, {}, Writer::kText, target);
}
// The slot is filled on both paths, with the field text or with the default.
Step TextFieldReaderStoring(const Element& element, const MemberInfo& field, std::u16string defaultText,
                            TextTarget target) {
    return FieldLeaf(element, field, DefaultWhen(TextBlankTest(), std::move(defaultText)), Writer::kText,
                     target);
}
Step YearFieldReader(const Element& element, const MemberInfo& field) {
    return MakeStep<YearFieldReaderStep>(element, field);
}
Step ZeroBlankReader(const Element& element, const MemberInfo& field) {
    return MakeStep<ZeroBlankReaderStep>(element, field);
}

}  // namespace quorix::mapping
