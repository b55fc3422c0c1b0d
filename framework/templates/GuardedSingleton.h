#pragma once
// Process-wide (per library) singletons created on first use under a spin lock that
// lets the creating thread back in, so that init() may ask for the instance again.
#include <atomic>
#include <cstdint>

#include "templates/Locks.h"

struct GuardedSingletonBase {
    virtual void hook() {}
    // Stores the address of the class's static instance pointer into slot.
    virtual void instanceSlot(void** slot) = 0;
    virtual ~GuardedSingletonBase() = default;
};

template <typename T>
class GuardedSingleton : public GuardedSingletonBase {
public:
    // The one instance of T, created and initialised on first use; destroyed only through
    // releaseInstance.
    static T* instance() {
        // No unlocked fast path: every call passes the spin lock.
        korv::templates::platform::SpinLockVariableGuard guard(&lockWord_, &ownerWord_);
        if (instance_ == nullptr) {
            instance_ = new T();
            // Stored before init() so that a call from inside init() finds it.
            static_cast<GuardedSingleton<T>*>(instance_)->init();
        }
        return instance_;
    }

    // Takes the instance away (null when there is none); the caller deletes it. Only
    // for the library's unload, or its reset once its last applet object is gone, when
    // nothing holds what the instance handed out; the next call of instance() makes anew.
    static T* releaseInstance() {
        korv::templates::platform::SpinLockVariableGuard guard(&lockWord_, &ownerWord_);
        T* released = instance_;
        instance_ = nullptr;
        return released;
    }

    void instanceSlot(void** slot) override { *slot = static_cast<void*>(&instance_); }

protected:
    GuardedSingleton() = default;
    // Runs once, right after the instance has been created.
    virtual void init() {}

private:
    inline static T* instance_ = nullptr;
    inline static std::atomic<uint32_t> lockWord_{0};
    inline static std::atomic<uint32_t> ownerWord_{0};
};
