#include "platform/console/console_writer.h"

#include "platform/console/utf8.h"

namespace platform::console {

void Writer::Put(std::string_view bytes) {
    if (peer_ != nullptr && peer_->pending_) peer_->Flush();
    if (!bytes.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), stream_);
        pending_ = true;
    }
}

void Writer::Write(std::string_view bytes) {
    Put(bytes);
}

void Writer::Write(std::u16string_view text) {
    // Encoded in pieces on the stack: the console needs no memory, so that a run that ran out of it can
    // still say so.
    char piece[256];
    size_t used = 0;
    EncodeUtf8(text, [&](char byte) {
        if (used == sizeof piece) {
            Put({piece, used});
            used = 0;
        }
        piece[used++] = byte;
    });
    Put({piece, used});
}

void Writer::WriteLine(std::string_view bytes) {
    Put(bytes);
    Put("\n");
    Flush();
}

void Writer::WriteLine(std::u16string_view text) {
    Write(text);
    Put("\n");
    Flush();
}

void Writer::Flush() {
    std::fflush(stream_);
    pending_ = false;
}

namespace {

struct StandardWriters {
    Writer out{stdout};
    Writer err{stderr};
    StandardWriters() {
        out.SetPeer(&err);
        err.SetPeer(&out);
    }
};

StandardWriters& Standard() {
    static StandardWriters writers;
    return writers;
}

}  // namespace

Writer& Out() {
    return Standard().out;
}
Writer& Err() {
    return Standard().err;
}

}  // namespace platform::console
