#include "converters/common/entry/console_entry.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cxxabi.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "converters/common/entry/application_object.h"
#include "converters/common/errors/exception_report.h"
#include "converters/common/road/conversion_road.h"
#include "platform/com/com_init.h"
#include "platform/console/console.h"

namespace {

std::string Prompt(const char* question) {
    platform::console::Out().WriteLine(question);
    std::string line;
    if (!platform::console::ReadLine(line)) line.clear();
    return line;
}

// The console never decides the conversion. A standard stream that the caller closed would be the
// next file the run opens, and the console's lines would go into it: it is given /dev/null instead. A
// console that went away (a closed pipe) is written no more, as a full one: no signal ends the run.
// Nor does a file-size limit (ulimit -f): a write past it is that file's write error (EFBIG), reported
// as a full disk is, not SIGXFSZ, which would end the run without a word (exit 153).
void SettleConsole() {
    for (int stream = 0; stream <= 2; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one.
        const int null = ::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != stream) {
            ::dup2(null, stream);
            ::close(null);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

// The C++ runtime throws for want of memory with memory it set aside, from the allocator, as the process
// started; under an address-space limit that left the allocator no room then, it has none, and the first
// allocation that fails would end the process unreported. The allocator refused it then only where it
// cannot give as much now: a run that cannot have it says that memory ran out before anything throws.
bool RoomToThrow() {
    // At least what libstdc++ sets aside: 64 exceptions of 1 KiB with their headers.
    constexpr std::size_t kExceptionReserve = std::size_t{128} << 10;
    void* const room = ::operator new(kExceptionReserve, std::nothrow);
    const bool given = room != nullptr;
    ::operator delete(room);
    return given;
}

// A failure that the run cannot carry to its handler ends the process by std::terminate: met on one of
// the scheduler's threads inside the scheduler itself, where nothing of the run's catches it (a want of
// memory, or a thread the machine refuses it), it is still said as the handler says it, with the
// handler's exit status (the files stay as they stand). A want of memory may be met so on any thread; a
// runtime error only on another than the entry's, where every other failure reaches the handler. Every
// other ending is a fault of the program's own and keeps the runtime's. Set for as long as the entry runs.
class UncarriedFailureEnding {
  public:
    UncarriedFailureEnding() {
        entryThread = pthread_self();
        runtimeEnding = std::set_terminate(&End);
    }
    ~UncarriedFailureEnding() { std::set_terminate(runtimeEnding); }
    UncarriedFailureEnding(const UncarriedFailureEnding&) = delete;
    UncarriedFailureEnding& operator=(const UncarriedFailureEnding&) = delete;

  private:
    [[noreturn]] static void End() {
        if (TheMachines()) std::_Exit(ReportEntryPointException());
        if (runtimeEnding != nullptr) runtimeEnding();
        std::abort();
    }

    // Whether the exception that ends the process is the machine's failure, met where the handler could
    // not be. It is rethrown where the runtime keeps it, which takes no memory; without one, a rethrow
    // would end here again.
    static bool TheMachines() {
        if (abi::__cxa_current_exception_type() == nullptr) return false;
        try {
            throw;
        } catch (const std::bad_alloc&) {
            return true;
        } catch (const std::runtime_error&) {
            return pthread_equal(pthread_self(), entryThread) == 0;
        } catch (...) {
            return false;
        }
    }

    static inline std::terminate_handler runtimeEnding = nullptr;
    static inline pthread_t entryThread{};
};

// Everything the run does, its converter's description and the console's first line included, is inside
// the handler: a failure anywhere, memory running out included, is reported and ends with exit status 1.
template <class Describe>
int32_t Enter(int argc, char** argv, Describe describe, const RoadShape& shape) {
    SettleConsole();
    const UncarriedFailureEnding uncarried;
    if (!RoomToThrow()) {
        PrintFailure(std::bad_alloc());
        return 1;
    }
    try {
        const ConverterDescription& converter = describe();
        const ConsoleTexts& texts = converter.console;
        auto& out = platform::console::Out();
        if (!texts.greeting.empty()) out.WriteLine(texts.greeting);
        if (texts.startsApplication && !StartApplication()) {
            platform::console::Err().WriteLine("Fatal Error: MFC initialization failed");
            return 1;
        }
        platform::com::CoInitialize();
        for (const std::string& line : texts.banner) out.WriteLine(line);

        // Paths are taken whole, as bytes.
        std::string source;
        std::string destination;
        if (argc == 1) {
            source = Prompt("Introduzca la localizacion del fichero en texto plano origen");
            destination = Prompt("Introduzca la localizacion del fichero xml de destino");
        } else if (argc == 3) {
            source = argv[1];
            destination = argv[2];
        } else {
            for (const std::string& line : texts.usage) out.WriteLine(line);
            return -1;
        }
        RunConversion(converter, source, destination, shape);
        platform::com::CoUninitialize();
        out.WriteLine(texts.closing);
        return 0;
    } catch (...) {
        return ReportEntryPointException();
    }
}

}  // namespace

int32_t RunConsoleEntry(int argc, char** argv, const ConverterDescription& (*describe)(),
                        const RoadShape& shape) {
    return Enter(argc, argv, describe, shape);
}

int32_t RunConsoleEntry(int argc, char** argv, const ConverterDescription& converter,
                        const RoadShape& shape) {
    return Enter(
        argc, argv, [&converter]() -> const ConverterDescription& { return converter; }, shape);
}
