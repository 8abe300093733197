#pragma once
// The mapping as data: every output element of a converter is one Step, an instance of one of a few
// families, built here from its table row. One interpreter (RunStep, run_step.h) carries out every
// family; a converter's tables only describe instances.
//
// Usage (one row of an instance table per call, rows in creation order):
//
//   using namespace quorix::mapping;
//   const Walk kWalkCabecera{{{&in::Root}, {&in::SplitOnce}, {&in::CABECERA}}};
//
//   const Step kIeg = ElementBuilder(out::ieg, {
//       RecordIterator(kWalkCabecera, TextFieldReader(out::teg, in::cab::teg, u"G"), u"01 - CABECERA"),
//       ElementBuilder(out::ceg, {
//           RecordIterator(kWalkCabecera, LeafWriter(out::cde, in::cab::ceg)),
//       }),
//       RecordIterator(kWalkCabecera, TextFieldReader(out::neg, in::cab::ngc, PaddedNC(27))),
//   });
//
//   // A step defined in another file is referenced, never copied (static order is then harmless):
//   extern const Step kInft;
//   const Step kBij = ElementBuilder(out::bij, {Call(kBi), Call(kInft), Call(kExp), Call(kLsf)});
//
//   // Children whose record is not the input node read it from a current-record slot:
//   FromRecord(kCurrentProperty, TextFieldReader(out::iia, in::bi::iia))
//
// Conventions:
// - An output element is an Element: the member row that names it and, for simple content, the
//   content member whose data type chooses the formatter (nullptr for group elements).
// - Fields and record names are input member rows (`const MemberInfo&`, compared by local name).
// - Defaults are the literal texts of the tables; PaddedNC(n) is "NC" padded with blanks to n.
// - Nothing is a slot unless another step reads it: the current records (RecordSlot), the existence
//   flags (FlagSlot) and the record label live in the converter's mapping object, reached through
//   MappingState (mapping_state.h); every other intermediate value is a local of the interpreter.

#include <cstdint>
#include <string>
#include <vector>

namespace quorix {
struct MemberInfo;
}

namespace quorix::mapping {

// An output element: its member row and, for an element with text, its type's content member.
struct Element {
    const MemberInfo* member = nullptr;
    const MemberInfo* content = nullptr;
};

// Index of a current-record slot or an existence flag in the converter's mapping state.
using RecordSlot = int32_t;
using FlagSlot = int32_t;
using TextTarget = int32_t;
inline constexpr int32_t kNoSlot = -1;

// One level of a walk: the children named like `member`; with `store`, each child visited is kept
// in that current-record slot before going down.
struct Level {
    const MemberInfo* member = nullptr;
    RecordSlot store = kNoSlot;
};

// The path of node names from the node a step receives down to one record type.
struct Walk {
    std::vector<Level> levels;
};

// The three blank tests and the default comparison of the families.
enum class BlankTest : uint8_t {
    kText,  // zeros count as blanks: "0", "000", " 0 0" are blank
    kTrim,  // only whitespace is blank
    kZero,  // trim-blank counts as "0"; the number rounded up equals 0
};

// How a leaf writer turns its value into text.
enum class Writer : uint8_t {
    kText,  // the text unchanged
    kInt,   // the text read as a 32-bit integer (int formatter)
    kLong,  // the text read as a 64-bit integer (long / integer formatter)
    kYear,  // the text read as a date-time and written by the element's type (gYear)
};

// ImpliedDecimalConversion: write the chosen value always, or only when it differs from the default.
enum class DecimalVariant : uint8_t { kAlways, kNotDefault };

// DateAssembly: the header form writes whenever the year field exists; the suppressed form leaves out
// the default date.
enum class DateVariant : uint8_t { kHeader, kSuppressed };

// How a guard chain's flags decide about its group.
enum class GuardCombine : uint8_t {
    kSkipWhenAll,   // built unless every link's flag is set (every field blank, zero or at default)
    kBuildWhenAll,  // inverted form: built only when every link's flag is set
    kSkipWhenAny,   // built only when no link's flag is set (every field has a value)
};

// One link of a guard chain: the field, its test, and for kDefault the literal the pick is compared to.
struct GuardLink {
    enum class Test : uint8_t {
        kTextBlank,  // text-blank test
        kTrimBlank,  // trim-blank test
        kZero,       // zero test
        kDefault,    // pick = default when trim-blank, else the text; flag = pick equals the default
    };
    const MemberInfo* field = nullptr;
    Test test = Test::kTextBlank;
    std::u16string defaultText;
};

GuardLink TextBlankLink(const MemberInfo& field);
GuardLink TrimBlankLink(const MemberInfo& field);
GuardLink ZeroLink(const MemberInfo& field);
GuardLink DefaultLink(const MemberInfo& field, std::u16string defaultText);

enum class Family : uint8_t {
    kElementBuilder,
    kSequence,
    kCall,
    kFromRecord,
    kRecordIterator,
    kExistenceTest,
    kGuardChain,
    kTextFieldReader,
    kTrimFieldReader,
    kNumericFieldReader,
    kLeafWriter,
    kImpliedDecimalConversion,
    kDateAssembly,
    kTimeAssembly,
    kYearFieldReader,
    kCountSum,
    kComposedConstant,
    kZeroBlankReader,
};

// One instance. Only the fields of its family are set; the constructors below fill them.
struct Step {
    Family family = Family::kSequence;
    Element element;                        // the element a builder or writer creates
    std::vector<Step> children;             // builder children, or the one next step of a test
    const Step* target = nullptr;           // kCall: a step defined elsewhere
    const Walk* walk = nullptr;             // record iterator, existence test, existence chooser
    std::u16string label;                   // record label set before the last level's loop
    std::vector<const MemberInfo*> fields;  // fields read, in the order the rule takes them
    std::vector<GuardLink> links;           // guard chain
    GuardCombine combine = GuardCombine::kSkipWhenAll;
    RecordSlot record = kNoSlot;     // kFromRecord: the slot read
    FlagSlot flag = kNoSlot;         // stop flag of a walk, existence flag
    TextTarget storeText = kNoSlot;  // writer also hands the written text to the state
    std::u16string defaultText;      // default literal; empty with hasDefault false: none
    bool hasDefault = false;
    std::u16string constant;     // composed constant
    int32_t width = 0;           // composed constant: source field width
    int32_t integerDigits = 0;   // implied decimals: integer part length
    int32_t fractionDigits = 0;  // implied decimals: fraction part length
    DecimalVariant decimalVariant = DecimalVariant::kAlways;
    DateVariant dateVariant = DateVariant::kHeader;
    Writer writer = Writer::kText;
    int64_t (*toLong)(double) = nullptr;  // count sum: the converter's double-to-long conversion
};

// "NC" followed by blanks up to `width` characters.
std::u16string PaddedNC(int32_t width);

// --- structure ---
// Creates the element, runs the children with the input node it received, in order.
Step ElementBuilder(const Element& element, std::vector<Step> children);
// Runs the children in order without an element of its own.
Step Sequence(std::vector<Step> children);
// Runs a step defined in another table (by reference, so definition order does not matter).
Step Call(const Step& step);
// Runs `next` with the node kept in a current-record slot instead of the input node; nothing when
// the slot holds no node.
Step FromRecord(RecordSlot slot, Step next);

// --- walks ---
// Walks the levels from the input node and runs `next` on every record reached. With a label, the
// record label is set once before the last level's loop (whether or not a record follows). With
// fields, a record is passed on only when it has every one of them. With a stop flag, each level ends
// as soon as the flag is set.
Step RecordIterator(const Walk& walk, Step next, std::u16string label = {});
Step RecordIterator(const Walk& walk, std::vector<const MemberInfo*> fields, Step next,
                    std::u16string label = {});
// Clears `flag`, then walks to the records and sets it at the first record that has `field`.
Step ExistenceTest(const Walk& walk, const MemberInfo& field, FlagSlot flag);

// --- guards ---
// Runs the links in order (a record without a link's field ends the chain: no group), then runs
// `group` on the same record as `combine` decides.
Step GuardChain(std::vector<GuardLink> links, Step group, GuardCombine combine = GuardCombine::kSkipWhenAll);

// --- field readers (the input node is the record) ---
// Text-blank test. Without default: the element only for a non-blank field; with a default: always,
// the default for a blank field, else the text. writer kInt reads the chosen text as an integer.
Step TextFieldReader(const Element& element, const MemberInfo& field);
Step TextFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer = Writer::kText);
// Text-blank test deciding about a group: `group` runs on the record when the field is not blank.
Step TextFieldReader(const MemberInfo& field, Step group);
// As TextFieldReader, with the trim-blank test (zeros count as content).
Step TrimFieldReader(const Element& element, const MemberInfo& field);
Step TrimFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer = Writer::kText);
Step TrimFieldReader(const MemberInfo& field, Step group);
// Zero test (default "0" taken for a trim-blank field; "0000" for years). The element, written by
// `writer` from the field, only when the number rounded up is not 0.
Step NumericFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText = u"0",
                        Writer writer = Writer::kText);
// Zero test deciding about a group: `group` runs on the record when the field is not zero.
Step NumericFieldReader(const MemberInfo& field, std::u16string defaultText, Step group);
// The field unchanged (or read by `writer`), whenever the record has it; no blank test.
Step LeafWriter(const Element& element, const MemberInfo& field, Writer writer = Writer::kText);
// As LeafWriter, and the written text is also handed to the state (MappingState::StoreText).
Step LeafWriterStoring(const Element& element, const MemberInfo& field, TextTarget target);
// TextFieldReader with default whose written value is also handed to the state.
Step TextFieldReaderStoring(const Element& element, const MemberInfo& field, std::u16string defaultText,
                            TextTarget target);
// First n characters, ",", next m characters; default when both parts are blank.
Step ImpliedDecimalConversion(const Element& element, const MemberInfo& field, int32_t integerDigits,
                              int32_t fractionDigits, std::u16string defaultText, DecimalVariant variant);
// The not-default comparison deciding about a group: `group` runs when the value differs from the
// default.
Step ImpliedDecimalConversion(const MemberInfo& field, int32_t integerDigits, int32_t fractionDigits,
                              std::u16string defaultText, Step group);
// Year, month, day fields (4, 2, 2) to a date; "0001-01-01" when the year is blank or zero.
Step DateAssembly(const Element& element, const MemberInfo& year, const MemberInfo& month,
                  const MemberInfo& day, DateVariant variant);
// Hour, minute, second fields to a time; "00:00:00" when the hour is trim-blank.
Step TimeAssembly(const Element& element, const MemberInfo& hour, const MemberInfo& minute,
                  const MemberInfo& second);
// A year: "0000" for a trim-blank field, else the field read as a date-time; always written.
Step YearFieldReader(const Element& element, const MemberInfo& field);
// The three fields read as numbers (blank is 0), added in order, turned into a 64-bit integer by the
// converter's `toLong` and written; nothing when the record lacks one of them.
Step CountSum(const Element& element, const MemberInfo& first, const MemberInfo& second,
              const MemberInfo& third, int64_t (*toLong)(double));
// Existence-form choice of `field` over the walk's records (the last record that has it, else the
// default), cut to width - length(constant) characters and followed by the constant; always written.
Step ComposedConstant(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                      std::u16string defaultText, std::u16string constant, int32_t width);
// Every "0" of the text replaced by " ", written without blank test.
Step ZeroBlankReader(const Element& element, const MemberInfo& field);

}  // namespace quorix::mapping
