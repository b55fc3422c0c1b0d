// Stand-in log relay. Every library that carries the framework attaches once; ids are
// given per logger name and shared by all clients. Messages are kept in memory for
// tests and, when TATTLER_FILE names a plain file, appended to it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Export.h"
#include "PlainFile.h"
#include "logging/RelayInterface.h"
#include "tattler_test.h"

namespace {

using namespace korv::tools::logging::relay;

// Once the count goes past this, the oldest message is dropped from the front of messages.
constexpr size_t MaxMessages = 100000;
constexpr uint32_t InitialDefaultLevel = 4;

struct Client {
    void* context;
    DetachedCallback onDetached;
    LevelChangedCallback onLevelChanged;
};

struct LoggerEntry {
    std::string name;
    uint32_t level;
};

struct Message {
    uint32_t level;
    std::string logger;
    std::string text;
};

// One mutex guards all relay state. ids maps names to ids, and after setAlias several names can
// share an id. loggers holds one entry per id, with the name the id was created under and its
// level.
struct Relay {
    std::mutex mutex;
    std::vector<Client> clients;
    std::map<std::string, uint64_t> ids;
    std::map<uint64_t, LoggerEntry> loggers;
    // Starts at 1, so 0 can mean an unknown name in tattler_test_loggerId.
    uint64_t nextId = 1;
    uint32_t defaultLevel = InitialDefaultLevel;
    std::deque<Message> messages;
    std::string fileName;
    std::FILE* file = nullptr;
    bool refused = false;  // fileName is no plain file

    // Caller holds mutex.
    uint64_t idFor(const std::string& name) {
        // An unknown name gets the next id at the default level in force now; later changes to the
        // default do not touch it.
        auto found = ids.find(name);
        if (found != ids.end()) {
            return found->second;
        }
        const uint64_t id = nextId++;
        ids.emplace(name, id);
        loggers.emplace(id, LoggerEntry{name, defaultLevel});
        return id;
    }

    // Caller holds mutex. Follows TATTLER_FILE as it is now.
    void writeLine(const Message& message) {
        // The variable is read for every message, so changing or clearing it takes effect with the
        // next line; unset or empty closes the file.
        const char* wanted = std::getenv("TATTLER_FILE");
        if (wanted == nullptr || wanted[0] == '\0') {
            closeFile();
            return;
        }
        if (file == nullptr || fileName != wanted) {
            // A name already refused as no plain file is not tried again until the variable
            // changes; a name that merely failed to open is retried on every message.
            if (file == nullptr && fileName == wanted && refused) {
                return;
            }
            closeFile();
            fileName = wanted;
            file = openPlainFileForAppending(wanted, refused);
            if (file == nullptr) {
                return;
            }
        }
        std::fprintf(file, "%u|%s|%s\n", message.level, message.logger.c_str(), message.text.c_str());
        // Flushing after each line makes it visible in the file at once.
        std::fflush(file);
    }

    // Also forgets the name and the refusal, so the next name is opened fresh.
    void closeFile() {
        if (file != nullptr) {
            std::fclose(file);
            file = nullptr;
        }
        fileName.clear();
        refused = false;
    }
};

// Never destroyed: clients may still log while the process exits.
Relay& relay() {
    static Relay* instance = new Relay;
    return *instance;
}

std::string nameOrEmpty(const char* name) {
    return name != nullptr ? std::string(name) : std::string();
}

// Cuts to size-1 bytes and terminates: "hello" into 4 bytes gives "hel"; a null target or size 0
// writes nothing.
void copyText(const std::string& source, char* target, size_t size) {
    if (target == nullptr || size == 0) {
        return;
    }
    const size_t length = source.size() < size - 1 ? source.size() : size - 1;
    std::memcpy(target, source.data(), length);
    target[length] = '\0';
}

// Both out-pointers are required; a null name counts as "" and, like any new name, creates a
// logger.
int32_t relayGetLogger(const char* name, uint64_t* relayId, uint32_t* level) {
    if (relayId == nullptr || level == nullptr) {
        return -1;
    }
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    const uint64_t id = r.idFor(nameOrEmpty(name));
    *relayId = id;
    *level = r.loggers[id].level;
    return 0;
}

// An id the relay never handed out still logs, with an empty logger name; the line is written to
// the file before it is stored.
int32_t relayLog(uint64_t relayId, uint32_t level, const char* text, uint32_t /*value32*/, uint64_t /*value64*/) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto logger = r.loggers.find(relayId);
    Message message{level, logger != r.loggers.end() ? logger->second.name : std::string(), nameOrEmpty(text)};
    r.writeLine(message);
    r.messages.push_back(std::move(message));
    if (r.messages.size() > MaxMessages) {
        r.messages.pop_front();
    }
    return 0;
}

int32_t relayAttach(void* context, DetachedCallback onDetached, LevelChangedCallback onLevelChanged,
                    GetLoggerFunction* getLoggerSlot, LogFunction* logSlot) {
    // The slots are filled before locking; attaching the same context twice adds two clients.
    if (getLoggerSlot != nullptr) {
        *getLoggerSlot = &relayGetLogger;
    }
    if (logSlot != nullptr) {
        *logSlot = &relayLog;
    }
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.clients.push_back(Client{context, onDetached, onLevelChanged});
    return 0;
}

int32_t relayDetach(void* context) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Removes every client with this context without calling its callbacks.
    std::erase_if(r.clients, [context](const Client& client) { return client.context == context; });
    return 0;
}

}  // namespace

// The exported descriptor carries the attach and detach entry points; clients reach relayGetLogger
// and relayLog only through the slots filled on attach.
extern "C" KORV_EXPORT const Descriptor logging_dispatcher_descriptor = {&relayAttach, &relayDetach};

extern "C" {

void tattler_test_setDefaultLevel(uint32_t level) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Only loggers created after this call take the new level.
    r.defaultLevel = level;
}

void tattler_test_setLevel(const char* loggerName, uint32_t level) {
    Relay& r = relay();
    uint64_t id = 0;
    std::vector<Client> clients;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        id = r.idFor(nameOrEmpty(loggerName));
        r.loggers[id].level = level;
        // Copied so that the callbacks below run on a snapshot, not on the live list.
        clients = r.clients;
    }
    // Outside the lock: a client's callback may ask the relay again.
    for (const Client& client : clients) {
        if (client.onLevelChanged != nullptr) {
            client.onLevelChanged(id, static_cast<int32_t>(level));
        }
    }
}

void tattler_test_setAlias(const char* loggerName, const char* targetName) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Creates the target if it is new and points the alias name at its id. The alias's former id
    // keeps its own entry. Messages under the shared id carry the target's name.
    const uint64_t id = r.idFor(nameOrEmpty(targetName));
    r.ids[nameOrEmpty(loggerName)] = id;
}

uint64_t tattler_test_loggerId(const char* loggerName) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    // A plain lookup: unlike idFor, it never creates an id.
    auto found = r.ids.find(nameOrEmpty(loggerName));
    return found != r.ids.end() ? found->second : 0;
}

size_t tattler_test_clientCount(void) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.clients.size();
}

size_t tattler_test_messageCount(void) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.messages.size();
}

int64_t tattler_test_message(size_t index, uint32_t* level, char* loggerName, size_t loggerNameSize, char* text,
                             size_t textSize) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (index >= r.messages.size()) {
        return -1;
    }
    const Message& message = r.messages[index];
    if (level != nullptr) {
        *level = message.level;
    }
    copyText(message.logger, loggerName, loggerNameSize);
    copyText(message.text, text, textSize);
    // Returns the full length, so a result of textSize or more means the text was cut.
    return static_cast<int64_t>(message.text.size());
}

void tattler_test_clear(void) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Only the messages go; loggers, clients and the open file stay.
    r.messages.clear();
}

void tattler_test_detachAll(void) {
    Relay& r = relay();
    std::vector<Client> clients;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        // Swapping empties the client list under the lock; the detached callbacks then run without
        // it.
        clients.swap(r.clients);
    }
    for (const Client& client : clients) {
        if (client.onDetached != nullptr) {
            client.onDetached();
        }
    }
}

}  // extern "C"
