#include "templates/Locks.h"

#include <cstdio>
#include <stdexcept>

#include "platform/Platform.h"

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
#endif

namespace korv::templates::patterns {

GenericLock::~GenericLock() {
    // Throwing here would end the process through std::terminate; the misuse is
    // reported instead, and derived locks have given back their primitive already.
    if (held_.load(std::memory_order_relaxed)) {
        std::fputs("GenericLock object destroyed with lock still held\n", stderr);
        std::fflush(stderr);
    }
}

void GenericLock::enter() { enterWith(*this); }

void GenericLock::leave() { leaveWith(*this); }

void GenericLock::refuseSecondEntry() {
    throw std::logic_error("GenericLock object got lock but is already marked as locked");
}

const char* const GenericLock::kNotHeldText = "GenericLock::leave() called with lock not held";

void GenericLock::refuseLeave() { throw std::logic_error(kNotHeldText); }

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock)
    : Guard<GenericLock*>(lock), deleteLock_(deleteLock) {
    lock_->enter();
}

void GenericLockGuard::leaveQuietly() noexcept {
    try {
        lock_->leave();
    } catch (const std::logic_error& error) {
        reportLeaveFailure(error.what());
    }
}

void GenericLockGuard::reportLeaveFailure(const char* text) noexcept {
    // Someone left the lock behind the guard's back; a destructor must not throw.
    std::fprintf(stderr, "%s\n", text);
}

}  // namespace korv::templates::patterns

namespace korv::templates::platform {

namespace {

inline void cpuRelax() {
#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    _mm_pause();
#elif defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    __asm__ __volatile__("yield");
#endif
}

}  // namespace

void RecursiveMutex::lock() {
    handle_.lock();
    lockCount_.fetch_add(1, std::memory_order_relaxed);
}

void RecursiveMutex::unlock() {
    lockCount_.fetch_sub(1, std::memory_order_relaxed);
    handle_.unlock();
}

CriticalSection::CriticalSection() : sectionInUse_(&section_) {}

CriticalSection::~CriticalSection() {
    // A primitive must not be destroyed while held: give back every entry of the
    // destroying thread; GenericLock then reports the misuse.
    if (!borrowed_ && section_.owner.load(std::memory_order_relaxed) == currentThread()) {
        while (section_.depth > 0) {
            section_.unlock();
        }
    }
}

void CriticalSection::Section::takeWordContended() {
    // A set or get is short: wait a little before going to sleep.
    for (int spin = 0; spin < 64; ++spin) {
        cpuRelax();
        uint32_t expected = 0;
        if (word.load(std::memory_order_relaxed) == 0 &&
            word.compare_exchange_weak(expected, 1, std::memory_order_acquire, std::memory_order_relaxed)) {
            return;
        }
    }
    // Marked 2 from here on, so that the holder wakes a sleeper when it lets go. The mark
    // is made under the sleepers' mutex, which the holder passes through before it wakes
    // one: no wake-up falls between a mark and the sleep after it. (A mutex and condition
    // rather than a wait on the word itself, which some C++ libraries for Windows lose.)
    std::unique_lock<std::mutex> sleep(sleepers);
    while (word.exchange(2, std::memory_order_acquire) != 0) {
        wakeUp.wait(sleep);
    }
}

void CriticalSection::Section::wakeOne() {
    { std::lock_guard<std::mutex> pass(sleepers); }
    wakeUp.notify_one();
}

void ReadWriteLock::lockRead() {
    std::unique_lock<std::mutex> section(section_);
    // Readers give way to every writer that holds or waits for the lock.
    noWriterEvent_.wait(section, [this] { return !writerActive_ && waitingWriters_ == 0; });
    ++activeReaders_;
}

void ReadWriteLock::lockWrite() {
    std::unique_lock<std::mutex> section(section_);
    ++waitingWriters_;
    noReadersEvent_.wait(section, [this] { return activeReaders_ == 0 && !writerActive_; });
    --waitingWriters_;
    writerActive_ = true;
}

void ReadWriteLock::unlock() {
    std::lock_guard<std::mutex> section(section_);
    if (writerActive_) {
        writerActive_ = false;
        noWriterEvent_.notify_all();
        noReadersEvent_.notify_all();
    } else if (--activeReaders_ == 0) {
        noReadersEvent_.notify_all();
    }
}

int32_t ReadWriteLock::activeReaders() const {
    std::lock_guard<std::mutex> section(section_);
    return activeReaders_;
}

int32_t ReadWriteLock::waitingWriters() const {
    std::lock_guard<std::mutex> section(section_);
    return waitingWriters_;
}

bool ReadWriteLock::writerActive() const {
    std::lock_guard<std::mutex> section(section_);
    return writerActive_;
}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex) : Guard<RecursiveMutex*>(mutex) {
    lock_->lock();
}

RecursiveMutexGuard::~RecursiveMutexGuard() {
    if (active_) {
        lock_->unlock();
    }
}

ReadWriteLockGuard::ReadWriteLockGuard(ReadWriteLock* lock, int32_t mode)
    : Guard<ReadWriteLock*>(lock), mode_(mode) {
    if (mode_ == Shared) {
        lock_->lockRead();
    } else if (mode_ == Exclusive) {
        lock_->lockWrite();
    }
}

ReadWriteLockGuard::~ReadWriteLockGuard() {
    if (active_ && (mode_ == Shared || mode_ == Exclusive)) {
        lock_->unlock();
    }
}

SpinLockVariableGuard::SpinLockVariableGuard(std::atomic<uint32_t>* lockWord, std::atomic<uint32_t>* ownerWord)
    : lockWord_(lockWord), ownerWord_(ownerWord) {
    const uint32_t self = korv::platform::currentThreadId();
    // Only this thread ever stores its own id, so seeing it means we hold the word.
    if (ownerWord_ != nullptr && ownerWord_->load(std::memory_order_relaxed) == self) {
        acquired_ = false;
        return;
    }
    for (;;) {
        uint32_t expected = 0;
        if (lockWord_->compare_exchange_weak(expected, 1, std::memory_order_acquire, std::memory_order_relaxed)) {
            break;
        }
        cpuRelax();
    }
    if (ownerWord_ != nullptr) {
        ownerWord_->store(self, std::memory_order_relaxed);
    }
    acquired_ = true;
}

SpinLockVariableGuard::~SpinLockVariableGuard() {
    if (acquired_) {
        if (ownerWord_ != nullptr) {
            ownerWord_->store(0, std::memory_order_relaxed);
        }
        lockWord_->exchange(0, std::memory_order_release);
    }
}

}  // namespace korv::templates::platform
