/*
 * Turns a converter into an Entry in two stages: prepare fills one heap-held Launch, and the
 * closure it returns only hands that Launch to RunConsoleEntry. The converter is held by
 * reference, so it must outlive the Entry and its runs.
 */
#include "converters/common/testing/child_run.h"

#include <oneapi/tbb/global_control.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converters/common/entry/console_entry.h"

namespace child_run {

Entry ConsoleEntry(const ConverterDescription& converter, int parallelism, RoadShape shape,
                   std::optional<RoadStep> holdAt) {
    // The arguments, the road and the scheduler's limit made as the run is prepared; the run makes
    // nothing more of its own.
    struct Launch {
        std::vector<std::string> args{"prog"};
        std::vector<char*> argv;
        RoadShape road;
        std::optional<oneapi::tbb::global_control> limit;
    };
    const auto prepare = [&converter, parallelism, shape = std::move(shape), holdAt](
                             const std::vector<std::string>& runArgs,
                             const std::function<void()>& hold) -> Entry::Run {
        auto launch = std::make_shared<Launch>();
        launch->road = shape;
        if (holdAt) {
            // hold is kept by reference, so the caller's function must live until the run ends.
            launch->road.reached = [step = *holdAt, &hold](RoadStep at) {
                if (at == step) hold();
            };
        }
        if (parallelism > 0)
            launch->limit.emplace(oneapi::tbb::global_control::max_allowed_parallelism,
                                  static_cast<size_t>(parallelism));
        launch->args.insert(launch->args.end(), runArgs.begin(), runArgs.end());
        // Pointers are taken once args has stopped growing; a later insertion could move the
        // strings and leave argv dangling.
        for (std::string& a : launch->args) launch->argv.push_back(a.data());
        launch->argv.push_back(nullptr);
        // The count passed leaves out the closing null: two runArgs give 3, with "prog".
        return [&converter, launch] {
            return RunConsoleEntry(static_cast<int>(launch->args.size()), launch->argv.data(), converter,
                                   launch->road);
        };
    };
    return {.prepare = prepare, .holds = holdAt.has_value()};
}

}  // namespace child_run
