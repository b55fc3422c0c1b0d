#include "AppletSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "HostApi.h"

namespace fs = std::filesystem;

namespace korv::test {

AppletSandbox::AppletSandbox(const std::string& applet, bool withHost, bool withRelay) {
    dir = (fs::path(tempPath("sandbox")) / "bin").string();
    fs::create_directories(dir);
    const fs::path bin = KORV_BIN_DIR;
    fs::copy_file(bin / (applet + ".so"), fs::path(dir) / (applet + ".so"));
    fs::copy_file(bin / (applet + ".hap"), fs::path(dir) / (applet + ".hap"));
    std::vector<std::string> links{"libbitrun.so", "libkorv_hw.so"};
    if (withHost) links.push_back("libhostcore5.so");
    if (withRelay) links.push_back("libtattler.so");
    for (const auto& name : links) fs::create_symlink(bin / name, fs::path(dir) / name);
}

AppletSandbox::~AppletSandbox() {
    if (dir.empty()) return;
    std::error_code ignored;
    fs::remove_all(fs::path(dir).parent_path(), ignored);
}

AppletSandbox::AppletSandbox(AppletSandbox&& other) noexcept : dir(std::move(other.dir)) { other.dir.clear(); }

void AppletSandbox::write(const std::string& name, const std::string& text) const {
    std::ofstream(fs::path(dir) / name, std::ios::binary) << text;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        hadValue_ = true;
        oldValue_ = old;
    }
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (hadValue_) ::setenv(name_.c_str(), oldValue_.c_str(), 1);
    else ::unsetenv(name_.c_str());
}

ScopedCwd::ScopedCwd(const std::string& dir) : old_(fs::current_path().string()) { fs::current_path(dir); }

ScopedCwd::~ScopedCwd() { fs::current_path(old_); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace korv::test
