#pragma once
// Locks and scoped guards of the framework. The abstract lock and the guard templates
// are platform-neutral (patterns); the concrete locks map onto the C++ primitives of
// the platform (platform).
#include <atomic>
#include <thread>
#include <condition_variable>
#include <cstdint>
#include <mutex>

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

private:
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
    ~GenericLockGuard() override;

    bool deletesLock() const { return deleteLock_; }

private:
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
// protocol of GenericLock.
class CriticalSection : public patterns::GenericLock {
public:
    CriticalSection();
    ~CriticalSection() override;

    void lock() override;
    bool tryLock() override;
    void unlock() override;

private:
    void noteTaken();

    bool borrowed_ = false;
    std::recursive_mutex section_;
    std::recursive_mutex* sectionInUse_;
    // Holder of the primitive and its recursion depth, so that a section destroyed
    // while entered can be given back before it goes away.
    std::atomic<std::thread::id> owner_{};
    int32_t depth_ = 0;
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
    explicit CriticalSectionGuard(CriticalSection* section);
    ~CriticalSectionGuard() override = default;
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
