// Tests only: the program that the thread-injection library's tests run under it. "threads N" starts N
// threads one after the other, each joined before the next, and prints a line of what each start gave
// ("ok", or the error's name); "scheduler N" has oneTBB's scheduler run N tasks side by side in an arena
// of N threads, its workers started on their own threads as it starts them, and prints how many ran.

#include <pthread.h>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <atomic>
#include <cstring>
#include <iostream>
#include <string>

namespace {

void* Nothing(void*) {
    return nullptr;
}

std::string Threads(int count) {
    std::string said;
    for (int i = 0; i < count; ++i) {
        pthread_t thread;
        const int error = pthread_create(&thread, nullptr, Nothing, nullptr);
        if (error == 0) pthread_join(thread, nullptr);
        const char* name = error == 0 ? "ok" : strerrorname_np(error);
        if (!said.empty()) said += ',';
        said += name != nullptr ? name : "?";
    }
    return said;
}

std::string Scheduler(int count) {
    std::atomic<int> ran{0};
    oneapi::tbb::task_arena(count).execute([&] { oneapi::tbb::parallel_for(0, count, [&](int) { ++ran; }); });
    return std::to_string(ran.load()) + " ran";
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string step = argv[i];
        const int count = std::stoi(argv[i + 1]);
        std::cout << step << " " << count << ": " << (step == "threads" ? Threads(count) : Scheduler(count))
                  << std::endl;
    }
    return 0;
}
