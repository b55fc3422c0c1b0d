// Info: what an applet library tells about itself without an applet object.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "HostBinding.h"

namespace korv::applet {

namespace {

using SymbolTable = std::map<std::string, int32_t>;

// Built once per definition, also when the first queries come from several threads.
const SymbolTable& enumSymbolValues(const AppletDefinition& definition) {
    static std::mutex mutex;
    static auto* tables = new std::map<const AppletDefinition*, std::unique_ptr<SymbolTable>>;
    std::lock_guard lock(mutex);
    auto& table = (*tables)[&definition];
    if (!table) {
        table = std::make_unique<SymbolTable>();
        for (const EntryList& list : definition.entryLists)
            for (const EnumEntry& entry : list.entries)
                if (entry.symbolName) (*table)[entry.symbolName] = entry.value;
    }
    return *table;
}

void writeBlob(const void* address, uint64_t size, void* value, const void** text) {
    if (value) std::memcpy(value, &size, sizeof size);
    if (text) *text = address;
}

}  // namespace

int32_t answerInfo(const AppletDefinition& definition, const void* designImage, size_t designImageSize,
                   int32_t infoId, uint32_t index, uint32_t subIndex, void* value, const void** text) {
    for (const InfoAnswer& answer : definition.info) {
        if (answer.id != infoId) continue;
        const bool validIndex = index < static_cast<uint32_t>(answer.count);
        switch (answer.kind) {
        case InfoKind::Number:
            return answer.value;
        case InfoKind::Text:
            if (text) *text = answer.text;
            return 0;
        case InfoKind::Icon:
            writeBlob(definition.icon.data(), definition.icon.size(), value, text);
            return 0;
        case InfoKind::DesignImage:
            writeBlob(designImage, designImageSize, value, text);
            return 0;
        case InfoKind::Zero32:
            if (value) std::memset(value, 0, 4);
            return 0;
        case InfoKind::BoardHandle: {
            void* handle = wrapper::globalBoardHandle(nullptr);
            if (value) std::memcpy(value, &handle, sizeof handle);
            return 0;
        }
        case InfoKind::HapHandle: {
            void* handle = wrapper::globalHapHandle(nullptr);
            if (value) std::memcpy(value, &handle, sizeof handle);
            return 0;
        }
        case InfoKind::EnumSymbol: {
            if (!value) return err::InvalidParameter;
            const SymbolTable& symbols = enumSymbolValues(definition);
            // No symbol is longer than a display text; a longer text is no symbol.
            const char* symbol = static_cast<const char*>(value);
            auto it = symbols.find(std::string(symbol, strnlen(symbol, 256)));
            return it == symbols.end() ? err::InvalidParameter : it->second;
        }
        case InfoKind::PerIndex:
            return validIndex ? answer.value : err::InvalidParameter;
        case InfoKind::PerIndexIdentity:
            return validIndex && subIndex == 0 ? static_cast<int32_t>(index) : err::InvalidParameter;
        }
    }
    return err::NotSupported;
}

}  // namespace korv::applet
