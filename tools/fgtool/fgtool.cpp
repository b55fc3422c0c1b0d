// fgtool: the command-line front end of the stand-in host. Opens an applet on a
// simulated board the way an application does and runs commands against it.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "ParameterInfoNode.h"
#include "PluginInterface.h"
#include "ValueTypes.h"
#include "hostcore5.h"
#include "platform/Platform.h"

using korv::wrapper::ParameterInfoNode;
namespace err = korv::err;

namespace {

// Printed on stdout for --help, or on stderr with exit status 2 when no applet is named.
const char* const kUsage =
    "usage: fgtool [--board N] [--flags N] APPLET [COMMAND ...]\n"
    "\n"
    "Opens APPLET on simulated board N (default 0) through the stand-in host and runs the\n"
    "commands in order. Without a command: info, then the parameter table.\n"
    "\n"
    "commands:\n"
    "  info                 identity of the applet\n"
    "  list                 parameters with ids and current values of every port\n"
    "  get NAME[@PORT]      value of one parameter (port 0 by default)\n"
    "  set NAME[@PORT]=VAL  sets one parameter; enumerations take a symbol or a number\n"
    "  xml PORT             GenApi description of a port\n"
    "  save FILE            writes a configuration file (name containing .mcf)\n"
    "  load FILE            reads a configuration file\n"
    "  events               events with their masks\n"
    "\n"
    "The applet library is looked for in KORV_SIM_APPLET_DIR, else beside the host library.\n";

// Carries an error code and a message up to main. main prints them with errorText and returns 1.
struct Failure {
    int32_t code;
    std::string what;
};

// It never returns, so an error path can call it where a return would otherwise be needed, for
// example in number before the value is used.
[[noreturn]] void fail(int32_t code, const std::string& what) { throw Failure{code, what}; }

// Uses the environment variable when it is set and not empty. Otherwise uses the directory of the
// module ownModulePath reports, or "." when that directory comes out empty.
std::string appletDirectory() {
    if (auto dir = korv::platform::getEnv("KORV_SIM_APPLET_DIR"); dir && !dir->empty()) return *dir;
    const std::string directory = korv::platform::directoryOf(korv::platform::ownModulePath());
    return directory.empty() ? "." : directory;
}

// Owns an opened grabber (Fg_InitEx, freed in the destructor) and, loaded separately, the applet
// library whose "Info" entry gives identity texts and the port count. Parameter access goes
// through the Fg_ calls. nodeOf picks the value type that read and set use.
class Session {
public:
    Session(const std::string& applet, uint32_t board, int32_t flags) : appletName_(applet) {
        fg_ = Fg_InitEx(applet.c_str(), board, flags);
        // Throwing from the constructor means the destructor never runs, but fg_ is null here
        // anyway.
        if (!fg_) fail(Fg_getLastErrorNumber(nullptr), "cannot open applet '" + applet + "'");
        library_ = std::make_unique<korv::platform::DynamicLibrary>(
            appletDirectory() + korv::platform::pathSeparator() + korv::platform::pluginFileName(applet), false, true);
        // info_ stays null when the symbol is absent. ports, infoText and info all check for that.
        info_ = reinterpret_cast<korv::plugin::FnInfo>(library_->symbol("Info"));
    }
    // library_ is a member, so it is released after this body runs, that is, after the grabber is
    // freed.
    ~Session() {
        if (fg_) Fg_FreeGrabber(fg_);
    }

    void info() {
        // The first two lines are printed even when empty; the other texts only when not empty.
        // The numbers are Info ids and are passed through unchanged.
        std::printf("applet      %s\n", infoText(4176).c_str());
        std::printf("version     %s\n", infoText(4192).c_str());
        const std::string build = infoText(4208);
        if (!build.empty()) std::printf("build       %s\n", build.c_str());
        const std::string family = infoText(4112);
        if (!family.empty()) std::printf("family      %s\n", family.c_str());
        const std::string description = infoText(4096);
        if (!description.empty()) std::printf("description %s\n", description.c_str());
        if (info_) {
            const int32_t id = info_(2176, 0, 0, nullptr, nullptr);
            if (id >= 0) std::printf("applet id   %d\n", id);
        }
        std::printf("processes   %d\n", ports());
        std::printf("parameters  %d\n", Fg_getNrOfParameter(fg_));
    }

    // One value column per port. A parameter with a null name is skipped. A negative id, or a
    // failed read, prints its code in parentheses: an id of -5 shows "(-5)" in every port column.
    void list() {
        const int32_t count = Fg_getNrOfParameter(fg_);
        if (count < 0) fail(count, "cannot enumerate parameters");
        std::printf("%-48s %8s", "parameter", "id");
        for (int32_t port = 0; port < ports(); ++port) std::printf("  %-20s", ("port " + std::to_string(port)).c_str());
        std::printf("\n");
        for (int32_t i = 0; i < count; ++i) {
            const char* name = Fg_getParameterName(fg_, i);
            if (!name) continue;
            const int32_t id = Fg_getParameterId(fg_, i);
            std::printf("%-48s %8d", name, id);
            for (int32_t port = 0; port < ports(); ++port) {
                std::string text;
                const int32_t code = id < 0 ? id : read(name, id, port, text);
                std::printf("  %-20s", code == 0 ? text.c_str() : ("(" + std::to_string(code) + ")").c_str());
            }
            std::printf("\n");
        }
    }

    void get(const std::string& spec) {
        // idOf throws for an unknown name, so read only sees valid ids.
        auto [name, port] = split(spec);
        const int32_t id = idOf(name);
        std::string text;
        if (const int32_t code = read(name, id, port, text)) fail(code, "cannot get " + name);
        std::printf("%s@%d = %s\n", name.c_str(), port, text.c_str());
    }

    void set(const std::string& assignment) {
        // The split is at the first '=', so the value may itself contain '='. "A@1=x=y" sets A on
        // port 1 to "x=y".
        const size_t eq = assignment.find('=');
        if (eq == std::string::npos) fail(err::InvalidParameter, "expected NAME=VALUE, got '" + assignment + "'");
        auto [name, port] = split(assignment.substr(0, eq));
        const std::string value = assignment.substr(eq + 1);
        const int32_t id = idOf(name);
        const ParameterInfoNode* node = nodeOf(name, port);
        // Without parameter information the value is treated as an unsigned 32-bit number through
        // the default case. This also keeps the enum case from dereferencing a null node.
        const uint32_t type = node ? node->type : korv::wrapper::NodeTypeInt32;
        int32_t code = 0;
        switch (type) {
        case korv::wrapper::NodeTypeDouble: {
            double v = number<double>(value);
            code = Fg_setParameterWithType(fg_, id, &v, static_cast<uint32_t>(port), korv::TypeDouble);
            break;
        }
        case korv::wrapper::NodeTypeString:
            code = Fg_setParameterWithType(fg_, id, value.c_str(), static_cast<uint32_t>(port), korv::TypeText);
            break;
        case korv::wrapper::NodeTypeUInt64: {
            uint64_t v = number<uint64_t>(value);
            code = Fg_setParameterWithType(fg_, id, &v, static_cast<uint32_t>(port), korv::TypeUInt64);
            break;
        }
        case korv::wrapper::NodeTypeEnum: {
            int32_t v = enumValue(*node, value);
            code = Fg_setParameterWithType(fg_, id, &v, static_cast<uint32_t>(port), korv::TypeInt32);
            break;
        }
        case korv::wrapper::NodeTypeSignedInt32: {
            int32_t v = number<int32_t>(value);
            code = Fg_setParameterWithType(fg_, id, &v, static_cast<uint32_t>(port), korv::TypeInt32);
            break;
        }
        default: {
            uint32_t v = number<uint32_t>(value);
            code = Fg_setParameterWithType(fg_, id, &v, static_cast<uint32_t>(port), korv::TypeUInt32);
            break;
        }
        }
        if (code != 0) fail(code, "cannot set " + name + " to " + value);
        std::string text;
        // Reads the value back, so the line printed shows what the applet now reports rather than
        // the text given.
        read(name, id, port, text);
        std::printf("%s@%d = %s\n", name.c_str(), port, text.c_str());
    }

    // Two calls: the first, with no buffer, asks for the size; the second fills a buffer of that
    // size. The last byte the size counts is left out of the output.
    void xml(const std::string& portText) {
        const int32_t port = number<int32_t>(portText);
        uint64_t size = 0;
        if (const int32_t code = Fg_getParameterInfoXML(fg_, port, nullptr, &size)) fail(code, "no XML for port " + portText);
        std::string text(size, '\0');
        if (const int32_t code = Fg_getParameterInfoXML(fg_, port, text.data(), &size)) fail(code, "no XML for port " + portText);
        std::fwrite(text.data(), 1, size - 1, stdout);
    }

    void save(const std::string& file) {
        if (const int32_t code = Fg_saveConfig(fg_, file.c_str())) fail(code, "cannot save " + file);
        std::printf("saved %s\n", file.c_str());
    }

    void load(const std::string& file) {
        if (const int32_t code = Fg_loadConfig(fg_, file.c_str())) fail(code, "cannot load " + file);
        std::printf("loaded %s\n", file.c_str());
    }

    void events() {
        // Tries each of the 64 one-bit masks and lists those the applet names; bit 3, for example,
        // prints as 0x0000000000000008.
        for (int bit = 0; bit < 64; ++bit) {
            const uint64_t mask = uint64_t{1} << bit;
            if (const char* name = Fg_getEventName(fg_, mask)) std::printf("0x%016llx  %s\n", static_cast<unsigned long long>(mask), name);
        }
    }

private:
    // A missing Info entry, or a count that is not positive, counts as a single port.
    int32_t ports() const {
        if (!info_) return 1;
        const int32_t n = info_(4608, 0, 0, nullptr, nullptr);
        return n > 0 ? n : 1;
    }

    // Info hands the text back through its last argument. A missing entry, a nonzero result or a
    // null pointer each give an empty string.
    std::string infoText(int32_t id) const {
        const void* text = nullptr;
        if (!info_ || info_(id, 0, 0, nullptr, &text) != 0 || !text) return {};
        return static_cast<const char*>(text);
    }

    static std::pair<std::string, int32_t> split(const std::string& spec) {
        // Splits at the last '@', so "A@B@2" is name "A@B" on port 2. Without an '@' the port is
        // 0.
        const size_t at = spec.rfind('@');
        if (at == std::string::npos) return {spec, 0};
        return {spec.substr(0, at), number<int32_t>(spec.substr(at + 1))};
    }

    template <typename T>
    static T number(const std::string& text) {
        T value{};
        // Base 10 and the whole text must be consumed. "12x", an empty string, "-1" for an
        // unsigned type, and values out of range all end in fail.
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || ptr != text.data() + text.size())
            fail(err::InvalidParameter, "not a number: '" + text + "'");
        return value;
    }

    int32_t idOf(const std::string& name) {
        // A negative id is an error code and becomes the Failure's code.
        const int32_t id = Fg_getParameterIdByName(fg_, name.c_str());
        if (id < 0) fail(id, "unknown parameter '" + name + "'");
        return id;
    }

    const ParameterInfoNode* nodeOf(const std::string& name, int32_t port) const {
        const ParameterInfoNode* found = nullptr;
        // Searches the top-level categories from the newest through the older links and stops at
        // the first match, so if a name appears twice, the one under the newer category wins.
        for (const ParameterInfoNode* top = Fg_getParameterInfo(fg_, port); top && !found; top = top->older)
            found = findIn(*top, name);
        return found;
    }

    // Depth first: a match inside a nested category is taken before later siblings. Matching is on
    // parameterName only, never on the display name.
    static const ParameterInfoNode* findIn(const ParameterInfoNode& category, const std::string& name) {
        for (int32_t i = 0; i < category.category.childCount; ++i) {
            const ParameterInfoNode* child = category.category.children[i];
            if (child->type == korv::wrapper::NodeTypeCategory) {
                if (const ParameterInfoNode* found = findIn(*child, name)) return found;
            } else if (child->parameterName && name == child->parameterName) {
                return child;
            }
        }
        return nullptr;
    }

    static int32_t enumValue(const ParameterInfoNode& node, const std::string& text) {
        for (int32_t i = 0; i < node.enumeration.entryCount; ++i) {
            const char* symbol = node.enumeration.entrySymbols[i];
            const char* display = node.enumeration.entryNames[i];
            // Either the symbol or the display name selects the entry, and the first match wins.
            // Other text must parse as a number, so "5" sets value 5 even when no entry has it.
            if ((symbol && text == symbol) || (display && text == display)) return node.enumeration.entryValues[i];
        }
        return number<int32_t>(text);
    }

    static std::string enumText(const ParameterInfoNode& node, int32_t value) {
        // The first entry with the value and a symbol gives, for example, "FG_ON (1)". A value
        // with no such entry prints as the bare number.
        for (int32_t i = 0; i < node.enumeration.entryCount; ++i)
            if (node.enumeration.entryValues[i] == value && node.enumeration.entrySymbols[i])
                return std::string(node.enumeration.entrySymbols[i]) + " (" + std::to_string(value) + ")";
        return std::to_string(value);
    }

    // Reads a parameter in the form its parameter information gives; 0 or the code.
    int32_t read(const std::string& name, int32_t id, int32_t port, std::string& text) const {
        const ParameterInfoNode* node = nodeOf(name, port);
        // The port is passed as the dma argument of each get call.
        const uint32_t dma = static_cast<uint32_t>(port);
        const uint32_t type = node ? node->type : korv::wrapper::NodeTypeInt32;
        switch (type) {
        case korv::wrapper::NodeTypeDouble: {
            double v = 0;
            const int32_t code = Fg_getParameterWithType(fg_, id, &v, dma, korv::TypeDouble);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.12g", v);
            text = buffer;
            return code;
        }
        case korv::wrapper::NodeTypeString: {
            char* value = nullptr;
            // The string is copied into text before it is handed back through
            // Fg_freeParameterStringWithType, and it is freed only on success.
            const int32_t code = Fg_getParameterWithType(fg_, id, &value, dma, korv::TypeStringHandout);
            if (code == 0 && value) {
                text = "'" + std::string(value) + "'";
                Fg_freeParameterStringWithType(fg_, id, value, dma, korv::TypeStringHandout);
            }
            return code;
        }
        case korv::wrapper::NodeTypeUInt64: {
            uint64_t v = 0;
            const int32_t code = Fg_getParameterWithType(fg_, id, &v, dma, korv::TypeUInt64);
            text = std::to_string(v);
            return code;
        }
        case korv::wrapper::NodeTypeInt32Array: case korv::wrapper::NodeTypeDoubleArray:
            // Tables are not read; they always show "(table)" with code 0.
            text = "(table)";
            return 0;
        case korv::wrapper::NodeTypeField: {
            // A signed 64-bit value; a field the applet does not answer that way stays a field.
            int64_t v = 0;
            if (Fg_getParameterWithType(fg_, id, &v, dma, korv::TypeInt64) == 0) text = std::to_string(v);
            else text = "(field)";
            return 0;
        }
        case korv::wrapper::NodeTypeEnum: case korv::wrapper::NodeTypeSignedInt32: {
            int32_t v = 0;
            const int32_t code = Fg_getParameterWithType(fg_, id, &v, dma, korv::TypeInt32);
            // Enumerations and signed values share the int32 read. Only an enumeration is turned
            // into its symbol text, and node is non-null here because the type came from it.
            text = type == korv::wrapper::NodeTypeEnum ? enumText(*node, v) : std::to_string(v);
            return code;
        }
        default: {
            uint32_t v = 0;
            const int32_t code = Fg_getParameterWithType(fg_, id, &v, dma, korv::TypeUInt32);
            text = std::to_string(v);
            return code;
        }
        }
    }

    std::string appletName_;
    Fg_Struct* fg_ = nullptr;
    std::unique_ptr<korv::platform::DynamicLibrary> library_;
    // Null when the applet library has no "Info"; the callers then fall back to 1 port and empty
    // texts.
    korv::plugin::FnInfo info_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    uint32_t board = 0;
    int32_t flags = 0;
    size_t i = 0;
    try {
        // Options are only read up to the first argument that does not start with "--". That
        // argument is the applet, and everything after it is a command.
        for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
            if (args[i] == "--help") {
                std::fputs(kUsage, stdout);
                return 0;
            }
            // "--board" or "--flags" given as the last argument, with no value, falls through to
            // the unknown-option failure.
            if ((args[i] == "--board" || args[i] == "--flags") && i + 1 < args.size()) {
                const std::string& v = args[i + 1];
                // Base 0 accepts "0x10" as 16 and "010" as 8.
                long n = std::strtol(v.c_str(), nullptr, 0);
                if (args[i] == "--board") board = static_cast<uint32_t>(n);
                else flags = static_cast<int32_t>(n);
                ++i;
                continue;
            }
            fail(err::InvalidParameter, "unknown option " + args[i]);
        }
        if (i >= args.size()) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        // The session lives inside the try block, so when a command throws, the grabber is freed
        // before the message is printed.
        Session session(args[i++], board, flags);
        if (i == args.size()) {
            session.info();
            std::printf("\n");
            session.list();
            return 0;
        }
        while (i < args.size()) {
            const std::string command = args[i++];
            // Takes the next argument whatever it is, so "get info" reads "info" as a parameter
            // name.
            auto argument = [&]() -> std::string {
                if (i >= args.size()) fail(err::InvalidParameter, command + " needs an argument");
                return args[i++];
            };
            if (command == "info") session.info();
            else if (command == "list") session.list();
            else if (command == "get") session.get(argument());
            else if (command == "set") session.set(argument());
            else if (command == "xml") session.xml(argument());
            else if (command == "save") session.save(argument());
            else if (command == "load") session.load(argument());
            else if (command == "events") session.events();
            else fail(err::InvalidParameter, "unknown command '" + command + "'");
        }
    } catch (const Failure& f) {
        std::fprintf(stderr, "fgtool: %s: error %d (%s)\n", f.what.c_str(), f.code, err::errorText(f.code));
        return 1;
    }
    return 0;
}
