#pragma once
// An applet's simulated design as a test reads it: the design parameters, registers
// and events of the NAME.hap file beside the applet library (the image the library
// embeds), so that tests take design names, ids and start values from the design
// instead of restating them.
#include <cstdint>
#include <string>
#include <vector>

namespace korv::test {

struct DesignParameter {
    std::string name;
    std::string type;    // u32, i32, u64, i64, double, text or table:N
    std::string access;  // rw, ro or wo
    std::string value;   // start value as written (texts without their quotes)
    int32_t id = 0;      // the host's id: file order from 1
    bool isTable() const { return type.rfind("table:", 0) == 0; }
};

struct DesignRegister {
    std::string name;
    uint32_t id = 0;
    int32_t width = 0;
    bool writable = false;
};

struct DesignEvent {
    std::string name;
    int32_t kind = 0;
    int32_t index = -1;  // as given, -1 when the file gives none
};

struct DesignFile {
    std::string text;  // the whole file
    std::vector<DesignParameter> parameters;
    std::vector<DesignRegister> registers;
    std::vector<DesignEvent> events;

    // The parameter of that name, or null.
    const DesignParameter* parameter(const std::string& name) const;
    // Its start value ("" when the design lacks it).
    std::string value(const std::string& name) const;
    bool has(const std::string& name) const { return parameter(name) != nullptr; }
    // Parameters that are not tables.
    size_t scalarCount() const;

    // Parses a design text; throws std::runtime_error on a line it cannot read.
    static DesignFile parse(const std::string& text);
    // The design of an applet as copied beside the library (parsed once per applet).
    static const DesignFile& of(const std::string& applet);
};

}  // namespace korv::test
