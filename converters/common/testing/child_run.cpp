#include "converters/common/testing/child_run.h"

#include <oneapi/tbb/global_control.h>

#include <string>
#include <utility>
#include <vector>

#include "converters/common/entry/console_entry.h"

namespace child_run {

Entry ConsoleEntry(const ConverterDescription& converter, int parallelism, RoadShape shape,
                   std::optional<RoadStep> holdAt) {
    const auto run = [&converter, parallelism, shape = std::move(shape), holdAt](
                         const std::vector<std::string>& runArgs, const std::function<void()>& hold) {
        RoadShape road = shape;
        if (holdAt) {
            road.reached = [step = *holdAt, &hold](RoadStep at) {
                if (at == step) hold();
            };
        }
        std::optional<oneapi::tbb::global_control> limit;
        if (parallelism > 0)
            limit.emplace(oneapi::tbb::global_control::max_allowed_parallelism,
                          static_cast<size_t>(parallelism));
        std::vector<std::string> args{"prog"};
        args.insert(args.end(), runArgs.begin(), runArgs.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return RunConsoleEntry(static_cast<int>(args.size()), argv.data(), converter, road);
    };
    return {.run = run, .holds = holdAt.has_value()};
}

}  // namespace child_run
