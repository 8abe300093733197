#pragma once
// Tests only: a run that shares its folder or its destination with another process. The run is held at
// a step of its road (RoadShape::reached) while the other process acts, so that the two meet where the
// test says, never by timing:
//
//   - a second run in the same folder, of the same converter or of another one, started while the first
//     holds its work files (after the source's preparation, the header not mapped yet): it waits for the
//     first and says so, and then each converts exactly as it does alone, in a folder the runs may read
//     and in one they may only write;
//   - the destination removed, moved, truncated or replaced while the run is held after a group's join:
//     the run stops with "<destination>: the destination changed during the conversion", exit 1;
//   - a second run, from another folder, into the destination the held run writes: it is refused before
//     it writes, and the held run converts as it does alone.
//
// Both roads: the one-thread run, and a free run of small chunks.
//
//   TEST(PadronSharing, ...) { sharing::CheckFolder(PadronConverter(), sample, {QX_PADRON_BIN, sample}); }

#include <string>

#include "converters/common/road/description/converter_description.h"

namespace sharing {

// A converter's built program and a source it converts.
struct Program {
    const char* binary;
    std::string source;
};

// The held run converts `source`; `other`, started in the same folder while the held run stands after
// its source's preparation, must wait for it, say so once, and then convert its own source: each gives
// what it gives alone, and the folder's lock file is gone. On the source as it is and on its records
// without line breaks (the multi-line fix-up's work file, which every converter shares); in a folder
// the runs may read, and in one they may write but not read (mode 0300: "nobody"'s, the runs as nobody,
// where the test runs as the superuser).
void CheckFolder(const ConverterDescription& converter, const std::string& source, const Program& other);

// The folder's lock file is gone after a run that converts, after one that fails, and after one that
// took the file a killed run left. Where a link, a folder or a FIFO stands at its name, no lock can be
// had: the run says so once on the standard error and converts as it does alone, and what stands there
// stays as it was (a link is never written through).
void CheckLockFile(const ConverterDescription& converter, const std::string& source);

// The destination changed while the run stands after its first group's join: the run stops with the
// message and never prints its closing line.
void CheckDestinationChanged(const ConverterDescription& converter, const std::string& source);

// A second run into the destination the held run writes, from a folder of its own: refused before it
// writes, while the held run converts as it does alone.
void CheckDestinationShared(const ConverterDescription& converter, const std::string& source,
                            const Program& other);

}  // namespace sharing
