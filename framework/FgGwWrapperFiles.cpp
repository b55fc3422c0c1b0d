// The base class's file and XML operations: configuration file save and load (the
// header section here, the port sections by the applet) and the GenApi description.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "ErrorCodes.h"
#include "FgGwWrapper.h"
#include "Fg_ConfigFileParser.h"
#include "ParameterInfoBuilderXML.h"
#include "platform/Platform.h"

namespace korv::wrapper {

namespace {

// A name beside the target that no other save uses at the same time: the thread, a
// count and the clock. The file is created exclusively, so a clash is noticed.
std::string temporaryNameFor(const std::string& target, uint32_t attempt) {
    static std::atomic<uint32_t> counter{0};
    const auto clock = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return target + "." + std::to_string(platform::currentThreadId()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(clock % 1000000007u) + "-" + std::to_string(attempt) + ".part";
}

}  // namespace

// Numbers are written and read without the process locale, so nothing here touches it.
int32_t FgGwWrapper::saveConfig(host::Handle, const char* fileName) {
    if (!Fg_ConfigFileParser::checkFileType(fileName)) return setLastError(err::FileAccess);
    // Written beside the target under a name of its own and moved over the target once
    // complete: a failed save never leaves a file that will not load nor destroys the one
    // that was there, and two saves to one path at once each move a whole file.
    const std::string target = fileName;
    std::string partial;
    bool complete = false;
    {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        bool opened = false;
        for (uint32_t attempt = 0; attempt < 16 && !opened; ++attempt) {
            partial = temporaryNameFor(target, attempt);
            opened = parser.setSaveFile(partial.c_str(), true);
        }
        if (!opened) return setLastError(err::FileAccess);
        parser.writeConfigFileHeader();
        parser.writeConfigFile("Hersteller", vendorName());
        parser.writeConfigFile("Typ", appletName());
        parser.writeConfigFile("Version", wrapperVersion());
        parser.writeConfigFileIntKey("LoadAppletId", loadAppletId());
        parser.writeConfigFileIntKey("AktivePort", 0);
        const bool allKeys = saveAppletConfig(parser);
        complete = parser.close() && allKeys;
    }
    if (!complete || !platform::replaceFile(partial.c_str(), target.c_str())) {
        std::remove(partial.c_str());
        return setLastError(err::FileAccess);
    }
    return setLastError(0);
}

int32_t FgGwWrapper::loadConfig(host::Handle, const char* fileName) {
    // The result and the last error tell the same.
    if (!fileName || !Fg_ConfigFileParser::checkFileExist(fileName) || !Fg_ConfigFileParser::checkFileType(fileName))
        return setLastError(err::FileType);
    Fg_ConfigFileParser parser(nullptr, fileName, true);
    std::string value;
    if (!parser.isOpen() || parser.parseKeyFromLine("Hersteller", value) != 0)
        return setLastError(err::ConfigRejected);
    if (parser.parseKeyFromLine("Typ", value) != 0 || value != appletName()) return setLastError(err::ConfigRejected);
    int32_t activePort = 0;
    if (parser.parseIntKeyFromHeader("AktivePort", &activePort) != 0) return setLastError(err::ConfigRejected);
    if (!loadAppletConfig(parser)) return setLastError(err::ConfigRejected);
    return setLastError(0);
}

int32_t FgGwWrapper::getParameterInfoXML(void*, int32_t port, char* buffer, uint64_t* size) {
    if (!size) return setLastError(err::InvalidParameter);
    if (*size == 0 && buffer) return setLastError(err::BufferTooSmall);
    if (!getParameterInfoRoot(port)) return setLastError(err::InvalidPort);
    std::string text;
    ParameterInfoBuilderXML(*getParameterInfoTree(), appletName(), port).build(text);
    const uint64_t n = text.size();
    if (buffer) {
        if (n >= *size) return setLastError(err::BufferTooSmall);
        std::memcpy(buffer, text.data(), n);
        std::memset(buffer + n, 0, static_cast<size_t>(*size - n));
    }
    *size = n + 1;
    return setLastError(0);
}

}  // namespace korv::wrapper
