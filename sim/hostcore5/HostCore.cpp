// Stand-in host library. Applications open an applet on a simulated board and call it
// through the handle; the applet opens a second ("slave") handle on the same board and
// reads and writes the design's parameters through it. Every exported function can be
// hidden at run time (looked up by name it is then not found), which is how tests make
// the library lack a function.
#include <array>
#include <atomic>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "AccessLog.h"
#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "PluginInterface.h"
#include "SimBoard.h"
#include "ValueTypes.h"
#include "hostcore5.h"
#include "platform/Platform.h"
#include "simhost_test.h"

using korv::sim::AccessLog;
using korv::sim::accessLog;
using korv::sim::BoardParameter;
using korv::sim::BoardRegister;
using korv::sim::LogName;
using korv::sim::LogRecord;
using korv::sim::LogValue;
using korv::sim::SimBoard;
namespace err = korv::err;

// ---------------------------------------------------------------------------------
// Functions that can be hidden.

#define KORV_HOST_FUNCTIONS(X)                                                              \
    X(Fg_Init) X(Fg_InitEx) X(Fg_FreeGrabber) X(Fg_setParameterWithType)                    \
    X(Fg_getParameterWithType) X(Fg_freeParameterStringWithType) X(Fg_setParameter)          \
    X(Fg_getParameter) X(Fg_getNrOfParameter) X(Fg_getParameterName) X(Fg_getParameterId)   \
    X(Fg_getParameterIdByName) X(Fg_getParameterInfo) X(Fg_getParameterInfoXML)              \
    X(Fg_saveConfig) X(Fg_loadConfig) X(Fg_getEventMask) X(Fg_getEventName) X(Fg_Acquire)   \
    X(Fg_stopAcquire) X(Fg_AcquireEx) X(Fg_stopAcquireEx) X(Fg_getLastPicNumberEx)          \
    X(Fg_getLastPicNumberBlockingEx) X(Fg_getStatusEx) X(Fg_getAppletId)                     \
    X(Fg_getLastErrorNumber) X(Fg_AllocShading) X(Fg_FreeShading) X(Shad_GetMaxLine)        \
    X(Shad_SetSubValueLine) X(Shad_SetMultValueLine) X(Shad_SetFixedPatternNoiseLine)        \
    X(Shad_GetAccess) X(Shad_FreeAccess) X(Shad_WriteActLine) X(Fg_InitHandleSlaveAware)     \
    X(Fg_InitHandle)

namespace {

// X-macro list: each host function gets Fn_<name> in list order, and HostFunctionCount, which
// closes the list, equals the number of functions listed.
enum HostFunction {
#define X(name) Fn_##name,
    KORV_HOST_FUNCTIONS(X)
#undef X
    HostFunctionCount
};

// Names in HostFunction order, so kHostFunctionNames[Fn_x] is "x"; simhost_hideFunction searches
// this array by name.
const char* const kHostFunctionNames[] = {
#define X(name) #name,
    KORV_HOST_FUNCTIONS(X)
#undef X
};

// Constant-initialised: read by the resolvers, which may run before any constructor.
std::atomic<bool> gHidden[HostFunctionCount];

}  // namespace

#include "HostExport.h"

// ---------------------------------------------------------------------------------
// Handles and process-wide state.

#define KORV_PLUGIN_EXPORTS(X)                                                                   \
    X(Std_entry) X(Info) X(Fg_FreeGrabber) X(Fg_setParameterWithType) X(Fg_getParameterWithType)  \
    X(Fg_freeParameterStringWithType) X(Fg_getNrOfParameter) X(Fg_getParameterId)                 \
    X(Fg_getParameterIdByName) X(Fg_getParameterName) X(Fg_getParameterInfo)                      \
    X(Fg_getParameterInfoXML) X(Fg_saveConfig) X(Fg_loadConfig) X(Fg_getEventMask)                \
    X(Fg_getEventName) X(Fg_AcquireEx) X(Fg_stopAcquireEx) X(Fg_getLastPicNumberEx)                \
    X(Fg_getLastPicNumberBlockingEx) X(Fg_getStatusEx) X(Fg_getAppletId) X(Fg_getLastErrorNumber)  \
    X(Fg_AllocShading) X(Fg_FreeShading) X(Shad_GetMaxLine) X(Shad_SetSubValueLine)               \
    X(Shad_SetMultValueLine) X(Shad_SetFixedPatternNoiseLine) X(Shad_GetAccess) X(Shad_FreeAccess) \
    X(Shad_WriteActLine)

namespace {

// The same X-macro scheme for applet exports: an export's Px_ value is its slot in
// PluginExports::entries.
enum PluginExport {
#define X(name) Px_##name,
    KORV_PLUGIN_EXPORTS(X)
#undef X
    PluginExportCount
};

// Export names in Px_ order; Fg_InitEx looks each one up in a newly loaded applet library.
const char* const kPluginExports[] = {
#define X(name) #name,
    KORV_PLUGIN_EXPORTS(X)
#undef X
};

// The exports of an applet library: found by name when it is opened, reached by
// position on every call.
struct PluginExports {
    // An entry stays null when the applet lacks that export, and callApplet then returns its
    // fallback without calling.
    std::array<void*, PluginExportCount> entries{};
    // Target of operator[] for a name not in kPluginExports, so an unknown name reads null and
    // writing to it leaves entries untouched.
    void* unknown = nullptr;

    // Linear search over export names, used while opening the library and for Std_entry; ordinary
    // calls index entries by position instead.
    void*& operator[](std::string_view name) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (name == kPluginExports[i]) return entries[i];
        return unknown;
    }
};

}  // namespace

// One struct serves both handle kinds; kind decides which fields are in use, and every entry point
// tests it before touching them.
struct Fg_Struct {
    enum class Kind { Application, Slave } kind;
    // Set for both kinds: an application handle finds its board by index, a slave handle from the
    // board handle the applet passed in.
    SimBoard* board = nullptr;
    // Application handles: the board they own, the applet library, its exports and the
    // slot of its object.
    uint32_t boardIndex = 0;
    // Owned by the handle, so deleting the handle in Fg_FreeGrabber releases the library after the
    // applet's own free has run.
    std::unique_ptr<korv::platform::DynamicLibrary> applet;
    // The applet's object, returned by Std_entry; callApplet passes the address of this field, not
    // its value, as the first argument of every export call.
    void* slot = nullptr;
    PluginExports exports;
    // Slave handles: their own last error.
    std::atomic<int32_t> lastError{0};

    // Positional lookup used on every call; the stored void* is cast to Fn, which has to match the
    // applet's signature for that export.
    template <typename Fn>
    Fn exported(PluginExport which) const {
        return reinterpret_cast<Fn>(exports.entries[which]);
    }
    // Lookup by name through operator[]; a name outside the export list yields null.
    template <typename Fn>
    Fn exported(std::string_view name) {
        return reinterpret_cast<Fn>(exports[name]);
    }
};

namespace {

// An injected failure: kind 0 matches every access kind, code is returned in place of doing the
// access, and remaining counts the hits still to fail, a negative value never counting down.
struct Failure {
    int32_t kind = 0;
    int32_t code = 0;
    int32_t remaining = -1;
};

// Process-wide state shared by both handle kinds and by the test controls, all behind one mutex;
// each board has its own mutex for its contents.
struct HostState {
    std::mutex mutex;
    // Boards are made on first request for an index; the unique_ptr keeps a board's address fixed
    // while the map grows, and that address serves as its board handle.
    std::map<uint32_t, std::unique_ptr<SimBoard>> boards;
    // The transparent comparator lets a string_view name be found without building a std::string.
    std::map<std::string, Failure, std::less<>> failures;
    // initFailCount above 0 fails that many slave inits, a negative count fails all of them, and 0
    // fails none; each refusal reports initFailCode.
    int32_t initFailCode = 0;
    int32_t initFailCount = 0;
    // Open slave handles: an applet whose host lacks Fg_FreeGrabber never closes its
    // handle; the host still owns it.
    std::set<Fg_Struct*> slaves;
    // Boards an application handle is open on: a board has one owner at a time.
    std::set<uint32_t> ownedBoards;
};

// Never destroyed: applets may still call in while the process ends.
HostState& state() {
    static HostState* s = new HostState;
    return *s;
}

// Error left by the last init that returned no handle, or 0 after a successful one;
// Fg_getLastErrorNumber(nullptr) reports it.
std::atomic<int32_t> gNullHandleError{0};

// Takes the board for a new application handle; false when another handle has it.
bool claimBoard(uint32_t index) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // insert reports false when the index is already present, so only one claim succeeds until
    // releaseBoard.
    return s.ownedBoards.insert(index).second;
}

void releaseBoard(uint32_t index) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.ownedBoards.erase(index);
}
// Counters for tests: slave calls, slave name lookups, and the kind (1 slave-aware, 2 plain) and
// flags of the last slave initialisation.
std::atomic<uint64_t> gSlaveCalls{0};
std::atomic<int32_t> gLastInitKind{0};
std::atomic<uint32_t> gLastInitFlags{0};
std::atomic<uint64_t> gNameLookups{0};
// Failures to inject, so that an access finds out without a lock that there are none.
std::atomic<size_t> gFailureCount{0};

// Declared ahead so that boardByIndex can install them in a new board's abi table.
int32_t writeRegisterAbi(void* handle, uint32_t registerId, uint64_t value);
int32_t readRegisterAbi(void* handle, uint32_t registerId, uint64_t* value);

// Every register access an applet makes through the board's abi reaches these hooks, so it is
// checked for injected failures and logged here.
SimBoard* boardByIndex(uint32_t index) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // operator[] inserts an empty pointer for a new index, and the test below fills it.
    auto& slot = s.boards[index];
    if (!slot) {
        slot = std::make_unique<SimBoard>(index);
        slot->abi.writeRegister = &writeRegisterAbi;
        slot->abi.readRegister = &readRegisterAbi;
    }
    return slot.get();
}

// A board handle must be one of ours; an applet given anything else gets no handle.
SimBoard* boardFromHandle(void* handle) {
    // Compares the handle with every board's address; any other pointer, null included, yields
    // null and makes initSlave refuse.
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& [index, board] : s.boards)
        if (board.get() == handle) return board.get();
    return nullptr;
}

// -1 stands for "no board", the same as LogRecord's default board.
int32_t boardNumber(const SimBoard* board) { return board ? static_cast<int32_t>(board->index) : -1; }

// The injected failure code for this access, or 0.
int32_t injectedFailure(std::string_view name, int32_t kind) {
    // With no failures registered, no lock is taken.
    if (gFailureCount.load(std::memory_order_relaxed) == 0) return 0;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.failures.find(name);
    if (it == s.failures.end()) return 0;
    Failure& f = it->second;
    // A failure registered for another kind leaves this access alone and is not counted down.
    if (f.kind != 0 && f.kind != kind) return 0;
    const int32_t code = f.code;
    // A limited failure is removed on its last hit: remaining 2 fails two accesses, and the second
    // one erases it.
    if (f.remaining > 0 && --f.remaining == 0) s.failures.erase(it);
    // Keeps the lock-free count in step with the map after a possible erase.
    gFailureCount.store(s.failures.size(), std::memory_order_relaxed);
    return code;
}

// A number as the name a failure can be injected under.
struct DecimalName {
    // 24 bytes hold the 20 digits of any uint64_t.
    char digits[24];
    // Views digits, so the object must outlive every use; callers pass a temporary's text only
    // within the same full expression.
    std::string_view text;
    explicit DecimalName(uint64_t number) {
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
        text = std::string_view(digits, ec == std::errc() ? static_cast<size_t>(end - digits) : 0);
    }
};

// A register access in the log: the board's name for the register, else its id.
LogRecord registerRecord(const SimBoard* board, const BoardRegister* r, uint32_t registerId, int32_t kind) {
    // Registers always log as TypeUInt64; a known register logs under its interned name, an
    // unknown one under its numeric id.
    LogRecord record;
    record.board = boardNumber(board);
    record.kind = kind;
    record.type = korv::TypeUInt64;
    record.nameKind = r ? LogName::Interned : LogName::Decimal;
    record.name = r ? r->logName : int64_t{registerId};
    return record;
}

// Register write hook: any failure injected under the register's name, or under its decimal id
// when the board lacks it, comes before the checks; -1 means unknown register, -2 read-only.
int32_t writeRegisterAbi(void* handle, uint32_t registerId, uint64_t value) {
    auto* board = static_cast<SimBoard*>(handle);
    // Held across lookup, write and log append, so one board's log records follow the order in
    // which the board handled them.
    std::lock_guard lock(board->mutex);
    auto it = board->registers.find(registerId);
    const BoardRegister* r = it == board->registers.end() ? nullptr : &it->second;
    int32_t result = r ? injectedFailure(r->name, SimAccessRegisterWrite)
                       : injectedFailure(DecimalName(registerId).text, SimAccessRegisterWrite);
    if (result == 0) {
        if (!r) result = -1;
        else if (!r->writable) result = -2;
        else {
            const int32_t width = r->width;
            // Bits above the width are dropped, so width 12 stores 0x1234 as 0x234; a width of 64
            // or more keeps the value whole, which also avoids a shift by 64.
            it->second.value = width >= 64 ? value : value & ((uint64_t{1} << width) - 1);
        }
    }
    if (accessLog().recording()) {
        LogRecord record = registerRecord(board, r, registerId, SimAccessRegisterWrite);
        record.result = result;
        record.valueKind = LogValue::Unsigned;
        // The log shows the value as passed, before masking, and even when the write failed.
        record.a = value;
        accessLog().append(record);
    }
    return result;
}

// Read hook with the same failure and lookup rules as the write; an unknown register gives -1 and
// leaves *value untouched.
int32_t readRegisterAbi(void* handle, uint32_t registerId, uint64_t* value) {
    auto* board = static_cast<SimBoard*>(handle);
    std::lock_guard lock(board->mutex);
    auto it = board->registers.find(registerId);
    const BoardRegister* r = it == board->registers.end() ? nullptr : &it->second;
    int32_t result = r ? injectedFailure(r->name, SimAccessRegisterRead)
                       : injectedFailure(DecimalName(registerId).text, SimAccessRegisterRead);
    if (result == 0) {
        if (!r) result = -1;
        else *value = r->value;
    }
    if (accessLog().recording()) {
        LogRecord record = registerRecord(board, r, registerId, SimAccessRegisterRead);
        record.result = result;
        // Only a successful read logs a value.
        if (result == 0) {
            record.valueKind = LogValue::Unsigned;
            record.a = *value;
        }
        accessLog().append(record);
    }
    return result;
}

// The directory of this library's own module, or "." when that is empty; used when
// KORV_SIM_APPLET_DIR is unset.
std::string libraryDirectory() {
    const std::string directory = korv::platform::directoryOf(korv::platform::ownModulePath());
    return directory.empty() ? "." : directory;
}

// Allows only letters, digits, '_', '-' and '.', no leading dot and at most 64 characters, so the
// name holds no path separator.
bool validAppletName(const char* name) {
    if (!name || !*name || name[0] == '.') return false;
    size_t n = 0;
    for (const char* c = name; *c; ++c, ++n) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                        *c == '_' || *c == '-' || *c == '.';
        if (!ok || n >= 64) return false;
    }
    return true;
}

// Both return false for null, so callers test for null separately wherever the error code differs.
bool isApp(const Fg_Struct* fg) { return fg && fg->kind == Fg_Struct::Kind::Application; }
bool isSlave(const Fg_Struct* fg) { return fg && fg->kind == Fg_Struct::Kind::Slave; }

// Calls the applet's export with the handle's slot in front.
template <typename Fn, typename... Args>
auto callApplet(Fg_Struct* fg, PluginExport which,
                decltype(std::declval<Fn>()(nullptr, std::declval<Args>()...)) fallback, Args... args) {
    // A missing export gives the fallback; otherwise the slot's address goes in front of the
    // caller's arguments.
    auto fn = fg->exported<Fn>(which);
    return fn ? fn(&fg->slot, args...) : fallback;
}

// ---------------------------------------------------------------------------------
// Host-owned parameters of the slave side.

bool isHostOwned(int32_t id) {
    // Ids the host answers itself; slaveAccess tests them before the design, so a design parameter
    // with one of these ids is never reached.
    switch (id) {
    case 600: case 601: case 3050: case 3060: case 3080: case 3090: case 5210: case 24092: return true;
    default: return false;
    }
}

// Writes number in type's width: the 32-bit types keep the low 32 bits, TypeDouble converts, and
// any other type is refused with nothing written.
int32_t writeNumber(void* value, int32_t type, uint64_t number) {
    switch (type) {
    case korv::TypeInt32: case korv::TypeUInt32: {
        const uint32_t v = static_cast<uint32_t>(number);
        std::memcpy(value, &v, 4);
        return 0;
    }
    case korv::TypeInt64: case korv::TypeUInt64:
        std::memcpy(value, &number, 8);
        return 0;
    case korv::TypeDouble: {
        const double d = static_cast<double>(number);
        std::memcpy(value, &d, 8);
        return 0;
    }
    default:
        return err::UnsupportedType;
    }
}

int32_t hostOwnedGet(Fg_Struct* fg, int32_t id, void* value, uint32_t dma, int32_t type) {
    SimBoard& b = *fg->board;
    uint64_t number = 0;
    switch (id) {
    // Time-out of the DMA channel as set through id 600, else 1000000.
    case 600: number = b.timeout.count(dma) ? b.timeout[dma] : 1000000u; break;
    case 601: number = 5; break;
    // 3050 and 3060 both report the board's process count; 3080 and 3090 echo the DMA index asked
    // about.
    case 3050: case 3060: number = b.processCount(); break;
    case 3080: case 3090: number = dma; break;
    // 5210 reads 1048576 while the channel acquires, else 0; 24092 reads 1 or 0 on the same
    // condition.
    case 5210: number = b.acquiring[dma] ? 1024u * 1024u : 0u; break;
    case 24092: number = b.acquiring[dma] ? 1 : 0; break;
    }
    // As a string handout the number becomes a new heap text whose pointer is written into value;
    // the board lists it in handedOut until Fg_freeParameterStringWithType or the freeing of the
    // slave handle deletes it.
    if (type == korv::TypeStringHandout) {
        std::string text = std::to_string(number);
        char* copy = new char[text.size() + 1];
        std::memcpy(copy, text.c_str(), text.size() + 1);
        b.handedOut.insert(copy);
        std::memcpy(value, &copy, sizeof copy);
        return 0;
    }
    return writeNumber(value, type, number);
}

int32_t hostOwnedSet(Fg_Struct* fg, int32_t id, const void* value, uint32_t dma, int32_t type) {
    if (id != 600) return err::InvalidParameter;  // only the time-out is writable
    uint64_t number = 0;
    if (type == korv::TypeInt32 || type == korv::TypeUInt32) {
        uint32_t v;
        std::memcpy(&v, value, 4);
        number = v;
    } else if (type == korv::TypeInt64 || type == korv::TypeUInt64) {
        std::memcpy(&number, value, 8);
    } else {
        return err::UnsupportedType;
    }
    // The time-out must lie in 1..0x7fffffff; anything else is refused, leaving the old time-out
    // in place.
    if (number == 0 || number > 0x7fffffffu) return err::OutOfRange;
    fg->board->timeout[dma] = static_cast<uint32_t>(number);
    return 0;
}

// ---------------------------------------------------------------------------------
// Design parameters of the slave side.

// The value a log entry shows for an access of `p`: a record as the caller's record
// tells it, anything else as the parameter holds it after the access. Texts are kept by
// the log; `text` receives the one to keep.
void recordValue(LogRecord& record, const BoardParameter& p, const void* value, int32_t type, std::string_view& text) {
    using korv::wrapper::FieldParameterElement;
    using korv::wrapper::FieldParameterRange;
    // Element and range accesses log the request itself rather than the stored value.
    if (type == korv::TypeFieldElement) {
        FieldParameterElement e;
        std::memcpy(&e, value, sizeof e);
        record.valueKind = LogValue::Element;
        record.a = e.index;
        record.b = e.value;
        return;
    }
    if (type == korv::TypeFieldRange) {
        FieldParameterRange r;
        std::memcpy(&r, value, sizeof r);
        record.valueKind = LogValue::Range;
        record.a = r.firstIndex;
        // b is one past the last index, widened so the sum cannot wrap: first 4 with count 3 shows
        // as [4..7).
        record.b = uint64_t{r.firstIndex} + r.count;
        return;
    }
    switch (p.type) {
    case BitrunU32: case BitrunU64:
        record.valueKind = LogValue::Unsigned;
        record.a = p.integer;
        return;
    case BitrunI32:
        record.valueKind = LogValue::Signed;
        // A signed 32-bit parameter keeps its bits in the low half of integer; sign-extending here
        // shows -1 as -1, not 4294967295.
        record.a = static_cast<uint64_t>(int64_t{static_cast<int32_t>(static_cast<uint32_t>(p.integer))});
        return;
    case BitrunI64:
        record.valueKind = LogValue::Signed;
        record.a = p.integer;
        return;
    case BitrunDouble:
        record.valueKind = LogValue::Double;
        std::memcpy(&record.a, &p.real, sizeof p.real);
        return;
    case BitrunText:
        record.valueKind = LogValue::Text;
        text = p.text;
        return;
    // A table logs only its first entry, and an empty table logs no value.
    case BitrunTable:
        if (p.table.empty()) return;
        record.valueKind = LogValue::Unsigned;
        record.a = p.table[0];
        return;
    }
}

// Writes a design parameter from a typed value; every error return comes before any change to p,
// so a refused write leaves it as it was.
int32_t setDesign(BoardParameter& p, const void* value, int32_t type) {
    using korv::wrapper::FieldParameterElement;
    using korv::wrapper::FieldParameterRange;
    if (p.access == BitrunReadOnly) return err::NotAvailable;
    switch (p.type) {
    case BitrunU32: case BitrunI32: case BitrunU64: case BitrunI64: {
        uint64_t bits = 0;
        bool negative = false;
        // Any of the four integer types may write any integer parameter; negative marks a negative
        // signed input for the checks below.
        if (type == korv::TypeUInt32) { uint32_t v; std::memcpy(&v, value, 4); bits = v; }
        else if (type == korv::TypeInt32) { int32_t v; std::memcpy(&v, value, 4); bits = static_cast<uint64_t>(int64_t{v}); negative = v < 0; }
        else if (type == korv::TypeUInt64) std::memcpy(&bits, value, 8);
        else if (type == korv::TypeInt64) { int64_t v; std::memcpy(&v, value, 8); bits = static_cast<uint64_t>(v); negative = v < 0; }
        else return err::UnsupportedType;
        const bool signedParam = p.type == BitrunI32 || p.type == BitrunI64;
        // Int32 -5 to an unsigned parameter is refused, while UInt64 0xffffffffffffffff still
        // passes to a U64 parameter.
        if (negative && !signedParam) return err::OutOfRange;
        if (p.type == BitrunU32 && bits > 0xffffffffu) return err::OutOfRange;
        // UInt32 0xffffffff is refused here, while Int32 -1 passes and is kept as the 32-bit
        // pattern 0xffffffff, zero-extended in integer.
        if (p.type == BitrunI32) {
            const int64_t v = static_cast<int64_t>(bits);
            if (v < INT32_MIN || v > INT32_MAX) return err::OutOfRange;
            bits = static_cast<uint32_t>(static_cast<int32_t>(v));
        }
        p.integer = bits;
        return 0;
    }
    case BitrunDouble:
        if (type != korv::TypeDouble) return err::UnsupportedType;
        std::memcpy(&p.real, value, 8);
        return 0;
    case BitrunText: {
        if (type != korv::TypeText) return err::UnsupportedType;
        const char* text = static_cast<const char*>(value);
        // Reading at most one byte past the limit is enough to tell whether the text is too long.
        const size_t n = strnlen(text, BitrunMaxTextLength + 1);
        if (n > BitrunMaxTextLength) return err::OutOfRange;
        p.text.assign(text, n);
        return 0;
    }
    case BitrunTable:
        if (type == korv::TypeFieldElement) {
            FieldParameterElement e;
            std::memcpy(&e, value, sizeof e);
            if (e.index >= p.table.size()) return err::OutOfRange;
            // Table entries are 32 bits, so only the element value's low 32 bits are stored.
            p.table[e.index] = static_cast<uint32_t>(e.value);
            return 0;
        }
        if (type == korv::TypeFieldRange) {
            FieldParameterRange r;
            std::memcpy(&r, value, sizeof r);
            // Ranges move 4-byte values only, copied as raw bits whatever their signedness.
            if (r.valueType != korv::TypeInt32 && r.valueType != korv::TypeUInt32) return err::UnsupportedType;
            // Widening to 64 bits keeps firstIndex plus count from wrapping past the check; null
            // values are allowed only with count 0.
            if (uint64_t{r.firstIndex} + r.count > p.table.size() || (r.count && !r.values)) return err::OutOfRange;
            if (r.count) std::memcpy(p.table.data() + r.firstIndex, r.values, size_t{r.count} * 4);
            return 0;
        }
        return err::UnsupportedType;
    }
    return err::UnsupportedType;
}

// Reads a design parameter into the caller's buffer, whose size is set by type; for text it must
// hold the whole text and its terminator.
int32_t getDesign(const BoardParameter& p, void* value, int32_t type) {
    using korv::wrapper::FieldParameterElement;
    using korv::wrapper::FieldParameterRange;
    if (p.access == BitrunWriteOnly) return err::NotAvailable;
    switch (p.type) {
    case BitrunU32: case BitrunI32: case BitrunU64: case BitrunI64:
        // Integer parameters are not converted to double.
        if (type == korv::TypeDouble) return err::UnsupportedType;
        if (type == korv::TypeInt32 || type == korv::TypeUInt32 || type == korv::TypeInt64 || type == korv::TypeUInt64) {
            uint64_t bits = p.integer;
            // I32 values are sign-extended first, so reading -1 as Int64 gives -1.
            if (p.type == BitrunI32) bits = static_cast<uint64_t>(int64_t{static_cast<int32_t>(static_cast<uint32_t>(bits))});
            return writeNumber(value, type, bits);
        }
        return err::UnsupportedType;
    case BitrunDouble:
        if (type != korv::TypeDouble) return err::UnsupportedType;
        std::memcpy(value, &p.real, 8);
        return 0;
    case BitrunText:
        if (type != korv::TypeText) return err::UnsupportedType;
        // Copies the text with its terminator and no size limit, p.text.size() + 1 bytes.
        std::memcpy(value, p.text.c_str(), p.text.size() + 1);
        return 0;
    case BitrunTable:
        if (type == korv::TypeFieldElement) {
            FieldParameterElement e;
            // The index comes from the caller's struct; the value is filled in and the struct
            // written back.
            std::memcpy(&e, value, sizeof e);
            if (e.index >= p.table.size()) return err::OutOfRange;
            e.value = p.table[e.index];
            std::memcpy(value, &e, sizeof e);
            return 0;
        }
        if (type == korv::TypeFieldRange) {
            FieldParameterRange r;
            std::memcpy(&r, value, sizeof r);
            if (r.valueType != korv::TypeInt32 && r.valueType != korv::TypeUInt32) return err::UnsupportedType;
            if (uint64_t{r.firstIndex} + r.count > p.table.size() || (r.count && !r.values)) return err::OutOfRange;
            if (r.count) std::memcpy(r.values, p.table.data() + r.firstIndex, size_t{r.count} * 4);
            return 0;
        }
        return err::UnsupportedType;
    }
    return err::UnsupportedType;
}

// Shared path of slave get and set: under the board's mutex it tries host-owned ids, then design
// parameters, then treats the id as unknown, applies any injected failure, does the access, logs
// it and stores the result as the handle's last error.
int32_t slaveAccess(Fg_Struct* fg, bool write, int32_t id, void* value, uint32_t dma, int32_t type) {
    gSlaveCalls.fetch_add(1, std::memory_order_relaxed);
    SimBoard& board = *fg->board;
    std::lock_guard lock(board.mutex);
    const int32_t kind = write ? SimAccessSet : SimAccessGet;
    int32_t result = 0;
    LogRecord record;
    std::string_view text;
    if (isHostOwned(id)) {
        record.nameKind = LogName::Decimal;
        record.name = id;
        // Host-owned ids take failures injected under their decimal id, such as "600".
        result = injectedFailure(DecimalName(static_cast<uint64_t>(id)).text, kind);
        if (result == 0) {
            if (!value) result = err::InvalidParameter;
            else result = write ? hostOwnedSet(fg, id, value, dma, type) : hostOwnedGet(fg, id, value, dma, type);
        }
        // The shown value is read back from the caller's buffer, in the type's width: the value
        // returned by a get or the value given to a set.
        if (result == 0 && value && type != korv::TypeStringHandout) {
            const int width = korv::valueWidth(type);
            uint64_t shown = 0;
            std::memcpy(&shown, value, static_cast<size_t>(width));
            record.valueKind = LogValue::Unsigned;
            record.a = width == 4 ? static_cast<uint32_t>(shown) : shown;
        }
    } else if (BoardParameter* p = board.find(id)) {
        record.nameKind = LogName::Interned;
        record.name = p->logName;
        result = injectedFailure(p->name, kind);
        if (result == 0) {
            if (!value) result = err::InvalidParameter;
            else result = write ? setDesign(*p, value, type) : getDesign(*p, value, type);
        }
        // A failed get logs no value, while a failed set still logs what the parameter now holds.
        if (value && (result == 0 || write) && accessLog().recording()) recordValue(record, *p, value, type, text);
    } else {
        // An id that is neither host-owned nor in the design fails without checking for injected
        // failures and logs as "#id".
        record.nameKind = LogName::UnknownId;
        record.name = id;
        result = err::InvalidParameter;
    }
    if (accessLog().recording()) {
        record.board = boardNumber(&board);
        record.kind = kind;
        record.dma = dma;
        record.type = type;
        record.result = result;
        // When text is set it views the parameter's string, which append copies while the board's
        // mutex still holds p unchanged.
        accessLog().append(record, {}, text);
    }
    // Stored on success too, so the last error reads 0 after a good access.
    fg->lastError.store(result);
    return result;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Application side.

KORV_SIM_EXPORT(Fg_Struct*, Fg_InitEx, (const char* appletName, uint32_t boardIndex, int32_t flags))
static Fg_Struct* impl_Fg_InitEx(const char* appletName, uint32_t boardIndex, int32_t flags) {
    // An invalid name fails before the board is claimed, so there is nothing to release.
    if (!validAppletName(appletName)) {
        gNullHandleError = err::InvalidParameter;
        return nullptr;
    }
    // A second applet object on a board in use would share its design and its texts
    // with the first, and freeing either would pull them from under the other.
    if (!claimBoard(boardIndex)) {
        gNullHandleError = err::BoardInUse;
        return nullptr;
    }
    // Every failure after the claim goes through refuse, which gives the board back before
    // reporting the code.
    auto refuse = [&](int32_t code) -> Fg_Struct* {
        releaseBoard(boardIndex);
        gNullHandleError = code;
        return nullptr;
    };
    // A set, non-empty KORV_SIM_APPLET_DIR replaces this library's directory as the place to load
    // applets from.
    auto dir = korv::platform::getEnv("KORV_SIM_APPLET_DIR");
    const std::string path = (dir && !dir->empty() ? *dir : libraryDirectory()) + korv::platform::pathSeparator() +
                             korv::platform::pluginFileName(appletName);
    auto fg = std::make_unique<Fg_Struct>();
    fg->kind = Fg_Struct::Kind::Application;
    fg->boardIndex = boardIndex;
    fg->applet = std::make_unique<korv::platform::DynamicLibrary>(path, true, true);
    if (!fg->applet->isLoaded()) return refuse(err::NotAvailable);
    // Each known export found in the library goes into its position; exports the library lacks
    // stay null.
    for (const char* name : kPluginExports)
        if (void* fn = fg->applet->symbol(name)) fg->exports[name] = fn;
    auto stdEntry = fg->exported<korv::plugin::FnStdEntry>("Std_entry");
    if (!stdEntry) return refuse(err::NotAvailable);
    // The board is created here if new, only after the library has loaded and offers Std_entry.
    fg->board = boardByIndex(boardIndex);
    int32_t error = 0;
    // The applet gets the board pointer as its board handle, the only form boardFromHandle later
    // accepts for its slave handle.
    fg->slot = stdEntry(fg->board, &error, static_cast<uint32_t>(flags));
    // A null slot means a failed init: the applet's error if it set one, else InitFailed.
    if (!fg->slot) return refuse(error ? error : err::InitFailed);
    gNullHandleError = 0;
    // From here the caller owns the handle and frees it with Fg_FreeGrabber.
    return fg.release();
}

KORV_SIM_EXPORT(Fg_Struct*, Fg_Init, (const char* appletName, uint32_t boardIndex))
static Fg_Struct* impl_Fg_Init(const char* appletName, uint32_t boardIndex) {
    return impl_Fg_InitEx(appletName, boardIndex, 0);
}

KORV_SIM_EXPORT(int32_t, Fg_FreeGrabber, (Fg_Struct * fg))
static int32_t impl_Fg_FreeGrabber(Fg_Struct* fg) {
    if (!fg) return err::NullSlot;
    int32_t result = 0;
    if (isApp(fg)) {
        // The applet's own free runs first, while its library is still loaded; then the handle
        // goes, and the board claim with it. The applet's result is returned, or NotSupported when
        // it lacks the export.
        result = callApplet<korv::plugin::FnFreeGrabber>(fg, Px_Fg_FreeGrabber, err::NotSupported);
        const uint32_t board = fg->boardIndex;
        delete fg;
        releaseBoard(board);
    } else {
        {
            // Freeing a slave handle deletes every string handed out on its board and clears
            // acquisition state for all channels.
            std::lock_guard lock(fg->board->mutex);
            for (char* text : fg->board->handedOut) delete[] text;
            fg->board->handedOut.clear();
            fg->board->acquiring.clear();
        }
        auto& s = state();
        std::lock_guard lock(s.mutex);
        // The handle is deleted only while it is still listed among the open slaves.
        if (s.slaves.erase(fg)) delete fg;
    }
    return result;
}

KORV_SIM_EXPORT(int32_t, Fg_setParameterWithType,
                (Fg_Struct * fg, int32_t id, const void* value, uint32_t dma, int32_t type))
static int32_t impl_Fg_setParameterWithType(Fg_Struct* fg, int32_t id, const void* value, uint32_t dma, int32_t type) {
    // Slave handles are served by the host, application handles by their applet; the set path only
    // reads value, despite the const_cast.
    if (isSlave(fg)) return slaveAccess(fg, true, id, const_cast<void*>(value), dma, type);
    // Tested after isSlave, which is false for null.
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnSetParameterWithType>(fg, Px_Fg_setParameterWithType, err::NotSupported, id,
                                                             value, dma, type);
}

KORV_SIM_EXPORT(int32_t, Fg_getParameterWithType, (Fg_Struct * fg, int32_t id, void* value, uint32_t dma, int32_t type))
static int32_t impl_Fg_getParameterWithType(Fg_Struct* fg, int32_t id, void* value, uint32_t dma, int32_t type) {
    if (isSlave(fg)) return slaveAccess(fg, false, id, value, dma, type);
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnGetParameterWithType>(fg, Px_Fg_getParameterWithType, err::NotSupported, id,
                                                             value, dma, type);
}

KORV_SIM_EXPORT(int32_t, Fg_freeParameterStringWithType,
                (Fg_Struct * fg, int32_t id, void* text, uint32_t dma, int32_t type))
static int32_t impl_Fg_freeParameterStringWithType(Fg_Struct* fg, int32_t id, void* text, uint32_t dma, int32_t type) {
    // Only a text this board handed out, freed with TypeStringHandout, is deleted; anything else
    // fails and is left alone.
    if (isSlave(fg)) {
        std::lock_guard lock(fg->board->mutex);
        auto it = fg->board->handedOut.find(static_cast<char*>(text));
        int32_t result = 0;
        if (type != korv::TypeStringHandout || it == fg->board->handedOut.end()) {
            result = err::InvalidParameter;
        } else {
            delete[] *it;
            fg->board->handedOut.erase(it);
        }
        if (accessLog().recording()) {
            LogRecord record;
            record.board = boardNumber(fg->board);
            record.kind = SimAccessFreeText;
            record.nameKind = LogName::Decimal;
            record.name = id;
            record.dma = dma;
            record.type = type;
            record.result = result;
            accessLog().append(record);
        }
        return result;
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnFreeParameterStringWithType>(fg, Px_Fg_freeParameterStringWithType,
                                                                    err::NotSupported, id, text, dma, type);
}

KORV_SIM_EXPORT(int32_t, Fg_setParameter, (Fg_Struct * fg, int32_t id, const void* value, uint32_t dma))
static int32_t impl_Fg_setParameter(Fg_Struct* fg, int32_t id, const void* value, uint32_t dma) {
    (void)fg; (void)id; (void)value; (void)dma;
    // Untyped access is refused on every handle kind.
    return err::NotSupported;
}

KORV_SIM_EXPORT(int32_t, Fg_getParameter, (Fg_Struct * fg, int32_t id, void* value, uint32_t dma))
static int32_t impl_Fg_getParameter(Fg_Struct* fg, int32_t id, void* value, uint32_t dma) {
    (void)fg; (void)id; (void)value; (void)dma;
    return err::NotSupported;
}

KORV_SIM_EXPORT(int32_t, Fg_getNrOfParameter, (Fg_Struct * fg))
static int32_t impl_Fg_getNrOfParameter(Fg_Struct* fg) {
    // Parameter listing comes from the applet only; a slave handle gets NotSupported and a null
    // handle NullSlot.
    if (!isApp(fg)) return fg ? err::NotSupported : err::NullSlot;
    return callApplet<korv::plugin::FnGetNrOfParameter>(fg, Px_Fg_getNrOfParameter, err::NotSupported);
}

KORV_SIM_EXPORT(const char*, Fg_getParameterName, (Fg_Struct * fg, int32_t index))
static const char* impl_Fg_getParameterName(Fg_Struct* fg, int32_t index) {
    if (!isApp(fg)) return nullptr;
    return callApplet<korv::plugin::FnGetParameterName>(fg, Px_Fg_getParameterName, nullptr, index);
}

KORV_SIM_EXPORT(int32_t, Fg_getParameterId, (Fg_Struct * fg, int32_t index))
static int32_t impl_Fg_getParameterId(Fg_Struct* fg, int32_t index) {
    if (!isApp(fg)) return fg ? err::NotSupported : err::NullSlot;
    return callApplet<korv::plugin::FnGetParameterId>(fg, Px_Fg_getParameterId, err::NotSupported, index);
}

KORV_SIM_EXPORT(int32_t, Fg_getParameterIdByName, (Fg_Struct * fg, const char* name))
static int32_t impl_Fg_getParameterIdByName(Fg_Struct* fg, const char* name) {
    // Counted both as a slave call and as a name lookup; an unknown name gives InvalidParameter.
    if (isSlave(fg)) {
        gSlaveCalls.fetch_add(1, std::memory_order_relaxed);
        gNameLookups.fetch_add(1, std::memory_order_relaxed);
        std::lock_guard lock(fg->board->mutex);
        const BoardParameter* p = fg->board->find(name);
        return p ? p->id : err::InvalidParameter;
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnGetParameterIdByName>(fg, Px_Fg_getParameterIdByName, err::NotSupported, name);
}

KORV_SIM_EXPORT(korv::wrapper::ParameterInfoNode*, Fg_getParameterInfo, (Fg_Struct * fg, int32_t port))
static korv::wrapper::ParameterInfoNode* impl_Fg_getParameterInfo(Fg_Struct* fg, int32_t port) {
    if (isSlave(fg)) {
        std::lock_guard lock(fg->board->mutex);
        // Null when the board has no parameter forest.
        return fg->board->forest ? fg->board->forest->getRoot(port) : nullptr;
    }
    if (!fg) return nullptr;
    return callApplet<korv::plugin::FnGetParameterInfo>(fg, Px_Fg_getParameterInfo, nullptr, port);
}

KORV_SIM_EXPORT(int32_t, Fg_getParameterInfoXML, (Fg_Struct * fg, int32_t port, char* buffer, uint64_t* size))
static int32_t impl_Fg_getParameterInfoXML(Fg_Struct* fg, int32_t port, char* buffer, uint64_t* size) {
    if (!isApp(fg)) return fg ? err::NotSupported : err::NullSlot;
    return callApplet<korv::plugin::FnGetParameterInfoXML>(fg, Px_Fg_getParameterInfoXML, err::NotSupported, port,
                                                            buffer, size);
}

KORV_SIM_EXPORT(int32_t, Fg_saveConfig, (Fg_Struct * fg, const char* fileName))
static int32_t impl_Fg_saveConfig(Fg_Struct* fg, const char* fileName) {
    if (isSlave(fg)) {
        // The host's own configuration of the design: every design value, one per line.
        gSlaveCalls.fetch_add(1, std::memory_order_relaxed);
        std::lock_guard lock(fg->board->mutex);
        // A null file name counts as the empty name for injection and the log, and then fails with
        // FileAccess.
        const std::string_view file = fileName ? fileName : "";
        int32_t result = injectedFailure(file, SimAccessSaveConfig);
        if (result == 0) {
            FILE* f = fileName ? std::fopen(fileName, "wb") : nullptr;
            if (!f) {
                result = err::FileAccess;
            } else {
                for (const BoardParameter& p : fg->board->parameters)
                    std::fprintf(f, "%s=%s\r\n", p.name.c_str(), korv::sim::valueText(p).c_str());
                // A failing close also reports FileAccess.
                if (std::fclose(f) != 0) result = err::FileAccess;
            }
        }
        if (accessLog().recording()) {
            LogRecord record;
            record.board = boardNumber(fg->board);
            record.kind = SimAccessSaveConfig;
            record.result = result;
            record.nameKind = LogName::Text;
            // The file name goes into the log's text ring and shows as the entry's name.
            accessLog().append(record, file);
        }
        return result;
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnSaveConfig>(fg, Px_Fg_saveConfig, err::NotSupported, fileName);
}

KORV_SIM_EXPORT(int32_t, Fg_loadConfig, (Fg_Struct * fg, const char* fileName))
static int32_t impl_Fg_loadConfig(Fg_Struct* fg, const char* fileName) {
    if (!isApp(fg)) return fg ? err::NotSupported : err::NullSlot;
    return callApplet<korv::plugin::FnLoadConfig>(fg, Px_Fg_loadConfig, err::NotSupported, fileName);
}

KORV_SIM_EXPORT(uint64_t, Fg_getEventMask, (Fg_Struct * fg, const char* name))
static uint64_t impl_Fg_getEventMask(Fg_Struct* fg, const char* name) {
    if (!isApp(fg)) return 0;
    return callApplet<korv::plugin::FnGetEventMask>(fg, Px_Fg_getEventMask, uint64_t{0}, name);
}

KORV_SIM_EXPORT(const char*, Fg_getEventName, (Fg_Struct * fg, uint64_t mask))
static const char* impl_Fg_getEventName(Fg_Struct* fg, uint64_t mask) {
    if (!isApp(fg)) return nullptr;
    return callApplet<korv::plugin::FnGetEventName>(fg, Px_Fg_getEventName, nullptr, mask);
}

// Acquisition on the slave side is bookkeeping only: no pictures flow here.
KORV_SIM_EXPORT(int32_t, Fg_Acquire, (Fg_Struct * fg, uint32_t dma, int64_t pictureCount))
static int32_t impl_Fg_Acquire(Fg_Struct* fg, uint32_t dma, int64_t pictureCount) {
    (void)fg; (void)dma; (void)pictureCount;
    // The non-Ex acquire is refused on every handle kind.
    return err::NotSupported;
}

KORV_SIM_EXPORT(int32_t, Fg_stopAcquire, (Fg_Struct * fg, uint32_t dma))
static int32_t impl_Fg_stopAcquire(Fg_Struct* fg, uint32_t dma) {
    (void)fg; (void)dma;
    return err::NotSupported;
}

namespace {
// Callers hold the board's mutex; a DMA index at or beyond the process count fails, and otherwise
// the last error is cleared, so each slave acquisition call starts with error 0.
int32_t slaveDmaCheck(Fg_Struct* fg, uint32_t dma) {
    if (dma >= fg->board->processCount()) {
        fg->lastError = err::InvalidParameter;
        return err::InvalidParameter;
    }
    fg->lastError = 0;
    return 0;
}
}  // namespace

KORV_SIM_EXPORT(int32_t, Fg_AcquireEx, (Fg_Struct * fg, uint32_t dma, int64_t pictureCount, int32_t flags, void* memory))
static int32_t impl_Fg_AcquireEx(Fg_Struct* fg, uint32_t dma, int64_t pictureCount, int32_t flags, void* memory) {
    if (isSlave(fg)) {
        std::lock_guard lock(fg->board->mutex);
        if (int32_t e = slaveDmaCheck(fg, dma)) return e;
        // A picture count of 0 is refused; the error is both stored and returned.
        if (pictureCount == 0) return fg->lastError = err::InvalidParameter;
        fg->board->acquiring[dma] = true;
        // A negative count records 1 as the last picture number, and a positive count records
        // itself.
        fg->board->pictures[dma] = pictureCount < 0 ? 1 : pictureCount;
        return 0;
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnAcquireEx>(fg, Px_Fg_AcquireEx, err::NotSupported, dma, pictureCount, flags,
                                                  memory);
}

KORV_SIM_EXPORT(int32_t, Fg_stopAcquireEx, (Fg_Struct * fg, uint32_t dma, void* memory, int32_t flags))
static int32_t impl_Fg_stopAcquireEx(Fg_Struct* fg, uint32_t dma, void* memory, int32_t flags) {
    if (isSlave(fg)) {
        std::lock_guard lock(fg->board->mutex);
        if (int32_t e = slaveDmaCheck(fg, dma)) return e;
        // Nothing to stop: a plain failure, the reason in the error number.
        if (!fg->board->acquiring[dma]) {
            fg->lastError = err::InvalidParameter;
            return err::Generic;
        }
        fg->board->acquiring[dma] = false;
        return 0;
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnStopAcquireEx>(fg, Px_Fg_stopAcquireEx, err::NotSupported, dma, memory, flags);
}

KORV_SIM_EXPORT(int64_t, Fg_getLastPicNumberEx, (Fg_Struct * fg, uint32_t dma, void* memory))
static int64_t impl_Fg_getLastPicNumberEx(Fg_Struct* fg, uint32_t dma, void* memory) {
    if (isSlave(fg)) {
        std::lock_guard lock(fg->board->mutex);
        if (int32_t e = slaveDmaCheck(fg, dma)) return e;
        // The number recorded by Fg_AcquireEx, returned at once.
        return fg->board->pictures[dma];
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnGetLastPicNumberEx>(fg, Px_Fg_getLastPicNumberEx, int64_t{err::NotSupported},
                                                           dma, memory);
}

KORV_SIM_EXPORT(int64_t, Fg_getLastPicNumberBlockingEx,
                (Fg_Struct * fg, int64_t picture, uint32_t dma, int32_t timeout, void* memory))
static int64_t impl_Fg_getLastPicNumberBlockingEx(Fg_Struct* fg, int64_t picture, uint32_t dma, int32_t timeout,
                                                  void* memory) {
    if (isSlave(fg)) {
        std::lock_guard lock(fg->board->mutex);
        if (int32_t e = slaveDmaCheck(fg, dma)) return e;
        const int64_t last = fg->board->pictures[dma];
        if (picture > last) return fg->lastError = err::NotAvailable;  // would time out
        return last;
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnGetLastPicNumberBlockingEx>(fg, Px_Fg_getLastPicNumberBlockingEx,
                                                                   int64_t{err::NotSupported}, picture, dma, timeout,
                                                                   memory);
}

KORV_SIM_EXPORT(int64_t, Fg_getStatusEx, (Fg_Struct * fg, int32_t param, int64_t data, uint32_t dma, void* memory))
static int64_t impl_Fg_getStatusEx(Fg_Struct* fg, int32_t param, int64_t data, uint32_t dma, void* memory) {
    if (isSlave(fg)) {
        std::lock_guard lock(fg->board->mutex);
        if (int32_t e = slaveDmaCheck(fg, dma)) return e;
        // Reports only whether the channel acquires, whatever param asks.
        return fg->board->acquiring[dma] ? 1 : 0;
    }
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnGetStatusEx>(fg, Px_Fg_getStatusEx, int64_t{err::NotSupported}, param, data, dma,
                                                    memory);
}

KORV_SIM_EXPORT(int32_t, Fg_getAppletId, (Fg_Struct * fg, const char* ignored))
static int32_t impl_Fg_getAppletId(Fg_Struct* fg, const char* ignored) {
    // Slave handles report a fixed applet id.
    if (isSlave(fg)) return 1878;
    if (!fg) return err::NullSlot;
    return callApplet<korv::plugin::FnGetAppletId>(fg, Px_Fg_getAppletId, err::NotSupported, ignored);
}

KORV_SIM_EXPORT(int32_t, Fg_getLastErrorNumber, (Fg_Struct * fg))
static int32_t impl_Fg_getLastErrorNumber(Fg_Struct* fg) {
    // A null handle reports the error left by the last init that returned no handle.
    if (!fg) return gNullHandleError.load();
    if (isSlave(fg)) return fg->lastError.load();
    return callApplet<korv::plugin::FnGetLastErrorNumber>(fg, Px_Fg_getLastErrorNumber, err::NotSupported);
}

KORV_SIM_EXPORT(void*, Fg_AllocShading, (Fg_Struct * fg, int32_t set, int32_t port, int32_t reserved))
static void* impl_Fg_AllocShading(Fg_Struct* fg, int32_t set, int32_t port, int32_t reserved) {
    // Shading is served by the applet only; slave and null handles get null.
    if (!isApp(fg)) return nullptr;
    return callApplet<korv::plugin::FnAllocShading>(fg, Px_Fg_AllocShading, static_cast<void*>(nullptr), set, port,
                                                     reserved);
}

// Defines one exported shading call that forwards to the applet; extraDecl and extraArg add an
// optional trailing parameter.
#define KORV_SIM_SHADING(name, Fn, extraDecl, extraArg)                                                   \
    KORV_SIM_EXPORT(int32_t, name, (Fg_Struct * fg, void* shading, int32_t a, int32_t b extraDecl))       \
    static int32_t impl_##name(Fg_Struct* fg, void* shading, int32_t a, int32_t b extraDecl) {           \
        if (!isApp(fg)) return fg ? err::NotSupported : err::NullSlot;                                     \
        return callApplet<korv::plugin::Fn>(fg, Px_##name, err::NotSupported, shading, a, b extraArg);         \
    }
// A bare comma would split a macro argument in two, so the trailing parameter is written with
// KORV_COMMA, which becomes a comma only after the arguments are separated.
#define KORV_COMMA ,
// The first five calls take the shading pointer and two ints; the last three add a trailing float
// or int.
KORV_SIM_SHADING(Fg_FreeShading, FnShadingCall, , )
KORV_SIM_SHADING(Shad_GetMaxLine, FnShadingCall, , )
KORV_SIM_SHADING(Shad_GetAccess, FnShadingCall, , )
KORV_SIM_SHADING(Shad_FreeAccess, FnShadingCall, , )
KORV_SIM_SHADING(Shad_WriteActLine, FnShadingCall, , )
KORV_SIM_SHADING(Shad_SetSubValueLine, FnShadingFloatCall, KORV_COMMA float value, KORV_COMMA value)
KORV_SIM_SHADING(Shad_SetMultValueLine, FnShadingFloatCall, KORV_COMMA float value, KORV_COMMA value)
KORV_SIM_SHADING(Shad_SetFixedPatternNoiseLine, FnShadingIntCall, KORV_COMMA int32_t value, KORV_COMMA value)

// ---------------------------------------------------------------------------------
// Slave initialisation.

namespace {
// Opens a slave handle: records the attempt, honours a pending init failure, checks the board
// handle, loads the design into the board and lists the handle among open slaves.
Fg_Struct* initSlave(int32_t kind, const char* designFile, void* boardHandle, void* hapHandle, uint32_t flags) {
    gSlaveCalls.fetch_add(1, std::memory_order_relaxed);
    gLastInitKind = kind;
    // Recorded before any check, so refused attempts show too.
    gLastInitFlags = flags;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        // An injected init failure refuses before any argument is looked at.
        if (s.initFailCount != 0) {
            if (s.initFailCount > 0) --s.initFailCount;
            gNullHandleError = s.initFailCode;
            return nullptr;
        }
    }
    SimBoard* board = boardFromHandle(boardHandle);
    if (!board || !hapHandle || !designFile) {
        gNullHandleError = err::InvalidParameter;
        return nullptr;
    }
    // The board takes its design from hapHandle before the handle exists.
    board->loadDesign(hapHandle);
    auto fg = std::make_unique<Fg_Struct>();
    fg->kind = Fg_Struct::Kind::Slave;
    fg->board = board;
    gNullHandleError = 0;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Listing the handle lets Fg_FreeGrabber delete only slave handles this host made.
    s.slaves.insert(fg.get());
    return fg.release();
}
}  // namespace

KORV_SIM_EXPORT(Fg_Struct*, Fg_InitHandleSlaveAware,
                (const char* designFile, void* boardHandle, void* hapHandle, uint32_t flags))
static Fg_Struct* impl_Fg_InitHandleSlaveAware(const char* designFile, void* boardHandle, void* hapHandle,
                                               uint32_t flags) {
    return initSlave(1, designFile, boardHandle, hapHandle, flags);
}

KORV_SIM_EXPORT(Fg_Struct*, Fg_InitHandle, (const char* designFile, void* boardHandle, void* hapHandle))
static Fg_Struct* impl_Fg_InitHandle(const char* designFile, void* boardHandle, void* hapHandle) {
    return initSlave(2, designFile, boardHandle, hapHandle, 0);
}

// ---------------------------------------------------------------------------------
// Test controls.

extern "C" {

// The same pointer Fg_InitEx gives applets as their board handle; the board is created if new.
KORV_EXPORT void* simhost_boardHandle(uint32_t boardIndex) { return boardByIndex(boardIndex); }

KORV_EXPORT void simhost_resetBoards(void) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Destroys every board with its parameters and registers, and the next request for an index
    // makes a new board; claims, the log and failures stay as they are.
    s.boards.clear();
}

KORV_EXPORT int32_t simhost_logCount(void) { return static_cast<int32_t>(accessLog().size()); }

KORV_EXPORT int32_t simhost_logEntry(int32_t index, SimLogEntry* out) {
    // A negative index or null output fails the same way as an index past the end.
    if (!out || index < 0 || !accessLog().entry(static_cast<size_t>(index), *out)) return -1;
    return 0;
}

KORV_EXPORT void simhost_clearLog(void) { accessLog().clear(); }

KORV_EXPORT uint64_t simhost_logDropped(void) { return accessLog().dropped(); }

// Past this many records, the oldest drop out and simhost_logDropped counts them.
KORV_EXPORT int32_t simhost_logCapacity(void) { return static_cast<int32_t>(AccessLog::kCapacity); }

// Returns 1 when recording was on before the call, so the earlier state can be restored.
KORV_EXPORT int32_t simhost_recordLog(int32_t on) { return accessLog().setRecording(on != 0) ? 1 : 0; }

KORV_EXPORT int32_t simhost_designValue(uint32_t boardIndex, const char* name, uint32_t tableIndex, char* out,
                                        uint32_t outSize) {
    // Creates the board if new; the text is cut to outSize by snprintf, and tableIndex picks the
    // entry of a table.
    SimBoard* board = boardByIndex(boardIndex);
    std::lock_guard lock(board->mutex);
    const BoardParameter* p = board->find(name);
    if (!p || !out || outSize == 0) return -1;
    std::snprintf(out, outSize, "%s", korv::sim::valueText(*p, tableIndex).c_str());
    return 0;
}

KORV_EXPORT int32_t simhost_setDesignValue(uint32_t boardIndex, const char* name, const char* value) {
    SimBoard* board = boardByIndex(boardIndex);
    std::lock_guard lock(board->mutex);
    if (!name || !value) return -1;
    // Design parameters are tried first, then registers.
    if (BoardParameter* p = board->find(name)) return korv::sim::setFromText(*p, value) ? 0 : -1;
    if (auto* r = board->findRegister(name)) {
        // Base 0 accepts "0x10" and "16" alike; the value is stored as parsed, with no masking to
        // the register's width.
        r->value = std::strtoull(value, nullptr, 0);
        return 0;
    }
    return -1;
}

KORV_EXPORT int32_t simhost_registerValue(uint32_t boardIndex, uint32_t registerId, uint64_t* out) {
    SimBoard* board = boardByIndex(boardIndex);
    std::lock_guard lock(board->mutex);
    auto it = board->registers.find(registerId);
    if (it == board->registers.end() || !out) return -1;
    *out = it->second.value;
    return 0;
}

KORV_EXPORT void simhost_failAccess(const char* name, int32_t kind, int32_t code, int32_t remaining) {
    if (!name) return;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Code 0 or remaining 0 removes the failure for name; otherwise the new failure replaces any
    // earlier one for that name, so kind 0 with remaining 1 fails the next access of any kind
    // once.
    if (code == 0 || remaining == 0) {
        if (auto it = s.failures.find(std::string_view(name)); it != s.failures.end()) s.failures.erase(it);
    } else {
        s.failures[name] = Failure{kind, code, remaining};
    }
    gFailureCount.store(s.failures.size(), std::memory_order_relaxed);
}

// Sets the resolver flag and asks hideExport to hide or show the symbol; returns -1 for a name not
// in the host list or when hideExport refuses.
KORV_EXPORT int32_t simhost_hideFunction(const char* functionName, int32_t hidden) {
    if (!functionName) return -1;
    for (int i = 0; i < HostFunctionCount; ++i) {
        if (std::strcmp(kHostFunctionNames[i], functionName) == 0) {
            gHidden[i] = hidden != 0;
            return korv::sim::hideExport(functionName, hidden != 0) ? 0 : -1;
        }
    }
    return -1;
}

// count above 0 fails that many slave inits, a negative count fails every one until changed, and 0
// stops failing.
KORV_EXPORT void simhost_failInit(int32_t code, int32_t count) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.initFailCode = code;
    s.initFailCount = count;
}

// Clears injected failures, init failures and hidden functions in one call; the log, counters and
// boards are left alone.
KORV_EXPORT void simhost_clearSwitches(void) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.failures.clear();
    gFailureCount.store(0, std::memory_order_relaxed);
    s.initFailCode = 0;
    s.initFailCount = 0;
    for (int i = 0; i < HostFunctionCount; ++i) {
        gHidden[i] = false;
        korv::sim::hideExport(kHostFunctionNames[i], false);
    }
}

KORV_EXPORT uint64_t simhost_slaveCallCount(void) { return gSlaveCalls.load(); }
KORV_EXPORT void simhost_resetSlaveCallCount(void) {
    // The name lookup counter is reset along with it.
    gSlaveCalls = 0;
    gNameLookups = 0;
}
KORV_EXPORT uint64_t simhost_nameLookupCount(void) { return gNameLookups.load(); }
KORV_EXPORT int32_t simhost_lastInitKind(void) { return gLastInitKind.load(); }
KORV_EXPORT uint32_t simhost_lastInitFlags(void) { return gLastInitFlags.load(); }

}  // extern "C"
