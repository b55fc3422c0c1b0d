// The base class's file and XML operations: configuration file save and load (the
// header section here, the port sections by the applet) and the GenApi description.
#include <cstring>
#include <string>

#include "ErrorCodes.h"
#include "FgGwWrapper.h"
#include "Fg_ConfigFileParser.h"
#include "ParameterInfoBuilderXML.h"
#include "platform/Platform.h"

namespace korv::wrapper {

// Numbers are written and read without the process locale, so nothing here touches it.
int32_t FgGwWrapper::saveConfig(host::Handle, const char* fileName) {
    if (!Fg_ConfigFileParser::checkFileType(fileName)) return setLastError(err::FileAccess);
    // The whole text is made before the file is touched, so a save that fails on the way
    // leaves the file as it was; the platform then writes it as opening the file would.
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    parser.setSaveMemory();
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", vendorName());
    parser.writeConfigFile("Typ", appletName());
    parser.writeConfigFile("Version", wrapperVersion());
    parser.writeConfigFileIntKey("LoadAppletId", loadAppletId());
    parser.writeConfigFileIntKey("AktivePort", 0);
    const bool allKeys = saveAppletConfig(parser);
    if (!parser.close() || !allKeys || !platform::saveFile(fileName, parser.takeText()))
        return setLastError(err::FileAccess);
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
