#pragma once
// What the fuzz targets share: a scratch file per process for readers that take a path,
// and a check that stops the run with a message when a reader breaks its contract.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace korv::fuzz {

// A file name of this process with the given ending, in KORV_TEST_TMP or /tmp.
inline std::string scratchPath(const char* ending) {
    const char* base = std::getenv("KORV_TEST_TMP");
    const std::string dir = base != nullptr && *base != '\0' ? base : "/tmp";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir + "/korv-fuzz-" + std::to_string(::getpid()) + ending;
}

inline bool writeBytes(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace korv::fuzz

#define KORV_FUZZ_CHECK(condition) \
    do { \
        if (!(condition)) ::korv::fuzz::fail(#condition, __FILE__, __LINE__); \
    } while (false)
