#pragma once
// One simulated board: the design parameters of the design last opened on it with
// their current values, its registers, and the host's own per-port parameters.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "DesignRuntime.h"
#include "ParameterInfoTree.h"
#include "bitrun_sim.h"
#include "simboard_abi.h"

namespace korv::sim {

struct BoardParameter {
    std::string name;
    int32_t id = 0;
    int32_t logName = -1;  // the name's index in the access log
    BitrunSimParamType type = BitrunU32;
    BitrunSimAccess access = BitrunReadWrite;
    // u32/i32/u64/i64 keep their bits in `integer`; doubles in `real`; texts in `text`.
    uint64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::vector<uint32_t> table;
};

struct BoardRegister {
    std::string name;
    uint32_t id = 0;
    int32_t logName = -1;
    int32_t width = 32;
    bool writable = true;
    uint64_t value = 0;
};

struct SimBoard {
    SimBoardAbi abi;  // first member: the register library reaches the board through it
    uint32_t index = 0;
    std::recursive_mutex mutex;
    std::string designName;
    std::vector<BoardParameter> parameters;            // in id order
    std::vector<int32_t> positionOfId;                 // id -> position in `parameters`, -1 for none
    std::map<std::string, int32_t, std::less<>> ids;   // name -> id
    uint32_t processes = 1;
    std::map<uint32_t, BoardRegister> registers;       // by id
    std::unique_ptr<korv::wrapper::ParameterInfoTree> forest;
    // Host-owned values per DMA index.
    std::map<uint32_t, uint32_t> timeout;
    std::map<uint32_t, bool> acquiring;
    std::map<uint32_t, int64_t> pictures;
    std::set<char*> handedOut;

    explicit SimBoard(uint32_t boardIndex);
    // Takes over the design's parameters and registers, every value at its initial one.
    void loadDesign(korv::DesignHandle design);
    BoardParameter* find(const char* name);
    BoardParameter* find(int32_t id) {
        if (id < 0 || static_cast<size_t>(id) >= positionOfId.size()) return nullptr;
        const int32_t position = positionOfId[static_cast<size_t>(id)];
        return position < 0 ? nullptr : &parameters[static_cast<size_t>(position)];
    }
    BoardRegister* findRegister(const std::string& name);
    uint32_t processCount() const { return processes; }
};

// Value of a parameter as text (doubles with 17 significant digits).
std::string valueText(const BoardParameter& p, uint32_t tableIndex = 0);
// Sets a parameter from text; false when the text does not fit the type.
bool setFromText(BoardParameter& p, const std::string& text);

}  // namespace korv::sim
