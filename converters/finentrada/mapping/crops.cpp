// The CULTIVO lists of both branches: every CULTIVO record of a FINCA group, those after each BIEN INMUEBLE
// in turn, one entry per record. In the "V" branch the record's movement chooses the entry's content
// (`lsprv`), in the "F" branch every entry holds the full data and `movf` (`lsprf`).

#include "converters/common/mapping/records/record_existence.h"
#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

// clang-format off
const Step& Idspr() {
    static const Step step = [] {
        return ElementBuilder(out(u"idspr"), {
            LeafWriter(out(u"pc1"), cult(u"pc1")),
            LeafWriter(out(u"pc2"), cult(u"pc2")),
            LeafWriter(out(u"cn"), cult(u"nat")),
            LeafWriter(out(u"cspr"), cult(u"csub")),
            LeafWriter(out(u"ccc"), cult(u"calif")),
            ElementBuilder(out(u"locat"), {
                LeafWriter(out(u"cd"), cult(u"cd"), Writer::kLong),
                LeafWriter(out(u"cmc"), cult(u"cmc"), Writer::kLong),
            }),
        });
    }();
    return step;
}

// What `spream` and `sprf` hold after `idspr`.
const Step& Dspr() {
    static const Step step = [] {
        return ElementBuilder(out(u"dspr"), {
            Guard(All({Has(cult(u"cargo")), TextBlank(cult(u"cmr"))}), LeafWriter(out(u"car"), cult(u"cargo"))),
            TextFieldReader(out(u"modl"), cult(u"cmr")),
            LeafWriter(out(u"tspr"), cult(u"tsub")),
            LeafWriter(out(u"ip"), cult(u"ip"), Writer::kLong),
            LeafWriter(out(u"ssp"), cult(u"sup")),
            Guard(Not(TextBlank(cult(u"cbon"))), ElementBuilder(out(u"bspr"), {
                LeafWriter(out(u"cbspr"), cult(u"cbon")),
                NumericFieldReader(out(u"efb"), cult(u"efbon"), u"0", Writer::kYear),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace

// clang-format off
const Step& Lsprv() {
    static const Step step = [] {
        return ElementBuilder(out(u"lsprv"), {
            RecordIterator(WalkCultivo(), ElementBuilder(out(u"sprce"), {
                Guard(MovementAM(cult(u"tmov")), ElementBuilder(out(u"spream"), {Idspr(), Dspr()})),
                Guard(MovementAM(cult(u"tmov")), ElementBuilder(out(u"movam"), {LeafWriter(out(u"tmov"), cult(u"tmov"))})),
                Guard(MovementB(cult(u"tmov")), ElementBuilder(out(u"spreb"), {Idspr()})),
                Guard(MovementB(cult(u"tmov")), ElementBuilder(out(u"movb"), {LeafWriter(out(u"tmov"), cult(u"tmov"))})),
            })),
        });
    }();
    return step;
}

const Step& HasLsprf() {
    static const Step step = [] {
        return ExistenceTest(WalkCultivo(), kCultivoExistsF);
    }();
    return step;
}

const Step& Lsprf() {
    static const Step step = [] {
        return ElementBuilder(out(u"lsprf"), {
            RecordIterator(WalkCultivo(), ElementBuilder(out(u"sprcf"), {
                ElementBuilder(out(u"sprf"), {Idspr(), Dspr()}),
                ElementBuilder(out(u"movf"), {LeafWriter(out(u"tmov"), cult(u"tmov"))}),
            })),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
