// `luden`: one `uden` per EXPEDIENTE record of the group, with the expediente's own data `exp` and its
// FINCA data `lelem`.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& Luden() {
    // The tree is built on the first call and reused for every later group. Building it calls
    // `Exp()` and `Lelem()`, so their trees are built during this initialization. Neither may call
    // back into `Luden()` while it is being built, because re-entering the initialization of a
    // local static is undefined behaviour.
    static const Step step = [] {
        // The nesting decides how often each element appears: `luden` once per group, even without
        // records, and `uden` once per EXPEDIENTE, in record order. Two records with `texp` EXP1
        // and EXP2 give two `uden` in that order. `Exp` has to run inside the iterator, since its
        // `expe` fields are read from the record the iterator stands on. `Exp` comes before
        // `Lelem` because the order of the steps is the order of the elements in the output.
        return ElementBuilder(out(u"luden"), {
            RecordIterator(WalkExpediente(), ElementBuilder(out(u"uden"), {
                Call(Exp()),
                Call(Lelem()),
            })),
        });
    }();
    // The reference stays valid until the program ends its statics, so callers may hold on to it.
    return step;
}

// The expediente's own data, as a fixed frame with optional parts. `expec`, `fhm`, `dec`, `dfn`,
// `dir` and `pos` are built for every record, even a blank one. `expg` needs a `negov` other than
// zero, `inr` needs content in `npncn` or `npnp`, `decl` needs one of its three counts above zero,
// and `loint` needs one of its four fields to be other than blank. A closed guard drops everything
// inside it: with `niu`, `nice` and `nir` all zero, a filled `iadoa` isn't written either.
const Step& Exp() {
    // One tree serves all records: it holds the names and rules of the fields, while the values
    // are read when it runs. Anything computed inside this lambda happens once, so a value that
    // depends on the record must be expressed as a step or a condition and not worked out here.
    static const Step step = [] {
        // The reader chosen for a leaf decides what happens to empty input. `LeafWriter` writes
        // the element even when blank. `TextFieldReader` leaves out blanks and zeros, so `cdac` of
        // 000 vanishes. `NumericFieldReader` leaves out a numeric zero but writes other values as
        // cut, so `cvp` 00012 stays 00012, and it fails on text such as 12A45. `TrimFieldReader`
        // leaves out blanks alone, so `bq` of 0000 is kept. Swapping one for another changes which
        // elements appear. The source names `pl` and `pl (1)` are two different fields: the first
        // feeds `plp` in `dir`, the second `pt` in `loint`.
        return ElementBuilder(out(u"exp"), {
            LeafWriter(out(u"tint"), expe(u"tinter")),                                                              // 1
            LeafWriter(out(u"texp"), expe(u"texp")),                                                                // 2
            DateAssembly(out(u"fac"), expe(u"faca"), expe(u"facm"), expe(u"facd"), DateVariant::kHeader),            // 3
            Guard(Not(Zero(expe(u"negov"))), ElementBuilder(out(u"expg"), {                                         // 4
                YearFieldReader(out(u"aexpg"), expe(u"aegov")),                                                     // 5
                LeafWriter(out(u"rexpg"), expe(u"negov")),                                                          // 6
                LeafWriter(out(u"ero"), expe(u"cerov"), Writer::kInt),                                              // 7
            })),
            ElementBuilder(out(u"expec"), {                                                                         // 8
                YearFieldReader(out(u"aexpec"), expe(u"aexpov")),                                                   // 9
                LeafWriter(out(u"rexpec"), expe(u"rexpov")),                                                        // 10
                LeafWriter(out(u"eoa"), expe(u"cecoexp")),                                                          // 11
            }),
            DateAssembly(out(u"fre"), expe(u"frea"), expe(u"fremm"), expe(u"fredd"), DateVariant::kHeader),         // 12
            ElementBuilder(out(u"fhm"), {                                                                           // 13
                DateAssembly(out(u"fm"), expe(u"ffma"), expe(u"ffmm"), expe(u"ffmd"), DateVariant::kHeader),        // 14
                TimeAssembly(out(u"hm"), expe(u"hfmhh"), expe(u"hfmmm"), expe(u"hfmss")),                           // 15
            }),
            Guard(Not(All({TextBlank(expe(u"npncn")), Zero(expe(u"npnp"))})), ElementBuilder(out(u"inr"), {         // 16
                ElementBuilder(out(u"npn"), {                                                                       // 17
                    ElementBuilder(out(u"not"), {                                                                   // 18
                        LeafWriter(out(u"cp"), expe(u"npncpr")),                                                    // 19
                        LeafWriter(out(u"cpb"), expe(u"npncpo")),                                                   // 20
                        LeafWriter(out(u"cnt"), expe(u"npncn")),                                                    // 21
                    }),
                    ElementBuilder(out(u"pn"), {                                                                    // 22
                        YearFieldReader(out(u"aprt"), expe(u"npnap")),                                              // 23
                        LeafWriter(out(u"prt"), expe(u"npnp")),                                                     // 24
                    }),
                }),
            })),
            Guard(Has(expe(u"niu")),                                                                                // 25
                Guard(Not(All({Zero(expe(u"nice")), Zero(expe(u"niu")), Zero(expe(u"nir"))})), ElementBuilder(out(u"decl"), {
                    TextFieldReader(out(u"doco"), expe(u"doa")),                                                    // 26
                    TextFieldReader(out(u"idoco"), expe(u"iadoa")),                                                 // 27
                    ElementBuilder(out(u"nbi"), {                                                                   // 28
                        LeafWriter(out(u"nbu"), expe(u"niu"), Writer::kLong),                                       // 29
                        LeafWriter(out(u"nbr"), expe(u"nir"), Writer::kLong),                                       // 30
                        LeafWriter(out(u"nbce"), expe(u"nice"), Writer::kLong),                                     // 31
                    }),
                }))),
            TextFieldReader(out(u"cdeac"), expe(u"cdac")),                                                          // 32
            TextFieldReader(out(u"deac"), expe(u"dac")),                                                            // 33
            LeafWriter(out(u"einfg"), expe(u"eig")),                                                                // 34
            ElementBuilder(out(u"dec"), {                                                                           // 35
                ElementBuilder(out(u"idp"), {                                                                       // 36
                    LeafWriter(out(u"nif"), expe(u"nifpe")),                                                        // 37
                    LeafWriter(out(u"nom"), expe(u"nombre")),                                                       // 38
                }),
                ElementBuilder(out(u"dfn"), {                                                                       // 39
                    ElementBuilder(out(u"loine"), {                                                                 // 40
                        LeafWriter(out(u"cp"), expe(u"cprine")),                                                    // 41
                        LeafWriter(out(u"cm"), expe(u"cmine")),                                                     // 42
                    }),
                    LeafWriter(out(u"cmc"), expe(u"cmkvb"), Writer::kLong),                                         // 43
                    LeafWriter(out(u"np"), expe(u"npr")),                                                           // 44
                    LeafWriter(out(u"nm"), expe(u"nm")),                                                            // 45
                    TextFieldReader(out(u"nem"), expe(u"nem")),                                                     // 46
                    ElementBuilder(out(u"dir"), {                                                                   // 47
                        NumericFieldReader(out(u"cv"), expe(u"cvp")),                                               // 48
                        LeafWriter(out(u"tv"), expe(u"tv")),                                                        // 49
                        LeafWriter(out(u"nv"), expe(u"nvp")),                                                       // 50
                        NumericFieldReader(out(u"pnp"), expe(u"pnp")),                                              // 51
                        TextFieldReader(out(u"plp"), expe(u"pl")),                                                  // 52
                        NumericFieldReader(out(u"snp"), expe(u"snp")),                                              // 53
                        TextFieldReader(out(u"slp"), expe(u"sl")),                                                  // 54
                        ImpliedDecimalConversion(out(u"km"), expe(u"km"), 3, 2, u"000,00", DecimalVariant::kNotDefault),  // 55
                        TextFieldReader(out(u"td"), expe(u"dne")),                                                  // 56
                    }),
                    Guard(Has(expe(u"tr")),                                                                         // 57
                        Guard(Not(All({TrimBlank(expe(u"bq")), TrimBlank(expe(u"esc")), TrimBlank(expe(u"pl (1)")), TrimBlank(expe(u"pu"))})),
                            ElementBuilder(out(u"loint"), {
                                TrimFieldReader(out(u"bq"), expe(u"bq")),                                           // 58
                                TrimFieldReader(out(u"es"), expe(u"esc")),                                          // 59
                                TrimFieldReader(out(u"pt"), expe(u"pl (1)")),                                       // 60
                                TrimFieldReader(out(u"pu"), expe(u"pu")),                                           // 61
                            }))),
                    ElementBuilder(out(u"pos"), {                                                                   // 62
                        LeafWriter(out(u"dp"), expe(u"cp")),                                                        // 63
                        NumericFieldReader(out(u"ac", Content::kString), expe(u"apc")),                             // 64
                    }),
                }),
            }),
        });
    }();
    // The steps run in the order listed, which fixes both the order of the elements and which bad
    // field is reported when a record has several: a wrong month in `facm` ends the group before
    // `negov` is looked at. Moving a step therefore changes the output and possibly the message.
    // In `decl`, the outer test asks whether the record has `niu` at all, and a blank one passes:
    // with `nice` 12 alone, the result is `nbu` 0, `nbr` 0 and `nbce` 12.
    return step;
}
// clang-format on

}  // namespace finentrada
