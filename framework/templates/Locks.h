#pragma once
// Locks and scoped guards of the framework. The abstract lock and the guard templates
// are platform-neutral (patterns); the concrete locks map onto the C++ primitives of
// the platform (platform).
#include <atomic>
#include <thread>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>

#include "platform/FastPath.h"

namespace korv::templates::patterns {

// A lock whose owner takes it with enter() and gives it back with leave(). The
// primitive beneath may let its owner in again; enter() refuses that.
class GenericLock {
public:
    GenericLock() = default;
    // Must not throw: a lock destroyed while entered is reported on stderr instead.
    virtual ~GenericLock();
    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;

    virtual void lock() = 0;
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;

    // Throws std::logic_error when the calling thread has entered already.
    void enter();
    // Throws std::logic_error when the lock is not entered.
    void leave();

    bool isHeld() const { return held_.load(std::memory_order_relaxed); }

    // The text of the logic error of leave() on a lock not entered.
    static const char* const kNotHeldText;

protected:
    // The enter/leave protocol for a lock whose primitive the caller knows, so that a
    // derived lock can run it without virtual calls.
    template <typename Primitive>
    void enterWith(Primitive& primitive) {
        primitive.lock();
        if (held_.load(std::memory_order_relaxed)) {
            // The primitive let its owner in again: give back this entry before refusing.
            primitive.unlock();
            refuseSecondEntry();
        }
        held_.store(true, std::memory_order_relaxed);
    }
    template <typename Primitive>
    void leaveWith(Primitive& primitive) {
        if (!held_.load(std::memory_order_relaxed)) refuseLeave();
        leaveHeld(primitive);
    }
    // leave() once the caller has seen that the lock is entered.
    template <typename Primitive>
    void leaveHeld(Primitive& primitive) {
        // Cleared before the release so that the next owner finds it false.
        held_.store(false, std::memory_order_relaxed);
        primitive.unlock();
    }

private:
    [[noreturn]] static void refuseSecondEntry();
    [[noreturn]] static void refuseLeave();

    std::atomic<bool> held_{false};
};

// Base of the scoped guards: the managed lock (not owned) and whether the guard
// still releases it when it ends.
template <typename LockPointer>
class Guard {
public:
    explicit Guard(LockPointer lock) : lock_(lock), active_(true) {}
    virtual ~Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    LockPointer getLock() const { return lock_; }
    bool isActive() const { return active_; }

protected:
    LockPointer lock_;
    bool active_;
};

// enter() on construction, leave() on destruction; deletes the lock afterwards when
// asked to.
class GenericLockGuard : public Guard<GenericLock*> {
public:
    GenericLockGuard(GenericLock* lock, bool deleteLock);
    ~GenericLockGuard() override {
        if (active_ && lock_ != nullptr) leaveQuietly();
        if (deleteLock_ && lock_ != nullptr) delete lock_;
    }

    bool deletesLock() const { return deleteLock_; }

protected:
    struct AlreadyEntered {};
    // For a derived guard that entered the lock itself and leaves it itself: this
    // guard's destructor then has nothing left to do but the deletion.
    GenericLockGuard(GenericLock* lock, bool deleteLock, AlreadyEntered)
        : Guard<GenericLock*>(lock), deleteLock_(deleteLock) {}

    // What the destructor reports for a lock left behind the guard's back (a destructor
    // must not throw).
    static void reportLeaveFailure(const char* text) noexcept;

private:
    void leaveQuietly() noexcept;

    bool deleteLock_;
};

}  // namespace korv::templates::patterns

namespace korv::templates::platform {

// Recursive mutual exclusion: each lock needs its own unlock.
class RecursiveMutex {
public:
    RecursiveMutex() = default;
    virtual ~RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void lock();
    void unlock();
    // Lock calls not yet matched by an unlock.
    int32_t lockCount() const { return lockCount_.load(std::memory_order_relaxed); }

private:
    std::recursive_mutex handle_;
    std::atomic<int32_t> lockCount_{0};
};

// The applet object's lock: a recursive primitive under the non-reentrant enter/leave
// protocol of GenericLock. It is taken by every set and get, so its uncontended path is
// a few inline instructions: the holder's id and depth, and one lock word (0 free, 1
// taken, 2 taken with threads asleep on it). While the process has a single thread no
// other thread can compete for the word, and it is taken without an atomic
// read-modify-write, as the C++ library's shared pointers do.
class CriticalSection final : public patterns::GenericLock {
public:
    CriticalSection();
    ~CriticalSection() override;

    void lock() override { sectionInUse_->lock(); }
    bool tryLock() override { return sectionInUse_->tryLock(); }
    void unlock() override { sectionInUse_->unlock(); }

    // GenericLock's enter and leave, without the virtual calls.
    void enter() { enterWith(*sectionInUse_); }
    void leave() { leaveWith(*sectionInUse_); }
    // leave() once the caller has seen that the section is entered.
    void leaveEntered() { leaveHeld(*sectionInUse_); }

private:
    struct Section {
        void lock() {
            const uintptr_t self = currentThread();
            if (owner.load(std::memory_order_relaxed) == self) {
                ++depth;
                return;
            }
            if (!takeWordAtOnce()) takeWordContended();
            owner.store(self, std::memory_order_relaxed);
            depth = 1;
        }
        bool tryLock() {
            const uintptr_t self = currentThread();
            if (owner.load(std::memory_order_relaxed) == self) {
                ++depth;
                return true;
            }
            if (!takeWordAtOnce()) return false;
            owner.store(self, std::memory_order_relaxed);
            depth = 1;
            return true;
        }
        void unlock() {
            if (--depth != 0) return;
            owner.store(0, std::memory_order_relaxed);
            if (singleThreaded()) {
                // No other thread exists, so none sleeps on the word.
                word.store(0, std::memory_order_release);
            } else if (word.exchange(0, std::memory_order_release) == 2) {
                wakeOne();
            }
        }

        bool takeWordAtOnce() {
            if (singleThreaded() && word.load(std::memory_order_relaxed) == 0) {
                word.store(1, std::memory_order_relaxed);
                return true;
            }
            uint32_t expected = 0;
            return word.compare_exchange_strong(expected, 1, std::memory_order_acquire, std::memory_order_relaxed);
        }
        void takeWordContended();
        void wakeOne();

        std::atomic<uint32_t> word{0};
        // Only the holder stores its own id here, so a thread that finds its id holds the word.
        std::atomic<uintptr_t> owner{0};
        int32_t depth = 0;  // touched by the holder only
        // Where threads that found the word taken sleep until it is given back.
        std::mutex sleepers;
        std::condition_variable wakeUp;
    };

    static uintptr_t currentThread() { return korv::platform::currentThreadTag(); }
    static bool singleThreaded() { return korv::platform::processSingleThreaded(); }

    bool borrowed_ = false;
    Section section_;
    Section* sectionInUse_;
};

// Shared/exclusive lock with writer priority and one release for both kinds. The
// two conditions stand for the "no readers" and "no writer" events.
class ReadWriteLock {
public:
    ReadWriteLock() = default;
    virtual ~ReadWriteLock() = default;
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;

    void lockRead();
    void lockWrite();
    void unlock();

    int32_t activeReaders() const;
    int32_t waitingWriters() const;
    bool writerActive() const;

private:
    mutable std::mutex section_;
    std::condition_variable noReadersEvent_;
    std::condition_variable noWriterEvent_;
    int32_t activeReaders_ = 0;
    int32_t waitingWriters_ = 0;
    bool writerActive_ = false;
};

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
public:
    explicit RecursiveMutexGuard(RecursiveMutex* mutex);
    ~RecursiveMutexGuard() override;
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
    explicit CriticalSectionGuard(CriticalSection* section)
        : GenericLockGuard(entered(section), false, AlreadyEntered{}) {}
    KORV_ALWAYS_INLINE ~CriticalSectionGuard() override {
        if (!active_) return;
        active_ = false;
        auto* section = static_cast<CriticalSection*>(lock_);
        if (section->isHeld()) section->leaveEntered();
        else reportLeaveFailure(CriticalSection::kNotHeldText);
    }

private:
    static CriticalSection* entered(CriticalSection* section) {
        section->enter();
        return section;
    }
};

class ReadWriteLockGuard : public patterns::Guard<ReadWriteLock*> {
public:
    static constexpr int32_t Shared = 1;
    static constexpr int32_t Exclusive = 2;

    // Any mode other than Shared or Exclusive takes and releases nothing.
    ReadWriteLockGuard(ReadWriteLock* lock, int32_t mode);
    ~ReadWriteLockGuard() override;

    int32_t mode() const { return mode_; }

private:
    int32_t mode_;
};

// Scoped spin lock on a word the caller owns (0 free, 1 taken). With an owner word
// the holder may take it again: the inner guard then takes and releases nothing.
struct SpinLockVariableGuard {
    SpinLockVariableGuard(std::atomic<uint32_t>* lockWord, std::atomic<uint32_t>* ownerWord);
    virtual ~SpinLockVariableGuard();
    SpinLockVariableGuard(const SpinLockVariableGuard&) = delete;
    SpinLockVariableGuard& operator=(const SpinLockVariableGuard&) = delete;

    bool acquired() const { return acquired_; }

private:
    std::atomic<uint32_t>* lockWord_;
    std::atomic<uint32_t>* ownerWord_;
    bool acquired_ = false;
};

}  // namespace korv::templates::platform
