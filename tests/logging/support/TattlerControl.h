/*
 * Gives the tests typed access to the hook functions of the tattler relay library, but only when
 * that library is already loaded. The constructor finds the installation root and builds the
 * library's path. It takes a handle only if that module is loaded, then resolves each hook into a
 * function-pointer member. The destructor hands the handle back. Any failed step leaves members
 * null, so callers check bound() first. Copying is deleted so that one object releases its handle
 * only once.
 */
#pragma once
// The stand-in relay's test controls, resolved from the relay module that Logging
// has bound (the tests do not link the relay, so there is only that one copy).
#include <string>

#include "TestPlatform.h"
#include "platform/Platform.h"
#include "tattler_test.h"

struct TattlerMessage {
    uint32_t level = 0;
    std::string logger;
    std::string text;
};

class TattlerControl {
public:
    // Binds to <installation root>/bin/<relay library> when it is already loaded.
    TattlerControl() {
        const char* root = korv::platform::installRoot();
        // Without an installation root the handle stays null and bound() reports false.
        if (root == nullptr) {
            return;
        }
        const std::string path = std::string(root) + "/bin/" + korv::platform::sharedLibraryFileName("tattler");
        handle_ = korv::test::loadedModule(path);
        if (handle_ == nullptr) {
            return;
        }
        resolve(setDefaultLevel, "tattler_test_setDefaultLevel");
        resolve(setLevel, "tattler_test_setLevel");
        resolve(setAlias, "tattler_test_setAlias");
        resolve(loggerId, "tattler_test_loggerId");
        resolve(clientCount, "tattler_test_clientCount");
        resolve(messageCount, "tattler_test_messageCount");
        resolve(messageAt, "tattler_test_message");
        resolve(clear, "tattler_test_clear");
        resolve(detachAll, "tattler_test_detachAll");
    }
    ~TattlerControl() {
        korv::test::releaseModule(handle_);
    }
    TattlerControl(const TattlerControl&) = delete;
    TattlerControl& operator=(const TattlerControl&) = delete;

    // Only detachAll is checked among the hooks, so another member can still be null if its symbol
    // was not found.
    bool bound() const { return handle_ != nullptr && detachAll != nullptr; }
    void* handle() const { return handle_; }

    TattlerMessage message(size_t index) const {
        TattlerMessage result;
        char logger[256];
        char text[4096];
        // The fixed buffers hold the logger name and the text. On a negative return the message
        // keeps level 0 and empty strings.
        if (messageAt(index, &result.level, logger, sizeof logger, text, sizeof text) >= 0) {
            result.logger = logger;
            result.text = text;
        }
        return result;
    }

    decltype(&tattler_test_setDefaultLevel) setDefaultLevel = nullptr;
    decltype(&tattler_test_setLevel) setLevel = nullptr;
    decltype(&tattler_test_setAlias) setAlias = nullptr;
    decltype(&tattler_test_loggerId) loggerId = nullptr;
    decltype(&tattler_test_clientCount) clientCount = nullptr;
    decltype(&tattler_test_messageCount) messageCount = nullptr;
    decltype(&tattler_test_message) messageAt = nullptr;
    decltype(&tattler_test_clear) clear = nullptr;
    decltype(&tattler_test_detachAll) detachAll = nullptr;

private:
    template <typename F>
    void resolve(F& function, const char* name) {
        // Each member's type comes from decltype of the declaration in tattler_test.h, so the
        // symbol address is cast to that exact signature.
        function = reinterpret_cast<F>(korv::platform::DynamicLibrary::symbol(handle_, name));
    }

    void* handle_ = nullptr;
};
