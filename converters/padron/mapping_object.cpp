#include "converters/padron/mapping_object.h"

#include "converters/common/work_files.h"
#include "converters/padron/padron_work_files.h"

void MappingObject::RemoveTempFiles(bool keepErrorFile) {
    using namespace padron_files;
    for (const std::string* name :
         {&kHeaderInput, &kHeaderXml, &kBody, &kGroupInput, &kGroupXml, &kMultiline}) {
        RemoveFileQuietly(*name);
    }
    if (!keepErrorFile) RemoveFileQuietly(kUnitInput);
}
