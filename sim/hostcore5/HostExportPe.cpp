// Hiding an export of this DLL: its name in the export table is pointed at a copy with
// one more character (0x01). The names stay sorted, since every exported name is
// printable, so the loader's binary search still finds every other name, and misses
// this one until its entry points at the original name again.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstring>
#include <mutex>

#include "HostExport.h"

namespace korv::sim {

namespace {

constexpr size_t MaxNames = 256;
constexpr size_t MaxNameLength = 63;

struct HiddenName {
    DWORD originalRva = 0;
    // Inside the image: an export-table entry is an offset from the image base.
    char text[MaxNameLength + 2] = {};
};

HiddenName hiddenNames[MaxNames];
std::mutex patchMutex;

const char imageAnchor = 0;

bool writeEntry(DWORD* entry, DWORD value) {
    DWORD oldProtection = 0;
    if (!VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &oldProtection)) return false;
    *entry = value;
    DWORD ignored = 0;
    VirtualProtect(entry, sizeof *entry, oldProtection, &ignored);
    return true;
}

}  // namespace

bool hideExport(const char* name, bool hidden) {
    if (name == nullptr || std::strlen(name) > MaxNameLength) return false;
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            &imageAnchor, &module)) {
        return false;
    }
    auto* base = reinterpret_cast<unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (directory.VirtualAddress == 0) return false;
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    auto* names = reinterpret_cast<DWORD*>(base + exports->AddressOfNames);
    const DWORD count = exports->NumberOfNames < MaxNames ? exports->NumberOfNames : MaxNames;

    std::lock_guard lock(patchMutex);
    for (DWORD i = 0; i < count; ++i) {
        HiddenName& slot = hiddenNames[i];
        const DWORD original = slot.originalRva != 0 ? slot.originalRva : names[i];
        if (std::strcmp(reinterpret_cast<const char*>(base + original), name) != 0) continue;
        if (slot.originalRva == 0) {
            slot.originalRva = original;
            std::strcpy(slot.text, name);
            slot.text[std::strlen(name)] = '\x01';
        }
        const DWORD target = hidden ? static_cast<DWORD>(reinterpret_cast<unsigned char*>(slot.text) - base) : original;
        return names[i] == target || writeEntry(&names[i], target);
    }
    return false;
}

}  // namespace korv::sim
