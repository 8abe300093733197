// Writes a synthetic FIN return exchange file: a header whose counts match the body, N expedientes of
// both kinds (`tinter` "F" and "R") each with one or two FINCA groups (parcels, building units,
// constructions, properties with their holders, community and representative, apportionments of several
// shares and crops), and a trailer counting the records, over the format's record layouts. A third of
// the properties carry no alteration data. Every value is made up; the same N always gives the same file.
//
//   gen_finretorno [--lean | --small] <expedientes> <output-file>
//
// --small: expedientes of 7 to 10 records, one FINCA group each (bench::FinSmallExpedientes).

#include "bench/gen_finretorno_records.h"

int main(int argc, char** argv) {
    using namespace bench::finretorno;
    return bench::Main(argc, argv, "finretorno", [](bench::Writer& w, uint32_t n) {
        w.ShareKinds(bench::kFinKinds);
        std::string header = w.Record(FINRETORNO4::kCabecera, kKinds, 1000, "01");
        w.Emit(header);
        const bench::PropertyEdit edit = [](bench::Writer& writer, std::string& line) {
            if (writer.rng().Below(3) == 0) WithoutAlterationData(line);
        };
        if (w.small())
            bench::FinSmallExpedientes(w, kFin, kKinds, n, kTinter, edit);
        else
            bench::FinExpedientes(w, kFin, kKinds, n, kTinter, edit);
        w.Emit(w.Trailer(FINRETORNO4::kCola));
        const std::span<const quorix::layout::FieldRow> fields = FINRETORNO4::kCabeceraFields;
        bench::Set(header, fields, u"nexp", bench::Number(w.Count("41"), 7));
        bench::Set(header, fields, u"nfinc", bench::Number(w.Count("11"), 7));
        bench::Set(header, fields, u"nbiin", bench::Number(w.Count("15"), 7));
        bench::Set(header, fields, u"ntit", bench::Number(w.Count("46"), 9));
        w.RewriteFirst(header);
    });
}
