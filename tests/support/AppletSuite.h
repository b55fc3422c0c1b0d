#pragma once
// The base of the shared end-to-end suites: a test parameterised by an applet's facts,
// with the applet opened through the stand-in host and its parameters reached by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AppletFacts.h"
#include "DesignFile.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test {

// A parameter by id or by its FG_ name.
struct Param {
    Param(int32_t parameterId) : id(parameterId) {}
    Param(const char* parameterName) : name(parameterName) {}
    Param(const std::string& parameterName) : text(parameterName) {}
    int32_t id = 0;
    const char* name = nullptr;
    std::string text;
};

// "Device1_Process<n>_", the prefix of a process's design names.
std::string processPrefix(int32_t process);

// A design write as the host logged it: "name=value", or "name!code" when refused.
std::string writeText(const SimLogEntry& e, size_t skip = 0);

class AppletTest : public ::testing::TestWithParam<const AppletFacts*> {
protected:
    void SetUp() override;
    void TearDown() override;

    const AppletFacts& facts() const { return *GetParam(); }
    const char* applet() const { return GetParam()->name; }
    const DesignFile& designFile() const { return DesignFile::of(applet()); }
    // The camera ports as DMA indexes: 0 .. ports - 1.
    std::vector<uint32_t> ports() const;
    uint32_t lastPort() const { return static_cast<uint32_t>(facts().ports - 1); }

    // Opens the applet on `boardIndex` (flags bit 0: no start-up defaults), closing the
    // one open; null when the host refuses.
    Fg_Struct* open(uint32_t boardIndex = 0, int32_t flags = 1);
    // Opens with Fg_Init, start-up defaults included.
    Fg_Struct* openWithDefaults(uint32_t boardIndex = 0);
    void close();
    int32_t lastError() const;

    // The id of a parameter, its name looked up through the host once per applet.
    int32_t id(const Param& p);

    int32_t setInt(const Param& p, int64_t value, uint32_t dma = 0);  // type code 1
    int32_t setU32(const Param& p, uint32_t value, uint32_t dma = 0);
    int32_t setU64(const Param& p, uint64_t value, uint32_t dma = 0);
    int32_t setDouble(const Param& p, double value, uint32_t dma = 0);
    int32_t setText(const Param& p, const std::string& value, uint32_t dma = 0);
    // Reads that expect success.
    uint32_t getU32(const Param& p, uint32_t dma = 0);
    int32_t getI32(const Param& p, uint32_t dma = 0);
    uint64_t getU64(const Param& p, uint32_t dma = 0);
    double getDouble(const Param& p, uint32_t dma = 0);
    std::string getText(const Param& p, uint32_t dma = 0);

    // The node of a parameter on a port (a failure when absent).
    const wrapper::ParameterInfoNode* node(int32_t port, const char* name);
    uint32_t maximumOf(const char* name, int32_t port = 0);
    uint32_t minimumOf(const char* name, int32_t port = 0);
    double doubleMaximumOf(const char* name, int32_t port = 0);

    // Design values of the open board by suffix after the process prefix, or by full name.
    std::string design(const std::string& suffix, uint32_t process = 0) const;
    std::string designNamed(const std::string& name) const;
    void setDesign(const std::string& suffix, const std::string& value, uint32_t process = 0) const;

    uint32_t board = 0;
    Fg_Struct* fg = nullptr;
};

}  // namespace korv::test
