#pragma once
// What the FIN return and FIN input generators share: the value kinds of the fields both formats have (a
// name means the same in each record of either format that has it; each generator checks them against
// its own layouts and adds the fields of its format alone), and the expedientes with their FINCA groups,
// which the two formats lay out alike, in the rich and lean workloads and in the small one.

#include <functional>

#include "bench/gen_records.h"

namespace bench {

inline constexpr bool kFullOnly = false;  // filled in full records only

inline constexpr FieldKind kFinKinds[] = {
    // blank and reserved columns
    {u"blancab", Kind::Blank},
    {u"blancexp", Kind::Blank},
    {u"blancia", Kind::Blank},
    {u"blanco", Kind::Blank},
    {u"blanco (1)", Kind::Blank},
    {u"blanco (2)", Kind::Blank},
    {u"blfin", Kind::Blank},
    {u"cegblanc", Kind::Blank},
    {u"pctsrep", Kind::Blank},
    // values out of a short list
    {u"teg", Kind::Fixed, "G"},
    {u"srs", Kind::Fixed, "ETRS89"},
    {u"texp", Kind::OneOf, "ALTA|MODI|BAJA|FALT"},
    {u"tmov", Kind::OneOf, "A|B|F|I|M"},
    {u"tm", Kind::OneOf, "A|B|F|I|M|R"},
    {u"cn", Kind::OneOf, "UR|RU"},
    {u"bice", Kind::OneOf, "UR|RU|BI"},
    {u"nat", Kind::OneOf, "UR|RU"},
    {u"cbi", Kind::OneOf, "UR|RU"},
    {u"cder", Kind::OneOf, "PR|US|NP"},
    {u"doa", Kind::OneOf, "P|D"},
    {u"tv", Kind::OneOf, "CL|AV|PZ|CM", kFullOnly},
    {u"tvp", Kind::OneOf, "CL|AV|PZ|CM", kFullOnly},
    {u"cc1", Kind::OneOf, "A|B|C|D"},
    {u"cc2", Kind::OneOf, "A|B|C|D"},
    {u"anif", Kind::OneOf, "|S", kFullOnly},
    {u"eig", Kind::OneOf, "S|N", kFullOnly},
    {u"edac", Kind::OneOf, "S|N", kFullOnly},
    // yes-or-no flags
    {u"ialf", Kind::OneOf, "S|N", kFullOnly},
    {u"iccfi", Kind::OneOf, "S|N", kFullOnly},
    {u"iccde", Kind::OneOf, "S|N", kFullOnly},
    {u"iccsdm", Kind::OneOf, "S|N", kFullOnly},
    {u"ccit", Kind::OneOf, "S|N", kFullOnly},
    {u"iccvpo", Kind::OneOf, "S|N", kFullOnly},
    {u"iccdf", Kind::OneOf, "S|N", kFullOnly},
    {u"iccsce", Kind::OneOf, "S|N", kFullOnly},
    {u"iccaunl", Kind::OneOf, "S|N", kFullOnly},
    {u"icclf", Kind::OneOf, "S|N", kFullOnly},
    {u"ccec", Kind::OneOf, "S|N", kFullOnly},
    {u"iccce", Kind::OneOf, "S|N", kFullOnly},
    {u"iccunl", Kind::OneOf, "S|N", kFullOnly},
    {u"iccvli", Kind::OneOf, "S|N", kFullOnly},
    {u"ieac", Kind::OneOf, "S|N", kFullOnly},
    {u"ili", Kind::OneOf, "S|N", kFullOnly},
    {u"itr", Kind::OneOf, "S|N", kFullOnly},
    {u"imr", Kind::OneOf, "S|N", kFullOnly},
    {u"iipvc", Kind::OneOf, "S|N", kFullOnly},
    {u"itp", Kind::OneOf, "S|N", kFullOnly},
    {u"opv", Kind::OneOf, "S|N", kFullOnly},
    {u"pvb", Kind::OneOf, "S|N", kFullOnly},
    {u"cup", Kind::OneOf, "S|N", kFullOnly},
    {u"ccp", Kind::OneOf, "S|N", kFullOnly},
    {u"cva", Kind::OneOf, "S|N", kFullOnly},
    {u"ctva", Kind::OneOf, "S|N", kFullOnly},
    {u"nfach", Kind::OneOf, "S|N", kFullOnly},
    // dates and times
    {u"fgfa", Kind::Year},
    {u"fgfm", Kind::Month},
    {u"fgfd", Kind::Day},
    {u"hgfh", Kind::Hour},
    {u"hgfm", Kind::Minute},
    {u"hgfs", Kind::Minute},
    {u"fipa", Kind::Year},
    {u"fipm", Kind::Month},
    {u"fipd", Kind::Day},
    {u"ffpa", Kind::Year},
    {u"ffpm", Kind::Month},
    {u"ffpd", Kind::Day},
    {u"faca", Kind::Year},
    {u"facd", Kind::Day},
    {u"frea", Kind::Year},
    {u"fremm", Kind::Month},
    {u"fredd", Kind::Day},
    {u"faja", Kind::Year, nullptr, kFullOnly},
    {u"fajm", Kind::Month, nullptr, kFullOnly},
    {u"fajd", Kind::Day, nullptr, kFullOnly},
    // years
    {u"aexpov", Kind::Year},
    {u"aegov", Kind::Year},
    {u"aeaov", Kind::Year},
    {u"aeo", Kind::Year},
    {u"npnap", Kind::Year, nullptr, kFullOnly},
    {u"apv", Kind::Year, nullptr, kFullOnly},
    {u"acons", Kind::Year, nullptr, kFullOnly},
    {u"ar", Kind::Year, nullptr, kFullOnly},
    {u"afv", Kind::Year, nullptr, kFullOnly},
    {u"efbon", Kind::Year, nullptr, kFullOnly},
    // identifiers and codes
    {u"rexpov", Kind::Code},
    {u"cecoexp", Kind::Code},
    {u"negov", Kind::Code},
    {u"cerov", Kind::Code},
    {u"reaov", Kind::Code},
    {u"cecoe", Kind::Code},
    {u"reao", Kind::Code},
    {u"ceco", Kind::Code},
    {u"cegd", Kind::Code},
    {u"ced", Kind::Code},
    {u"cd", Kind::Code},
    {u"cm", Kind::Code},
    {u"cmc", Kind::Code},
    {u"cmc (1)", Kind::Code},
    {u"cmc2", Kind::Code},
    {u"cmkvb", Kind::Code},
    {u"cmine", Kind::Code},
    {u"cpine", Kind::Code},
    {u"cprine", Kind::Code},
    {u"pcat1", Kind::Code},
    {u"pcat2", Kind::Code},
    {u"pc1", Kind::Code},
    {u"pc2", Kind::Code},
    {u"car", Kind::Code},
    {u"cargo", Kind::Code},
    {u"csub", Kind::Code},
    {u"cuc", Kind::Code},
    {u"cucm", Kind::Code},
    {u"cluc", Kind::Code},
    {u"noec", Kind::Code},
    {u"nrep", Kind::Code},
    {u"cc", Kind::OneOf, "01|02"},
    {u"rcpc", Kind::Code},
    {u"rcnc", Kind::Code},
    {u"nif", Kind::Code},
    {u"nifpe", Kind::Code},
    {u"pct", Kind::Percent},
    {u"od", Kind::Code},
    {u"cp", Kind::Code},
    {u"cpos", Kind::Code},
    {u"dpos", Kind::Code},
    {u"crp", Kind::Code},
    {u"secc", Kind::Code},
    {u"nfinc (1)", Kind::Code},
    {u"nsubf", Kind::Code},
    {u"npncpr", Kind::Code, nullptr, kFullOnly},
    {u"npncpo", Kind::Code, nullptr, kFullOnly},
    {u"npncn", Kind::Code, nullptr, kFullOnly},
    {u"npnp", Kind::Code, nullptr, kFullOnly},
    {u"nifcy", Kind::Digits, nullptr, kFullOnly},
    {u"nifcb", Kind::Digits, nullptr, kFullOnly},
    {u"cdac", Kind::Digits, nullptr, kFullOnly},
    {u"tf", Kind::Digits, nullptr, kFullOnly},
    {u"calif", Kind::Digits, nullptr, kFullOnly},
    {u"cfcvc", Kind::Digits, nullptr, kFullOnly},
    {u"polcat", Kind::Digits, nullptr, kFullOnly},
    {u"cmr", Kind::OneOf, "001|102|203"},  // no "L" second: not a local
    {u"des", Kind::Digits, nullptr, kFullOnly},
    {u"tipol", Kind::Digits, nullptr, kFullOnly},
    {u"ip", Kind::Digits, nullptr, kFullOnly},
    // names and text
    {u"neg", Kind::Text},
    {u"nfi", Kind::Text},
    {u"dcf", Kind::Text},
    {u"nombre", Kind::Text},
    {u"nom", Kind::Text},
    {u"denom", Kind::Text},
    {u"np", Kind::Text, nullptr, kFullOnly},
    {u"npr", Kind::Text, nullptr, kFullOnly},
    {u"nm", Kind::Text, nullptr, kFullOnly},
    {u"nmun", Kind::Text, nullptr, kFullOnly},
    {u"nem", Kind::Text, nullptr, kFullOnly},
    {u"nvp", Kind::Text},
    {u"nv", Kind::Text},
    {u"dne", Kind::Text, nullptr, kFullOnly},
    {u"npar", Kind::Text, nullptr, kFullOnly},
    {u"iadoa", Kind::Text, nullptr, kFullOnly},
    {u"dac", Kind::Text, nullptr, kFullOnly},
    {u"ct", Kind::Text, nullptr, kFullOnly},
    {u"zur", Kind::Text, nullptr, kFullOnly},
    {u"idayun", Kind::Text, nullptr, kFullOnly},
    // amounts, areas and other numbers
    {u"cvp", Kind::Digits},
    {u"cv", Kind::Digits},
    {u"pnp", Kind::Digits},
    {u"snp", Kind::Digits, nullptr, kFullOnly},
    {u"km", Kind::Digits, nullptr, kFullOnly},
    {u"bq", Kind::Digits, nullptr, kFullOnly},
    {u"es", Kind::Digits, nullptr, kFullOnly},
    {u"esc", Kind::Digits, nullptr, kFullOnly},
    {u"pl (1)", Kind::Digits, nullptr, kFullOnly},
    {u"plant", Kind::Digits, nullptr, kFullOnly},
    {u"pt", Kind::Digits, nullptr, kFullOnly},
    {u"pu", Kind::Digits, nullptr, kFullOnly},
    {u"ac", Kind::Digits, nullptr, kFullOnly},
    {u"apc", Kind::Digits, nullptr, kFullOnly},
    {u"niu", Kind::Digits, nullptr, kFullOnly},
    {u"nir", Kind::Digits, nullptr, kFullOnly},
    {u"nice", Kind::Digits, nullptr, kFullOnly},
    {u"dm", Kind::Digits, nullptr, kFullOnly},
    {u"cma", Kind::Digits, nullptr, kFullOnly},
    {u"cmoa", Kind::Digits, nullptr, kFullOnly},
    {u"czc", Kind::Digits, nullptr, kFullOnly},
    {u"cpol", Kind::Digits, nullptr, kFullOnly},
    {u"cpar", Kind::Digits, nullptr, kFullOnly},
    {u"cpara", Kind::Digits, nullptr, kFullOnly},
    {u"cparaj", Kind::Digits, nullptr, kFullOnly},
    {u"sup", Kind::Digits},
    {u"sct", Kind::Digits, nullptr, kFullOnly},
    {u"ssr", Kind::Digits, nullptr, kFullOnly},
    {u"sbr", Kind::Digits, nullptr, kFullOnly},
    {u"scub", Kind::Digits, nullptr, kFullOnly},
    {u"coorx", Kind::Digits, nullptr, kFullOnly},
    {u"coory", Kind::Digits, nullptr, kFullOnly},
    {u"lf", Kind::Digits, nullptr, kFullOnly},
    {u"sups", Kind::Digits, nullptr, kFullOnly},
    {u"fond", Kind::Digits, nullptr, kFullOnly},
    {u"ctv", Kind::Digits, nullptr, kFullOnly},
    {u"zv", Kind::Digits, nullptr, kFullOnly},
    {u"vade", Kind::Digits, nullptr, kFullOnly},
    {u"vfacs", Kind::Digits, nullptr, kFullOnly},
    {u"suc", Kind::Digits, nullptr, kFullOnly},
    {u"cvpv", Kind::Digits, nullptr, kFullOnly},
    {u"vcccs", Kind::Digits, nullptr, kFullOnly},
    {u"st", Kind::Digits, nullptr, kFullOnly},
    {u"spt", Kind::Digits, nullptr, kFullOnly},
    {u"sop", Kind::Digits, nullptr, kFullOnly},
    {u"vccad", Kind::Digits, nullptr, kFullOnly},
    {u"pvc", Kind::Digits, nullptr, kFullOnly},
    {u"pav", Kind::Digits, nullptr, kFullOnly},
    {u"noedo", Kind::Digits, nullptr, kFullOnly},
    {u"cpt", Kind::Digits, nullptr, kFullOnly},
    {u"imp", Kind::Digits, nullptr, kFullOnly},
    {u"irult", Kind::Digits, nullptr, kFullOnly},
};

// The record layouts of a FIN format that an expediente's lines are written over; `inicial` may be null.
struct FinLayouts {
    const quorix::layout::RecordLayout* expediente;
    const quorix::layout::RecordLayout* finca;
    const quorix::layout::RecordLayout* suelo;
    const quorix::layout::RecordLayout* unidad;
    const quorix::layout::RecordLayout* construccion;
    const quorix::layout::RecordLayout* bien;
    const quorix::layout::RecordLayout* situacionFinal;
    const quorix::layout::RecordLayout* comunidad;
    const quorix::layout::RecordLayout* representante;
    const quorix::layout::RecordLayout* situacionInicial;
    const quorix::layout::RecordLayout* reparto;
    const quorix::layout::RecordLayout* piece;
    const quorix::layout::RecordLayout* cultivo;
};

// A property line about to be written; the generator may change its fields.
using PropertyEdit = std::function<void(Writer&, std::string&)>;

// N expedientes, each with one or two FINCA groups: two or three parcels, building units and crops, three
// or four constructions, two or three properties with their holders, communities, representative (and
// initial holders), and two apportionments. The expedientes take the values of `tinter` in turn, so that
// a few already reach every branch. The constructions of a group take `noec` "0001" and "0002" in turn,
// from the third on as locals (`cmr` "L" second); the first apportionment names its construction
// "0001" (blank `cc`: its shares against a construction and a local), the second one "0002" with a
// `cc`, so that each group has shares of every form.
inline void FinExpedientes(Writer& w, const FinLayouts& l, std::span<const FieldKind> kinds, uint32_t n,
                           std::span<const std::string_view> tinter, const PropertyEdit& editProperty) {
    const auto noec = [](uint32_t i) { return Number(1 + i % 2, 4); };
    for (uint32_t i = 0; i < n; ++i) {
        std::string expediente = w.Record(*l.expediente, kinds, 1000, "41");
        Set(expediente, l.expediente->fields, u"tinter", tinter[i % tinter.size()]);
        w.Emit(expediente);
        for (uint32_t f = 1 + w.rng().Below(2); f > 0; --f) {
            w.Emit(*l.finca, kinds, "11", 1);
            w.Emit(*l.suelo, kinds, "12", 2 + w.rng().Below(2));
            w.Emit(*l.unidad, kinds, "13", 2 + w.rng().Below(2));
            for (uint32_t c = 0, count = 3 + w.rng().Below(2); c < count; ++c) {
                std::string line = w.Record(*l.construccion, kinds, 1000, "14");
                Set(line, l.construccion->fields, u"noec", noec(c));
                if (c >= 2) Set(line, l.construccion->fields, u"cmr", "1L2");
                w.Emit(line);
            }
            for (uint32_t p = 2 + w.rng().Below(2); p > 0; --p) {
                std::string line = w.Record(*l.bien, kinds, 1000, "15");
                editProperty(w, line);
                w.Emit(line);
                w.Emit(*l.situacionFinal, kinds, "46", 2 + w.rng().Below(2));
                w.Emit(*l.comunidad, kinds, "47", 1 + w.rng().Below(2));
                w.Emit(*l.representante, kinds, "48", 1);
                if (l.situacionInicial != nullptr)
                    w.Emit(*l.situacionInicial, kinds, "49", 1 + w.rng().Below(2));
            }
            for (uint32_t r = 0; r < 2; ++r) {
                std::string line = w.Reparto(*l.reparto, *l.piece, kinds, "16");
                Set(line, l.reparto->fields, u"noec", noec(r));
                if (r == 0) Set(line, l.reparto->fields, u"cc", "");
                w.Emit(line);
            }
            w.Emit(*l.cultivo, kinds, "17", 2 + w.rng().Below(2));
        }
    }
}

// N expedientes of 7 to 10 records: one FINCA group of a FINCA, a SUELO, a CONSTRUCCION, a property with
// a final holder and a REPARTO of two pieces, and with even odds each a building unit, one more block of
// the property (a final holder, community, representative or, where the format has them, initial
// holder) and a crop. The construction and the REPARTO take `noec` "0001"; the shares take three forms
// in turn, the REPARTO's `cc` blank against a construction (`lerep` with `irepc`), blank against a
// local (`irepl`) and set (`lcrep`), each form for as many expedientes as there are values of `tinter`,
// so that every branch sees every form within 3 x that many.
inline void FinSmallExpedientes(Writer& w, const FinLayouts& l, std::span<const FieldKind> kinds, uint32_t n,
                                std::span<const std::string_view> tinter, const PropertyEdit& editProperty) {
    const quorix::layout::RecordLayout* blocks[] = {l.situacionFinal, l.comunidad, l.representante,
                                                    l.situacionInicial};
    const char* blockTypes[] = {"46", "47", "48", "49"};
    const uint32_t blockCount = l.situacionInicial != nullptr ? 4 : 3;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t form = i / static_cast<uint32_t>(tinter.size()) % 3;
        std::string expediente = w.Record(*l.expediente, kinds, 1000, "41");
        Set(expediente, l.expediente->fields, u"tinter", tinter[i % tinter.size()]);
        w.Emit(expediente);
        w.Emit(*l.finca, kinds, "11", 1);
        w.Emit(*l.suelo, kinds, "12", 1);
        if (w.rng().Below(2) == 0) w.Emit(*l.unidad, kinds, "13", 1);
        std::string construccion = w.Record(*l.construccion, kinds, 1000, "14");
        Set(construccion, l.construccion->fields, u"noec", "0001");
        if (form == 1) Set(construccion, l.construccion->fields, u"cmr", "1L2");
        w.Emit(construccion);
        std::string property = w.Record(*l.bien, kinds, 1000, "15");
        editProperty(w, property);
        w.Emit(property);
        w.Emit(*l.situacionFinal, kinds, "46", 1);
        // Drawn among twice as many choices as blocks: no block more on half of them.
        if (const uint32_t block = w.rng().Below(2 * blockCount); block < blockCount)
            w.Emit(*blocks[block], kinds, blockTypes[block], 1);
        std::string reparto = w.Reparto(*l.reparto, *l.piece, kinds, "16", 2);
        Set(reparto, l.reparto->fields, u"noec", "0001");
        if (form != 2) Set(reparto, l.reparto->fields, u"cc", "");
        w.Emit(reparto);
        if (w.rng().Below(2) == 0) w.Emit(*l.cultivo, kinds, "17", 1);
    }
}

}  // namespace bench
