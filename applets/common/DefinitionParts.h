#pragma once
// What the applets' definitions share: the identity but for the applet's name, wrapper
// version and design file, the DMA-to-process maps of the one- and two-camera designs,
// the parameters whose texts the host owns, and the icon the plug-in embeds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "AppletDefinition.h"

// Embedded into every plug-in; the table tests give one of their own.
extern const unsigned char korvEmbeddedIcon[];
extern const std::size_t korvEmbeddedIconSize;

namespace korv::applet {

constexpr AppletIdentity appletIdentity(const char* appletName, const char* wrapperVersion,
                                        const char* designFileName) {
    return {.vendorName = "Korvane",
            .appletName = appletName,
            .wrapperVersion = wrapperVersion,
            .loadAppletId = 0,
            .designFileName = designFileName,
            .appletId = 1878};
}

// DMA index n is served by process n.
inline constexpr std::pair<int32_t, int32_t> oneCameraDmaToProcess[] = {{0, 0}};
inline constexpr std::pair<int32_t, int32_t> twoCameraDmaToProcess[] = {{0, 0}, {1, 1}};

// The host's counts, ports, transfer length and stop time-out, and the process count:
// a text handed out for them is the host's to free.
inline constexpr int32_t hostOwnedTextIds[] = {601, 3050, 3060, 3070, 3080, 3090, 5210};

inline std::span<const unsigned char> embeddedIcon() {
    return std::span<const unsigned char>(korvEmbeddedIcon, korvEmbeddedIconSize);
}

}  // namespace korv::applet
