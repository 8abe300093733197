// Writes a synthetic PADRON4 exchange file: a header, N properties with two holders each, a trailer.
// Every value is made up; the same N always gives the same file.
//
//   gen_padron <properties> <output-file>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

enum class Kind { Text, Digits, Year, Month, Day, Hour, Minute, Fixed };

struct Field {
    const char* name;
    int width;
    Kind kind;
    const char* fixed = nullptr;  // value for Kind::Fixed
};

class Random {
public:
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<uint32_t>(state_ >> 11);
    }
    uint32_t Below(uint32_t n) { return Next() % n; }

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

constexpr std::array<std::string_view, 12> kWords = {"LOPEZ", "GARCIA", "MARTIN", "CALLE", "MAYOR", "PLAZA",
                                                      "NUEVA", "SOL",   "RIO",    "CAMINO", "ALTO", "VEGA"};

void Put(std::string& line, std::string_view text, int width) {
    std::string cell(text.substr(0, static_cast<size_t>(width)));
    cell.resize(static_cast<size_t>(width), ' ');
    line += cell;
}

std::string Digits(Random& rng, int width) {
    std::string s;
    for (int i = 0; i < width; ++i) s += static_cast<char>('0' + rng.Below(10));
    return s;
}

std::string Number(uint32_t value, int width) {
    std::string s(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10) s[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    return s;
}

std::string Words(Random& rng, int width) {
    std::string s;
    while (static_cast<int>(s.size()) < width / 2) {
        if (!s.empty()) s += ' ';
        s += kWords[rng.Below(kWords.size())];
    }
    return s;
}

std::string Record(Random& rng, const Field* fields, size_t count) {
    std::string line;
    line.reserve(1000);
    for (size_t i = 0; i < count; ++i) {
        const Field& f = fields[i];
        switch (f.kind) {
            case Kind::Fixed: Put(line, f.fixed, f.width); break;
            case Kind::Text: Put(line, rng.Below(8) == 0 ? std::string() : Words(rng, f.width), f.width); break;
            case Kind::Digits: Put(line, rng.Below(8) == 0 ? std::string() : Digits(rng, f.width), f.width); break;
            case Kind::Year: Put(line, Number(1990 + rng.Below(36), 4), f.width); break;
            case Kind::Month: Put(line, Number(1 + rng.Below(12), 2), f.width); break;
            case Kind::Day: Put(line, Number(1 + rng.Below(28), 2), f.width); break;
            case Kind::Hour: Put(line, Number(rng.Below(24), 2), f.width); break;
            case Kind::Minute: Put(line, Number(rng.Below(60), 2), f.width); break;
        }
    }
    line.resize(1000, ' ');
    return line;
}

using K = Kind;

const Field kHeader[] = {
    {"tr", 2, K::Fixed, "01"}, {"teg", 1, K::Fixed, "G"},   {"ceg", 9, K::Digits},   {"ngc", 27, K::Text},
    {"fgfa", 4, K::Year},      {"fgfm", 2, K::Month},       {"fgfd", 2, K::Day},     {"hgfh", 2, K::Hour},
    {"hgfm", 2, K::Minute},    {"hgfs", 2, K::Minute},      {"tfi", 4, K::Fixed, "PADR"},
    {"dcf", 39, K::Text},      {"nfi", 21, K::Text},        {"ced", 3, K::Digits},   {"ep", 4, K::Year},
    {"com", 100, K::Text},
};

const Field kProperty[] = {
    {"tr", 2, K::Fixed, "53"}, {"cd", 2, K::Digits},     {"cm", 3, K::Digits},      {"cbi", 2, K::Text},
    {"pc1", 7, K::Text},       {"pc2", 7, K::Text},      {"car", 4, K::Digits},     {"dc1", 1, K::Text},
    {"dc 2", 1, K::Text},      {"nf", 8, K::Digits},     {"iia", 15, K::Digits},    {"cp", 2, K::Digits},
    {"np", 25, K::Text},       {"cm (1)", 3, K::Digits}, {"cmi", 3, K::Digits},     {"nm", 40, K::Text},
    {"nem", 30, K::Text},      {"cvp", 5, K::Digits},    {"tvp", 5, K::Text},       {"nvp", 25, K::Text},
    {"pnp", 4, K::Digits},     {"pl", 1, K::Text},       {"snp", 4, K::Digits},     {"sl", 1, K::Text},
    {"km", 5, K::Digits},      {"bq", 4, K::Text},       {"es", 2, K::Text},        {"pla", 3, K::Text},
    {"pu", 3, K::Text},        {"dne", 25, K::Text},     {"cpos", 5, K::Digits},    {"dm", 2, K::Digits},
    {"cmo", 3, K::Digits},     {"czc", 2, K::Digits},    {"cpol", 3, K::Digits},    {"cp (1)", 5, K::Digits},
    {"npar", 30, K::Text},     {"epc", 4, K::Year},      {"vcat", 12, K::Digits},   {"vcsu", 12, K::Digits},
    {"vcc", 12, K::Digits},    {"bl", 12, K::Digits},    {"uso", 1, K::Text},       {"imp", 12, K::Digits},
    {"cb", 1, K::Text},        {"sup", 10, K::Digits},   {"sups", 10, K::Digits},   {"cpr", 9, K::Digits},
    {"ivb", 12, K::Digits},    {"cpvb", 1, K::Text},     {"eeibi", 4, K::Year},     {"vceei", 12, K::Digits},
    {"ert", 4, K::Year},       {"erp", 4, K::Year},      {"per", 2, K::Digits},     {"cder", 2, K::Text},
    {"ntit", 4, K::Fixed, "0002"}, {"tt", 1, K::Fixed, "1"}, {"ct", 20, K::Text},   {"nif", 9, K::Digits},
    {"nom", 60, K::Text},      {"cii", 8, K::Digits},    {"cprov", 2, K::Digits},   {"npro", 25, K::Text},
    {"cmc", 3, K::Digits},     {"cmine", 3, K::Digits},  {"nmun", 40, K::Text},     {"nem 2", 30, K::Text},
    {"cvp (1)", 5, K::Digits}, {"tv", 5, K::Text},       {"nv", 25, K::Text},       {"pnp (1)", 4, K::Digits},
    {"pl (1)", 1, K::Text},    {"snp (1)", 4, K::Digits}, {"sl (1)", 1, K::Text},   {"km (1)", 5, K::Digits},
    {"bq (1)", 4, K::Text},    {"es (1)", 2, K::Text},   {"plan", 3, K::Text},      {"pu (1)", 3, K::Text},
    {"dne (1)", 25, K::Text},  {"cpos (1)", 5, K::Digits}, {"acorr", 5, K::Digits}, {"nifc", 9, K::Digits},
    {"nom (1)", 60, K::Text},  {"cac", 4, K::Text},      {"tex", 4, K::Text},       {"faa", 4, K::Year},
    {"fam", 2, K::Month},      {"fad", 2, K::Day},       {"eexp", 4, K::Year},      {"blanco", 2, K::Fixed, ""},
    {"rexp", 8, K::Digits},    {"ero", 3, K::Digits},    {"eeo", 4, K::Year},       {"reo", 13, K::Digits},
    {"eoe", 3, K::Text},
};

const Field kHolder[] = {
    {"tr", 2, K::Fixed, "54"}, {"cd", 2, K::Digits},    {"cm", 3, K::Digits},     {"cbi", 2, K::Text},
    {"pc1", 7, K::Text},       {"pc2", 7, K::Text},     {"car", 4, K::Digits},    {"dc1", 1, K::Text},
    {"dc2", 1, K::Text},       {"nf", 8, K::Digits},    {"iia", 15, K::Digits},   {"cder", 2, K::Text},
    {"pct", 5, K::Digits},     {"nif", 9, K::Digits},   {"nom", 60, K::Text},     {"cii", 8, K::Digits},
    {"cp", 2, K::Digits},      {"np", 25, K::Text},     {"cmc", 3, K::Digits},    {"cmi", 3, K::Digits},
    {"nm", 40, K::Text},       {"nem", 30, K::Text},    {"cvp", 5, K::Digits},    {"tvp", 5, K::Text},
    {"nvp", 25, K::Text},      {"pnp", 4, K::Digits},   {"pl", 1, K::Text},       {"snp", 4, K::Digits},
    {"sl", 1, K::Text},        {"km", 5, K::Digits},    {"bq", 4, K::Text},       {"es", 2, K::Text},
    {"pt", 3, K::Text},        {"pu", 3, K::Text},      {"dne", 25, K::Text},     {"cpos", 5, K::Digits},
    {"ac", 5, K::Digits},      {"nifcb", 9, K::Digits}, {"nomcb", 60, K::Text},   {"texp", 4, K::Text},
    {"faja", 4, K::Year},      {"fajm", 2, K::Month},   {"fajd", 2, K::Day},      {"eeja", 4, K::Year},
    {"bc", 2, K::Fixed, ""},   {"rej", 8, K::Digits},   {"ero", 3, K::Digits},    {"eejec", 4, K::Year},
    {"rejec", 13, K::Digits},  {"cec", 3, K::Text},     {"epc", 4, K::Year},
};

std::string Trailer(uint32_t properties) {
    std::string line = "90";
    const uint32_t counts[6] = {properties, 2 * properties, 0, 0, 0, 0};
    for (uint32_t c : counts) line += Number(c, 7);
    for (int i = 0; i < 12; ++i) line += Number(0, 14);
    line.resize(1000, ' ');
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: gen_padron <properties> <output-file>\n", stderr);
        return 2;
    }
    uint32_t n = 0;
    for (const char* p = argv[1]; *p; ++p) {
        if (*p < '0' || *p > '9' || n > 100000000u) {
            std::fputs("gen_padron: the number of properties must be a whole number up to 100000000\n", stderr);
            return 2;
        }
        n = n * 10 + static_cast<uint32_t>(*p - '0');
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    Random rng;
    auto emit = [&](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fwrite("\r\n", 1, 2, out);
    };
    emit(Record(rng, kHeader, std::size(kHeader)));
    for (uint32_t i = 0; i < n; ++i) {
        emit(Record(rng, kProperty, std::size(kProperty)));
        emit(Record(rng, kHolder, std::size(kHolder)));
        emit(Record(rng, kHolder, std::size(kHolder)));
    }
    emit(Trailer(n));
    if (std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
