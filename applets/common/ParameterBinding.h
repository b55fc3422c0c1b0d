#pragma once
// What an SDK parameter does when it is set or read: a row of routines and constants.
// The engine runs the frame common to every setter (validate, remember, cache, apply,
// roll back, update dependent limits) and every getter; a routine only validates,
// computes and writes.
#include <cstdint>
#include <span>


namespace korv::applet {

class FgGwWrapperImpl;
struct ParameterBinding;
struct SdkParameter;
struct EntryList;

// A value on its way to a setter, already taken from the caller's buffer in the
// parameter's own form.
struct SetValue {
    int64_t integer = 0;           // 32-bit forms sign- or zero-extended, 64-bit as is
    double real = 0.0;
    const char* text = nullptr;    // NUL-terminated
    const void* record = nullptr;  // FieldParameterElement or FieldParameterRange
    bool range = false;            // record is a FieldParameterRange
};

struct CachedValue;

// Everything a routine needs about the call it serves.
struct ParameterAccess {
    FgGwWrapperImpl& applet;
    int32_t process;
    const ParameterBinding& binding;
    const SdkParameter& row;
    // For `apply`: the cached value the new one replaced (the cache already holds the new one).
    const CachedValue* previous = nullptr;
    // For `check` during a configuration load, before the values the file brings are
    // settled: check only what holds whatever the other parameters are.
    bool settledRulesOnly = false;
    // For `get`: set by a getter whose failure still has an answer for the caller (what
    // it left in `out`).
    mutable bool failureAnswered = false;
};

// Raise failures as integer codes (throw int32_t).
using CheckFn = void (*)(const ParameterAccess&, const SetValue&);  // before anything is cached
using ApplyFn = void (*)(const ParameterAccess&, const SetValue&);  // after the value is cached
// Writes the value through `out` in the parameter's form. For field parameters `range`
// tells the record's form; for texts `out` receives the characters and their NUL.
using GetFn = void (*)(const ParameterAccess&, void* out, bool range);
// Recomputes the limits of one parameter's node on the process's port; raises nothing.
using UpdateFn = void (*)(FgGwWrapperImpl&, int32_t process);

// Standard routines of the engine.
void checkLimits(const ParameterAccess&, const SetValue&);   // range, step and entry list of the row
// A text that a configuration file carries unchanged: no control characters and none of
// the file's separators (apostrophe, ";", "=").
bool storableText(const char* text);
void applyNothing(const ParameterAccess&, const SetValue&);  // cached only
void applyDesignValue(const ParameterAccess&, const SetValue&);  // the value to `design`, type code 2
void getCached(const ParameterAccess&, void* out, bool range);
void getConstant(const ParameterAccess&, void* out, bool range);
void getDesignValue(const ParameterAccess&, void* out, bool range);  // `design` read with type code 2

struct ParameterBinding {
    int32_t id;
    ApplyFn apply = nullptr;      // null: the parameter cannot be set
    CheckFn check = checkLimits;
    GetFn get = getCached;
    // Constants of the routines.
    int64_t min = 0;
    int64_t max = 0;
    int64_t step = 0;             // 0: any value; a value off the step raises stepError
    int32_t stepError = -6000;
    double dmin = 0.0;
    double dmax = 0.0;
    const EntryList* entries = nullptr;       // accepted values of an enumeration
    const EntryList* entriesPort1 = nullptr;  // process 1's list when it differs
    const char* design = nullptr;  // design parameter, named after the process prefix
    int64_t constant = 0;
    // A field whose element record the caller's type code must cover: the record's size
    // in bytes (a code naming a smaller cell or record is refused). 0: every code but 4096
    // takes the element record, whatever it names.
    uint8_t elementBytes = 0;
    // Parameters whose limits depend on this one, updated in this order after success.
    std::span<const int32_t> updates = {};
};

// The routine that recomputes the limits of parameter `id`.
struct LimitUpdater {
    int32_t id;
    UpdateFn update;
};

}  // namespace korv::applet
