#pragma once
// A setter that writes several design values and has one refused puts back the values it
// had already changed, in reverse order and as far as the design lets it; the first code
// is the one raised. (A setter with one design write needs none of this: the engine's
// frame restores its cached value.)
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "ErrorCodes.h"

namespace korv::applet {

// Runs `undo` after a failure; a failure of the undo itself is dropped, so that the code
// that started it stays the one raised.
template <typename Undo>
void undoQuietly(Undo&& undo) noexcept {
    try {
        undo();
    } catch (...) {
    }
}

// The undo steps of one setter, each added once its own step has succeeded. Steps are
// small copies kept in place: the set path allocates nothing.
class WriteBack {
public:
    static constexpr size_t kMaxSteps = 12;
    static constexpr size_t kStepSize = 48;

    WriteBack() = default;
    WriteBack(const WriteBack&) = delete;
    WriteBack& operator=(const WriteBack&) = delete;

    template <typename Undo>
    void add(Undo undo) {
        static_assert(sizeof(Undo) <= kStepSize && alignof(Undo) <= alignof(std::max_align_t),
                      "an undo step holds a few values");
        static_assert(std::is_trivially_copy_constructible_v<Undo> && std::is_trivially_destructible_v<Undo>);
        // More steps than any setter takes: a fault of the setter, refused like any other.
        if (count == kMaxSteps) throw err::NotAvailable;
        Step& step = steps[count];
        ::new (static_cast<void*>(step.storage)) Undo(undo);
        step.run = [](void* storage) { (*std::launder(static_cast<Undo*>(storage)))(); };
        ++count;
    }

    void undo() noexcept {
        while (count > 0) {
            Step& step = steps[--count];
            undoQuietly([&] { step.run(step.storage); });
        }
    }

private:
    struct Step {
        alignas(std::max_align_t) unsigned char storage[kStepSize];
        void (*run)(void*);
    };
    Step steps[kMaxSteps];
    size_t count = 0;
};

// The design writes of one writer call. Setting, it stops at the first refused write and
// raises the host's code; putting the design back (tryEvery), it tries every write and a
// refused one does not stop the others: the code of the set that failed stays the result.
class DesignWrites {
public:
    explicit DesignWrites(bool tryEveryWrite) : tryEvery(tryEveryWrite) {}

    template <typename Write>
    void operator()(Write&& write) {
        if (!tryEvery) {
            write();
            return;
        }
        undoQuietly(write);
    }

private:
    bool tryEvery;
};

// Runs `body(back)`; when it raises, the steps it added to `back` are undone and the code
// goes on.
template <typename Body>
void withWriteBack(Body&& body) {
    WriteBack back;
    try {
        body(back);
    } catch (...) {
        back.undo();
        throw;
    }
}

}  // namespace korv::applet
