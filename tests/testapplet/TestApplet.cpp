// The framework's test applet: a small FgGwWrapper with four parameters on two ports,
// built as a real plug-in with its own Std_entry and Info, so that every export can be
// driven through the stand-in host.
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "DesignRuntime.h"
#include "ErrorCodes.h"
#include "Export.h"
#include "FgGwWrapper.h"
#include "Fg_ConfigFileParser.h"
#include "ValueTypes.h"
#include "platform/Platform.h"
#include "templates/Locks.h"

extern const unsigned char korvEmbeddedDesign[];
extern const std::size_t korvEmbeddedDesignSize;

namespace {

using namespace korv;
using korv::wrapper::FgGwWrapper;
using korv::wrapper::Fg_ConfigFileParser;
using korv::templates::platform::CriticalSection;
using korv::templates::platform::CriticalSectionGuard;

constexpr int32_t IdWidth = 100;
constexpr int32_t IdGain = 30001;
constexpr int32_t IdMode = 30002;
constexpr int32_t IdLabel = 30003;

const korv::wrapper::EnumEntry kModeEntries[] = {{"Off", 0, "FG_OFF"}, {"On", 1, "FG_ON"}};

struct PortValues {
    uint32_t width = 1024;
    double gain = 1.0;
    int32_t mode = 0;
    std::string label;
};

std::string designName(int32_t port, const char* rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}

class TestApplet : public FgGwWrapper {
public:
    TestApplet() : FgGwWrapper(2) {}
    ~TestApplet() override {
        for (char* text : handedOut) delete[] text;
    }

    // Reads all four keys of a port before applying any of them, so a missing key fails that port
    // without touching its values. A port already applied stays applied when a later port fails. A
    // negative FG_WIDTH becomes a large unsigned width and is refused as out of range.
    bool loadAppletConfig(Fg_ConfigFileParser& reader) override {
        for (int32_t port = 0; port < 2; ++port) {
            int32_t width = 0;
            int32_t mode = 0;
            double gain = 0;
            std::string label;
            if (reader.parseIntKeyFromPort(port, "FG_WIDTH", &width) != 0 ||
                reader.parseDoubleKeyFromPort(port, "FG_GAIN", &gain) != 0 ||
                reader.parseIntKeyFromPort(port, "FG_MODE", &mode) != 0 ||
                reader.parseKeyFromPort(port, "FG_LABEL", label) != 0)
                return false;
            // Each setter throws an int32_t code and restores its own old value; the label is
            // stored only after all three design writes have succeeded.
            try {
                setWidth(port, static_cast<uint32_t>(width));
                setGain(port, gain);
                setMode(port, mode);
                values[port].label = label;
            } catch (int32_t) {
                return false;
            }
        }
        return true;
    }

    // Writes one section per port from the cached values; any write that failed during the loop is
    // reported once at the end through writeFailed.
    bool saveAppletConfig(Fg_ConfigFileParser& writer) override {
        for (int32_t port = 0; port < 2; ++port) {
            writer.writeConfigFilePortSection(port);
            writer.writeConfigFileIntKey("FG_WIDTH", static_cast<int32_t>(values[port].width));
            writer.wrtiteConfigFileDoubleKey("FG_GAIN", values[port].gain);
            writer.writeConfigFileIntKey("FG_MODE", values[port].mode);
            writer.writeConfigFile("FG_LABEL", values[port].label.c_str());
        }
        return !writer.writeFailed();
    }

    int32_t processChannelToDma(int32_t, int32_t) override { return err::NotSupported; }
    int32_t mapDmaToFormat(uint32_t) override { return err::NotSupported; }
    int32_t setDmaAlignment(uint32_t, int32_t) override { return err::NotSupported; }
    int32_t getDmaAlignment(uint32_t) override { return err::NotSupported; }

    // Builds, for each port, an Image Format category and a Processing category with Misc & More
    // nested under it, and records each parameter's node in parameterInfoNodes by port and id.
    void buildParameterInfo() override {
        auto& tree = *getParameterInfoTree();
        for (int32_t port = 0; port < 2; ++port) {
            auto* image = tree.addCategory(port, nullptr, "Image Format");
            auto* processing = tree.addCategory(port, nullptr, "Processing");
            auto* misc = tree.addCategory(port, processing, "Misc & More");
            parameterInfoNodes[port][IdWidth] =
                tree.addInt32(image, "Width", "FG_WIDTH", 16, 4096, 16, 3, 1, 1, "pixel", IdWidth, port);
            parameterInfoNodes[port][IdGain] =
                tree.addDouble(processing, "Gain", "FG_GAIN", 0.5, 8.0, 0.0, 7, 1, 1, nullptr, IdGain, port);
            auto* mode = tree.addEnum(processing, "Mode", "FG_MODE", 2, 7, 1, 1, nullptr, IdMode, port);
            tree.setEnumEntries(mode, kModeEntries, 2);
            parameterInfoNodes[port][IdMode] = mode;
            parameterInfoNodes[port][IdLabel] =
                tree.addString(misc, "Label", "FG_LABEL", nullptr, 7, 2, 1, nullptr, IdLabel, port);
        }
    }

    // A null value is refused before locking. Ids above 2000000 go to the host with the offset
    // removed, so 2000105 becomes 105; all others go through setStandard for port dma. Any int32_t
    // thrown below, including InvalidParameter for a dma above 1, becomes the result, and every
    // outcome is stored through setLastError.
    int32_t setParameterWithType(int32_t id, const void* value, uint32_t dma, int32_t type) override {
        if (!value) return setLastError(err::InvalidParameter);
        CriticalSectionGuard guard(&lock);
        int32_t result = 0;
        try {
            if (id > 2000000) {
                result = hostReady(korv::wrapper::HostFunctionTable::Fg_setParameterWithType)
                             ? hostSetParameterWithType(id - 2000000, value, dma, type)
                             : err::HostFunctionMissing;
            } else {
                setStandard(id, value, port(dma), type);
            }
        } catch (int32_t code) {
            result = code;
        }
        return setLastError(result);
    }

    // Mirrors setParameterWithType: the same offset rule for host ids, the same lock, and thrown
    // codes become the returned error.
    int32_t getParameterWithType(int32_t id, void* value, uint32_t dma, int32_t type) override {
        if (!value) return setLastError(err::InvalidParameter);
        CriticalSectionGuard guard(&lock);
        int32_t result = 0;
        try {
            if (id > 2000000) {
                result = hostReady(korv::wrapper::HostFunctionTable::Fg_getParameterWithType)
                             ? hostGetParameterWithType(id - 2000000, value, dma, type)
                             : err::HostFunctionMissing;
            } else {
                getStandard(id, value, port(dma), type);
            }
        } catch (int32_t code) {
            result = code;
        }
        return setLastError(result);
    }

    // Own strings must be pointers still held in handedOut. Freeing one twice, or freeing any
    // other pointer, gives InvalidParameter instead of a second delete.
    int32_t freeParameterStringWithType(int32_t id, void* text, uint32_t dma, int32_t type) override {
        if (id > 2000000) {
            if (!hostReady(korv::wrapper::HostFunctionTable::Fg_freeParameterStringWithType))
                return setLastError(err::HostFunctionMissing);
            return setLastError(hostFreeParameterStringWithType(id - 2000000, text, dma, type));
        }
        CriticalSectionGuard guard(&lock);
        auto it = handedOut.find(static_cast<char*>(text));
        if (it == handedOut.end()) return setLastError(err::InvalidParameter);
        delete[] *it;
        handedOut.erase(it);
        return 0;
    }

    // Searches the four names one by one; a null name never matches and yields InvalidParameter.
    // On a hit, the comma expression clears the last error and then returns the id.
    int32_t getParameterIdByName(const char* name) override {
        for (const auto& [id, n] : names)
            if (name && n == name) return setLastError(0), id;
        return setLastError(err::InvalidParameter);
    }
    // The index runs over order: 0 gives FG_WIDTH and 3 gives FG_LABEL, while 4 or any negative
    // index sets InvalidParameter and returns null.
    const char* getParameterName(int32_t index) override {
        if (index < 0 || index >= static_cast<int32_t>(order.size())) return setLastError(err::InvalidParameter), nullptr;
        setLastError(0);
        return names.at(order[static_cast<size_t>(index)]).c_str();
    }
    // Uses the same index rule as getParameterName but returns the id from order instead of its
    // name.
    int32_t getParameterId(int32_t index) override {
        if (index < 0 || index >= static_cast<int32_t>(order.size())) return setLastError(err::InvalidParameter);
        setLastError(0);
        return order[static_cast<size_t>(index)];
    }
    int32_t getNrOfParameter() override { return static_cast<int32_t>(order.size()); }

    const char* vendorName() override { return "Korvane"; }
    const char* appletName() override { return "korvtest"; }
    const char* wrapperVersion() override { return "1.0"; }
    int32_t loadAppletId() override { return 0; }

    // Asks the host for the id of each of the three design parameters on both ports and stores
    // them by name, so the host library must already be loaded. Until this runs, every setter
    // throws NotAvailable, because the map lookup in writeDesign inserts 0. The label has no
    // design parameter.
    void resolveIds() {
        for (int32_t port = 0; port < 2; ++port) {
            for (const char* rest : {"Buffer_Width", "Gain_Value", "Mode_Select"})
                designIds[designName(port, rest)] = hostGetParameterIdByName(designName(port, rest).c_str());
        }
    }

private:
    // Only dma 0 and 1 name a port; any other value throws InvalidParameter, which the callers
    // catch and return.
    static int32_t port(uint32_t dma) {
        if (dma > 1) throw err::InvalidParameter;
        return static_cast<int32_t>(dma);
    }

    // An id of 0 or below, including one that was never resolved, throws NotAvailable. A nonzero
    // host result is thrown unchanged so the calling setter can roll back.
    void writeDesign(int32_t port, const char* rest, const void* value, int32_t type) {
        const int32_t id = designIds[designName(port, rest)];
        if (id <= 0) throw err::NotAvailable;
        if (!hostReady(korv::wrapper::HostFunctionTable::Fg_setParameterWithType)) throw err::HostFunctionMissing;
        if (int32_t code = hostSetParameterWithType(id, value, static_cast<uint32_t>(port), type)) throw code;
    }

    // Width must lie in 16..4096 and be a multiple of 16: 1024 passes, 1000 leaves 8 and throws
    // OffStep, and 4112 throws OutOfRange. The cached value is set first and put back if the
    // design write throws, so values keeps only what the design accepted.
    void setWidth(int32_t port, uint32_t width) {
        if (width < 16 || width > 4096) throw err::OutOfRange;
        if (width % 16) throw err::OffStep;
        const uint32_t old = values[port].width;
        values[port].width = width;
        try {
            writeDesign(port, "Buffer_Width", &width, TypeUInt32);
        } catch (int32_t) {
            values[port].width = old;
            throw;
        }
    }
    // The negated range test also refuses NaN, because every comparison with NaN is false.
    void setGain(int32_t port, double gain) {
        if (!(gain >= 0.5 && gain <= 8.0)) throw err::OutOfRange;
        const double old = values[port].gain;
        values[port].gain = gain;
        try {
            writeDesign(port, "Gain_Value", &gain, TypeDouble);
        } catch (int32_t) {
            values[port].gain = old;
            throw;
        }
    }
    void setMode(int32_t port, int32_t mode) {
        if (mode != 0 && mode != 1) throw err::OutOfRange;
        const int32_t old = values[port].mode;
        values[port].mode = mode;
        // The design receives the mode as an unsigned 32-bit copy, either 0 or 1.
        const uint32_t design = static_cast<uint32_t>(mode);
        try {
            writeDesign(port, "Mode_Select", &design, TypeUInt32);
        } catch (int32_t) {
            values[port].mode = old;
            throw;
        }
    }

    // Width and mode accept either 32-bit integer type and read 4 bytes; gain needs the double
    // type and reads 8. A wrong type throws UnsupportedType before any state changes, and ids not
    // in the list throw InvalidParameter.
    void setStandard(int32_t id, const void* value, int32_t port, int32_t type) {
        switch (id) {
        case IdWidth: {
            if (type != TypeUInt32 && type != TypeInt32) throw err::UnsupportedType;
            uint32_t v;
            std::memcpy(&v, value, 4);
            return setWidth(port, v);
        }
        case IdGain: {
            if (type != TypeDouble) throw err::UnsupportedType;
            double v;
            std::memcpy(&v, value, 8);
            return setGain(port, v);
        }
        case IdMode: {
            if (type != TypeUInt32 && type != TypeInt32) throw err::UnsupportedType;
            int32_t v;
            std::memcpy(&v, value, 4);
            return setMode(port, v);
        }
        // Reads at most 256 bytes; if no terminator appears among them, the text is longer than
        // 255 characters and is refused. Only the cached value changes, since no design parameter
        // backs the label.
        case IdLabel: {
            const char* text = static_cast<const char*>(value);
            const size_t n = strnlen(text, 256);
            if (n > 255) throw err::OutOfRange;
            values[port].label.assign(text, n);
            return;
        }
        default:
            throw err::InvalidParameter;
        }
    }

    // Copies raw bytes whatever the type argument, except for the label. The caller's buffer must
    // hold 4 bytes for width and mode, 8 for gain, and the label plus its terminator, up to 256
    // bytes.
    void getStandard(int32_t id, void* value, int32_t port, int32_t type) {
        const PortValues& v = values[port];
        switch (id) {
        case IdWidth: std::memcpy(value, &v.width, 4); return;
        case IdGain: std::memcpy(value, &v.gain, 8); return;
        case IdMode: std::memcpy(value, &v.mode, 4); return;
        case IdLabel:
            // The handout form writes a pointer to a fresh heap copy into value and records it in
            // handedOut. The caller gives it back through freeParameterStringWithType, or the
            // destructor frees it.
            if (type == TypeStringHandout) {
                char* copy = new char[v.label.size() + 1];
                std::memcpy(copy, v.label.c_str(), v.label.size() + 1);
                handedOut.insert(copy);
                std::memcpy(value, &copy, sizeof copy);
            } else {
                std::memcpy(value, v.label.c_str(), v.label.size() + 1);
            }
            return;
        default:
            throw err::InvalidParameter;
        }
    }

    // Held by the set path, the get path and the own-string free path while they touch values and
    // handedOut.
    CriticalSection lock;
    PortValues values[2];
    // Maps each design parameter name to its host id; filled by resolveIds.
    std::map<std::string, int32_t> designIds;
    std::set<char*> handedOut;
    // names and order list the same four ids; order fixes the index used by getParameterName and
    // getParameterId.
    const std::map<int32_t, std::string> names{
        {IdWidth, "FG_WIDTH"}, {IdGain, "FG_GAIN"}, {IdMode, "FG_MODE"}, {IdLabel, "FG_LABEL"}};
    const std::vector<int32_t> order{IdWidth, IdGain, IdMode, IdLabel};
};

}  // namespace

extern "C" {

// Builds the applet in a fixed order: host library, design, handle init, then ids and parameter
// info, because resolveIds needs the host and the setters need the ids. Each failure deletes the
// applet, releases the design once one is loaded, and returns null with the code in error.
KORV_EXPORT void* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    int32_t localError = 0;
    // A null error pointer is allowed; the codes then go to a local that nothing reads.
    int32_t& cell = error ? *error : localError;
    TestApplet* applet = nullptr;
    try {
        applet = new TestApplet();
        cell = applet->loadHostLibrary(platform::sharedLibraryFileName("hostcore5").c_str());
        if (cell != 0) {
            delete applet;
            return nullptr;
        }
        // An environment switch makes the design load from a file instead of from the bytes built
        // into the library.
        DesignHandle design = platform::getEnv("__KORV_FORCE_EXTERNAL_HAP")
                                  ? bitrun_loadFile("korvtest.hap", 1878, 1)
                                  : bitrun_loadMemory(korvEmbeddedDesign, korvEmbeddedDesignSize, 1);
        if (!design) {
            cell = err::InitFailed;
            delete applet;
            return nullptr;
        }
        cell = applet->initHandle("korvtest.hap", boardHandle, design, flags);
        if (cell != 0) {
            bitrun_release(design);
            delete applet;
            return nullptr;
        }
        applet->setHandles(boardHandle, design);
        applet->resolveIds();
        applet->buildParameterInfo();
        return applet;
    } catch (...) {
        delete applet;
        cell = err::NotAvailable;
        return nullptr;
    }
}

// Three info ids answer with a fixed text, stored only when text is non-null. One id answers 2
// with no text, and every other id gives NotSupported.
KORV_EXPORT int32_t Info(int32_t infoId, uint32_t, uint32_t, void*, const void** text) {
    const char* answer = nullptr;
    switch (infoId) {
    case 4096: answer = "Test applet of the applet framework"; break;
    case 4176: answer = "korvtest"; break;
    case 4192: answer = "1.0"; break;
    case 4608: return 2;
    default: return err::NotSupported;
    }
    if (text) *text = answer;
    return 0;
}
}
