#include "converters/common/documents/line_join.h"

#include "converters/common/documents/root_end_line.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// "<root .../>" or "<root/>" at the start of the line.
bool IsSelfClosedStartTag(std::string_view line, std::string_view name) {
    if (line.size() < name.size() + 3 || line[0] != '<' || line.substr(1, name.size()) != name) return false;
    const char next = line[name.size() + 1];
    return (next == ' ' || next == '/') && EndsWith(line, "/>");
}

}  // namespace

std::string StylesheetLine(std::string_view href) {
    std::string line = "<?xml-stylesheet type=\"text/xsl\" href=\"";
    line += href;
    line += "\"?>";
    return line;
}

namespace {

// The saved bytes as lines, read as LineReader reads a file.
class SavedLines {
  public:
    explicit SavedLines(std::string_view bytes) : bytes_(bytes) {}

    bool Next(std::string_view& line) {
        const std::size_t lf = bytes_.find('\n', pos_);
        if (lf == std::string_view::npos) {
            line = bytes_.substr(pos_);
            pos_ = bytes_.size();
            return false;
        }
        std::size_t length = lf - pos_;
        if (length > 0 && bytes_[lf - 1] == '\r') --length;
        line = bytes_.substr(pos_, length);
        pos_ = lf + 1;
        return true;
    }

    // Copies the lines before `end` (a line start, or the end of the bytes) as writing them one by one
    // would: every line break becomes CR LF, and a last line without one gets one unless it is empty.
    void CopyUntil(std::size_t end, LineWriter& out) {
        std::size_t from = pos_;
        for (std::size_t lf = NextBareLf(pos_, end); lf != std::string_view::npos;
             lf = NextBareLf(lf + 1, end)) {
            out.WriteLine(bytes_.substr(from, lf - from));
            from = lf + 1;
        }
        if (from < end) {
            if (end == bytes_.size() && bytes_.back() != '\n')
                out.WriteLine(bytes_.substr(from, end - from));
            else
                out.Write(bytes_.substr(from, end - from));
        }
        pos_ = end;
    }

    // The start of the line that holds the next occurrence of `text`, or the end of the bytes.
    std::size_t LineWith(std::string_view text) const {
        const std::size_t hit = bytes_.find(text, pos_);
        if (hit == std::string_view::npos) return bytes_.size();
        const std::size_t lf = hit == pos_ ? std::string_view::npos : bytes_.rfind('\n', hit - 1);
        return lf == std::string_view::npos || lf + 1 < pos_ ? pos_ : lf + 1;
    }

    bool AtEnd() const { return pos_ == bytes_.size(); }

  private:
    // The first LF in [from, end) that no CR comes right before, or npos: the saved layout ends its
    // lines with CR LF, so there is seldom one.
    std::size_t NextBareLf(std::size_t from, std::size_t end) const {
        const char* data = bytes_.data();
        std::size_t i = from;
        if (i == 0 && i < end) {
            if (data[0] == '\n') return 0;
            i = 1;
        }
#if defined(__SSE2__)
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        for (; i + 16 <= end; i += 16) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - 1));
            const unsigned bare = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, lf))) &
                                  ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(before, cr)));
            if (bare != 0) return i + static_cast<std::size_t>(__builtin_ctz(bare));
        }
#endif
        for (; i < end; ++i) {
            if (data[i] == '\n' && data[i - 1] != '\r') return i;
        }
        return std::string_view::npos;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

void CopyHeaderDocument(std::string_view saved, LineWriter& out, std::string_view rootName,
                        std::string_view stylesheetLine, StylesheetPlacement placement) {
    SavedLines in(saved);
    const std::string rootEnd = "</" + std::string(rootName) + ">";
    bool first = true;
    bool stylesheetPending = !stylesheetLine.empty();
    std::string line;
    for (;;) {
        std::string_view view;
        const bool broken = in.Next(view);
        line.assign(view);
        if (!broken && line.empty()) break;
        if (BeginsWithRootEnd(line, rootEnd)) break;
        if (IsSelfClosedStartTag(line, rootName)) {
            line.erase(line.size() - 2);
            line += '>';
        }
        out.WriteLine(line);
        if (stylesheetPending) {
            const bool here = placement == StylesheetPlacement::AfterFirstLineWhenDeclaration
                                  ? first && line.starts_with("<?xml version")
                                  : line.find("?xml version=") != std::string::npos;
            if (here) {
                out.WriteLine(stylesheetLine);
                stylesheetPending = false;
            }
            if (placement == StylesheetPlacement::AfterFirstLineWhenDeclaration) stylesheetPending = false;
        }
        first = false;
        if (!broken) break;
    }
}

BodyListSplice::BodyListSplice(LineWriter& out, std::string_view listName, bool& firstGroup)
    : out_(out),
      firstGroup_(firstGroup),
      // Built by appending: GCC 12 warns wrongly about "literal" + string here.
      name_(listName),
      start_(std::string(1, '<').append(listName).append(">")),
      empty_(std::string(1, '<').append(listName).append("/>")),
      end_(std::string("</").append(listName).append(">")) {}

void BodyListSplice::Feed(std::string_view bytes) {
    if (phase_ == Phase::Done || bytes.empty()) return;
    const std::size_t lastBreak = bytes.rfind('\n');
    if (lastBreak == std::string_view::npos) {
        carried_.append(bytes);
        return;
    }
    std::size_t from = 0;
    if (!carried_.empty()) {
        // The carried piece and the rest of its line, up to its line break.
        from = bytes.find('\n') + 1;
        carried_.append(bytes.substr(0, from));
        Run(carried_, false);
        carried_.clear();
    }
    Run(bytes.substr(from, lastBreak + 1 - from), false);
    carried_.assign(bytes.substr(lastBreak + 1));
}

void BodyListSplice::Finish() {
    Run(carried_, true);
    carried_.clear();
}

void BodyListSplice::Run(std::string_view lines, bool atEnd) {
    // `lines` ends with a line break unless it is the document's last piece: a line that a piece does
    // not hold waits for the next one.
    SavedLines in(lines);
    std::string_view view;
    while (phase_ != Phase::Done) {
        if (phase_ != Phase::Seek && in.AtEnd() && !atEnd) return;
        switch (phase_) {
            case Phase::Declaration:
                in.Next(view);
                phase_ = Phase::RootStart;
                break;
            case Phase::RootStart:
                in.Next(view);
                phase_ = Phase::Seek;
                break;
            case Phase::Seek: {
                // Every tag looked for holds the list name: the lines before the next line that holds
                // it are copied as they stand.
                in.CopyUntil(in.LineWith(name_), out_);
                if (in.AtEnd()) {
                    if (atEnd) phase_ = Phase::Done;
                    return;
                }
                const bool broken = in.Next(view);
                line_.assign(view);
                if (const std::size_t at = line_.find(empty_); at != std::string::npos) {
                    if (firstGroup_) {
                        line_.replace(at, empty_.size(), start_);
                        out_.WriteLine(line_);
                        firstGroup_ = false;
                    }
                    phase_ = Phase::Done;
                } else if (line_.find(start_) != std::string::npos) {
                    if (firstGroup_) out_.WriteLine(line_);
                    firstGroup_ = false;
                    phase_ = Phase::AfterStart;
                } else {
                    Take(broken);
                }
                break;
            }
            case Phase::AfterStart: {
                const bool broken = in.Next(view);
                line_.assign(view);
                if (!broken && line_.empty()) {
                    phase_ = Phase::Done;
                } else {
                    phase_ = Phase::Seek;
                    Take(broken);
                }
                break;
            }
            case Phase::Done:
                break;
        }
    }
}

void BodyListSplice::Take(bool broken) {
    if (line_.find(end_) != std::string::npos) {
        phase_ = Phase::Done;
        return;
    }
    out_.WriteLine(line_);
    if (!broken) phase_ = Phase::Done;
}

void SpliceBodyList(std::string_view saved, LineWriter& out, std::string_view listName, bool& firstGroup) {
    BodyListSplice splice(out, listName, firstGroup);
    splice.Feed(saved);
    splice.Finish();
}

void WriteDocumentEnd(LineWriter& out, std::string_view listName, std::string_view rootName,
                      bool firstGroup) {
    if (firstGroup) out.WriteLine("\t<" + std::string(listName) + ">");
    out.WriteLine("  </" + std::string(listName) + ">");
    out.WriteLine("</" + std::string(rootName) + ">");
}

ChunkDocumentsJoin::ChunkDocumentsJoin(LineWriter& out, std::string_view listName)
    : out_(out), start_(std::string(1, '<').append(listName)), closed_(start_ + "/>") {}

void ChunkDocumentsJoin::Add(std::string_view saved, bool first, bool last) {
    SavedLines lines(saved);
    std::string_view line;
    bool broken = true;
    // Up to the body list's start tag, written for the first chunk only.
    bool closed = false;
    while (broken) {
        broken = lines.Next(line);
        const std::size_t indent = line.find_first_not_of('\t');
        const std::string_view tag =
            indent == std::string_view::npos ? std::string_view{} : line.substr(indent);
        if (tag.starts_with(start_) && (tag.size() == start_.size() || tag[start_.size()] == '>' ||
                                        tag[start_.size()] == '/' || tag[start_.size()] == ' ')) {
            closed = EndsWith(tag, "/>");
            if (first) {
                const std::string indentation(line.substr(0, indent));
                open_ = closed ? indentation + std::string(tag.substr(0, tag.size() - 2)) + ">"
                               : std::string(line);
                end_ = indentation + "</" + start_.substr(1) + ">";
            }
            break;
        }
        if (first) out_.WriteLine(line);
    }
    // The entries, up to the list's end tag.
    if (!closed) {
        while (broken) {
            broken = lines.Next(line);
            if (line == end_) break;
            if (!opened_) {
                out_.WriteLine(open_);
                opened_ = true;
            }
            out_.WriteLine(line);
        }
    }
    if (!last) return;
    // The last chunk's end: the list closed as the whole group saves it, then the root's end.
    if (opened_) {
        out_.WriteLine(end_);
    } else {
        out_.WriteLine(open_.substr(0, open_.size() - 1) + "/>");
    }
    while (broken) {
        broken = lines.Next(line);
        if (broken) {
            out_.WriteLine(line);
        } else {
            out_.Write(line);
        }
    }
}
