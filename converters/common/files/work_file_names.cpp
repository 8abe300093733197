/*
 * Ties the names of one converter's work files to the files that stand under them. Two checks tell
 * whether a given file is one of them, one from a guarded look and one from device and inode; both
 * also cover the two lock file names. Claiming and removing leave the lock names out, so a run's
 * clean-up doesn't take the locks away. The name lists are written out in each function, so a new
 * work file has to be added to each of them and to the switch.
 */
#include "converters/common/files/work_file_names.h"

#include <sys/stat.h>

#include <stdexcept>

#include "converters/common/files/folder_lock.h"
#include "converters/common/files/guarded_open.h"
#include "converters/common/files/split_multiline.h"
#include "converters/common/files/work_files.h"

const std::string& WorkFileNames::operator[](WorkFile file) const {
    switch (file) {
        case WorkFile::HeaderInput:
            return headerInput;
        case WorkFile::HeaderXml:
            return headerXml;
        case WorkFile::Body:
            return body;
        case WorkFile::GroupInput:
            return groupInput;
        case WorkFile::GroupXml:
            return groupXml;
        case WorkFile::UnitInput:
            return unitInput;
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    throw std::logic_error("no such work file");
}

bool NamesAWorkFile(const WorkFileNames& files, const GuardedOpen& looked) {
    const std::string multiline(kMultilineWorkFile);
    const std::string lock(kFolderLockFile);
    const std::string ownLock(kOwnFolderLockFile);
    for (const std::string* name : {&files.headerInput, &files.headerXml, &files.body, &files.groupInput,
                                    &files.groupXml, &multiline, &files.unitInput, &lock, &ownLock}) {
        if (LeadsHereTo(looked, *name)) return true;
    }
    return false;
}

bool IsAWorkFile(const WorkFileNames& files, dev_t device, ino_t inode) {
    const std::string multiline(kMultilineWorkFile);
    const std::string lock(kFolderLockFile);
    const std::string ownLock(kOwnFolderLockFile);
    for (const std::string* name : {&files.headerInput, &files.headerXml, &files.body, &files.groupInput,
                                    &files.groupXml, &multiline, &files.unitInput, &lock, &ownLock}) {
        struct stat st {};
        // stat follows links, so a link at a work file's name matches through the file it leads
        // to. Both numbers are compared because an inode number is unique only within its device.
        // A name that can't be looked up counts as no match.
        if (::stat(name->c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode) return true;
    }
    return false;
}

void ClaimWorkFileNames(const WorkFileNames& files) {
    const std::string multiline(kMultilineWorkFile);
    for (const std::string* name : {&files.headerInput, &files.headerXml, &files.body, &files.groupInput,
                                    &files.groupXml, &multiline, &files.unitInput}) {
        // The first refusal throws and leaves the later names unchecked.
        ClaimWorkFileName(*name);
    }
}

std::vector<std::string> RemoveWorkFiles(const WorkFileNames& files, bool keepUnitInput) {
    const std::string multiline(kMultilineWorkFile);
    // The pointers borrow from files and the local multiline, so the list must not outlive this
    // call.
    std::vector<const std::string*> names = {&files.headerInput, &files.headerXml, &files.body,
                                             &files.groupInput,  &files.groupXml,  &multiline};
    if (!keepUnitInput) names.push_back(&files.unitInput);
    std::vector<std::string> left;
    for (const std::string* name : names) {
        // A failure is noted and the loop goes on, so one stuck file doesn't keep the others from
        // being removed.
        if (const int error = RemoveFileQuietly(*name); error != 0)
            left.push_back(WorkFileNotRemoved(*name, error));
    }
    return left;
}
