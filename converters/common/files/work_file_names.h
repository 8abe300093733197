#pragma once
// The names of one converter's work files, all in the current directory, besides the multi-line
// fix-up's "temp_multilinea", which every converter shares.

#include <sys/types.h>

#include <string>
#include <vector>

struct GuardedOpen;

enum class WorkFile {
    HeaderInput,  // the header line and the trailer line
    HeaderXml,    // the header's saved document
    Body,         // the tagged source
    GroupInput,   // the header line, one group of units, the trailer line
    GroupXml,     // the group's saved document
    UnitInput,    // the failing-unit search's one unit; kept after a mapping failure
};

struct WorkFileNames {
    std::string headerInput;
    std::string headerXml;
    std::string body;
    std::string groupInput;
    std::string groupXml;
    std::string unitInput;
    // Made empty before the source checks; they stay after the codes 4, 3 and 1.
    std::vector<WorkFile> madeBeforeChecks;

    const std::string& operator[](WorkFile file) const;
};

// True when the look (guarded_open.h) ends at one of the work files' or the folder's lock file's names,
// or at a file that stands under one (by identity, not spelling), through links, existing or not.
bool NamesAWorkFile(const WorkFileNames& files, const GuardedOpen& looked);

// True when the file of that device and inode stands under one of the work files' names or the folder's
// lock file's.
bool IsAWorkFile(const WorkFileNames& files, dev_t device, ino_t inode);

// Throws WorkFileError naming the first of the work files ("temp_multilinea" and the unit input
// included) at whose name stands a file the run may not remove (see ClaimWorkFileName).
void ClaimWorkFileNames(const WorkFileNames& files);

// Removes the work files, "temp_multilinea" included, and the unit input unless keepUnitInput, a file
// that is missing passed over: for each that stands and could not be removed, the line the run says of
// it, "<name>: the work file could not be removed: <reason>" (after a failure, which is the one
// reported, it says nothing of them).
std::vector<std::string> RemoveWorkFiles(const WorkFileNames& files, bool keepUnitInput);
