// `rep`: one per REPRESENTANTE record of the BIEN INMUEBLE's group whose guard fields have content; data
// only in the other fields (`np`, `nm`, `nem`, `km`, ...) gives no `rep`.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

// clang-format off
const DomicileFields kRepresentanteDomicile{
    repr(u"cpine"), repr(u"cmine"), repr(u"cmc (1)"), repr(u"np"), repr(u"nm"), repr(u"nem"),
    repr(u"cvp"), repr(u"tvp"), repr(u"nvp"), repr(u"pnp"), repr(u"pl"), repr(u"snp"), repr(u"sl"), repr(u"km"),
    repr(u"dne"), repr(u"tr"), repr(u"bq"), repr(u"es"), repr(u"plant"), repr(u"pu"),
    {&repr(u"bq"), &repr(u"plant"), &repr(u"es"), &repr(u"pu")},
    repr(u"cpos"), repr(u"ac"), true,
};
// clang-format on

}  // namespace

// clang-format off
const Step& RepLoop() {
    static const Step step = [] {
        return RecordIterator(WalkRepresentante(),
            Guard(Not(All({TrimBlank(repr(u"nom")),
                           TextBlank(repr(u"nif")),
                           Zero(repr(u"cpine")),
                           Zero(repr(u"cmc (1)"), u"0000"),
                           TextBlank(repr(u"tvp")),
                           TrimBlank(repr(u"nvp")),
                           All({TrimBlank(repr(u"bq")), TrimBlank(repr(u"plant")), TrimBlank(repr(u"es")), TrimBlank(repr(u"pu"))}),
                           Zero(repr(u"cpos"))})),
                ElementBuilder(out(u"rep"), {
                    ElementBuilder(out(u"idr"), {
                        LeafWriter(out(u"nif"), repr(u"nif")),
                        LeafWriter(out(u"nom"), repr(u"nom")),
                    }),
                    DomicileDf(kRepresentanteDomicile),
                })));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
