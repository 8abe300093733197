// Tests only: the program that the fault-injection library's tests run under it. Each argument is one
// step, its words separated by blanks ("copy a b"); each step prints one line, "<step> <what it got>",
// and a failed call is printed by its errno's name, the step going on where it can, so that a test sees
// which call of which family failed and how the next ones went.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Error() {
    const char* name = strerrorname_np(errno);
    return name != nullptr ? name : std::to_string(errno);
}

std::string Result(int result) {
    return result == 0 ? "ok" : Error();
}

// Reads the file and writes it to another, each call continued after a short count, by read and write
// or by pread and pwrite; "<bytes> <reads> <writes>", or the failed call.
std::string Copy(const std::string& from, const std::string& to, bool positional) {
    const int in = ::open(from.c_str(), O_RDONLY);
    if (in < 0) return "open " + Error();
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) return "open " + Error();
    char buffer[4096];
    int64_t bytes = 0;
    int reads = 0;
    int writes = 0;
    std::string failed;
    for (;;) {
        ++reads;
        const ssize_t got =
            positional ? ::pread(in, buffer, sizeof buffer, bytes) : ::read(in, buffer, sizeof buffer);
        if (got < 0) {
            failed = "read " + Error();
            break;
        }
        if (got == 0) break;
        for (ssize_t done = 0; done < got;) {
            ++writes;
            const ssize_t put =
                positional ? ::pwrite(out, buffer + done, static_cast<size_t>(got - done), bytes + done)
                           : ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0) {
                failed = "write " + Error();
                break;
            }
            done += put;
        }
        if (!failed.empty()) break;
        bytes += got;
    }
    ::close(in);
    if (::close(out) != 0 && failed.empty()) failed = "close " + Error();
    return failed.empty() ? std::to_string(bytes) + " " + std::to_string(reads) + " " + std::to_string(writes)
                          : failed;
}

// `count` reads of ten bytes at the start of the file: each call's result, separated by commas.
std::string ReadEach(const std::string& path, int count) {
    const int in = ::open(path.c_str(), O_RDONLY);
    if (in < 0) return "open " + Error();
    std::string results;
    for (int i = 0; i < count; ++i) {
        char buffer[10];
        const ssize_t got = ::pread(in, buffer, sizeof buffer, 0);
        if (i > 0) results += ',';
        results += got < 0 ? Error() : std::to_string(got);
    }
    ::close(in);
    return results;
}

// The file opened, removed by its name, then read: its descriptor's path is the removed file's.
std::string ReadRemoved(const std::string& path) {
    const int in = ::open(path.c_str(), O_RDONLY);
    if (in < 0) return "open " + Error();
    ::unlink(path.c_str());
    char buffer[10];
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    const std::string result = got < 0 ? Error() : std::to_string(got);
    ::close(in);
    return result;
}

// Calls on the machine's files and on the console: none of them is a file of the run.
std::string System() {
    for (const char* path : {"/proc/self/status", "/dev/null", "/etc/hostname", "/usr/lib/os-release"}) {
        const int in = ::open(path, O_RDONLY);
        if (in < 0) continue;
        char buffer[64];
        struct stat st {};
        [[maybe_unused]] const int status = ::fstat(in, &st);
        [[maybe_unused]] const ssize_t got = ::read(in, buffer, sizeof buffer);
        ::close(in);
    }
    [[maybe_unused]] const ssize_t written = ::write(1, "", 0);
    return "done";
}

// `threads` of the scheduler's threads at once, each with its own descriptor of the file, make `reads`
// reads of it: the reads that failed, in all.
std::string Threads(const std::string& path, int threads, int reads) {
    std::atomic<int> failed{0};
    oneapi::tbb::task_arena arena(threads);
    arena.execute([&] {
        oneapi::tbb::parallel_for(0, threads, [&](int) {
            const int in = ::open(path.c_str(), O_RDONLY);
            for (int i = 0; i < reads; ++i) {
                char buffer[10];
                if (in < 0 || ::pread(in, buffer, sizeof buffer, 0) < 0) ++failed;
            }
            if (in >= 0) ::close(in);
        });
    });
    return std::to_string(failed.load()) + " failed";
}

// The calls on a descriptor: the file opened for writing, the call, the descriptor closed.
std::string OnDescriptor(const std::string& what, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) return "open " + Error();
    std::string result = "unknown step";
    struct stat st {};
    if (what == "fstat") result = Result(::fstat(fd, &st));
    if (what == "ftruncate") result = Result(::ftruncate(fd, 0));
    if (what == "flock") result = Result(::flock(fd, LOCK_EX));
    if (what == "fallocate") result = Result(::fallocate(fd, 0, 0, 4096));
    // A file's own status, as fstatat gives it for an empty path.
    if (what == "fstatatfd") result = Result(::fstatat(fd, "", &st, AT_EMPTY_PATH));
    // Each kind of fcntl's argument: none, an int, a pointer.
    if (what == "fcntl") {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const int flags = ::fcntl(fd, F_GETFL);
        const int set = flags < 0 || ::fcntl(fd, F_SETFL, flags | O_APPEND) != 0 ? -1 : ::fcntl(fd, F_GETFL);
        if (set < 0)
            result = Error();
        else if ((set & O_APPEND) == 0)
            result = "not set";
        else
            result = Result(::fcntl(fd, F_SETLK, &lock));
    }
    if (what == "close") {
        result = Result(::close(fd));
        // A close that fails has let the descriptor go all the same.
        return result + (::fcntl(fd, F_GETFD) == -1 && errno == EBADF ? " released" : " still open");
    }
    ::close(fd);
    return result;
}

std::string Step(const std::vector<std::string>& w) {
    const std::string& what = w[0];
    if (what == "copy" && w.size() == 3) return Copy(w[1], w[2], false);
    if (what == "pcopy" && w.size() == 3) return Copy(w[1], w[2], true);
    if (what == "readeach" && w.size() == 3) return ReadEach(w[1], std::stoi(w[2]));
    if (what == "readremoved" && w.size() == 2) return ReadRemoved(w[1]);
    if (what == "system") return System();
    if (what == "threads" && w.size() == 4) return Threads(w[1], std::stoi(w[2]), std::stoi(w[3]));
    if (what == "fopen" && w.size() == 2) {
        std::FILE* file = std::fopen(w[1].c_str(), "wb");
        if (file == nullptr) return "fopen " + Error();
        return std::fclose(file) == 0 ? "ok" : "fclose " + Error();
    }
    if (what == "rename" && w.size() == 3) return Result(std::rename(w[1].c_str(), w[2].c_str()));
    if (what == "unlink" && w.size() == 2) return Result(::unlink(w[1].c_str()));
    if (what == "remove" && w.size() == 2) return Result(std::remove(w[1].c_str()));
    // The stat family by name: the file's size, or the failed call.
    if (w.size() == 2 && (what == "stat" || what == "lstat" || what == "fstatat" || what == "statx")) {
        struct stat st {};
        struct statx stx {};
        int result = 0;
        if (what == "stat") result = ::stat(w[1].c_str(), &st);
        if (what == "lstat") result = ::lstat(w[1].c_str(), &st);
        if (what == "fstatat") result = ::fstatat(AT_FDCWD, w[1].c_str(), &st, 0);
        if (what == "statx") result = ::statx(AT_FDCWD, w[1].c_str(), 0, STATX_SIZE, &stx);
        if (result != 0) return Error();
        return std::to_string(what == "statx" ? static_cast<int64_t>(stx.stx_size) : st.st_size);
    }
    return OnDescriptor(what, w.size() > 1 ? w[1] : "");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::vector<std::string> words;
        std::istringstream text(argv[i]);
        for (std::string word; text >> word;) words.push_back(word);
        if (words.empty()) continue;
        std::cout << argv[i] << ": " << Step(words) << std::endl;
    }
    return 0;
}
