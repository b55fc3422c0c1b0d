#pragma once
// How the stand-in host exports a function that tests can hide: while hidden, a lookup
// by name does not find it, as if the library lacked it. Include after the list of
// functions (HostFunction, gHidden). Calls bound before hiding are not affected.
//
// ELF: the export is an IFUNC; its resolver answers null while the function is hidden.
// PE has no such thing: the export is an alias of its implementation, and hiding
// renames its entry in the export table (hideExport) so that a lookup misses it.
#include "Export.h"

#if defined(_WIN32)

#define KORV_SIM_EXPORT(ret, name, params)                                         \
    extern "C" {                                                                   \
    static ret impl_##name params;                                                 \
    KORV_EXPORT ret name params __attribute__((alias("impl_" #name)));            \
    }

namespace korv::sim {
// Renames (hidden) or restores the export-table entry of this library's function
// `name`; false when the library exports no such name.
bool hideExport(const char* name, bool hidden);
}  // namespace korv::sim

#else

#define KORV_SIM_EXPORT(ret, name, params)                                                       \
    static ret impl_##name params;                                                               \
    extern "C" {                                                                                 \
    __attribute__((no_sanitize("address", "undefined", "thread"))) static decltype(&impl_##name) \
    resolve_##name()                                                                             \
    {                                                                                            \
        return gHidden[Fn_##name].load(std::memory_order_relaxed) ? nullptr : &impl_##name;      \
    }                                                                                            \
    KORV_EXPORT ret name params __attribute__((ifunc("resolve_" #name)));                       \
    }

namespace korv::sim {
// The resolvers read the flags: nothing to change in the export table.
inline bool hideExport(const char*, bool) { return true; }
}  // namespace korv::sim

#endif
