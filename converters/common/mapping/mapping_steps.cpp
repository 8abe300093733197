/*
 * Builds the steps of a mapping as plain data; no record is read and nothing is written until an
 * interpreter runs them. The public constructors share four helpers: Make picks the family, Leaf
 * adds an element and its field, LeafWithDefault adds the default and the writer, and Gate hangs a
 * group under a test. A step owns its children, labels and texts by value, but it keeps member
 * rows, walks and call targets as bare addresses. Those objects must therefore outlive each step
 * that points to them.
 */
#include "converters/common/mapping/mapping_steps.h"

#include <utility>

namespace quorix::mapping {

namespace {

// The other fields keep the initial values of Step, such as kNoSlot, hasDefault false and
// Writer::kText, so a constructor sets only what differs from them.
Step Make(Family family) {
    Step step;
    step.family = family;
    return step;
}

// A leaf has an element and no children, while a gate has one child and an empty element. This
// tells the two forms of one reader family apart.
Step Leaf(Family family, const Element& element, const MemberInfo& field) {
    Step step = Make(family);
    step.element = element;
    step.fields = {&field};
    return step;
}

Step LeafWithDefault(Family family, const Element& element, const MemberInfo& field,
                     std::u16string defaultText, Writer writer) {
    Step step = Leaf(family, element, field);
    step.defaultText = std::move(defaultText);
    // An empty default text is a valid default, so the text alone cannot show whether there is
    // one; this flag does.
    step.hasDefault = true;
    step.writer = writer;
    return step;
}

// The group becomes the only child, and the element stays empty because the test itself creates
// none.
Step Gate(Family family, const MemberInfo& field, Step group) {
    Step step = Make(family);
    step.fields = {&field};
    step.children.push_back(std::move(group));
    return step;
}

}  // namespace

GuardLink TextBlankLink(const MemberInfo& field) {
    return {&field, GuardLink::Test::kTextBlank, {}};
}
GuardLink TrimBlankLink(const MemberInfo& field) {
    return {&field, GuardLink::Test::kTrimBlank, {}};
}
GuardLink ZeroLink(const MemberInfo& field) {
    return {&field, GuardLink::Test::kZero, {}};
}
// The literal travels with the link, so the links of one chain can each compare with a different
// default.
GuardLink DefaultLink(const MemberInfo& field, std::u16string defaultText) {
    return {&field, GuardLink::Test::kDefault, std::move(defaultText)};
}

std::u16string PaddedNC(int32_t width) {
    std::u16string text = u"NC";
    // A width of 27 gives "NC" and 25 blanks; a width of 2 or less, also a negative one, gives
    // plain "NC". Without the test, a negative difference would turn into a huge size_t in the
    // cast.
    if (width > 2) text.append(static_cast<size_t>(width - 2), u' ');
    return text;
}

// A braced list in a table row copies each child with its whole subtree into the vector, and from
// there the vector is only moved. Later changes to a step that was named in the list do not reach
// this copy.
Step ElementBuilder(const Element& element, std::vector<Step> children) {
    Step step = Make(Family::kElementBuilder);
    step.element = element;
    step.children = std::move(children);
    return step;
}

Step Sequence(std::vector<Step> children) {
    Step step = Make(Family::kSequence);
    step.children = std::move(children);
    return step;
}

Step Call(const Step& target) {
    Step step = Make(Family::kCall);
    // Only the address is taken and nothing is read through it, so the target may still be
    // unconstructed at this point. It has to be complete before the step runs.
    step.target = &target;
    return step;
}

// The slot number is all that is known here. The node is looked up at run time, so the step that
// fills the slot must come earlier in the run order.
Step FromRecord(RecordSlot slot, Step next) {
    Step step = Make(Family::kFromRecord);
    step.record = slot;
    step.children.push_back(std::move(next));
    return step;
}

Step RecordIterator(const Walk& walk, Step next, std::u16string label) {
    // With no fields listed, the check in RunRecordIterator has nothing to reject and each record
    // reached goes on to `next`.
    return RecordIterator(walk, {}, std::move(next), std::move(label));
}

Step RecordIterator(const Walk& walk, std::vector<const MemberInfo*> fields, Step next,
                    std::u16string label) {
    Step step = Make(Family::kRecordIterator);
    step.walk = &walk;
    step.fields = std::move(fields);
    step.label = std::move(label);
    step.children.push_back(std::move(next));
    return step;
}

// The result is left in the flag alone, as the step has no child. Two tests on one slot overwrite
// each other, so a step that depends on the flag must run before the slot is used again.
Step ExistenceTest(const Walk& walk, const MemberInfo& field, FlagSlot flag) {
    Step step = Make(Family::kExistenceTest);
    step.walk = &walk;
    step.fields = {&field};
    step.flag = flag;
    return step;
}

// The modes part ways when only some flags are set: with one of two set, kSkipWhenAll builds the
// group, while kBuildWhenAll and kSkipWhenAny leave it out. With a single link, kSkipWhenAll and
// kSkipWhenAny agree.
Step GuardChain(std::vector<GuardLink> links, Step group, GuardCombine combine) {
    Step step = Make(Family::kGuardChain);
    step.links = std::move(links);
    step.combine = combine;
    step.children.push_back(std::move(group));
    return step;
}

Step TextFieldReader(const Element& element, const MemberInfo& field) {
    return Leaf(Family::kTextFieldReader, element, field);
}
Step TextFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer) {
    return LeafWithDefault(Family::kTextFieldReader, element, field, std::move(defaultText), writer);
}
Step TextFieldReader(const MemberInfo& field, Step group) {
    return Gate(Family::kTextFieldReader, field, std::move(group));
}

Step TrimFieldReader(const Element& element, const MemberInfo& field) {
    return Leaf(Family::kTrimFieldReader, element, field);
}
Step TrimFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer) {
    return LeafWithDefault(Family::kTrimFieldReader, element, field, std::move(defaultText), writer);
}
Step TrimFieldReader(const MemberInfo& field, Step group) {
    return Gate(Family::kTrimFieldReader, field, std::move(group));
}

Step NumericFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                        Writer writer) {
    return LeafWithDefault(Family::kNumericFieldReader, element, field, std::move(defaultText), writer);
}
Step NumericFieldReader(const MemberInfo& field, std::u16string defaultText, Step group) {
    Step step = Gate(Family::kNumericFieldReader, field, std::move(group));
    step.defaultText = std::move(defaultText);
    step.hasDefault = true;
    return step;
}

Step LeafWriter(const Element& element, const MemberInfo& field, Writer writer) {
    Step step = Leaf(Family::kLeafWriter, element, field);
    step.writer = writer;
    return step;
}

// The writer is fixed to kText, so storing cannot be combined with a number or year writer. A
// target of kNoSlot would make the step equal to a plain LeafWriter.
Step LeafWriterStoring(const Element& element, const MemberInfo& field, TextTarget target) {
    Step step = LeafWriter(element, field, Writer::kText);
    step.storeText = target;
    return step;
}

Step TextFieldReaderStoring(const Element& element, const MemberInfo& field, std::u16string defaultText,
                            TextTarget target) {
    Step step = TextFieldReader(element, field, std::move(defaultText), Writer::kText);
    step.storeText = target;
    return step;
}

// With 5 integer and 2 fraction digits, the field "0012345" becomes "00123,45". The comma makes
// this a text value, hence Writer::kText.
Step ImpliedDecimalConversion(const Element& element, const MemberInfo& field, int32_t integerDigits,
                              int32_t fractionDigits, std::u16string defaultText, DecimalVariant variant) {
    Step step = LeafWithDefault(Family::kImpliedDecimalConversion, element, field, std::move(defaultText),
                                Writer::kText);
    step.integerDigits = integerDigits;
    step.fractionDigits = fractionDigits;
    step.decimalVariant = variant;
    return step;
}

Step ImpliedDecimalConversion(const MemberInfo& field, int32_t integerDigits, int32_t fractionDigits,
                              std::u16string defaultText, Step group) {
    Step step = Gate(Family::kImpliedDecimalConversion, field, std::move(group));
    step.defaultText = std::move(defaultText);
    step.hasDefault = true;
    step.integerDigits = integerDigits;
    step.fractionDigits = fractionDigits;
    // Fixed here because a gate under kAlways would decide nothing.
    step.decimalVariant = DecimalVariant::kNotDefault;
    return step;
}

Step DateAssembly(const Element& element, const MemberInfo& year, const MemberInfo& month,
                  const MemberInfo& day, DateVariant variant) {
    Step step = Make(Family::kDateAssembly);
    step.element = element;
    // The parts are known by position only: 0 is the year, 1 the month, 2 the day. The year must
    // stay first, as it decides about the default.
    step.fields = {&year, &month, &day};
    step.defaultText = u"0001-01-01";
    step.hasDefault = true;
    step.dateVariant = variant;
    return step;
}

Step TimeAssembly(const Element& element, const MemberInfo& hour, const MemberInfo& minute,
                  const MemberInfo& second) {
    Step step = Make(Family::kTimeAssembly);
    step.element = element;
    step.fields = {&hour, &minute, &second};
    step.defaultText = u"00:00:00";
    step.hasDefault = true;
    return step;
}

Step YearFieldReader(const Element& element, const MemberInfo& field) {
    return LeafWithDefault(Family::kYearFieldReader, element, field, u"0000", Writer::kYear);
}

// `toLong` is stored as a bare function pointer, so a lambda with captures does not fit. The field
// order is kept because sums of doubles can differ in the last digits when the order changes.
Step CountSum(const Element& element, const MemberInfo& first, const MemberInfo& second,
              const MemberInfo& third, int64_t (*toLong)(double)) {
    Step step = Make(Family::kCountSum);
    step.element = element;
    step.fields = {&first, &second, &third};
    step.toLong = toLong;
    return step;
}

// With width 10 and a constant of 3 characters, at most 7 characters of the chosen text remain in
// front of it.
Step ComposedConstant(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                      std::u16string defaultText, std::u16string constant, int32_t width) {
    Step step = Make(Family::kComposedConstant);
    step.element = element;
    step.walk = &walk;
    step.fields = {&field};
    step.flag = flag;
    step.defaultText = std::move(defaultText);
    step.hasDefault = true;
    step.constant = std::move(constant);
    step.width = width;
    return step;
}

// "102" comes out as "1 2", and "000" as three blanks instead of being left out.
Step ZeroBlankReader(const Element& element, const MemberInfo& field) {
    return Leaf(Family::kZeroBlankReader, element, field);
}

}  // namespace quorix::mapping
