#pragma once
// Application interface of the stand-in host library: open an applet on a simulated
// board and drive it with the familiar frame-grabber calls. Each call takes the handle
// that Fg_Init returned and the arguments of the applet export of the same name.
#include <cstdint>

#include "Export.h"
#include "HostInterface.h"

#if defined(hostcore5_EXPORTS)
#define HOSTCORE5_API KORV_EXPORT
#else
#define HOSTCORE5_API KORV_IMPORT
#endif

extern "C" {

// Opens applet `appletName` on board `boardIndex`. The applet library is looked for in
// the directory named by KORV_SIM_APPLET_DIR, else beside this library. Null on
// failure; Fg_getLastErrorNumber(nullptr) then tells why.
HOSTCORE5_API Fg_Struct* Fg_Init(const char* appletName, uint32_t boardIndex);
HOSTCORE5_API Fg_Struct* Fg_InitEx(const char* appletName, uint32_t boardIndex, int32_t flags);
HOSTCORE5_API int32_t Fg_FreeGrabber(Fg_Struct* fg);

HOSTCORE5_API int32_t Fg_setParameterWithType(Fg_Struct* fg, int32_t id, const void* value, uint32_t dma, int32_t type);
HOSTCORE5_API int32_t Fg_getParameterWithType(Fg_Struct* fg, int32_t id, void* value, uint32_t dma, int32_t type);
HOSTCORE5_API int32_t Fg_freeParameterStringWithType(Fg_Struct* fg, int32_t id, void* text, uint32_t dma, int32_t type);
HOSTCORE5_API int32_t Fg_setParameter(Fg_Struct* fg, int32_t id, const void* value, uint32_t dma);
HOSTCORE5_API int32_t Fg_getParameter(Fg_Struct* fg, int32_t id, void* value, uint32_t dma);
HOSTCORE5_API int32_t Fg_getNrOfParameter(Fg_Struct* fg);
HOSTCORE5_API const char* Fg_getParameterName(Fg_Struct* fg, int32_t index);
HOSTCORE5_API int32_t Fg_getParameterId(Fg_Struct* fg, int32_t index);
HOSTCORE5_API int32_t Fg_getParameterIdByName(Fg_Struct* fg, const char* name);
HOSTCORE5_API korv::wrapper::ParameterInfoNode* Fg_getParameterInfo(Fg_Struct* fg, int32_t port);
HOSTCORE5_API int32_t Fg_getParameterInfoXML(Fg_Struct* fg, int32_t port, char* buffer, uint64_t* size);
HOSTCORE5_API int32_t Fg_saveConfig(Fg_Struct* fg, const char* fileName);
HOSTCORE5_API int32_t Fg_loadConfig(Fg_Struct* fg, const char* fileName);
HOSTCORE5_API uint64_t Fg_getEventMask(Fg_Struct* fg, const char* name);
HOSTCORE5_API const char* Fg_getEventName(Fg_Struct* fg, uint64_t mask);
HOSTCORE5_API int32_t Fg_Acquire(Fg_Struct* fg, uint32_t dma, int64_t pictureCount);
HOSTCORE5_API int32_t Fg_stopAcquire(Fg_Struct* fg, uint32_t dma);
HOSTCORE5_API int32_t Fg_AcquireEx(Fg_Struct* fg, uint32_t dma, int64_t pictureCount, int32_t flags, void* memory);
HOSTCORE5_API int32_t Fg_stopAcquireEx(Fg_Struct* fg, uint32_t dma, void* memory, int32_t flags);
HOSTCORE5_API int64_t Fg_getLastPicNumberEx(Fg_Struct* fg, uint32_t dma, void* memory);
HOSTCORE5_API int64_t Fg_getLastPicNumberBlockingEx(Fg_Struct* fg, int64_t picture, uint32_t dma, int32_t timeout, void* memory);
HOSTCORE5_API int64_t Fg_getStatusEx(Fg_Struct* fg, int32_t param, int64_t data, uint32_t dma, void* memory);
HOSTCORE5_API int32_t Fg_getAppletId(Fg_Struct* fg, const char* ignored);
HOSTCORE5_API int32_t Fg_getLastErrorNumber(Fg_Struct* fg);
HOSTCORE5_API void* Fg_AllocShading(Fg_Struct* fg, int32_t set, int32_t port, int32_t reserved);
HOSTCORE5_API int32_t Fg_FreeShading(Fg_Struct* fg, void* shading, int32_t a, int32_t b);
HOSTCORE5_API int32_t Shad_GetMaxLine(Fg_Struct* fg, void* shading, int32_t a, int32_t b);
HOSTCORE5_API int32_t Shad_SetSubValueLine(Fg_Struct* fg, void* shading, int32_t a, int32_t b, float value);
HOSTCORE5_API int32_t Shad_SetMultValueLine(Fg_Struct* fg, void* shading, int32_t a, int32_t b, float value);
HOSTCORE5_API int32_t Shad_SetFixedPatternNoiseLine(Fg_Struct* fg, void* shading, int32_t a, int32_t b, int32_t value);
HOSTCORE5_API int32_t Shad_GetAccess(Fg_Struct* fg, void* shading, int32_t a, int32_t b);
HOSTCORE5_API int32_t Shad_FreeAccess(Fg_Struct* fg, void* shading, int32_t a, int32_t b);
HOSTCORE5_API int32_t Shad_WriteActLine(Fg_Struct* fg, void* shading, int32_t a, int32_t b);

// The applet side: a second handle on a loaded design image, for the applet itself.
HOSTCORE5_API Fg_Struct* Fg_InitHandleSlaveAware(const char* designFile, void* boardHandle, void* hapHandle, uint32_t flags);
HOSTCORE5_API Fg_Struct* Fg_InitHandle(const char* designFile, void* boardHandle, void* hapHandle);
}
