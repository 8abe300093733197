// `lsf`: the final situation of a property piece: `ltit` with one `tit` per SITUACIÓN FINAL record, in
// input order (`ltit` also when there is none), then `lcbi` when the piece has communities of
// property. Input: the property piece.

#include "converters/common/mapping/records/existence_pair.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/common/mapping/values/implied_decimal_as_cut.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

namespace {
const Step& HolderTit();
}  // namespace

// clang-format off
const Step& Lsf() {
    static const Step step = [] {
        return ElementBuilder(out(u"lsf"), {
            ElementBuilder(out(u"ltit"), {
                FromRecord(kBiPiece, RecordIterator(WalkFinalSituations(), Call(HolderTit()), kPropertyLabel)),
            }),
            FromRecord(kBiPiece, ExistencePair(kLcbiFound, ExistenceTest(WalkCommunities(), kLcbiFound, kPropertyLabel), Call(Lcbi()))),  // HasLcbi
        });
    }();
    return step;
}

namespace {
// One holder, from its SITUACIÓN FINAL record.
const Step& HolderTit() {
    static const Step step = [] {
        return ElementBuilder(out(u"tit"), {
            ElementBuilder(out(u"der"), {
                LeafWriter(out(u"cdr"), sf(u"cder")),
                ImpliedDecimalAsCut(out(u"pct"), sf(u"pct"), 3, 2),  // no default: a blank share keeps its blanks
            }),
            LeafWriter(out(u"ord"), sf(u"od"), Writer::kLong),
            ElementBuilder(out(u"idpa"), {
                TextFieldReader(out(u"nif"), sf(u"nif")),
                TextFieldReader(out(u"anif"), sf(u"anif")),
                LeafWriter(out(u"nom"), sf(u"nom")),
            }),
            Call(HolderDf()),
            Guard(Has(sf(u"tr")), Guard(Not(All({TextBlank(sf(u"nifcy")), TextBlank(sf(u"nifcb")), TextBlank(sf(u"ct"))})),
                ElementBuilder(out(u"iatit"), {
                    TextFieldReader(out(u"nifcy"), sf(u"nifcy")),
                    TextFieldReader(out(u"nifcb"), sf(u"nifcb")),
                    TextFieldReader(out(u"ct"), sf(u"ct")),
                }))),
            // Left out when the date comes to the default, a blank or zero year among them.
            DateAssembly(out(u"faj"), sf(u"faja"), sf(u"fajm"), sf(u"fajd"), DateVariant::kSuppressed),
        });
    }();
    return step;
}
}  // namespace
// clang-format on

}  // namespace duvaru
