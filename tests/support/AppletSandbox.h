#pragma once
// A private installation for one test: a fresh directory <tmp>/<unique>/bin holding a
// copy of an applet library (a copy, so that it loads as a library of its own with its
// own module name and inspect.conf) and links to the stand-in libraries it needs.
#include <string>
#include <vector>

#include "TestPlatform.h"

namespace korv::test {

struct AppletSandbox {
    // withHost: also link the host library; withRelay: also link the log relay.
    explicit AppletSandbox(const std::string& applet, bool withHost = true, bool withRelay = true);
    // The installation goes with the object, as far as the system lets it (a library
    // still loaded from it stays usable where its file can be unlinked, and stays behind
    // where it cannot).
    ~AppletSandbox();
    AppletSandbox(AppletSandbox&& other) noexcept;
    AppletSandbox(const AppletSandbox&) = delete;
    AppletSandbox& operator=(const AppletSandbox&) = delete;
    // The directory to give the host as KORV_SIM_APPLET_DIR.
    std::string dir;
    // Writes a file into the directory.
    void write(const std::string& name, const std::string& text) const;
};

// Sets an environment variable for the lifetime of the object (unset or restored after).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    bool hadValue_ = false;
    std::string oldValue_;
};

// The current directory changed for the lifetime of the object.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::string& dir);
    ~ScopedCwd();
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;

private:
    std::string old_;
};

}  // namespace korv::test
