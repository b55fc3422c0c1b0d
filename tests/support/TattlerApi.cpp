/*
 * Loads the log relay library from a bin directory and resolves its test entry points by name,
 * throwing on the first absent one. messages() copies every recorded message, with its level,
 * logger name and text, out through fixed-size buffers. find() filters those copies by substring.
 * tattler() keeps one shared instance.
 */
#include "TattlerApi.h"

#include <stdexcept>

namespace korv::test {

namespace {
template <typename Fn>
void resolve(const platform::DynamicLibrary& lib, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(lib.symbol(name));
    if (!fn) throw std::runtime_error(std::string("log relay lacks ") + name);
}
}  // namespace

// A failed load or a missing entry point throws, and the library object is destroyed as the
// exception leaves.
TattlerApi::TattlerApi(const std::string& binDir)
    : library(std::make_unique<platform::DynamicLibrary>(binDir + "/" + platform::sharedLibraryFileName("tattler"),
                                                         false, true)) {
    if (!library->isLoaded()) throw std::runtime_error("cannot load log relay: " + library->errorMessage());
    resolve(*library, setDefaultLevel, "tattler_test_setDefaultLevel");
    resolve(*library, setLevel, "tattler_test_setLevel");
    resolve(*library, clear, "tattler_test_clear");
    resolve(*library, clientCount, "tattler_test_clientCount");
    resolve(*library, detachAll, "tattler_test_detachAll");
    resolve(*library, messageCount, "tattler_test_messageCount");
    resolve(*library, message, "tattler_test_message");
}

// Each message is fetched by index into a 256-byte logger buffer and a 4096-byte text buffer. A
// negative length skips the entry. The text is cut to the reported length, at most 4095
// characters, so a reported 5000 keeps the first 4095.
std::vector<RelayMessage> TattlerApi::messages() const {
    std::vector<RelayMessage> out;
    const size_t n = messageCount();
    for (size_t i = 0; i < n; ++i) {
        uint32_t level = 0;
        char logger[256];
        std::string text(4096, '\0');
        const int64_t length = message(i, &level, logger, sizeof logger, text.data(), text.size());
        if (length < 0) continue;
        text.resize(std::min<size_t>(static_cast<size_t>(length), text.size() - 1));
        out.push_back({level, logger, text});
    }
    return out;
}

// The match is case-sensitive, and an empty `part` matches every message. Each call copies the
// whole log again.
std::vector<RelayMessage> TattlerApi::find(const std::string& part) const {
    std::vector<RelayMessage> out;
    for (auto& m : messages())
        if (m.text.find(part) != std::string::npos) out.push_back(m);
    return out;
}

// Created on first call and never deleted; a constructor that throws leaves the static unset, so a
// later call retries.
TattlerApi& tattler() {
    static TattlerApi* api = new TattlerApi();
    return *api;
}

}  // namespace korv::test
