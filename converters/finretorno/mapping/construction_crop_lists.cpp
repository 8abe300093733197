// The CONSTRUCCION and CULTIVO lists of an `elemsf`: one `conscs` per CONSTRUCCION record and one
// `sprcs` per CULTIVO record of the FINCA group, each with its movement `exp`. Each test labels every
// node where it looks for its records; `cmr` decides between `car` (the `cargo` text, when `cmr` is
// zero or blank) and `modl`.

#include "converters/common/mapping/conditions/field_fallback_condition.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/common/mapping/values/constant_leaf.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

// clang-format off
const MovementFields kConstruccionExp{
    cons(u"tegc"), cons(u"facaa"), cons(u"facmm"), cons(u"facdd"), cons(u"aeoa"), cons(u"reoa"),
    cons(u"cereoa"), cons(u"aeoec"), cons(u"reoec"), cons(u"cecoes"),
};
// The ten fields are bound by position, so they must keep the same order as in kConstruccionExp.
// For a crop with `aeoec` 2008 and `cecoes` 123, MovementExp writes `aexpec` 2008 and `eoa` 123
// inside `expec`.
const MovementFields kCultivoExp{
    cult(u"tegc"), cult(u"facaa"), cult(u"facmm"), cult(u"facdd"), cult(u"aeoa"), cult(u"reoa"),
    cult(u"cereoa"), cult(u"aeoec"), cult(u"reoec"), cult(u"cecoes"),
};
// clang-format on

FieldTest EqualsTest(std::u16string text) {
    // Only the kind and the text are set, and the remaining members of FieldTest keep their
    // defaults. LsprcsList passes the result to OnFieldOr to ask whether `efbon` is exactly
    // "0000".
    FieldTest test;
    test.kind = FieldTest::Kind::kEquals;
    test.text = std::move(text);
    return test;
}

}  // namespace

// clang-format off
const Step& HasLconscsF() {
    // The step is built on the first call and kept for the rest of the run, so the returned
    // reference stays valid and later calls reuse it. The test raises kLconscsFExists and leaves
    // its label in place, which is how a failure while the list is being built gets reported under
    // "14 - CONSTRUCCION".
    static const Step step = [] {
        return ExistenceTest(WalkGroupConstrucciones(), kLconscsFExists, u"14 - CONSTRUCCION");
    }();
    return step;
}
// The slot tells FromRecord which kept group to start from, so the list does not depend on the
// node its caller stands on. The step is built anew on each call; MapLconscsF is what keeps one.
// It uses kConstruccionExp, so it must not run before the constants of this file are initialised.
Step LconscsList(RecordSlot group) {
    // Nesting and order here are the nesting and order of the output. Zeros count as blank in the
    // gates: `bq` "0000" with `pu` "000" gives no `dt`, while `pu` "A" alone opens it with just
    // `pu`. A `cmr` of "000" likewise gives `car` and no `modl`. `refor` is dropped only when code
    // and year are both empty or zero: `itr` "R" with a blank year still writes `ar` 0000. Output
    // and record names can differ: `sil` comes from `sop`, `aec` from `aant`, `cdes` from `des`.
    return ElementBuilder(out(u"lconscs"), {
        FromRecord(group, RecordIterator(WalkGroupConstrucciones(), ElementBuilder(out(u"conscs"), {
            ElementBuilder(out(u"conss"), {
                ElementBuilder(out(u"idconscat"), {
                    ElementBuilder(out(u"rcons"), {
                        TextFieldReader(out(u"pc1"), cons(u"pc1"), PaddedNC(7)),
                        TextFieldReader(out(u"pc2"), cons(u"pc2"), PaddedNC(7)),
                        TrimFieldReader(out(u"noec"), cons(u"noec"), u"0"),
                    }),
                    ElementBuilder(out(u"locat"), {
                        TrimFieldReader(out(u"cd"), cons(u"cd"), u"0"),
                        TrimFieldReader(out(u"cmc"), cons(u"cmc"), u"0"),
                    }),
                }),
                Guard(Not(All({TextBlank(cons(u"bq")), TextBlank(cons(u"es")), TextBlank(cons(u"pt")), TextBlank(cons(u"pu"))})),
                    ElementBuilder(out(u"dt"), {
                        ElementBuilder(out(u"lourb"), {
                            ElementBuilder(out(u"loint"), {
                                TextFieldReader(out(u"bq"), cons(u"bq")),
                                TextFieldReader(out(u"es"), cons(u"es")),
                                TextFieldReader(out(u"pt"), cons(u"pt")),
                                TextFieldReader(out(u"pu"), cons(u"pu")),
                            }),
                        }),
                    })),
                ElementBuilder(out(u"dfcons"), {
                    TextFieldReader(out(u"cuc"), cons(u"cuc")),
                    Guard(Has(cons(u"cargo")), Guard(TextBlank(cons(u"cmr")), LeafWriter(out(u"car"), cons(u"cargo")))),
                    TextFieldReader(out(u"modl"), cons(u"cmr")),
                    TextFieldReader(out(u"cdes"), cons(u"des"), PaddedNC(3)),
                    Guard(Has(cons(u"ar")), Guard(Not(All({TextBlank(cons(u"itr")), Zero(cons(u"ar"))})),
                        ElementBuilder(out(u"refor"), {
                            LeafWriter(out(u"tr"), cons(u"itr")),
                            YearFieldReader(out(u"ar"), cons(u"ar")),
                        }))),
                    NumericFieldReader(out(u"aec"), cons(u"aant"), u"0", Writer::kYear),
                    TextFieldReader(out(u"ili"), cons(u"ili")),
                    TrimFieldReader(out(u"stl"), cons(u"st"), u"0"),
                    NumericFieldReader(out(u"spt"), cons(u"spt")),
                    NumericFieldReader(out(u"sil"), cons(u"sop")),
                }),
                ElementBuilder(out(u"dvcons"), {
                    TextFieldReader(out(u"tip"), cons(u"tipol"), PaddedNC(5)),
                    TextFieldReader(out(u"usop"), cons(u"cup"), u"N"),
                    TextFieldReader(out(u"cat"), cons(u"ccp"), u"N"),
                    TextFieldReader(out(u"ctv"), cons(u"cva"), u"N"),
                    ElementBuilder(out(u"ccvscc"), {
                        ImpliedDecimalConversion(out(u"vccad"), cons(u"vccad"), 1, 2, u"0,00", DecimalVariant::kAlways),
                        TextFieldReader(out(u"iacli"), cons(u"iccvli"), u"N"),
                    }),
                }),
            }),
            MovementExp(kConstruccionExp, MovementForm::kMovr2),
        }))),
    });
}
// Expects the caller to have stored the FINCA group in kCurrentFincaGroup. It does not look at
// kLconscsFExists, so the choice to build the list belongs to the caller.
const Step& MapLconscsF() {
    static const Step step = [] {
        return LconscsList(kCurrentFincaGroup);
    }();
    return step;
}

// Must run before MapLsprcsF for the same FINCA group: it raises the flag for the list and
// replaces the construction label, so that a bad crop field is reported as "17 - CULTIVO".
const Step& HasLsprcsF() {
    static const Step step = [] {
        return ExistenceTest(WalkGroupCultivos(), kLsprcsFExists, u"17 - CULTIVO");
    }();
    return step;
}
// Crops belong to the property pieces of the group, yet one `lsprcs` gathers those of every piece
// in record order. The walk starts from the group in the given slot, not from a single piece.
Step LsprcsList(RecordSlot group) {
    // Fields written by LeafWriter without a format keep their blanks, so an empty `cd` comes out
    // as two spaces, where a construction writes 0. `ip` is written as a number: "07" becomes 7,
    // blank becomes 0 and "0A" throws. The two `cbspr` guards are exact opposites, so an open
    // `bspr` gets one `cbspr`, never two: `efbon` "0000" gives the class and no `efb`, 2005 gives
    // NC and `efb` 2005, and blank gives NC alone. `vcat` holds ten whole digits and two decimals:
    // "000000123456" becomes 0000001234,56.
    return ElementBuilder(out(u"lsprcs"), {
        FromRecord(group, RecordIterator(WalkGroupCultivos(), ElementBuilder(out(u"sprcs"), {
            ElementBuilder(out(u"sprs"), {
                ElementBuilder(out(u"idspr"), {
                    TextFieldReader(out(u"pc1"), cult(u"pc1"), PaddedNC(7)),
                    TextFieldReader(out(u"pc2"), cult(u"pc2"), PaddedNC(7)),
                    TextFieldReader(out(u"cn"), cult(u"nat"), u"NC"),
                    TextFieldReader(out(u"cspr"), cult(u"csub"), PaddedNC(4)),
                    TextFieldReader(out(u"ccc"), cult(u"calif"), u"NC"),
                    ElementBuilder(out(u"locat"), {
                        LeafWriter(out(u"cd"), cult(u"cd")),
                        LeafWriter(out(u"cmc"), cult(u"cmc")),
                    }),
                }),
                ElementBuilder(out(u"dspr"), {
                    Guard(Has(cult(u"cargo")), Guard(TextBlank(cult(u"cmr")), LeafWriter(out(u"car"), cult(u"cargo")))),
                    TextFieldReader(out(u"modl"), cult(u"cmr")),
                    LeafWriter(out(u"tspr"), cult(u"tsub")),
                    TextFieldReader(out(u"dcc"), cult(u"denom"), PaddedNC(40)),
                    LeafWriter(out(u"ip"), cult(u"ip"), Writer::kLong),
                    LeafWriter(out(u"ssp"), cult(u"sup")),
                    // The bonus class only for a bonus with no year ("0000"); "NC" otherwise.
                    Guard(Not(TextBlank(cult(u"cbon"))), ElementBuilder(out(u"bspr"), {
                        Guard(OnFieldOr(cult(u"efbon"), EqualsTest(u"0000"), u""), LeafWriter(out(u"cbspr"), cult(u"cbon"))),
                        Guard(Not(OnFieldOr(cult(u"efbon"), EqualsTest(u"0000"), u"")), ConstantLeaf(out(u"cbspr"), u"NC")),
                        NumericFieldReader(out(u"efb"), cult(u"efbon"), u"0", Writer::kYear),
                    })),
                    ImpliedDecimalConversion(out(u"vsp"), cult(u"vcat"), 10, 2, u"0000000000,00", DecimalVariant::kAlways),
                }),
            }),
            MovementExp(kCultivoExp, MovementForm::kMovr2),
        }))),
    });
}
// Reads the same kCurrentFincaGroup slot as MapLconscsF, so both lists describe one group as long
// as the slot is not changed between them.
const Step& MapLsprcsF() {
    static const Step step = [] {
        return LsprcsList(kCurrentFincaGroup);
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
