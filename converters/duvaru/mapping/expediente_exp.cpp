// `exp`: the expediente's own data from its EXPEDIENTE record, in schema order. The group elements
// `expg`, `inr` and `decl` are guarded by the fields they carry; every other group is always written.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Exp() {
    static const Step step = [] {
        return ElementBuilder(out(u"exp"), {
            LeafWriter(out(u"tint"), expte(u"tint")),
            LeafWriter(out(u"texp"), expte(u"mmov")),
            DateAssembly(out(u"fac"), expte(u"faca"), expte(u"facm"), expte(u"facd"), DateVariant::kHeader),
            Guard(Not(Zero(expte(u"neg"))), ElementBuilder(out(u"expg"), {
                YearFieldReader(out(u"aexpg"), expte(u"aeg")),
                LeafWriter(out(u"rexpg"), expte(u"neg")),
                LeafWriter(out(u"ero"), expte(u"ero"), Writer::kInt),
            })),
            ElementBuilder(out(u"expec"), {
                YearFieldReader(out(u"aexpec"), expte(u"aeo")),
                LeafWriter(out(u"rexpec"), expte(u"reao")),
                LeafWriter(out(u"eoa"), expte(u"ceo")),
            }),
            DateAssembly(out(u"fre"), expte(u"frea"), expte(u"frem"), expte(u"fred"), DateVariant::kHeader),
            ElementBuilder(out(u"fhm"), {
                DateAssembly(out(u"fm"), expte(u"ffma"), expte(u"ffmm"), expte(u"ffmd"), DateVariant::kHeader),
                TimeAssembly(out(u"hm"), expte(u"hfmh"), expte(u"hfmm"), expte(u"hfmd")),
            }),
            // `prot` is parsed whenever it is not blank, whatever `cnot` holds.
            Guard(Has(expte(u"tr")), Guard(Not(All({TextBlank(expte(u"cnot")), Zero(expte(u"prot"))})),
                ElementBuilder(out(u"inr"), {
                    ElementBuilder(out(u"npn"), {
                        ElementBuilder(out(u"not"), {
                            LeafWriter(out(u"cp"), expte(u"cp")),
                            LeafWriter(out(u"cpb"), expte(u"cpob")),
                            LeafWriter(out(u"cnt"), expte(u"cnot")),
                        }),
                        ElementBuilder(out(u"pn"), {
                            YearFieldReader(out(u"aprt"), expte(u"aprot")),
                            LeafWriter(out(u"prt"), expte(u"prot")),
                        }),
                    }),
                }))),
            // All four tests run before the decision: a number that does not parse fails even after `do`.
            Guard(Not(All({TextBlank(expte(u"do")), Zero(expte(u"niu")), Zero(expte(u"nir")), Zero(expte(u"nibices"))})),
                ElementBuilder(out(u"decl"), {
                    LeafWriter(out(u"doco"), expte(u"do")),
                    TextFieldReader(out(u"idoco"), expte(u"iado")),
                    ElementBuilder(out(u"nbi"), {
                        LeafWriter(out(u"nbu"), expte(u"niu"), Writer::kLong),
                        LeafWriter(out(u"nbr"), expte(u"nir"), Writer::kLong),
                        LeafWriter(out(u"nbce"), expte(u"nibices"), Writer::kLong),
                    }),
                })),
            TextFieldReader(out(u"cdeac"), expte(u"cda")),
            TextFieldReader(out(u"deac"), expte(u"dac")),
            ElementBuilder(out(u"dec"), {
                ElementBuilder(out(u"idp"), {
                    LeafWriter(out(u"nif"), expte(u"nif")),
                    LeafWriter(out(u"nom"), expte(u"nom")),
                }),
                Call(ExpedienteDfn()),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
