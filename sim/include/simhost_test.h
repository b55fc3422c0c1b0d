#pragma once
// Test-only controls of the stand-in host library: the simulated boards' design
// values, the ordered log of design accesses, failure injection and switches that
// make the library lack functions or fail its initialisation. Tests resolve these
// by name from the loaded host library, like every other host function.
#include <cstdint>

extern "C" {

enum SimAccessKind : int32_t {
    SimAccessSet = 1,
    SimAccessGet = 2,
    SimAccessRegisterWrite = 3,
    SimAccessRegisterRead = 4,
    SimAccessSaveConfig = 5,
    SimAccessFreeText = 6,  // a text the host handed out, given back (name: the id)
};

// One entry of the access log. name is the design-parameter or register name, or the
// host's own id in decimal ("600") for host-owned parameters; value is the value in
// text form (numbers in decimal, doubles with 17 significant digits, records as
// "[index]=value" or "[first..first+count)"). Both texts are made when an entry is
// read; the log keeps values in their own form.
struct SimLogEntry {
    int32_t board;
    int32_t kind;        // SimAccessKind
    char name[256];
    char value[256];
    uint32_t dma;
    int32_t type;        // type code of the call
    int32_t result;
};

typedef void (*SimControlFn)(void);

// The board handle of board index n (created on first use).
void* simhost_boardHandle(uint32_t boardIndex);
// Forgets every board (values, registers, log entries of the boards stay in the log).
void simhost_resetBoards(void);

// The log is a ring of simhost_logCapacity() entries: once full, each new entry pushes
// the oldest out. Number of entries held, and entry i (0 the oldest held; 0 and the
// entry, -1 when out of range). Clearing also forgets how many fell out.
int32_t simhost_logCount(void);
int32_t simhost_logEntry(int32_t index, SimLogEntry* out);
void simhost_clearLog(void);
int32_t simhost_logCapacity(void);
// Entries pushed out of the full ring since the log was last cleared.
uint64_t simhost_logDropped(void);
// Accesses are recorded (on, the default) or not; returns whether they were before.
int32_t simhost_recordLog(int32_t on);

// Current value of a design parameter of a board in the text form of the log; 0, or
// -1 for an unknown board or name. Table parameters give entry `tableIndex`.
int32_t simhost_designValue(uint32_t boardIndex, const char* name, uint32_t tableIndex, char* out, uint32_t outSize);
// Sets a design parameter (or a register, by name) without logging; 0 or -1.
int32_t simhost_setDesignValue(uint32_t boardIndex, const char* name, const char* value);
// Current value of a register by id; 0 or -1.
int32_t simhost_registerValue(uint32_t boardIndex, uint32_t registerId, uint64_t* out);

// Accesses to `name` (design parameter, register, or a host id in decimal) of the
// given kind (SimAccessSet/Get/RegisterWrite/RegisterRead, 0 for any) fail with `code`
// from now on; `remaining` failures, or every one when it is -1. Code 0 clears.
void simhost_failAccess(const char* name, int32_t kind, int32_t code, int32_t remaining);

// The library lacks the named function while hidden (looked up by name it is not
// found). Returns -1 for a name it does not know.
int32_t simhost_hideFunction(const char* functionName, int32_t hidden);
// The next initialisations (slave-aware or plain) return no handle and leave `code`
// as the last error of the null handle; count -1 for every one, 0 to stop.
void simhost_failInit(int32_t code, int32_t count);
// Everything above back to normal: no failures, nothing hidden, log kept.
void simhost_clearSwitches(void);

// Calls of the slave side (design parameters, ids, initialisation) since the last reset,
// and of those the look-ups of an id by name.
uint64_t simhost_slaveCallCount(void);
void simhost_resetSlaveCallCount(void);
uint64_t simhost_nameLookupCount(void);

// Flags of the last initialisation call: 1 slave-aware, 2 plain; and the flags passed.
int32_t simhost_lastInitKind(void);
uint32_t simhost_lastInitFlags(void);
}
