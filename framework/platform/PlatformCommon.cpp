// The parts of the platform services that read the same on every system: the
// installation root, loading from it, the environment, the delay arithmetic and the
// names of files made beside a saved one.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/Platform.h"
#include "templates/Locks.h"

namespace korv::platform {

namespace {

// Size of the cached root text, terminator included: a root is kept to 1023 characters, and a
// module path or a built library path of 1024 or more is not used.
constexpr size_t RootTextSize = 1024;

// Directory names whose parent is an installation root.
constexpr std::string_view InstallDirectoryNames[] = {"bin", "dll", "Hardware Applets", "lib", "lib64"};

// Folds only ASCII A to Z, so "BIN" and "Lib64" match, while bytes above 127 must be equal as they
// are.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<unsigned char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<unsigned char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

bool isInstallDirectoryName(std::string_view component) {
    for (std::string_view name : InstallDirectoryNames) {
        if (equalsIgnoringCase(component, name)) {
            return true;
        }
    }
    return false;
}

// Zero at load; each library carrying the framework has its own.
struct InstallRootCache {
    // Written only under lockWord; resolved tells whether rootText holds an answer.
    char rootText[RootTextSize];
    bool resolved;
    std::atomic<uint32_t> lockWord;
};
// Constant-initialized to zeros, so installRoot works even when it is called before the module's
// dynamic initializers have run.
constinit InstallRootCache installRootCache{};

}  // namespace

std::optional<std::string> deriveInstallRoot(std::string_view modulePath) {
    const char separator = pathSeparator();
    const size_t last = modulePath.rfind(separator);
    // A name without a separator, or one directly under "/", has no directory to walk up from.
    if (last == std::string_view::npos || last == 0) {
        return std::nullopt;
    }
    // Walk up from the directory that holds the module; pos stands on a separator.
    size_t pos = last;
    for (;;) {
        // Skips runs of separators, so "a//bin/x" still finds "bin".
        while (pos > 0 && modulePath[pos] == separator) {
            --pos;
        }
        const size_t end = pos + 1;
        size_t start = pos;
        while (start > 0 && modulePath[start] != separator) {
            --start;
        }
        const bool atSeparator = modulePath[start] == separator;
        const size_t componentStart = atSeparator ? start + 1 : start;
        const std::string_view component = modulePath.substr(componentStart, end - componentStart);
        if (isInstallDirectoryName(component)) {
            if (!atSeparator) {
                // E.g. "bin/x.so" gives an empty root, not nullopt, so installRoot caches it as
                // found.
                return std::string();  // the match is the first component of a relative path
            }
            // E.g. "/opt/korv/bin/x.so": the component is "bin" and start is 9, so the trailing
            // '/' is dropped and the root is "/opt/korv". For "/bin/x.so" the result is "/".
            size_t rootEnd = start;
            while (rootEnd > 0 && modulePath[rootEnd] == separator) {
                --rootEnd;
            }
            // The root directory itself keeps its one separator.
            return std::string(modulePath.substr(0, rootEnd + 1));
        }
        if (start == 0) {
            return std::nullopt;
        }
        pos = start;
    }
}

std::optional<std::string> installRootFromEnvironment() {
    std::optional<std::string> value = getEnv("KORVDIR5_64");
    if (!value) {
        value = getEnv("KORVDIR5");
    }
    if (!value) {
        return std::nullopt;
    }
    // Cut first, so that the separators stripped below are those of the stored text.
    if (value->size() > RootTextSize - 1) {
        value->resize(RootTextSize - 1);
    }
    // Keeps at least one character: "/opt/korv//" becomes "/opt/korv", and "/" stays "/".
    while (value->size() > 1 && value->back() == pathSeparator()) {
        value->pop_back();
    }
    return value;
}

const char* installRoot() {
    templates::platform::SpinLockVariableGuard guard(&installRootCache.lockWord, nullptr);
    if (installRootCache.resolved) {
        return installRootCache.rootText;
    }
    std::optional<std::string> root;
    const std::string modulePath = ownModulePath();
    // A path too long for the cache is not walked; the environment is tried instead.
    if (!modulePath.empty() && modulePath.size() < RootTextSize) {
        root = deriveInstallRoot(modulePath);
    }
    if (!root) {
        root = installRootFromEnvironment();
    }
    if (!root) {
        return nullptr;  // not cached: a later call looks again
    }
    // The environment text is already at most 1023 characters, so this cut only binds a derived
    // root.
    const size_t length = root->size() < RootTextSize - 1 ? root->size() : RootTextSize - 1;
    std::memcpy(installRootCache.rootText, root->data(), length);
    installRootCache.rootText[length] = '\0';
    installRootCache.resolved = true;
    return installRootCache.rootText;
}

void forgetInstallRoot() {
    templates::platform::SpinLockVariableGuard guard(&installRootCache.lockWord, nullptr);
    // Clearing the text as well leaves no stale root visible.
    installRootCache.resolved = false;
    installRootCache.rootText[0] = '\0';
}

DynamicLibrary* loadLibraryFromRoot(const char* name, const char* root) {
    if (name == nullptr) {
        return nullptr;
    }
    if (root == nullptr) {
        root = installRoot();
        if (root == nullptr) {
            return nullptr;
        }
    }
    const char separator = pathSeparator();
    std::string fileName(root);
    // E.g. root "/opt/korv" and name "hostcore5" give "/opt/korv/bin/libhostcore5.so" here.
    if (fileName.empty() || fileName.back() != separator) {
        fileName += separator;
    }
    fileName += "bin";
    fileName += separator;
    fileName += sharedLibraryFileName(name);
    if (fileName.size() >= RootTextSize) {
        return nullptr;
    }
    // Not freed on destruction; the caller owns the returned object. On a failed load the
    // unique_ptr deletes it.
    auto library = std::make_unique<DynamicLibrary>(fileName, false, true);
    if (!library->isLoaded()) {
        return nullptr;
    }
    return library.release();
}

void* moduleSymbol(ModuleHandle handle, const char* name) {
    return DynamicLibrary::symbol(handle, name);
}

bool isModuleLoaded(const ModuleHandle& handle) {
    return handle != nullptr;
}

// A null handle counts as already unloaded. After a failed free the handle is kept, so the caller
// can still use it or retry.
int unloadModule(ModuleHandle& handle) {
    if (handle == nullptr) {
        return 0;
    }
    if (freeModule(handle) != 0) {
        return -1;
    }
    handle = nullptr;
    return 0;
}

std::string besideName(std::string_view target, uint32_t attempt) {
    static std::atomic<uint32_t> counter{0};
    // Taken modulo 1000000007 to keep the name short; the atomic counter still tells apart two
    // names made by one thread in the same tick.
    const auto clock = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string name(target);
    name += "." + std::to_string(currentThreadId()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(clock % 1000000007u) + "-" + std::to_string(attempt) + ".part";
    return name;
}

int64_t preciseDelayTicks(int64_t frequency, const Delay& request) {
    // Nanoseconds below a whole microsecond are dropped: at frequency 1000000000, {1 s, 2500 ns}
    // gives 2000 + 1000000000 = 1000002000 ticks.
    const int64_t microseconds = request.nanoseconds / 1000;
    return frequency * microseconds / 1000000 + frequency * request.seconds;
}

}  // namespace korv::platform
