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
// code 2.
template <class Write>
void AppendToDestination(DestinationFile& destination, Write&& write) {
    LineWriter out;
    out.Borrow(destination.Descriptor());
    out.LetWrittenPagesGo();
    write(out);
    const bool written = out.Close();
    destination.Wrote(out.BytesWritten());
    if (!written) throw VevedIz(VevedIz::kDestinationUnwritable);
}

// "Transformados a xml:  " with a group's units.
void PrintProgress(const RunTexts& texts, int64_t units);
