/*
 * Function-pointer types for each applet export, so the host can cast every symbol it resolves to
 * the exact signature it will call. Slot is the address of the host's cell that holds the applet
 * object, and Node is the wrapper's parameter-info node type. The parameter calls carry an int32_t
 * type code next to the value. A text handed out by the get call goes back through
 * FnFreeParameterStringWithType with the same id, dma and type. The Ex acquisition and status
 * calls take a dma index and a memory pointer.
 */
#pragma once
// The 32 entry points every applet library exports, as the host calls them. The
// first argument of all but Std_entry and Info is the host's slot: the address of
// a cell that holds the applet object.
#include <cstdint>

namespace korv::wrapper {
// Only declared here, so these aliases can name the node type that FnGetParameterInfo returns for
// a port without including the tree's headers.
struct ParameterInfoNode;
}

namespace korv::plugin {

using Slot = void**;
using Node = korv::wrapper::ParameterInfoNode;

using FnStdEntry = void* (*)(void* boardHandle, int32_t* error, uint32_t flags);
using FnInfo = int32_t (*)(int32_t infoId, uint32_t index, uint32_t subIndex, void* value, const void** text);
using FnFreeGrabber = int32_t (*)(Slot);
using FnSetParameterWithType = int32_t (*)(Slot, int32_t id, const void* value, uint32_t dma, int32_t type);
using FnGetParameterWithType = int32_t (*)(Slot, int32_t id, void* value, uint32_t dma, int32_t type);
using FnFreeParameterStringWithType = int32_t (*)(Slot, int32_t id, void* text, uint32_t dma, int32_t type);
using FnGetNrOfParameter = int32_t (*)(Slot);
using FnGetParameterId = int32_t (*)(Slot, int32_t index);
using FnGetParameterIdByName = int32_t (*)(Slot, const char* name);
using FnGetParameterName = const char* (*)(Slot, int32_t index);
using FnGetParameterInfo = Node* (*)(Slot, int32_t port);
using FnGetParameterInfoXML = int32_t (*)(Slot, int32_t port, char* buffer, uint64_t* size);
using FnSaveConfig = int32_t (*)(Slot, const char* fileName);
using FnLoadConfig = int32_t (*)(Slot, const char* fileName);
using FnGetEventMask = uint64_t (*)(Slot, const char* name);
using FnGetEventName = const char* (*)(Slot, uint64_t mask);
using FnAcquireEx = int32_t (*)(Slot, uint32_t dma, int64_t pictureCount, int32_t flags, void* memory);
using FnStopAcquireEx = int32_t (*)(Slot, uint32_t dma, void* memory, int32_t flags);
using FnGetLastPicNumberEx = int64_t (*)(Slot, uint32_t dma, void* memory);
using FnGetLastPicNumberBlockingEx = int64_t (*)(Slot, int64_t picture, uint32_t dma, int32_t timeout, void* memory);
using FnGetStatusEx = int64_t (*)(Slot, int32_t param, int64_t data, uint32_t dma, void* memory);
using FnGetAppletId = int32_t (*)(Slot, const char* ignored);
using FnGetLastErrorNumber = int32_t (*)(Slot);
using FnAllocShading = void* (*)(Slot, int32_t set, int32_t port, int32_t reserved);
using FnShadingCall = int32_t (*)(Slot, void* shading, int32_t a, int32_t b);
using FnShadingFloatCall = int32_t (*)(Slot, void* shading, int32_t a, int32_t b, float value);
using FnShadingIntCall = int32_t (*)(Slot, void* shading, int32_t a, int32_t b, int32_t value);

}  // namespace korv::plugin
