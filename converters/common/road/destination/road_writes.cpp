/*
 * Empties work files, handing a failure to ThrowWorkFileWriteError with the path, and prints the
 * progress line of a group.
 */
#include "converters/common/road/destination/road_writes.h"

#include "converters/common/errors/record_report.h"
#include "converters/common/files/work_files.h"
#include "platform/console/console.h"

void EmptyOrFail(const std::string& path) {
    if (!EmptyWorkFile(path)) ThrowWorkFileWriteError(path);
}

void PrintProgress(const RunTexts& texts, int64_t units) {
    platform::console::Out().WriteLine("Transformados a xml:  " + DecimalText(units) + texts.progressUnits);
}
