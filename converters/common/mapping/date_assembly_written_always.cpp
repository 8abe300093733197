/*
 * Builds one date element from three fields of a record, as a step for a mapping table. The
 * factory makes the step, Check tests its element and its fields, and Run writes the result. Run
 * starts from a fixed fallback date and replaces it only when the year is neither blank nor zero
 * and both other fields are present.
 */
#include "converters/common/mapping/date_assembly_written_always.h"

#include <cmath>
#include <string>
#include <string_view>

#include "converters/common/mapping/blank_tests.h"
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/values/date_time.h"

namespace quorix::mapping {

namespace {

using In = text::CTextNode;

class DateAssemblyWrittenAlwaysStep final : public StepNode {
  public:
    DateAssemblyWrittenAlwaysStep(const Element& element, const MemberInfo& year, const MemberInfo& month,
                                  const MemberInfo& day)
        : element_(element), year_(&year), month_(&month), day_(&day) {}
    void Run(In* record, MappingState&, platform::dom::Node* parent) const override {
        const In* year = text::FindChild(record, *year_);
        if (year == nullptr) return;
        // The year is read as a number even when blank (blank reads as 0), so a year that is no number fails.
        const bool blank = IsTrimBlank(year->GetValue());
        // The ceiling makes -0.5 count as zero, since it rounds to -0.0, which equals 0.0, while
        // 0.3 rounds up to 1 and counts as a year.
        const bool zero = std::ceil(text::ReadNodeDouble(year)) == 0.0;
        std::u16string date(u"0001-01-01");
        if (!blank && !zero) {
            const In* month = text::FindChild(record, *month_);
            const In* day = text::FindChild(record, *day_);
            if (month != nullptr && day != nullptr) {
                // The texts are joined as they stand, with no padding: 2008, 02 and 05 give
                // 2008-02-05.
                date.assign(year->GetValue()).append(u"-").append(month->GetValue());
                date.append(u"-").append(day->GetValue());
            }
        }
        const DateTimeValue value = ParseDateTime(date);
        detail::WriteDateTime(parent, element_, value);
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a date assembly");
        check.FieldSet(year_, "a date assembly");
        check.FieldSet(month_, "a date assembly");
        check.FieldSet(day_, "a date assembly");
    }

  private:
    Element element_;
    // Pointers to the caller's member infos, which must outlive the step; the element is held as a
    // copy.
    const MemberInfo* year_;
    const MemberInfo* month_;
    const MemberInfo* day_;
};

}  // namespace

Step DateAssemblyWrittenAlways(const Element& element, const MemberInfo& year, const MemberInfo& month,
                               const MemberInfo& day) {
    return MakeStep<DateAssemblyWrittenAlwaysStep>(element, year, month, day);
}

}  // namespace quorix::mapping
