#pragma once
// The stand-in log relay as tests see it: the same library the applets bind, loaded
// from the build's bin directory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace korv::test {

struct RelayMessage {
    uint32_t level;
    std::string logger;
    std::string text;
};

struct TattlerApi {
    explicit TattlerApi(const std::string& binDir = KORV_BIN_DIR);
    std::unique_ptr<platform::DynamicLibrary> library;
    void (*setDefaultLevel)(uint32_t) = nullptr;
    void (*setLevel)(const char*, uint32_t) = nullptr;
    void (*clear)() = nullptr;
    size_t (*clientCount)() = nullptr;
    void (*detachAll)() = nullptr;
    size_t (*messageCount)() = nullptr;
    int64_t (*message)(size_t, uint32_t*, char*, size_t, char*, size_t) = nullptr;

    std::vector<RelayMessage> messages() const;
    // Messages whose text contains `part`.
    std::vector<RelayMessage> find(const std::string& part) const;
};

TattlerApi& tattler();

}  // namespace korv::test
