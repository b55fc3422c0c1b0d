/*
 * Gives the host library's functions fixed slots in an array of 109 untyped pointers, all null at
 * first; bindings pairs each of the 27 filled positions with the symbol name it is looked up by.
 * Callers check a slot with has and only then cast it with get to the matching signature from
 * HostInterface.h. The positions are not contiguous, so most slots of the array belong to no
 * function.
 */
#pragma once
// The host library's functions, resolved by name into fixed positions. Any entry may
// be missing (null): every caller tests its entry first.
#include <array>
#include <cstdint>

#include "HostInterface.h"

namespace korv::wrapper {

struct HostFunctionTable {
    // Each value indexes entries and must stay below Size; the gaps (0 to 3, 10, 17, 18, 21 to 28)
    // are slots that no binding names.
    enum Position : int {
        Fg_getAppletId = 4,
        Fg_setParameter = 5,
        Fg_setParameterWithType = 6,
        Fg_getParameter = 7,
        Fg_getParameterWithType = 8,
        Fg_freeParameterStringWithType = 9,
        Fg_saveConfig = 11,
        Fg_loadConfig = 12,
        Fg_Acquire = 13,
        Fg_stopAcquire = 14,
        Fg_getLastPicNumberEx = 15,
        Fg_getLastPicNumberBlockingEx = 16,
        Fg_FreeGrabber = 19,
        Fg_getLastErrorNumber = 20,
        Fg_getStatusEx = 29,
        Fg_AcquireEx = 30,
        Fg_stopAcquireEx = 31,
        Fg_getParameterInfo = 32,
        Fg_AllocShading = 33,
        Fg_FreeShading = 34,
        Shad_GetMaxLine = 35,
        Shad_SetSubValueLine = 36,
        Shad_SetMultValueLine = 37,
        Shad_SetFixedPatternNoiseLine = 38,
        Shad_GetAccess = 39,
        Shad_FreeAccess = 40,
        Shad_WriteActLine = 41,
    };
    // Length of entries; the highest position in use is 41, so no binding names slots 42 to 108.
    static constexpr int Size = 109;

    struct Binding {
        Position position;
        const char* name;
    };
    // The 27 positions that are filled, with the names they are looked up by.
    static constexpr std::array<Binding, 27> bindings{{
        {Fg_getAppletId, "Fg_getAppletId"},
        {Fg_setParameter, "Fg_setParameter"},
        {Fg_setParameterWithType, "Fg_setParameterWithType"},
        {Fg_getParameter, "Fg_getParameter"},
        {Fg_getParameterWithType, "Fg_getParameterWithType"},
        {Fg_freeParameterStringWithType, "Fg_freeParameterStringWithType"},
        {Fg_saveConfig, "Fg_saveConfig"},
        {Fg_loadConfig, "Fg_loadConfig"},
        {Fg_Acquire, "Fg_Acquire"},
        {Fg_stopAcquire, "Fg_stopAcquire"},
        {Fg_getLastPicNumberEx, "Fg_getLastPicNumberEx"},
        {Fg_getLastPicNumberBlockingEx, "Fg_getLastPicNumberBlockingEx"},
        {Fg_FreeGrabber, "Fg_FreeGrabber"},
        {Fg_getLastErrorNumber, "Fg_getLastErrorNumber"},
        {Fg_getStatusEx, "Fg_getStatusEx"},
        {Fg_AcquireEx, "Fg_AcquireEx"},
        {Fg_stopAcquireEx, "Fg_stopAcquireEx"},
        {Fg_getParameterInfo, "Fg_getParameterInfo"},
        {Fg_AllocShading, "Fg_AllocShading"},
        {Fg_FreeShading, "Fg_FreeShading"},
        {Shad_GetMaxLine, "Shad_GetMaxLine"},
        {Shad_SetSubValueLine, "Shad_SetSubValueLine"},
        {Shad_SetMultValueLine, "Shad_SetMultValueLine"},
        {Shad_SetFixedPatternNoiseLine, "Shad_SetFixedPatternNoiseLine"},
        {Shad_GetAccess, "Shad_GetAccess"},
        {Shad_FreeAccess, "Shad_FreeAccess"},
        {Shad_WriteActLine, "Shad_WriteActLine"},
    }};

    // Value-initialised, so every slot is null until it is filled from bindings.
    std::array<void*, Size> entries{};

    template <typename Fn>
    Fn get(Position position) const {
        // The cast does not check the signature: Fn must be the HostInterface.h type for that
        // position, as in get<host::FnAcquire>(Fg_Acquire), and a null slot gives a null Fn.
        return reinterpret_cast<Fn>(entries[position]);
    }
    bool has(Position position) const { return entries[position] != nullptr; }
};

}  // namespace korv::wrapper
