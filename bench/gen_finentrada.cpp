// Writes a synthetic FIN input exchange file: a header, N expedientes of the three kinds (`tinter` "V",
// "F" and another) each with one or two FINCA groups (parcels, building units, constructions, properties
// with their holders, community, representative and initial holders, apportionments of several shares
// and crops, every record with a movement of its own), and a trailer counting the records, over the
// format's record layouts. Every value is made up; the same N always gives the same file.
//
//   gen_finentrada [--lean | --small] <expedientes> <output-file>
//
// --small: expedientes of 7 to 10 records, one FINCA group each (bench::FinSmallExpedientes).

#include "bench/gen_finentrada_records.h"

int main(int argc, char** argv) {
    using namespace bench::finentrada;
    return bench::Main(argc, argv, "finentrada", [](bench::Writer& w, uint32_t n) {
        w.ShareKinds(bench::kFinKinds);
        w.Emit(FINENTRADA4::kCabecera, kKinds, "01", 1);
        const bench::PropertyEdit keep = [](bench::Writer&, std::string&) {};
        if (w.small())
            bench::FinSmallExpedientes(w, kFin, kKinds, n, kTinter, keep);
        else
            bench::FinExpedientes(w, kFin, kKinds, n, kTinter, keep);
        w.Emit(w.Trailer(FINENTRADA4::kCola));
    });
}
