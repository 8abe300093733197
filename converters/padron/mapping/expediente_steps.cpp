#include "converters/padron/mapping/expediente_steps.h"

#include "converters/padron/mapping/padron_output_schema.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
Step ExpgBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
               const quorix::MemberInfo& office) {
    return NumericFieldReader(year, u"0",
        ElementBuilder(out::expg, {
            YearFieldReader(out::aexpg, year),
            TrimFieldReader(out::rexpg, reference, u"0"),
            TrimFieldReader(out::ero, office, u"0", Writer::kInt),
        }));
}

Step ExpecBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
                const quorix::MemberInfo& office) {
    return NumericFieldReader(year, u"0",
        ElementBuilder(out::expec, {
            YearFieldReader(out::aexpec, year),
            ZeroBlankReader(out::rexpec, reference),
            TrimFieldReader(out::eoa, office, u"0"),
        }));
}
// clang-format on

}  // namespace padron
