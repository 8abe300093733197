#pragma once
// Tests and fuzz targets only: the child-process runner (platform/testing/child_run.h), with a
// converter's console entry as what a run may start in the forked child itself, on the road's settings,
// and held at a step of its road until the test releases it.

#include <optional>

#include "converters/common/road/conversion_road.h"
#include "converters/common/road/description/converter_description.h"
#include "platform/testing/child_run.h"

namespace child_run {

// The console entry of `converter`, given `parallelism` (oneTBB's largest; 0: its default) and `shape`;
// with `holdAt`, the run stops there the first time, until Child::Release.
Entry ConsoleEntry(const ConverterDescription& converter, int parallelism = 0, RoadShape shape = {},
                   std::optional<RoadStep> holdAt = std::nullopt);

}  // namespace child_run
