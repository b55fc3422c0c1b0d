#pragma once
// An applet definition: the constant tables that make one applet of the family out of
// the shared engine. Behaviour is written once in the engine; a definition supplies
// its rows, its constants and, where it really behaves differently, a hook.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "ParameterBinding.h"
#include "ParameterInfoNode.h"

namespace korv::applet {

using wrapper::EnumEntry;

// How an SDK parameter's value travels and is cached.
enum class ValueForm : uint8_t {
    Int32,
    UInt32,
    Int64,
    Double,
    Text,
    Field,  // a table reached through FieldParameterElement / FieldParameterRange records
};

enum class Access : uint8_t {
    ReadWrite,
    ReadOnly,  // set: refused with -12
    Host,      // answered by the host library for the same id
};

// One SDK parameter. Rows stand in registration order; `registered` false keeps a
// parameter out of the index list (it is still answered).
struct SdkParameter {
    int32_t id;
    const char* name;
    ValueForm form;
    Access access;
    bool registered;
    double initial;           // value of both process caches after construction (texts: empty)
    const char* description;  // text of the parameter-description query
};

// A constructor value of one process that differs from the row's `initial`.
struct InitialValue {
    int32_t id;
    int32_t process;
    double value;
};

// A standard event name bound to a design event by the design's name.
struct EventAlias {
    const char* standardName;
    const char* designName;
};

// One ordered entry list of an enumerated parameter.
struct EntryList {
    const char* name;
    std::span<const EnumEntry> entries;
};

// Answers of Info by id.
enum class InfoKind : uint8_t {
    Number,           // result = value
    Text,             // result 0, text pointer <- text
    Icon,             // result 0, value <- 64-bit size, text pointer <- address
    DesignImage,      // as Icon, for the built-in design image
    Zero32,           // result 0, value <- 32-bit 0
    BoardHandle,      // result 0, value <- 64-bit handle of the last host initialisation
    HapHandle,        // result 0, value <- 64-bit design-image handle of the last one
    EnumSymbol,       // result = value of the symbol text at the value pointer, or -2070
    PerIndex,         // index within [0, count): result = value, else -2070
    PerIndexIdentity, // index within [0, count) and sub-index 0: result = index, else -2070
};

struct InfoAnswer {
    int32_t id;
    InfoKind kind;
    int32_t value;     // Number, PerIndex: the result; PerIndex*: also the index count in `count`
    const char* text;  // Text
    int32_t count;     // PerIndex*: number of valid indexes
};

// One row of the fixed parameter-information tree, in creation order. A category row
// creates `displayName` under the category at `path` ("" for top level); a node row
// creates a node in the category at `path`. Paths join display names with '/'.
enum class TreeNodeKind : uint8_t {
    Category,
    Int32,        // unsigned 32-bit limits
    SignedInt32,
    UInt64,
    Int64,        // signed 64-bit limits (the host's field node)
    Double,
    Enum,
    String,
    Int32Array,
    DoubleArray,
};

struct TreeRow {
    TreeNodeKind kind;
    const char* path;
    const char* displayName;
    const char* parameterName = nullptr;
    int32_t id = 0;
    uint64_t imin = 0, imax = 0, iinc = 0;  // integer kinds; a signed limit as its 64-bit pattern
    double dmin = 0, dmax = 0, dinc = 0;    // doubles and double arrays
    int32_t elementCount = 0;               // arrays
    const char* filter = nullptr;           // strings
    const EntryList* entries = nullptr;     // enumerations
    const EntryList* entriesPort1 = nullptr;  // port 1's list when it differs
    uint32_t access = 0, level = 0, exposed = 1;
    const char* unit = nullptr;
};

struct AppletIdentity {
    const char* vendorName;     // "Korvane"
    const char* appletName;     // "heron"
    const char* wrapperVersion; // "2.6"
    int32_t loadAppletId;
    const char* designFileName; // "heron.hap"
    int32_t appletId;           // passed to the design runtime with the design file
};

// One key of a port section of the configuration file.
enum class ConfigValueType : uint8_t { Int, Int64, Double, Text };

// A value a load may set a key to on its way to the file's values, where other setters'
// rules need it: a bound at its widest while the values it bounds are set.
enum class LoadPassage : uint8_t {
    None,
    Zero,
    NodeMaximum,    // the maximum the parameter's node shows
    WidestFormat,   // the entry of the output format with the most bits
};

struct ConfigKey {
    int32_t id;             // the SDK parameter; its name is the key
    ConfigValueType type;
    bool pass1;             // loading stores the value in the cache
    bool pass2;             // loading hands the value to the setter
    LoadPassage passage = LoadPassage::None;
};

// One start-up default: a setter call made for every process (or one process).
struct DefaultValue {
    int32_t id;
    double value;
    const char* text = nullptr;  // texts
    int32_t process = -1;        // -1: every process
};

// Constants of the behaviour families; each family's header defines its own.
struct GeometryTraits;
struct FormatTraits;
struct LookupTableTraits;
struct BoardTraits;
struct DebugTraits;
struct SimulatorTraits;
struct TriggerTraits;
struct LineTriggerTraits;

struct AppletDefinition {
    AppletIdentity identity;
    int32_t portCount;
    int32_t processCount;                                    // Info 4608 and FG_NR_OF_PROCESSES
    int32_t triggerProcess;                                  // process number of the trigger block
    int32_t lutChannelCount;                                 // 3 colour channels or 1 gray
    int32_t lutSize;                                         // entries per channel
    std::span<const std::pair<int32_t, int32_t>> dmaToProcess;
    std::span<const SdkParameter> parameters;
    std::span<const char* const> designParameterNames;      // the id table, in slot order
    std::span<const std::span<const EventAlias>> eventAliasBlocks;  // one block per camera
    std::span<const EntryList> entryLists;
    std::span<const InfoAnswer> info;
    std::span<const TreeRow> tree;
    // What each SDK parameter does, in groups; every registered parameter has one row.
    std::span<const std::span<const ParameterBinding>> bindings;
    std::span<const std::span<const LimitUpdater>> limitUpdaters;
    std::span<const ConfigKey> configKeys;
    std::span<const DefaultValue> defaults;
    // Constructor values of single processes that differ from their rows' `initial`.
    std::span<const InitialValue> processInitialValues = {};
    // Parameters whose value exists once for the board (both processes read and write
    // it), in the order of the board-wide record; it starts at the rows' `initial`.
    std::span<const int32_t> boardSelectParameters = {};
    // Parameters whose handed-out texts the host made: their free goes back to the host.
    std::span<const int32_t> hostOwnedTexts = {};
    const GeometryTraits* geometry = nullptr;
    const FormatTraits* format = nullptr;
    const LookupTableTraits* lookupTable = nullptr;
    const BoardTraits* board = nullptr;
    const DebugTraits* debug = nullptr;
    const SimulatorTraits* simulator = nullptr;
    const TriggerTraits* trigger = nullptr;          // area trigger system
    const LineTriggerTraits* lineTrigger = nullptr;  // line-scan trigger system
    std::span<const unsigned char> icon;
};

}  // namespace korv::applet
