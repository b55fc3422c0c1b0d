/*
 * These tests check the lock templates: CriticalSection's enter and leave bookkeeping over its
 * lock, tryLock and unlock primitives, the guards that call them, the nesting count of
 * RecursiveMutex, spin-lock words owned by a thread id, reader and writer ordering in
 * ReadWriteLock, and GuardedSingleton's one-time creation. Threads share state through atomics or
 * plain variables read only after join. Bounded waits wait for states that must appear, and short
 * sleeps give blocked threads the chance to wrongly get through. Misuse is checked by the exact
 * logic_error text or by stderr captured during destruction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TestPlatform.h"
#include "platform/Platform.h"
#include "templates/GuardedSingleton.h"
#include "templates/Locks.h"

namespace {

using korv::templates::patterns::GenericLock;
using korv::templates::patterns::GenericLockGuard;
using korv::templates::platform::CriticalSection;
using korv::templates::platform::CriticalSectionGuard;
using korv::templates::platform::ReadWriteLock;
using korv::templates::platform::ReadWriteLockGuard;
using korv::templates::platform::RecursiveMutex;
using korv::templates::platform::RecursiveMutexGuard;
using korv::templates::platform::SpinLockVariableGuard;
using ::testing::HasSubstr;

// Whether another thread can take the section right now (and gives it back).
bool otherThreadCanTake(CriticalSection& section) {
    // Tries from a fresh thread because the owner itself may re-take the primitive; the join
    // finishes before taken is read.
    bool taken = false;
    std::thread([&] {
        taken = section.tryLock();
        if (taken) {
            section.unlock();
        }
    }).join();
    return taken;
}

// Waits until the condition holds, for at most a bound of clock time rather than a count
// of sleeps (a short sleep may return at once); false when it never came.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition) {
    // After the deadline the condition is checked once more, so a state reached during the last
    // sleep still counts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Gives a thread that should be blocked the chance to get through if it wrongly can.
void letOthersRun() {
    // A blocked thread staying blocked for 50 ms is what the callers check; this cannot prove it
    // would never get through.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// Returns what() so tests can compare the exact message; exceptions of other types pass through to
// the test.
template <typename F>
std::string logicErrorText(F action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "(no exception)";
}

// The refused second enter must not keep its own primitive hold: after one leave another thread
// can take the section, which it could not if two takes were still held.
TEST(GenericLockTest, SecondEnterOnOneThreadThrowsAndKeepsExactlyOneEntry) {
    CriticalSection section;
    section.enter();
    EXPECT_EQ(logicErrorText([&] { section.enter(); }), "GenericLock object got lock but is already marked as locked");
    EXPECT_TRUE(section.isHeld());
    EXPECT_FALSE(otherThreadCanTake(section));

    section.leave();
    EXPECT_FALSE(section.isHeld());
    // Had the refused entry not been given back, this thread would still own the primitive.
    EXPECT_TRUE(otherThreadCanTake(section));
}

TEST(GenericLockTest, LeaveOfAFreeLockThrowsAndChangesNothing) {
    CriticalSection section;
    EXPECT_EQ(logicErrorText([&] { section.leave(); }), "GenericLock::leave() called with lock not held");
    EXPECT_FALSE(section.isHeld());
    EXPECT_TRUE(otherThreadCanTake(section));
    section.enter();
    section.leave();
}

// At primitive level the owner gets in again, and every take needs its own unlock: after one
// unlock another thread is still shut out.
TEST(GenericLockTest, CriticalSectionLetsItsOwnerInAgainAtThePrimitiveLevel) {
    CriticalSection section;
    section.lock();
    EXPECT_TRUE(section.tryLock());
    section.unlock();
    EXPECT_FALSE(otherThreadCanTake(section));
    section.unlock();
    EXPECT_TRUE(otherThreadCanTake(section));
}

// A section destroyed while entered writes a message to stderr and does not throw; entering and
// leaving first leaves stderr empty.
TEST(GenericLockTest, DestroyingAnEnteredSectionReportsInsteadOfThrowing) {
    testing::internal::CaptureStderr();
    auto section = std::make_unique<CriticalSection>();
    section->enter();
    EXPECT_NO_THROW(section.reset());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("GenericLock object destroyed with lock still held"));

    testing::internal::CaptureStderr();
    section = std::make_unique<CriticalSection>();
    section->enter();
    section->leave();
    section.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The inside counter catches two threads in the section at once, and 4 × 20000 = 80000 increments
// prove none was lost.
TEST(GenericLockTest, CriticalSectionLetsOneThreadInAtATime) {
    CriticalSection section;
    int64_t counter = 0;  // plain: only ever touched inside the section
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                CriticalSectionGuard guard(&section);
                if (inside.fetch_add(1) != 0) overlapped = true;
                ++counter;
                inside.fetch_sub(1);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_FALSE(overlapped.load());
    EXPECT_EQ(counter, int64_t{kThreads} * kRounds);
    EXPECT_FALSE(section.isHeld());
    EXPECT_TRUE(otherThreadCanTake(section));
}

// The waiter blocks in the guard's constructor until the main thread leaves.
TEST(GenericLockTest, ThreadWaitingForAnEnteredSectionGetsInWhenItIsLeft) {
    CriticalSection section;
    section.enter();
    std::atomic<bool> entered{false};
    std::thread waiter([&] {
        CriticalSectionGuard guard(&section);
        entered = true;
    });
    letOthersRun();  // long enough for the waiter to give up spinning and sleep
    EXPECT_FALSE(entered.load());
    section.leave();
    waiter.join();
    EXPECT_TRUE(entered.load());
    EXPECT_FALSE(section.isHeld());
    EXPECT_TRUE(otherThreadCanTake(section));
}

// A lock that records what is done to it.
class RecordingLock : public GenericLock {
public:
    // events is not owned and must outlive the lock, since the destructor still writes "destroyed"
    // into it.
    explicit RecordingLock(std::vector<std::string>* events) : events_(events) {}
    ~RecordingLock() override { events_->push_back("destroyed"); }
    void lock() override { events_->push_back("lock"); }
    bool tryLock() override {
        events_->push_back("tryLock");
        return true;
    }
    void unlock() override { events_->push_back("unlock"); }

private:
    std::vector<std::string>* events_;
};

// With true the guard deletes the lock when it ends, so "destroyed" follows "unlock"; with false
// the lock lives on. Both records show the guard takes the lock with lock(), never with tryLock().
TEST(GenericLockGuardTest, EntersAndLeavesAndDeletesTheLockOnlyWhenAsked) {
    std::vector<std::string> events;
    {
        GenericLockGuard guard(new RecordingLock(&events), true);
        EXPECT_TRUE(guard.isActive());
        EXPECT_TRUE(guard.getLock()->isHeld());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"lock", "unlock", "destroyed"}));

    events.clear();
    RecordingLock kept(&events);
    {
        GenericLockGuard guard(&kept, false);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_FALSE(kept.isHeld());
}

// The inner guard throws from its constructor, and the outer entry is still held afterwards.
TEST(GenericLockGuardTest, GuardOverALockEnteredOnThisThreadThrowsAndLeavesTheEntryAlone) {
    CriticalSection section;
    CriticalSectionGuard outer(&section);
    EXPECT_THROW(CriticalSectionGuard inner(&section), std::logic_error);
    EXPECT_TRUE(section.isHeld());
}

// The guard finds its lock already left behind its back, reports this on stderr instead of
// throwing, and leaves the section free.
TEST(GenericLockGuardTest, GuardEndingOnALockLeftBehindItsBackDoesNotThrow) {
    CriticalSection section;
    testing::internal::CaptureStderr();
    {
        CriticalSectionGuard guard(&section);
        section.leave();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("GenericLock::leave() called with lock not held"));
    EXPECT_TRUE(otherThreadCanTake(section));
}

// The count follows the nesting on the owning thread and is back to 0 once the outer guard ends,
// so another thread then sees 1.
TEST(RecursiveMutexTest, NestedGuardsOnOneThreadUnwindCompletely) {
    RecursiveMutex mutex;
    {
        RecursiveMutexGuard outer(&mutex);
        {
            RecursiveMutexGuard inner(&mutex);
            EXPECT_EQ(mutex.lockCount(), 2);
        }
        EXPECT_EQ(mutex.lockCount(), 1);
    }
    EXPECT_EQ(mutex.lockCount(), 0);
    int32_t countSeenByOther = -1;
    std::thread([&] {
        RecursiveMutexGuard guard(&mutex);
        countSeenByOther = mutex.lockCount();
    }).join();
    EXPECT_EQ(countSeenByOther, 1);
    EXPECT_EQ(mutex.lockCount(), 0);
}

// The outer guard sets the lock word to 1 and stores this thread's id as owner. The inner guard
// sees itself as owner, so it acquires nothing and its end clears nothing. Only the outer end
// resets both words to 0.
TEST(SpinLockVariableGuardTest, OwnerReentryTakesNothingAndKeepsTheOuterHold) {
    std::atomic<uint32_t> lockWord{0};
    std::atomic<uint32_t> ownerWord{0};
    const uint32_t self = korv::platform::currentThreadId();
    {
        SpinLockVariableGuard outer(&lockWord, &ownerWord);
        EXPECT_TRUE(outer.acquired());
        EXPECT_EQ(ownerWord.load(), self);
        {
            SpinLockVariableGuard inner(&lockWord, &ownerWord);
            EXPECT_FALSE(inner.acquired());
        }
        EXPECT_EQ(lockWord.load(), 1u);
        EXPECT_EQ(ownerWord.load(), self);
    }
    EXPECT_EQ(lockWord.load(), 0u);
    EXPECT_EQ(ownerWord.load(), 0u);
}

TEST(SpinLockVariableGuardTest, OtherThreadsWaitUntilTheWordIsFree) {
    std::atomic<uint32_t> lockWord{0};
    std::atomic<uint32_t> ownerWord{0};
    std::atomic<bool> entered{false};
    // optional lets the main thread hold the guard and end it at a chosen moment.
    std::optional<SpinLockVariableGuard> held;
    held.emplace(&lockWord, &ownerWord);
    std::thread other([&] {
        SpinLockVariableGuard guard(&lockWord, &ownerWord);
        EXPECT_TRUE(guard.acquired());
        entered = true;
    });
    letOthersRun();
    EXPECT_FALSE(entered.load());
    held.reset();
    other.join();
    EXPECT_TRUE(entered.load());
    EXPECT_EQ(lockWord.load(), 0u);
}

// waitFor makes sure the writer is queued before the second reader starts. An active reader count
// still at 1 then shows that the new reader is held back, and the recorded order shows the writer
// went first. If the writer never queued, the read lock is released and the writer joined before
// returning, so no thread is left waiting on locals.
TEST(ReadWriteLockTest, ReaderArrivingWhileAWriterWaitsGetsInOnlyAfterTheWriter) {
    ReadWriteLock lock;
    std::mutex orderMutex;
    std::vector<std::string> order;
    auto note = [&](const char* event) {
        std::lock_guard<std::mutex> guard(orderMutex);
        order.emplace_back(event);
    };

    lock.lockRead();
    std::thread writer([&] {
        lock.lockWrite();
        note("writer in");
        note("writer out");
        lock.unlock();
    });
    const bool writerWaits = waitFor([&] { return lock.waitingWriters() == 1; });
    EXPECT_TRUE(writerWaits);
    if (!writerWaits) {
        lock.unlock();
        writer.join();
        return;
    }
    std::thread secondReader([&] {
        lock.lockRead();
        note("reader in");
        lock.unlock();
    });
    letOthersRun();
    EXPECT_EQ(lock.activeReaders(), 1);
    lock.unlock();
    writer.join();
    secondReader.join();

    EXPECT_EQ(order, (std::vector<std::string>{"writer in", "writer out", "reader in"}));
    EXPECT_EQ(lock.activeReaders(), 0);
    EXPECT_EQ(lock.waitingWriters(), 0);
    EXPECT_FALSE(lock.writerActive());
}

// A second reader gets in while the first holds the lock, but a reader waits for as long as a
// writer is inside.
TEST(ReadWriteLockTest, ReadersShareAndAWriterExcludesReaders) {
    ReadWriteLock lock;
    lock.lockRead();
    int32_t readersSeen = 0;
    std::thread([&] {
        lock.lockRead();
        readersSeen = lock.activeReaders();
        lock.unlock();
    }).join();
    EXPECT_EQ(readersSeen, 2);
    lock.unlock();

    lock.lockWrite();
    std::atomic<bool> readerIn{false};
    std::thread reader([&] {
        lock.lockRead();
        readerIn = true;
        lock.unlock();
    });
    letOthersRun();
    EXPECT_FALSE(readerIn.load());
    lock.unlock();
    reader.join();
    EXPECT_TRUE(readerIn.load());
}

// Modes 0 and 3 take nothing, yet the guard still reports the mode it was given. A fresh thread
// then takes an exclusive and a shared hold to show nothing was left blocked.
TEST(ReadWriteLockGuardTest, EveryModeLeavesTheLockFreeAndValidModesOnly) {
    struct Case {
        int32_t mode;
        int32_t readersInside;
        bool writerInside;
    };
    const Case cases[] = {{ReadWriteLockGuard::Shared, 1, false},
                          {ReadWriteLockGuard::Exclusive, 0, true},
                          {0, 0, false},
                          {3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ReadWriteLock lock;
        {
            ReadWriteLockGuard guard(&lock, c.mode);
            EXPECT_EQ(guard.mode(), c.mode);
            EXPECT_EQ(lock.activeReaders(), c.readersInside);
            EXPECT_EQ(lock.writerActive(), c.writerInside);
        }
        EXPECT_EQ(lock.activeReaders(), 0);
        EXPECT_FALSE(lock.writerActive());
        // Both "events" signalled again: an exclusive and a shared take pass at once.
        std::thread([&] {
            lock.lockWrite();
            lock.unlock();
            lock.lockRead();
            lock.unlock();
        }).join();
    }
}

class CountedSingleton : public GuardedSingleton<CountedSingleton> {
public:
    // The counters are atomic because both threads may touch them. seenInsideInit is written only
    // by the creating thread and read after the joins.
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> initialised{0};
    static inline CountedSingleton* seenInsideInit = nullptr;

private:
    friend class GuardedSingleton<CountedSingleton>;
    // The sleep keeps construction slow, so the second thread is likely to ask while the instance
    // is still being made.
    CountedSingleton() {
        ++constructed;
        letOthersRun();  // widen the window in which a second thread asks
    }
    // Calls instance() while creation is still running on this thread, which must return without
    // waiting on itself.
    void init() override {
        ++initialised;
        seenInsideInit = instance();  // re-entry from the creating thread must not spin
    }
};

// StartGate releases both threads together. Passing needs one construction, one init, the same
// pointer for both threads, and that same pointer seen inside init.
TEST(GuardedSingletonTest, TwoThreadsAtOnceGetOneInstanceInitialisedOnce) {
    korv::test::StartGate start(2);
    CountedSingleton* first = nullptr;
    CountedSingleton* second = nullptr;
    std::thread a([&] {
        start.arriveAndWait();
        first = CountedSingleton::instance();
    });
    std::thread b([&] {
        start.arriveAndWait();
        second = CountedSingleton::instance();
    });
    a.join();
    b.join();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(CountedSingleton::seenInsideInit, first);
    EXPECT_EQ(CountedSingleton::constructed.load(), 1);
    EXPECT_EQ(CountedSingleton::initialised.load(), 1);
    EXPECT_EQ(CountedSingleton::instance(), first);
}

}  // namespace
