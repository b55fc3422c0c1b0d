// egret's creation end to end: the start-up defaults reach the design without a refused
// access, and leave the values its Parts give.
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

}  // namespace
}  // namespace korv::test::egret
