// DateAssembly and TimeAssembly: three fields joined into one date or time, with the default for a
// blank (or, for dates, zero) first field.

#include <cmath>

#include "converters/common/mapping/conditions/blank_tests.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"
#include "runtime/values/date_time.h"

namespace quorix::mapping {

namespace {

using In = text::CTextNode;

// The three fields of an assembly, in order.
struct Parts {
    const MemberInfo* first;
    const MemberInfo* second;
    const MemberInfo* third;
};

// first sep second sep third, from the field texts as they stand; false when a part is missing.
bool Assemble(In* record, const In* first, const Parts& parts, char16_t separator, std::u16string& text) {
    const In* second = text::FindChild(record, *parts.second);
    const In* third = text::FindChild(record, *parts.third);
    if (second == nullptr || third == nullptr) return false;
    text.assign(first->GetValue());
    text.push_back(separator);
    text.append(second->GetValue());
    text.push_back(separator);
    text.append(third->GetValue());
    return true;
}

void CheckParts(TableCheck& check, const Element& element, const Parts& parts, const char* family) {
    check.LeafElement(element, family);
    check.FieldSet(parts.first, family);
    check.FieldSet(parts.second, family);
    check.FieldSet(parts.third, family);
}

class DateAssemblyStep final : public StepNode {
  public:
    DateAssemblyStep(const Element& element, const Parts& parts, DateVariant variant)
        : element_(element), parts_(parts), variant_(variant) {}
    void Run(In* record, MappingState&, platform::dom::Node* parent) const override {
        static constexpr std::u16string_view kDefault = u"0001-01-01";
        const In* year = text::FindChild(record, *parts_.first);
        if (year == nullptr) return;
        // The year is read as a number even when blank (blank reads as 0), so a year that is no number fails.
        const bool blank = IsTrimBlank(year->GetValue());
        const bool zero = std::ceil(text::ReadNodeDouble(year)) == 0.0;
        std::u16string date;
        if (blank || zero) {
            date = kDefault;
        } else if (!Assemble(record, year, parts_, u'-', date)) {
            // Without month or day the date counts as absent: written as the default only where the
            // row always writes its element.
            if (variant_ != DateVariant::kWrittenAlways) return;
            date = kDefault;
        }
        if (variant_ == DateVariant::kSuppressed && date == kDefault) return;
        const DateTimeValue value = ParseDateTime(date);
        detail::WriteDateTime(parent, element_, value);
    }
    void Check(TableCheck& check) const override { CheckParts(check, element_, parts_, "a date assembly"); }

  private:
    Element element_;
    Parts parts_;
    DateVariant variant_;
};

class TimeAssemblyStep final : public StepNode {
  public:
    TimeAssemblyStep(const Element& element, const Parts& parts) : element_(element), parts_(parts) {}
    void Run(In* record, MappingState&, platform::dom::Node* parent) const override {
        const In* hour = text::FindChild(record, *parts_.first);
        if (hour == nullptr) return;
        std::u16string time;
        if (IsTrimBlank(hour->GetValue())) {
            time = u"00:00:00";
        } else if (!Assemble(record, hour, parts_, u':', time)) {
            return;
        }
        const DateTimeValue value = ParseDateTime(time);
        detail::WriteDateTime(parent, element_, value);
    }
    void Check(TableCheck& check) const override { CheckParts(check, element_, parts_, "a time assembly"); }

  private:
    Element element_;
    Parts parts_;
};

}  // namespace

Step DateAssembly(const Element& element, const MemberInfo& year, const MemberInfo& month,
                  const MemberInfo& day, DateVariant variant) {
    return MakeStep<DateAssemblyStep>(element, Parts{&year, &month, &day}, variant);
}

Step TimeAssembly(const Element& element, const MemberInfo& hour, const MemberInfo& minute,
                  const MemberInfo& second) {
    return MakeStep<TimeAssemblyStep>(element, Parts{&hour, &minute, &second});
}

}  // namespace quorix::mapping
