#pragma once
// The step families and how a converter's tables make their instances: one call per row of an
// instance table, rows in creation order. Every family is one node class (in the file of its family),
// with only the payload it needs.
//
//   using namespace quorix::mapping;
//   const Step& Ieg() {
//       static const Step step = [] {
//           return ElementBuilder(out(u"ieg"), {
//               RecordIterator(WalkCabecera(), TextFieldReader(out(u"teg"), cab(u"teg"), u"G"),
//                              u"01 - CABECERA"),
//               ElementBuilder(out(u"ceg"), {
//                   RecordIterator(WalkCabecera(), Has(cab(u"ceg")), LeafWriter(out(u"cde"), cab(u"ceg"))),
//               }),
//               Guard(Not(All({TextBlank(bi(u"bq")), TextBlank(bi(u"es"))})),
//                     ElementBuilder(out(u"loint"), {...})),
//           });
//       }();
//       return step;
//   }
//
//   // A step defined in another file is referenced, never copied:
//   ... ElementBuilder(out(u"bij"), {Call(Bi()), Call(Inft())}) ...
//
// A table is a function-local static, built on its first use inside the run: its allocations (and a
// failure for want of memory) belong to the run, not to the program's start, and each is built once.
// Its rows are made in a lambda's return statement, not in the static's initialiser itself: clang 14
// destroys the temporaries of a static's initialiser that calls a consteval lookup (`out`,
// `cab`) at the end of the function instead of the initialiser's, after their storage is given up.
//
// Conventions:
// - An output element is an Element: the member row that names it and, for simple content, the
//   content member whose data type chooses the formatter (nullptr for group elements).
// - Fields and record names are input member rows (`const MemberInfo&`, compared by local name).
// - Conditions (condition.h) decide about groups (Guard), records (RecordIterator's filter) and
//   defaults; the leaves apply the same field tests to their own field.
// - Nothing is a slot unless another step reads it: the current records, the existence flags, the
//   kept texts and the record label live in the mapping state (mapping_state.h); every other
//   intermediate value is a local of the family that computes it.

#include <cstdint>
#include <string>
#include <vector>

#include "converters/common/mapping/conditions/condition.h"
#include "converters/common/mapping/core/step.h"
#include "converters/common/mapping/records/walk.h"

namespace quorix::mapping {

// How a leaf writer turns its value into text.
enum class Writer : uint8_t {
    kText,  // the text unchanged
    kInt,   // the text read as a 32-bit integer (int formatter)
    kLong,  // the text read as a 64-bit integer (long / integer formatter)
    kYear,  // the text read as a date-time and written by the element's type (gYear)
};

// ImpliedDecimalConversion: write the chosen value always, or only when it differs from the default.
enum class DecimalVariant : uint8_t { kAlways, kNotDefault };

// DateAssembly: the header form writes whenever the year field exists (nothing when the month or day
// node is missing); the suppressed form leaves out the default date; the written-always form writes
// the default also for a date whose month or day node is missing.
enum class DateVariant : uint8_t { kHeader, kSuppressed, kWrittenAlways };

// "NC" followed by blanks up to `width` characters.
std::u16string PaddedNC(int32_t width);

// Carries out a step (and everything below it) on an input node, under a parent element. Throws what
// the runtime's conversions and the XML layer throw, and std::logic_error for a malformed table.
void RunStep(const Step& step, text::CTextNode* input, MappingState& state, platform::dom::Node* parent);

// --- structure ---
// Creates the element, runs the children with the input node it received, in order.
Step ElementBuilder(const Element& element, std::vector<Step> children);
// Runs the children in order without an element of its own.
Step Sequence(std::vector<Step> children);
// Runs a step defined in another table, by reference: each table is built once.
Step Call(const Step& step);
Step Call(const Step&& step) = delete;  // a step that ends with the expression would be called later
// Runs `next` with the node kept in a current-record slot instead of the input node; nothing when
// the slot holds no node.
Step FromRecord(RecordSlot slot, Step next);

// --- walks ---
// Walks the levels from the input node and runs `next` on every record reached. With a label, the
// record label is set once before the last level's loop (whether or not a record follows). With a
// filter, a record is passed on only when the filter holds for it.
Step RecordIterator(const Walk& walk, Step next, std::u16string label = {});
Step RecordIterator(const Walk& walk, Cond filter, Step next, std::u16string label = {});
// The families keep the walk they are given, never a copy: a walk that ends with the expression would
// be walked later.
Step RecordIterator(const Walk&& walk, Step next, std::u16string label = {}) = delete;
Step RecordIterator(const Walk&& walk, Cond filter, Step next, std::u16string label = {}) = delete;
// Clears `flag`, then walks to the records and sets it at the first record that has `field`. With a
// label, the record label is set before each last level's loop (whether or not a record follows).
Step ExistenceTest(const Walk& walk, const MemberInfo& field, FlagSlot flag, std::u16string label = {});
Step ExistenceTest(const Walk&& walk, const MemberInfo& field, FlagSlot flag,
                   std::u16string label = {}) = delete;

// --- guards (GuardChain and the group forms of the field readers) ---
// Evaluates the condition on the input record; runs `group` on the same record when it holds.
Step Guard(Cond condition, Step group);

// --- leaves (the input node is the record) ---
// Text-blank test. Without default: the element only for a non-blank field; with a default: always,
// the default for a blank field, else the text, read by `writer`.
Step TextFieldReader(const Element& element, const MemberInfo& field);
Step TextFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer = Writer::kText);
// As TextFieldReader, with the trim-blank test (zeros count as content).
Step TrimFieldReader(const Element& element, const MemberInfo& field);
Step TrimFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText,
                     Writer writer = Writer::kText);
// Zero test (`defaultText` taken for a trim-blank field; "0000" for years). The element, written by
// `writer` from the field, only when the number rounded up is not 0.
Step NumericFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText = u"0",
                        Writer writer = Writer::kText);
// The field unchanged (or read by `writer`), whenever the record has it; no blank test.
Step LeafWriter(const Element& element, const MemberInfo& field, Writer writer = Writer::kText);
// As LeafWriter, and the written text is also kept in the state (MappingState::StoreText).
Step LeafWriterStoring(const Element& element, const MemberInfo& field, TextTarget target);
// TextFieldReader with default whose written value is also kept in the state.
Step TextFieldReaderStoring(const Element& element, const MemberInfo& field, std::u16string defaultText,
                            TextTarget target);
// First n characters, ",", next m characters; default when both parts are blank.
Step ImpliedDecimalConversion(const Element& element, const MemberInfo& field, int32_t integerDigits,
                              int32_t fractionDigits, std::u16string defaultText, DecimalVariant variant);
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
// Where a composed constant stands: after the cut text, or in front of it.
enum class ConstantPlace : uint8_t { kAfter, kBefore };

// Existence-form choice of `field` over the walk's records (the last record that has it, else the
// default), cut to width - length(constant) characters, with the constant after it (or in front);
// always written. `flag` keeps the existence test's outcome; kNoSlot when nothing reads it.
Step ComposedConstant(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                      std::u16string defaultText, std::u16string constant, int32_t width,
                      ConstantPlace place = ConstantPlace::kAfter);
Step ComposedConstant(const Element& element, const Walk&& walk, const MemberInfo& field, FlagSlot flag,
                      std::u16string defaultText, std::u16string constant, int32_t width,
                      ConstantPlace place = ConstantPlace::kAfter) = delete;
// Every "0" of the text replaced by " ", written without blank test.
Step ZeroBlankReader(const Element& element, const MemberInfo& field);

}  // namespace quorix::mapping
