// egret's creation end to end: the start-up defaults reach the design without a refused
// access and leave the values its Parts give; afterwards every parameter reads, and every
// writable one takes back the value it reads.
#include <map>

#include "EgretE2e.h"

namespace korv::test::egret {
namespace {

class EgretObject : public EgretTest {};

TEST_F(EgretObject, StartUpWritesEveryDefaultWithoutARefusal) {
    // The fixture's applet again, with the log of its creation.
    host().Fg_FreeGrabber(fg);
    host().simhost_clearLog();
    fg = host().Fg_InitEx("egret", 0, 0);
    ASSERT_NE(fg, nullptr);
    const std::vector<SimLogEntry> log = host().log();
    EXPECT_GT(log.size(), 100u);
    for (const SimLogEntry& e : log) EXPECT_EQ(e.result, 0) << e.name << " " << e.value;

    struct Value {
        int32_t id;
        uint32_t value;
    };
    const Value values[] = {{200368, 1025}, {700, 2},      {4010, 1},     {100, 1024},  {200, 1024},
                            {300, 0},       {400, 0},      {200220, 1024}, {200221, 1024}, {12030, 0},
                            {110017, 3},    {300200, 1},   {300201, 2},   {200328, 2},   {4000, 16}};
    for (uint32_t process : {0u, 1u})
        for (const Value& v : values) EXPECT_EQ(get(v.id, process), v.value) << v.id << " on " << process;
    for (uint32_t process : {0u, 1u}) {
        EXPECT_EQ(design("LookupTable_EnableLUT_Value", process), "0");
        EXPECT_EQ(design("Buffer_0_PixelFormat", process), "8");
    }
}

// A setter that needs a design name the design lacks would be refused (-2031) here.
TEST_F(EgretObject, EveryParameterTakesBackItsValue) {
    // Actions that cannot repeat in this state: a configuration save needs a file name,
    // a software trigger the software mode.
    const std::map<std::string, int32_t> refused = {{"FG_DEBUGSAVECONFIG", err::FileAccess},
                                                    {"FG_SENDSOFTWARETRIGGER", -2140}};
    const int32_t count = host().Fg_getNrOfParameter(fg);
    ASSERT_EQ(count, 162);
    for (int32_t port : {0, 1}) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        for (int32_t i = 0; i < count; ++i) {
            const std::string name = host().Fg_getParameterName(fg, i);
            const int32_t id = host().Fg_getParameterId(fg, i);
            const ParameterInfoNode* n = findNode(root, name);
            if (!n) continue;  // answered by the host
            int32_t type = 0;
            switch (n->type) {
            case wrapper::NodeTypeInt32: case wrapper::NodeTypeSignedInt32: case wrapper::NodeTypeEnum:
                type = TypeUInt32;
                break;
            case wrapper::NodeTypeDouble: type = TypeDouble; break;
            case wrapper::NodeTypeString: type = TypeText; break;
            case wrapper::NodeTypeUInt64: type = TypeUInt64; break;
            default: continue;  // tables: their own tests
            }
            SCOPED_TRACE(testing::Message() << name << " on port " << port);
            alignas(8) char value[512] = {};
            ASSERT_EQ(host().Fg_getParameterWithType(fg, id, value, static_cast<uint32_t>(port), type), 0);
            if ((n->access & 2) == 0) continue;
            const auto it = refused.find(name);
            EXPECT_EQ(host().Fg_setParameterWithType(fg, id, value, static_cast<uint32_t>(port), type),
                      it == refused.end() ? 0 : it->second);
        }
    }
}

}  // namespace
}  // namespace korv::test::egret
