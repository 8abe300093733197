#pragma once
// What the generators of the exchange formats share (PADRON only the random sequence, the cells and the
// reading of the arguments): a random sequence, fixed or of a seed, value kinds keyed by field name
// (checked against the layout when compiling), record lines built over a layout into a file or a string,
// REPARTO lines with their share pieces, fields set after the fact and a trailer counting the records of
// each type.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "converters/common/syntax/record_layout.h"

namespace bench {

// Text: words; Digits: digits, now and then blank; Code: digits, always; Year, Month, Day, Hour,
// Minute: one part of a date or time; Date: yyyymmdd; Percent: a share above 0 and at most 100, three
// whole digits and the rest decimals; Fixed: the given value; OneOf: one of the values given as "A|B|C"
// (an empty one is a blank field); Blank: nothing.
enum class Kind { Text, Digits, Code, Year, Month, Day, Hour, Minute, Date, Percent, Fixed, OneOf, Blank };

// How a field's value is made; `lean` fields are filled in a lean record too. A field of the layout
// that its record's table does not name is text, and blank in a lean record.
struct FieldKind {
    std::u16string_view name;
    Kind kind;
    const char* fixed = nullptr;  // value for Kind::Fixed, values for Kind::OneOf
    bool lean = true;
};

// Every name a kind table gives is a field of its layout (checked when compiling).
consteval bool NamesFieldsOf(std::span<const FieldKind> kinds,
                             std::span<const quorix::layout::FieldRow> fields) {
    for (const FieldKind& k : kinds) quorix::layout::FieldIndex(fields, k.name);
    return true;
}

// Every name a format-wide kind table gives is a field of one of the format's layouts at least.
consteval bool NamesFieldsOfSome(std::span<const FieldKind> kinds,
                                 std::initializer_list<std::span<const quorix::layout::FieldRow>> layouts) {
    for (const FieldKind& k : kinds) {
        bool found = false;
        for (std::span<const quorix::layout::FieldRow> fields : layouts) {
            for (const quorix::layout::FieldRow& field : fields) {
                if (field.name == k.name) {
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        if (!found) throw "no record layout of the format has a field of this name";
    }
    return true;
}

class Random {
  public:
    Random() = default;
    // A sequence of its own for each seed; near seeds give unlike sequences.
    explicit Random(uint64_t seed) {
        uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        if (z != 0) state_ = z;  // the shifts keep a zero state at zero
    }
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

inline constexpr std::string_view kWords[] = {"LOPEZ", "GARCIA", "MARTIN", "CALLE",  "MAYOR", "PLAZA",
                                              "NUEVA", "SOL",    "RIO",    "CAMINO", "ALTO",  "VEGA"};

inline void Put(std::string& line, std::string_view text, int width) {
    std::string cell(text.substr(0, static_cast<size_t>(width)));
    cell.resize(static_cast<size_t>(width), ' ');
    line += cell;
}

inline std::string Number(uint32_t value, int width) {
    std::string s(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10)
        s[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    return s;
}

// Where the field `name` stands in a line over `fields`: its first column counted from 0, and its width.
struct Columns {
    size_t at = 0;
    int width = 0;
};
inline Columns ColumnsOf(std::span<const quorix::layout::FieldRow> fields, std::u16string_view name) {
    Columns c;
    for (const quorix::layout::FieldRow& field : fields) {
        if (field.name == name) {
            c.width = field.width;
            return c;
        }
        c.at += static_cast<size_t>(field.width);
    }
    throw std::logic_error("no field of this name in the layout");
}

// Writes `text` into the field `name` of `line`, padded with blanks or cut to the field's width.
inline void Set(std::string& line, std::span<const quorix::layout::FieldRow> fields, std::u16string_view name,
                std::string_view text) {
    const Columns c = ColumnsOf(fields, name);
    std::string cell;
    Put(cell, text, c.width);
    line.replace(c.at, cell.size(), cell);
}

// Rich: every field filled; lean: only the identifying fields and a few values (see FieldKind); small:
// rich records in units of 5 to 10 records.
enum class Workload { Rich, Lean, Small };

class Writer {
  public:
    Writer(std::FILE* out, Workload workload)
        : out_(out), lean_(workload == Workload::Lean), small_(workload == Workload::Small) {}
    // Full records appended to `text`, CR LF after each, with the values of the sequence of `seed`.
    Writer(std::string& text, uint64_t seed)
        : rng_(seed), out_(nullptr), text_(&text), lean_(false), small_(false) {}
    Random& rng() { return rng_; }
    bool lean() const { return lean_; }
    bool small() const { return small_; }
    // Kinds for the fields that a record's own table does not name, before they fall back to text.
    void ShareKinds(std::span<const FieldKind> kinds) { shared_ = kinds; }
    // The number of records of `type` emitted so far.
    uint32_t Count(std::string_view type) const {
        const auto it = counts_.find(std::string(type));
        return it == counts_.end() ? 0 : it->second;
    }

    // One record over `layout`, `width` columns wide.
    // With `type`, the field "tr" holds it whatever the kinds say.
    std::string Record(const quorix::layout::RecordLayout& layout, std::span<const FieldKind> kinds,
                       size_t width = 1000, const char* type = nullptr) {
        std::string line;
        line.reserve(width);
        for (const quorix::layout::FieldRow& field : layout.fields) {
            if (type != nullptr && field.name == u"tr") {
                Put(line, type, field.width);
                continue;
            }
            const FieldKind* k = KindOf(kinds, field.name);
            if (lean_ && (k == nullptr || !k->lean)) {
                Put(line, "", field.width);
                continue;
            }
            Put(line,
                Value(k == nullptr ? Kind::Text : k->kind, k == nullptr ? nullptr : k->fixed, field.width),
                field.width);
        }
        line.resize(width, ' ');
        return line;
    }

    // Writes `count` pieces over `piece` into the field `name` of `line`, one each `step` columns.
    void Pieces(std::string& line, std::span<const quorix::layout::FieldRow> fields, std::u16string_view name,
                const quorix::layout::RecordLayout& piece, std::span<const FieldKind> kinds, int count,
                int step) {
        const size_t at = ColumnsOf(fields, name).at;
        for (int i = 0; i < count; ++i) {
            const std::string text =
                Record(piece, kinds, static_cast<size_t>(quorix::layout::RecordWidth(piece.fields)));
            line.replace(at + static_cast<size_t>(i * step), text.size(), text);
        }
    }

    // A REPARTO line of type `type` over `reparto` whose `pctsrep` holds `pieces` share pieces over
    // `piece`, one each 59 columns; two to five when not given.
    std::string Reparto(const quorix::layout::RecordLayout& reparto,
                        const quorix::layout::RecordLayout& piece, std::span<const FieldKind> kinds,
                        const char* type, int pieces = 0) {
        std::string line = Record(reparto, kinds, 1000, type);
        if (pieces == 0) pieces = static_cast<int>(2 + rng_.Below(4));
        Pieces(line, reparto.fields, u"pctsrep", piece, kinds, pieces, 59);
        return line;
    }

    void Emit(const std::string& line) {
        ++counts_[line.substr(0, 2)];
        if (text_ != nullptr) {
            text_->append(line).append("\r\n");
            return;
        }
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fwrite("\r\n", 1, 2, out_);
    }

    // `count` records over `layout` of type `type`.
    void Emit(const quorix::layout::RecordLayout& layout, std::span<const FieldKind> kinds, const char* type,
              uint32_t count) {
        for (; count > 0; --count) Emit(Record(layout, kinds, 1000, type));
    }

    // Writes `line` over the first line of the file again (of the same length, as a header whose counts
    // are known only at the end); counts nothing.
    void RewriteFirst(const std::string& line) {
        if (text_ != nullptr) {
            text_->replace(0, line.size(), line);
            return;
        }
        std::fflush(out_);
        std::fseek(out_, 0, SEEK_SET);
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fseek(out_, 0, SEEK_END);
    }

    // The trailer: its fields named after a record type count the records of that type; the rest blank.
    std::string Trailer(const quorix::layout::RecordLayout& layout) {
        std::string line;
        for (const quorix::layout::FieldRow& field : layout.fields) {
            if (field.name == u"tr") {
                line += "90";
            } else if (field.name.size() == 2 && field.name[0] >= u'0' && field.name[0] <= u'9') {
                const std::string type{static_cast<char>(field.name[0]), static_cast<char>(field.name[1])};
                line += Number(Count(type), field.width);
            } else {
                Put(line, "", field.width);
            }
        }
        line.resize(1000, ' ');
        return line;
    }

  private:
    const FieldKind* KindOf(std::span<const FieldKind> kinds, std::u16string_view name) const {
        for (const FieldKind& k : kinds) {
            if (k.name == name) return &k;
        }
        for (const FieldKind& k : shared_) {
            if (k.name == name) return &k;
        }
        return nullptr;
    }

    std::string Value(Kind kind, const char* fixed, int width) {
        switch (kind) {
            case Kind::Fixed:
                return fixed;
            case Kind::OneOf: {
                std::string_view values(fixed);
                const auto count = static_cast<uint32_t>(std::count(values.begin(), values.end(), '|')) + 1;
                for (uint32_t skip = rng_.Below(count); skip > 0; --skip)
                    values.remove_prefix(values.find('|') + 1);
                return std::string(values.substr(0, values.find('|')));
            }
            case Kind::Blank:
                return {};
            case Kind::Text: {
                if (rng_.Below(8) == 0) return {};
                std::string s;
                while (static_cast<int>(s.size()) < width / 2) {
                    if (!s.empty()) s += ' ';
                    s += kWords[rng_.Below(std::size(kWords))];
                }
                return s;
            }
            case Kind::Digits:
                if (rng_.Below(8) == 0) return {};
                [[fallthrough]];
            case Kind::Code: {
                std::string s;
                for (int i = 0; i < width; ++i) s += static_cast<char>('0' + rng_.Below(10));
                return s;
            }
            case Kind::Year:
                return Number(1990 + rng_.Below(36), 4);
            case Kind::Month:
                return Number(1 + rng_.Below(12), 2);
            case Kind::Day:
                return Number(1 + rng_.Below(28), 2);
            case Kind::Hour:
                return Number(rng_.Below(24), 2);
            case Kind::Minute:
                return Number(rng_.Below(60), 2);
            case Kind::Percent: {
                uint32_t hundred = 1;  // 100 with width - 3 decimals
                for (int i = 1; i < width; ++i) hundred *= 10;
                return Number(1 + rng_.Below(hundred), width);
            }
            case Kind::Date:
                return Number(1990 + rng_.Below(36), 4) + Number(1 + rng_.Below(12), 2) +
                       Number(1 + rng_.Below(28), 2);
        }
        return {};
    }

    Random rng_;
    std::FILE* out_;
    std::string* text_ = nullptr;
    bool lean_;
    bool small_;
    std::map<std::string, uint32_t> counts_;
    std::span<const FieldKind> shared_;
};

// Reads `gen_<name> [--lean | --small] <units> <output-file>` into `workload`, `units` and `path`; false
// (with a message) when the arguments are not of that form.
inline bool ReadArguments(int argc, char** argv, const char* name, Workload& workload, uint32_t& units,
                          const char*& path) {
    workload = Workload::Rich;
    if (argc == 4 && std::strcmp(argv[1], "--lean") == 0) workload = Workload::Lean;
    if (argc == 4 && std::strcmp(argv[1], "--small") == 0) workload = Workload::Small;
    if (workload != Workload::Rich) {
        --argc;
        ++argv;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_%s [--lean | --small] <units> <output-file>\n", name);
        return false;
    }
    units = 0;
    for (const char* p = argv[1]; *p; ++p) {
        if (*p < '0' || *p > '9' || units > 100000000u) {
            std::fprintf(stderr, "gen_%s: the number of units must be a whole number up to 100000000\n",
                         name);
            return false;
        }
        units = units * 10 + static_cast<uint32_t>(*p - '0');
    }
    path = argv[2];
    return true;
}

// Reads the arguments (ReadArguments); runs `body` with the writer and the count, and closes the file.
// The exit status of the program.
template <typename Body>
int Main(int argc, char** argv, const char* name, Body body) {
    Workload workload;
    uint32_t n;
    const char* path;
    if (!ReadArguments(argc, argv, name, workload, n, path)) return 2;
    std::FILE* out = std::fopen(path, "wb");
    if (!out) {
        std::perror(path);
        return 1;
    }
    Writer writer(out, workload);
    body(writer, n);
    if (std::fclose(out) != 0) {
        std::perror(path);
        return 1;
    }
    return 0;
}

}  // namespace bench
