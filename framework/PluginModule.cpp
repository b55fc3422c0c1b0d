// What an applet's plug-in does as the system loads and detaches it. On Windows it stays
// loaded from then on (platform::keepOwnModuleLoaded): a host that opens and frees applets
// again and again finds the library it loaded first, and the last object's LibraryUse puts
// the library back as a new load would find it. Its detach then comes only at the end of
// the process, which its static objects must know (platform::moduleEndsWithProcess).
#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/Platform.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) korv::platform::keepOwnModuleLoaded();
    // Called before the runtime takes down the library's static objects.
    if (reason == DLL_PROCESS_DETACH) korv::platform::noteModuleDetach(reserved != nullptr);
    return TRUE;
}
#endif
