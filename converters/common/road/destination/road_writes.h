#pragma once
// The writes every road makes the same way: a work file emptied, a piece of the destination, a group's
// progress line.

#include <cstdint>
#include <string>

#include "converters/common/errors/vevediz.h"
#include "converters/common/files/destination_file.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/road/description/converter_description.h"

// Empties a work file the run made; one that cannot be emptied is the run's failure.
void EmptyOrFail(const std::string& path);

// One piece of the join, written through the destination's descriptor and flushed; any failure is
// code 2. A piece that fails as it is written (a work file it empties, a saved group it reads back)
// leaves the destination as far as it was written, flushed here; what that flush meets is not
// reported, as the failure met first is.
template <class Write>
void AppendToDestination(DestinationFile& destination, Write&& write) {
    LineWriter out;
    out.Borrow(destination.Descriptor());
    out.LetWrittenPagesGo();
    try {
        write(out);
    } catch (...) {
        out.Close();
        destination.Wrote(out.BytesWritten());
        throw;
    }
    const bool written = out.Close();
    destination.Wrote(out.BytesWritten());
    if (!written) throw VevedIz(VevedIz::kDestinationUnwritable);
}

// "Transformados a xml:  " with a group's units.
void PrintProgress(const RunTexts& texts, int64_t units);
