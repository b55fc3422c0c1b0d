/*
 * Builds a throwaway applet installation for a test, and saves and restores process state.
 * AppletSandbox copies the applet's plugin and .hap file into a bin directory and links its shared
 * libraries beside them. ScopedEnv and ScopedCwd save a setting when built and restore it when
 * destroyed.
 */
#include "AppletSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "HostApi.h"
#include "TestPlatform.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace korv::test {

AppletSandbox::AppletSandbox(const std::string& applet, bool withHost, bool withRelay) {
    dir = (fs::path(tempPath("sandbox")) / "bin").string();
    fs::create_directories(dir);
    const fs::path bin = KORV_BIN_DIR;
    const std::string library = platform::pluginFileName(applet);
    fs::copy_file(bin / library, fs::path(dir) / library);
    fs::copy_file(bin / (applet + ".hap"), fs::path(dir) / (applet + ".hap"));
    // bitrun and korv_hw are always linked; the host and relay libraries are linked only on
    // request.
    std::vector<std::string> links{"bitrun", "korv_hw"};
    if (withHost) links.push_back("hostcore5");
    if (withRelay) links.push_back("tattler");
    for (const auto& stem : links) {
        const std::string name = platform::sharedLibraryFileName(stem);
        linkFile((bin / name).string(), (fs::path(dir) / name).string());
    }
}

AppletSandbox::~AppletSandbox() {
    if (dir.empty()) return;
    std::error_code ignored;
    // Removes bin's parent too; the error_code overload keeps a failure from throwing out of the
    // destructor.
    fs::remove_all(fs::path(dir).parent_path(), ignored);
}

// Clearing the source makes its destructor return early, so only the new owner deletes the
// directory.
AppletSandbox::AppletSandbox(AppletSandbox&& other) noexcept : dir(std::move(other.dir)) { other.dir.clear(); }

void AppletSandbox::write(const std::string& name, const std::string& text) const {
    std::ofstream(fs::path(dir) / name, std::ios::binary) << text;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    if (auto old = platform::getEnv(name)) {
        hadValue_ = true;
        oldValue_ = *old;
    }
    setEnv(name, value);
}

ScopedEnv::~ScopedEnv() {
    setEnv(name_.c_str(), hadValue_ ? oldValue_.c_str() : nullptr);
}

ScopedCwd::ScopedCwd(const std::string& dir) : old_(fs::current_path().string()) { fs::current_path(dir); }

ScopedCwd::~ScopedCwd() { fs::current_path(old_); }

}  // namespace korv::test
