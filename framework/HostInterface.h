/*
 * Declares function-pointer types for the host library's exports, so that addresses found by name
 * can be cast to them, plus the opaque Fg_Struct handle they pass around. Acquisition calls name a
 * dma channel and, in their Ex forms, also take a memory pointer; the WithType parameter calls add
 * a type code to the plain ones. The three shading shapes share the handle, a shading pointer and
 * two integers, optionally followed by a float or int value.
 */
#pragma once
// Signatures of the host library's functions as the applet resolves them by name.
// Every call but the two initialisation calls passes the host-side handle first.
#include <cstdint>

namespace korv::wrapper {
// Declared only, so FnGetParameterInfo can return a ParameterInfoNode pointer without this header
// needing its definition.
struct ParameterInfoNode;
}

// The host's handle type; opaque to the applet.
struct Fg_Struct;

namespace korv::host {

using Handle = Fg_Struct*;

using FnInitHandleSlaveAware = Handle (*)(const char* designFile, void* boardHandle, void* hapHandle, uint32_t flags);
using FnInitHandle = Handle (*)(const char* designFile, void* boardHandle, void* hapHandle);
using FnGetLastErrorNumber = int32_t (*)(Handle);
using FnGetParameterIdByName = int32_t (*)(Handle, const char* name);
using FnSetParameterWithType = int32_t (*)(Handle, int32_t id, const void* value, uint32_t dma, int32_t type);
using FnGetParameterWithType = int32_t (*)(Handle, int32_t id, void* value, uint32_t dma, int32_t type);
using FnFreeParameterStringWithType = int32_t (*)(Handle, int32_t id, void* text, uint32_t dma, int32_t type);
using FnSetParameter = int32_t (*)(Handle, int32_t id, const void* value, uint32_t dma);
using FnGetParameter = int32_t (*)(Handle, int32_t id, void* value, uint32_t dma);
using FnGetParameterInfo = korv::wrapper::ParameterInfoNode* (*)(Handle, int32_t port);
using FnSaveConfig = int32_t (*)(Handle, const char* fileName);
using FnLoadConfig = int32_t (*)(Handle, const char* fileName);
using FnAcquire = int32_t (*)(Handle, uint32_t dma, int64_t pictureCount);
using FnStopAcquire = int32_t (*)(Handle, uint32_t dma);
using FnAcquireEx = int32_t (*)(Handle, uint32_t dma, int64_t pictureCount, int32_t flags, void* memory);
using FnStopAcquireEx = int32_t (*)(Handle, uint32_t dma, void* memory, int32_t flags);
using FnGetLastPicNumberEx = int64_t (*)(Handle, uint32_t dma, void* memory);
using FnGetLastPicNumberBlockingEx = int64_t (*)(Handle, int64_t picture, uint32_t dma, int32_t timeout, void* memory);
using FnGetStatusEx = int64_t (*)(Handle, int32_t param, int64_t data, uint32_t dma, void* memory);
using FnGetAppletId = int32_t (*)(Handle, const char* ignored);
using FnFreeGrabber = int32_t (*)(Handle);
using FnAllocShading = void* (*)(Handle, int32_t set, int32_t port, int32_t reserved);
using FnShadingCall = int32_t (*)(Handle, void* shading, int32_t a, int32_t b);
using FnShadingFloatCall = int32_t (*)(Handle, void* shading, int32_t a, int32_t b, float value);
using FnShadingIntCall = int32_t (*)(Handle, void* shading, int32_t a, int32_t b, int32_t value);

}  // namespace korv::host
