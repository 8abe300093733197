// `ludsa`: one `udsa` per EXPEDIENTE record of the group, with the expediente's own data `exp` and its
// FINCA data `lelems`. Every expediente node sets the label, the empty one before the first "@41#"
// and one without an EXPEDIENTE record included.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {
// The fields are matched by position, not by name, so their order must stay that of DirFields:
// code, type, name, number and so on. Here the street type is `tv`, where the representative's
// record has `tvp`. `pl` belongs to the street, while `pl (1)` goes into `loint` as `pt`.
const DirFields kDomicile{expd(u"cvp"), expd(u"tv"), expd(u"nvp"), expd(u"pnp"), expd(u"pl"),
                          expd(u"snp"), expd(u"sl"), expd(u"km"),  expd(u"dne")};
}  // namespace

// clang-format off
const Step& Ludsa() {
    // Built on the first call and kept, so the reference handed out stays valid for later calls
    // and for steps that hold it.
    static const Step step = [] {
        // `ludsa` stands outside the iterator, so a group without expedientes still gives
        // `<ludsa/>`. `exp` comes before `lelems`: while it is mapped the expediente's label is
        // still current, and a bad field in it is reported under that label rather than a FINCA's.
        return ElementBuilder(out(u"ludsa"), {
            RecordIterator(WalkExpediente(), ElementBuilder(out(u"udsa"), {
                Call(ExpedienteExp()),
                Call(Lelems()),
            }), u"41 - EXPEDIENTE"),
        });
    }();
    return step;
}

// Maps the expediente's own fields in output order. The choice of reader decides what a blank
// does: LeafWriter copies it, TextFieldReader and TrimFieldReader put the default or leave the
// element out. With Writer::kInt or kLong the text is parsed, so cerov 012 becomes 12, while negov
// 00000001 keeps its zeros.
const Step& ExpedienteExp() {
    static const Step step = [] {
        // Three guards drop whole blocks. `expg` needs a negov that is not zero. `inr` needs text
        // in npncn or npnp, and zeros do not count as text; once inside, `aprt` has no default, so
        // a blank npnap throws. `loint` asks only bq and `pl (1)`, so esc and pu are written just
        // when one of those has text. `pos` has no guard here. The two dates differ: a blank `fre`
        // is written as 0001-01-01, a blank `fce` is left out. ZeroBlankReader turns the zeros at
        // both ends into blanks, so rexpov 0012300 gives 123 between two pairs of blanks.
        return ElementBuilder(out(u"exp"), {
            LeafWriter(out(u"tint"), expd(u"tinter")),
            TextFieldReader(out(u"texp"), expd(u"texp"), PaddedNC(4)),
            Guard(Not(Zero(expd(u"negov"))), ElementBuilder(out(u"expg"), {
                TrimFieldReader(out(u"aexpg"), expd(u"aegov"), u"0000", Writer::kYear),
                TrimFieldReader(out(u"rexpg"), expd(u"negov"), u"0"),
                TrimFieldReader(out(u"ero"), expd(u"cerov"), u"0", Writer::kInt),
            })),
            ElementBuilder(out(u"expec"), {
                TrimFieldReader(out(u"aexpec"), expd(u"aexpov"), u"0000", Writer::kYear),
                ZeroBlankReader(out(u"rexpec"), expd(u"rexpov")),
                TrimFieldReader(out(u"eoa"), expd(u"cecoexp"), u"0"),
            }),
            DateAssembly(out(u"fre"), expd(u"frea"), expd(u"fremm"), expd(u"fredd"), DateVariant::kHeader),
            Guard(Not(All({TextBlank(expd(u"npncn")), TextBlank(expd(u"npnp"))})), ElementBuilder(out(u"inr"), {
                ElementBuilder(out(u"npn"), {
                    ElementBuilder(out(u"not"), {
                        LeafWriter(out(u"cp"), expd(u"npncpr")),
                        LeafWriter(out(u"cpb"), expd(u"npncpo")),
                        LeafWriter(out(u"cnt"), expd(u"npncn")),
                    }),
                    ElementBuilder(out(u"pn"), {
                        LeafWriter(out(u"aprt"), expd(u"npnap"), Writer::kYear),
                        LeafWriter(out(u"prt"), expd(u"npnp")),
                    }),
                }),
            })),
            ElementBuilder(out(u"decl"), {
                TextFieldReader(out(u"doco"), expd(u"doa"), u"P"),
                TextFieldReader(out(u"idoco"), expd(u"iadoa")),
                ElementBuilder(out(u"nbi"), {
                    TextFieldReader(out(u"nbu"), expd(u"niu"), u"0000", Writer::kLong),
                    TextFieldReader(out(u"nbr"), expd(u"nir"), u"0000", Writer::kLong),
                    TextFieldReader(out(u"nbce"), expd(u"nice"), u"0000", Writer::kLong),
                }),
            }),
            TextFieldReader(out(u"cdeac"), expd(u"cdac")),
            TextFieldReader(out(u"deac"), expd(u"dac")),
            ElementBuilder(out(u"dec"), {
                ElementBuilder(out(u"idp"), {
                    TextFieldReader(out(u"nif"), expd(u"nifpe"), u"000000000"),
                    TextFieldReader(out(u"nom"), expd(u"nombre"), PaddedNC(60)),
                }),
                ElementBuilder(out(u"dfn"), {
                    ElementBuilder(out(u"loine"), {
                        LeafWriter(out(u"cp"), expd(u"cprine")),
                        LeafWriter(out(u"cm"), expd(u"cmine")),
                    }),
                    LeafWriter(out(u"cmc"), expd(u"cmkvb")),
                    TextFieldReader(out(u"np"), expd(u"npr"), PaddedNC(25)),
                    TextFieldReader(out(u"nm"), expd(u"nm"), PaddedNC(40)),
                    TextFieldReader(out(u"nem"), expd(u"nem")),
                    Dir(kDomicile, StreetCode::kWhenNotZero),
                    Guard(Not(All({TextBlank(expd(u"bq")), TextBlank(expd(u"pl (1)"))})), ElementBuilder(out(u"loint"), {
                        TextFieldReader(out(u"bq"), expd(u"bq")),
                        TextFieldReader(out(u"es"), expd(u"esc")),
                        TextFieldReader(out(u"pt"), expd(u"pl (1)")),
                        TextFieldReader(out(u"pu"), expd(u"pu")),
                    })),
                    ElementBuilder(out(u"pos"), {
                        LeafWriter(out(u"dp"), expd(u"cp")),
                        NumericFieldReader(out(u"ac", Content::kString), expd(u"apc")),
                    }),
                }),
            }),
            DateAssembly(out(u"fce"), expd(u"fcaa"), expd(u"fcmm"), expd(u"fcdd"), DateVariant::kSuppressed),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
