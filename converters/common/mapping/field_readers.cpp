// The field readers: a lookup, a blank test, a default choice, and a writer or a group behind them.

#include "converters/common/mapping/blank_tests.h"
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/step_families.h"
#include "runtime/text/node_access.h"
#include "runtime/values/date_time.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping::detail {

namespace {

// The reader's course once its field is found and its blank flag set.
void ChooseAndWrite(const Step& step, In* record, text::CTextNode* field, bool blank, MappingState& state,
                    Out* parent) {
    // A step without an element member is the group form. It returns before the store code, so a
    // storeText slot is not filled here.
    if (step.element.member == nullptr) {
        // A test in front of a group: the group runs on the same record when the field has a value.
        if (!blank) RunGroup(step, record, state, parent);
        return;
    }
    // With a default, an element is written for each field that was found; without one, a blank
    // field writes and stores nothing, so the slot keeps its earlier text.
    if (step.hasDefault) {
        const std::u16string_view chosen = blank ? std::u16string_view(step.defaultText) : field->GetValue();
        // The default passes through the same writer as a field text would, so it has to be a text
        // that step.writer can read.
        WriteChosen(parent, step.element, chosen, step.writer);
        if (step.storeText != kNoSlot) state.StoreText(step.storeText, chosen);
    } else if (!blank) {
        // The form without a default writes plain text whatever step.writer says.
        WriteField(parent, step.element, field, Writer::kText);
        if (step.storeText != kNoSlot) state.StoreText(step.storeText, field->GetValue());
    }
}

}  // namespace

void RunTextFieldReader(const Step& step, In* record, MappingState& state, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    ChooseAndWrite(step, record, field, IsTextBlank(field->GetValue()), state, parent);
}

// Takes the same course as RunTextFieldReader and differs only in the blank test, whose result is
// all that ChooseAndWrite learns of it.
void RunTrimFieldReader(const Step& step, In* record, MappingState& state, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    ChooseAndWrite(step, record, field, IsTrimBlank(field->GetValue()), state, parent);
}

void RunNumericFieldReader(const Step& step, In* record, MappingState& state, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    // Here defaultText is an argument of the zero test and is not written: a field that counts as
    // zero leaves the element or the group out.
    if (IsZero(field->GetValue(), step.defaultText)) return;
    if (step.element.member == nullptr) {
        RunGroup(step, record, state, parent);
    } else {
        WriteField(parent, step.element, field, step.writer);
    }
}

void RunLeafWriter(const Step& step, In* record, MappingState& state, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    WriteField(parent, step.element, field, step.writer);
    // Stores the field text as it stands, not the form that the writer gave it.
    if (step.storeText != kNoSlot) state.StoreText(step.storeText, field->GetValue());
}

void RunYearFieldReader(const Step& step, In* record, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    if (IsTrimBlank(field->GetValue())) {
        // The default is parsed at each run, and both branches end in the same date writer, so a
        // field that is present gets its element even when blank.
        WriteDateTime(parent, step.element, ParseDateTime(step.defaultText));
    } else {
        WriteDateTime(parent, step.element, text::ReadNodeDateTime(field));
    }
}

void RunZeroBlankReader(const Step& step, In* record, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    // Zeros inside a number go too, one blank for each, so the length stays: 10500 becomes "1 5
    // ".
    WriteText(parent, step.element, ReplaceAll(field->GetValue(), u"0", u" "));
}

}  // namespace quorix::mapping::detail
