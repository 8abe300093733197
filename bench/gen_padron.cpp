// Writes a synthetic PADRON4 exchange file: a header, N properties with two holders each, a trailer,
// over the format's record layouts. Every value is made up; the same N always gives the same file.
//
//   gen_padron [--lean | --small] <properties> <output-file>
//
// --lean: properties and holders with only a fifth of their fields filled.
// --small: four to nine holders to each property, as its `ntit` says: units of 5 to 10 records.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "bench/gen_padron_records.h"

int main(int argc, char** argv) {
    using namespace bench::padron;
    bench::Workload workload;
    uint32_t n;
    const char* path;
    if (!bench::ReadArguments(argc, argv, "padron", workload, n, path)) return 2;
    std::FILE* out = std::fopen(path, "wb");
    if (!out) {
        std::perror(path);
        return 1;
    }
    const bool lean = workload == bench::Workload::Lean;
    const std::span<const std::u16string_view> keptProperty =
        lean ? std::span(kLeanProperty) : std::span<const std::u16string_view>();
    const std::span<const std::u16string_view> keptHolder =
        lean ? std::span(kLeanHolder) : std::span<const std::u16string_view>();
    bench::Random rng;
    auto emit = [&](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fwrite("\r\n", 1, 2, out);
    };
    emit(Record(rng, PADRON4::kCabecera, kHeader));
    uint32_t holders = 0;
    for (uint32_t i = 0; i < n; ++i) {
        std::string property = Record(rng, PADRON4::kBienInmueble, kProperty, keptProperty);
        uint32_t count = 2;
        if (workload == bench::Workload::Small) {
            count = 4 + rng.Below(6);
            bench::Set(property, PADRON4::kBienInmuebleFields, u"ntit", bench::Number(count, 4));
        }
        emit(property);
        for (uint32_t h = 0; h < count; ++h) emit(Record(rng, PADRON4::kTitular, kHolder, keptHolder));
        holders += count;
    }
    emit(Trailer(n, holders));
    if (std::fclose(out) != 0) {
        std::perror(path);
        return 1;
    }
    return 0;
}
