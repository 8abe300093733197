#include "converters/common/line_writer.h"

#include "converters/common/work_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// Lines are gathered and written in blocks of this size: one system call per block, none per line.
constexpr std::size_t kBufferSize = 1 << 16;
// Blocks handed to a background thread are larger: one hand-over per megabyte.
constexpr std::size_t kBackgroundBufferSize = 1 << 20;

// Writes every byte, going on after an interrupted call; false when a write fails.
bool WriteAll(int descriptor, const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(descriptor, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

// The thread that writes the full blocks in order. The caller waits for it only when it hands over a
// block while one is still waiting to be written.
struct LineWriter::Background {
    std::mutex lock;
    std::condition_variable changed;
    std::string pending;  // the block to write next; empty when none waits
    std::string spare;    // the storage of the block written last, for the caller's next one
    bool writing = false;
    bool stop = false;
    bool failed = false;  // after a failed write the rest is not written, as without a thread
    std::thread thread;

    explicit Background(int descriptor) : thread([this, descriptor] { Run(descriptor); }) {}

    void Run(int descriptor) {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            changed.wait(hold, [this] { return stop || !pending.empty(); });
            if (pending.empty()) return;
            std::string block = std::move(pending);
            pending.clear();
            writing = true;
            const bool skip = failed;
            hold.unlock();
            const bool good = skip || WriteAll(descriptor, block.data(), block.size());
            block.clear();
            hold.lock();
            writing = false;
            if (!good) failed = true;
            spare = std::move(block);
            changed.notify_all();
        }
    }

    // Gives the thread `full` to write and returns storage for the next block.
    std::string Hand(std::string&& full) {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [this] { return pending.empty(); });
        pending = std::move(full);
        std::string next = std::move(spare);
        spare = std::string();
        changed.notify_all();
        return next;
    }

    // Waits for every block and ends the thread; true when all were written.
    bool Finish() {
        {
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [this] { return pending.empty() && !writing; });
            stop = true;
            changed.notify_all();
        }
        thread.join();
        return !failed;
    }
};

LineWriter::LineWriter() = default;

LineWriter::~LineWriter() {
    Close();
}

bool LineWriter::Open(const std::string& path, Mode mode) {
    Close();
    failed_ = false;
    if (mode == Mode::Replace) ReplaceWorkFile(path);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    descriptor_ = ::open(path.c_str(), flags, 0666);
    if (descriptor_ < 0) {
        failed_ = true;
        return false;
    }
    buffer_.clear();
    buffer_.reserve(kBufferSize);
    return true;
}

void LineWriter::OpenPieces(std::function<void(std::string_view)> take) {
    Close();
    failed_ = false;
    pieces_ = std::move(take);
    buffer_.clear();
    buffer_.reserve(kBufferSize);
}

void LineWriter::WriteOut(const char* p, std::size_t left) {
    if (pieces_ != nullptr) {
        if (left > 0) pieces_(std::string_view(p, left));
        return;
    }
    if (!failed_ && !WriteAll(descriptor_, p, left)) failed_ = true;
}

void LineWriter::WriteInBackground() {
    if (descriptor_ < 0 || background_ != nullptr) return;
    Flush();
    background_ = std::make_unique<Background>(descriptor_);
    buffer_.reserve(kBackgroundBufferSize);
}

void LineWriter::HandOver() {
    if (buffer_.empty()) return;
    buffer_ = background_->Hand(std::move(buffer_));
    buffer_.clear();
    buffer_.reserve(kBackgroundBufferSize);
}

void LineWriter::Flush() {
    if (background_ != nullptr) {
        HandOver();
        return;
    }
    WriteOut(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void LineWriter::Write(std::string_view text) {
    if (!IsOpen()) {
        failed_ = true;
        return;
    }
    const std::size_t blockSize = background_ != nullptr ? kBackgroundBufferSize : kBufferSize;
    if (text.size() >= blockSize && background_ == nullptr) {
        // A large piece goes out as it is, after what is waiting.
        Flush();
        WriteOut(text.data(), text.size());
        return;
    }
    buffer_.append(text);
    if (buffer_.size() >= blockSize) Flush();
}

void LineWriter::WriteLine(std::string_view text) {
    if (!IsOpen()) {
        failed_ = true;
        return;
    }
    buffer_.append(text);
    buffer_.push_back('\r');
    buffer_.push_back('\n');
    if (buffer_.size() >= (background_ != nullptr ? kBackgroundBufferSize : kBufferSize)) Flush();
}

bool LineWriter::Close() {
    if (pieces_ != nullptr) {
        Flush();
        pieces_ = nullptr;
        return !failed_;
    }
    if (descriptor_ < 0) return false;
    Flush();
    if (background_ != nullptr) {
        if (!background_->Finish()) failed_ = true;
        background_.reset();
    }
    if (::close(descriptor_) != 0) failed_ = true;
    descriptor_ = -1;
    return !failed_;
}
