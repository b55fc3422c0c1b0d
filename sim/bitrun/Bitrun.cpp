// Stand-in design runtime: loads simulated designs and answers the applet's nine
// imports plus the stand-in host's questions about design parameters.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "DesignImage.h"

using korv::sim::DesignImage;

namespace {

// The reason of the last failed load; guarded, since loads may come from any thread.
std::mutex lastLoadErrorMutex;
std::string lastLoadError;

void setLoadError(std::string text) {
    std::lock_guard lock(lastLoadErrorMutex);
    lastLoadError = std::move(text);
}

DesignImage* image(korv::DesignHandle handle) { return static_cast<DesignImage*>(handle); }

korv::DesignHandle load(std::string_view text) {
    std::string error;
    auto parsed = korv::sim::parseDesign(text, error);
    setLoadError(error);
    return parsed.release();
}

const korv::sim::DesignRegister* findRegister(DesignImage* d, uint32_t id) {
    if (!d) return nullptr;
    for (const auto& r : d->registers)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

extern "C" {

KORV_EXPORT korv::DesignHandle bitrun_loadFile(const char* fileName, int32_t, int32_t) {
    if (!fileName) {
        setLoadError("no file name");
        return nullptr;
    }
    // Only a plain file: a directory reads as nothing, a pipe or device would block.
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error)) {
        setLoadError(std::string("not a file: ") + fileName);
        return nullptr;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        setLoadError(std::string("cannot open ") + fileName);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    korv::DesignHandle handle = load(text.str());
    // A design file is named after the design it holds: one that names another design
    // is another applet's image.
    const std::string stem = std::filesystem::path(fileName).stem().string();
    if (handle && !image(handle)->designName.empty() && image(handle)->designName != stem) {
        setLoadError("design '" + image(handle)->designName + "' in " + fileName);
        delete image(handle);
        return nullptr;
    }
    return handle;
}

KORV_EXPORT korv::DesignHandle bitrun_loadMemory(const void* data, uint64_t size, int32_t) {
    if (!data || size == 0) {
        setLoadError("no image");
        return nullptr;
    }
    return load(std::string_view(static_cast<const char*>(data), static_cast<size_t>(size)));
}

KORV_EXPORT void bitrun_release(korv::DesignHandle handle) { delete image(handle); }

KORV_EXPORT int32_t bitrun_registerCount(korv::DesignHandle handle) {
    return handle ? static_cast<int32_t>(image(handle)->registers.size()) : 0;
}

KORV_EXPORT const char* bitrun_registerName(korv::DesignHandle handle, int32_t index) {
    if (!handle || index < 1 || index > bitrun_registerCount(handle)) return nullptr;
    return image(handle)->registers[static_cast<size_t>(index - 1)].name.c_str();
}

KORV_EXPORT uint32_t bitrun_registerId(korv::DesignHandle handle, const char* name) {
    if (!handle || !name) return 0;
    for (const auto& r : image(handle)->registers)
        if (r.name == name) return r.id;
    return 0;
}

KORV_EXPORT int32_t bitrun_registerWidth(korv::DesignHandle handle, uint32_t registerId) {
    const auto* r = findRegister(image(handle), registerId);
    return r ? r->width : 0;
}

KORV_EXPORT int32_t bitrun_registerWritable(korv::DesignHandle handle, uint32_t registerId) {
    const auto* r = findRegister(image(handle), registerId);
    return r && r->writable ? 1 : 0;
}

KORV_EXPORT const korv::DesignEventRecord* bitrun_eventRecord(korv::DesignHandle handle, int32_t index) {
    if (!handle) return nullptr;
    auto it = image(handle)->events.find(index);
    return it == image(handle)->events.end() ? nullptr : &it->second;
}

KORV_EXPORT int32_t bitrun_sim_parameterCount(korv::DesignHandle handle) {
    return handle ? static_cast<int32_t>(image(handle)->parameters.size()) : 0;
}

KORV_EXPORT int32_t bitrun_sim_parameter(korv::DesignHandle handle, int32_t index, BitrunSimParameter* out) {
    if (!handle || !out || index < 0 || index >= bitrun_sim_parameterCount(handle)) return -1;
    const auto& p = image(handle)->parameters[static_cast<size_t>(index)];
    *out = BitrunSimParameter{p.name.c_str(), p.id, p.type, p.access, p.tableSize, p.initial.c_str()};
    return 0;
}

KORV_EXPORT const char* bitrun_sim_designName(korv::DesignHandle handle) {
    return handle ? image(handle)->designName.c_str() : "";
}

KORV_EXPORT const char* bitrun_sim_lastError() {
    // The text stays valid until the next load; good enough for a diagnostic.
    std::lock_guard lock(lastLoadErrorMutex);
    return lastLoadError.c_str();
}

}  // extern "C"
