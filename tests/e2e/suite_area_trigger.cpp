// The area trigger system of every applet that has one: trigger input, generator,
// pulse-form generators, queue, software trigger and statistics, end to end through
// the stand-in host. Times are 8 ns ticks (the debounce 24 ns ticks).
#include <cmath>
#include <limits>

#include "AreaTriggerSuite.h"
#include "TattlerApi.h"

namespace korv::test::trigger {
namespace {

// Register names keep a # where the camera goes; design, setDesign and triggerName take the camera
// number alongside the name. This one holds the generator's minimum period in 8 ns ticks.
const char* const kPeriod = "TriggerCam#_Generators_Generator_MinimumPeriod_Number";
// Each software pulse is one write of 2 to this register. The software trigger tests below count
// those writes.
const char* const kSoftwarePulse = "TriggerCam#_TriggerMode_SoftwareTrigger_Mode";

// Builds a pulse-form generator's design name. For example, g = 2 with leaf "Width_Width" gives
// "TriggerCam#_PulseFormGenerators_PulseFormGenerator2_Width_Width".
std::string pfgRegister(int g, const std::string& leaf) {
    return "TriggerCam#_PulseFormGenerators_PulseFormGenerator" + std::to_string(g) + "_" + leaf;
}

// --- Generator and timing rule ----------------------------------------------------------

TEST_P(AreaTrigger, FrameRateBecomesThePeriodInTicks) {
    // With no pulse width or delay in the design the rule lets every rate through.
    const int cam = lastCamera();
    // Ports and cameras share numbers in this suite, so the last camera's index is also the port
    // its parameters are set on.
    const auto p = static_cast<uint32_t>(cam);
    // Zero width and delay on all four generators leave the timing rule nothing to compare the
    // period against.
    for (int g = 0; g < 4; ++g)
        for (const char* leaf : {"Width_Width", "Delay_Delay_Width"}) setDesign(pfgRegister(g, leaf), cam, "0");
    // One rate to set, the code it must return, and the minimum period the design must hold
    // afterwards.
    struct Case {
        double rate;
        int32_t code;
        const char* period;  // design value afterwards
    };
    // The cases run in order and build on each other. The minimum rate is set again just before
    // the refused rates, so each refusal must leave minRatePeriod in place. nextafter gives the
    // nearest double beyond each bound, which shows both bounds are inclusive. NaN is refused like
    // any other out-of-range rate.
    const Case cases[] = {
        {t().startFrameRate, 0, t().startPeriod},
        {t().maxFrameRate, 0, t().maxRatePeriod},
        {t().minFrameRate, 0, t().minRatePeriod},
        // The quotient in the order 1 / ((f x 8) x 1e-9), truncated: one tick below 1e9 / (8 f).
        {1000.0, 0, "124990"},
        {125.0, 0, "999990"},
        {t().minFrameRate, 0, t().minRatePeriod},
        {std::nextafter(t().maxFrameRate, INFINITY), err::OutOfRange, t().minRatePeriod},
        {std::nextafter(t().minFrameRate, 0.0), err::OutOfRange, t().minRatePeriod},
        {std::numeric_limits<double>::quiet_NaN(), err::OutOfRange, t().minRatePeriod},
    };
    // Every case goes to the last camera's port. Its design period is read back right after the
    // set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(setDouble(kFrameRate, c.rate, p), c.code);
        EXPECT_EQ(design(kPeriod, cam), c.period);
    }
    // The last rate accepted was minFrameRate, and none of the three refusals after it changed the
    // value that is read back.
    EXPECT_EQ(getDouble(kFrameRate, p), t().minFrameRate);
    // The rate belongs to each camera alone: setting the last camera's rate left every lower
    // camera at its start rate.
    for (int other = 0; other < cam; ++other)
        EXPECT_EQ(getDouble(kFrameRate, static_cast<uint32_t>(other)), t().startFrameRate);
}

// A generator's delay or width must be strictly shorter than the trigger period times its
// downscale. At 250000 Hz the period is 1 / 250000 s = 4 us, exactly the start width, so that rate
// is refused.
TEST_P(AreaTrigger, TimingRuleAtItsBoundary) {
    // Generator 0 at width 4 us, delay 0, downscale 1 (the design's start values).
    EXPECT_EQ(setDouble(kFrameRate, 250000.0, 0), err::TriggerPeriodTooShort);
    // A refused rate changes neither the stored rate nor any design register.
    EXPECT_EQ(getDouble(kFrameRate, 0), t().startFrameRate);
    EXPECT_TRUE(writes(0).empty());
    EXPECT_EQ(setDouble(kFrameRate, 249999.0, 0), 0);

    // Period 10 us: delays and widths of one generator up to the period.
    ASSERT_EQ(setDouble(kFrameRate, 100000.0, 0), 0);
    // The log is cleared so that writes(0) sees only the refused sets that follow.
    host().simhost_clearLog();
    // A delay or width of 10 us equals the 10 us period, so each is refused. One just below it,
    // such as 9.99, passes.
    EXPECT_EQ(setDouble(pfgDelay(2), 10.0, 0), err::TriggerPeriodTooShort);
    EXPECT_EQ(setDouble(pfgWidth(1), 10.0, 0), err::TriggerPeriodTooShort);
    EXPECT_TRUE(writes(0).empty());
    EXPECT_EQ(setDouble(pfgDelay(2), 9.99, 0), 0);
    // Downscale 2 halves what the generator needs.
    ASSERT_EQ(setInt(pfgDownscale(1), 2, 0), 0);
    // With downscale 2 the generator fires on every second period, which gives it 20 us. Its width
    // is stored in ticks: 19.99 us is 19990 ns / 8 = 2498.75, which rounds to 2499 ticks. 2499
    // ticks read back as 19.992 us.
    EXPECT_EQ(setDouble(pfgWidth(1), 19.99, 0), 0);
    EXPECT_EQ(setDouble(pfgWidth(1), 20.0, 0), err::TriggerPeriodTooShort);
    EXPECT_EQ(getDouble(pfgWidth(1), 0), 19.992);
    // Back to downscale 1 breaks the rule: -2078; above 7 is out of range.
    host().simhost_clearLog();
    // Going back to downscale 1 would leave a 19.992 us width inside a 10 us period. The refused
    // downscale keeps 2, and nothing is written.
    EXPECT_EQ(setInt(pfgDownscale(1), 1, 0), err::UnsupportedType);
    EXPECT_EQ(setInt(pfgDownscale(1), 8, 0), err::OutOfRange);
    EXPECT_EQ(getInt(pfgDownscale(1), 0), 2);
    EXPECT_TRUE(writes(0).empty());
    // The other processes have their own rate and generators.
    for (uint32_t other : ports())
        if (other != 0) {
            // The other ports never got the 100 kHz rate, so the same 10 us delay passes the
            // timing rule there.
            EXPECT_EQ(setDouble(pfgDelay(2), 10.0, other), 0);
        }
}

// --- Microseconds and ticks -------------------------------------------------------------

TEST_P(AreaTrigger, TimesRoundTripThroughTicks) {
    // The slowest rate and downscale 2 leave room for the longest times.
    ASSERT_EQ(setDouble(kFrameRate, t().minFrameRate, 0), 0);
    // The slowest rate and downscale 2 on generator 3 give the longest times room under the timing
    // rule. Without that, the range cases would hit err::TriggerPeriodTooShort instead of the
    // register's limit.
    ASSERT_EQ(setInt(pfgDownscale(3), 2, 0), 0);
    // The microseconds to set, the tick count the design must hold, and the microseconds the
    // applet reads back. Generators count 8 ns ticks and the debounce counts 24 ns ticks.
    struct Case {
        std::string id;
        std::string design;
        double us;
        int32_t code;
        const char* ticks;  // design value afterwards
        double readBack;
    };
    // Worked cases: 0.012 us is 12 ns / 8 = 1.5, which rounds to 2 ticks and reads back 0.016. A
    // time of 0 still gives 1 tick. 34359738.36 us gives 4294967295 ticks, the largest uint32;
    // 34359738.364 gives 4294967295.5, which rounds past it and is refused. For the debounce, 1.0
    // us is 1000 / 24 = 41.67, so 42 ticks and 1.008 us. The debounce's 0.047 is refused even
    // though it would round to 2 ticks. Each refusal leaves the previous case's ticks in place.
    const Case cases[] = {
        {pfgDelay(0), pfgRegister(0, "Delay_Delay_Width"), 0.0, 0, "1", 0.008},
        {pfgDelay(0), pfgRegister(0, "Delay_Delay_Width"), 0.0039, 0, "1", 0.008},
        {pfgDelay(0), pfgRegister(0, "Delay_Delay_Width"), 0.012, 0, "2", 0.016},
        {pfgWidth(0), pfgRegister(0, "Width_Width"), 4.0, 0, "500", 4.0},
        {pfgDelay(3), pfgRegister(3, "Delay_Delay_Width"), 34000000.0, 0, "4250000000", 34000000.0},
        {pfgWidth(3), pfgRegister(3, "Width_Width"), 34359738.36, 0, "4294967295", 34359738.36},
        // Tick counts the 32-bit register cannot hold are refused, not cut.
        {pfgWidth(3), pfgRegister(3, "Width_Width"), 34359738.364, err::OutOfRange, "4294967295", 34359738.36},
        {pfgWidth(3), pfgRegister(3, "Width_Width"), 68000000.0, err::OutOfRange, "4294967295", 34359738.36},
        {pfgDelay(3), pfgRegister(3, "Delay_Delay_Width"), 34000000.1, err::OutOfRange, "4250000000", 34000000.0},
        {pfgWidth(2), pfgRegister(2, "Width_Width"), 0.99, err::OutOfRange, "500", 4.0},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 1.0, 0, "42", 1.008},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 0.048, 0, "2", 0.048},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 1.512, 0, "63", 1.512},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 0.047, err::OutOfRange, "63", 1.512},
        // Exact half ticks round up (the microseconds times 1000 first, then the division).
        {pfgDelay(1), pfgRegister(1, "Delay_Delay_Width"), 0.004, 0, "1", 0.008},
        {pfgDelay(1), pfgRegister(1, "Delay_Delay_Width"), 0.172, 0, "22", 0.176},
        {pfgDelay(1), pfgRegister(1, "Delay_Delay_Width"), 0.204, 0, "26", 0.208},
        {pfgWidth(1), pfgRegister(1, "Width_Width"), 1.132, 0, "142", 1.136},
        {pfgWidth(1), pfgRegister(1, "Width_Width"), 1.628, 0, "204", 1.632},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 0.06, 0, "3", 0.072},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 0.348, 0, "15", 0.36},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 0.564, 0, "24", 0.576},
        {kDebounce, "TriggerInput_Debounce8_Prescale_Period", 1.14, 0, "48", 1.152},
    };
    // The cases share port 0 and run in order. A refused case must leave the design and the
    // read-back exactly as the case before it set them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design + " " + std::to_string(c.us));
        EXPECT_EQ(setDouble(c.id, c.us, 0), c.code);
        EXPECT_EQ(design(c.design), c.ticks);
        EXPECT_DOUBLE_EQ(getDouble(c.id, 0), c.readBack);
    }
    // The debounce is one setting for the board.
    ASSERT_EQ(setDouble(kDebounce, 0.5, lastPort()), 0);
    EXPECT_DOUBLE_EQ(getDouble(kDebounce, 0), 0.504);
    EXPECT_EQ(host().log(SimAccessSet).back().dma, lastPort());
}

// --- Trigger input ----------------------------------------------------------------------

TEST_P(AreaTrigger, InputSourceAndDownscale) {
    // A value and the design writes it must cause, in order. A refused value causes no write at
    // all.
    struct Case {
        std::string id;
        int32_t value;
        int32_t code;
        std::vector<std::string> writes;
    };
    // The cases build on each other. Phase 2 writes SelectedPulse 3 because the design counts
    // pulses from 1. Phase 3 is refused under downscale 3, and downscale 2 is then refused under
    // phase 2. Raising multiply from 1 to 5 writes the downscale before the selected pulse;
    // lowering it to 3 writes the selected pulse first. Either way the selected pulse never
    // exceeds the downscale. A repeated 3 writes all three registers again.
    const Case cases[] = {
        {kSource, 17, 0, {"TriggerCam#_InputSelect_Select_Value=9"}},
        {kSource, 7, 0, {"TriggerCam#_InputSelect_Select_Value=7"}},
        {kSource, 8, err::OutOfRange, {}},
        {kSource, 15, err::OutOfRange, {}},
        {"FG_TRIGGERIN_POLARITY", 1, 0, {"TriggerCam#_InputSelect_Polarity_Invert=1"}},
        {"FG_TRIGGERIN_STATS_SOURCE", 19, 0, {"TriggerCam#_StatisticsSelect_Select_Value=11"}},
        {kDownscale, 3, 0, {"TriggerCam#_Downscale_Downscale_Downscale=3"}},
        {kPhase, 2, 0, {"TriggerCam#_Downscale_Downscale_SelectedPulse=3"}},
        {kPhase, 3, err::OutOfRange, {}},
        {kDownscale, 2, err::OutOfRange, {}},
        {kMultiply, 5, 0,
         {"TriggerCam#_Generators_Sequence_Downscale=5", "TriggerCam#_Generators_Sequence_SelectedPulse=5",
          "TriggerCam#_Generators_ClearDownscale_Mode=2"}},
        {kMultiply, 3, 0,
         {"TriggerCam#_Generators_Sequence_SelectedPulse=3", "TriggerCam#_Generators_Sequence_Downscale=3",
          "TriggerCam#_Generators_ClearDownscale_Mode=2"}},
        {kMultiply, 3, 0,
         {"TriggerCam#_Generators_Sequence_SelectedPulse=3", "TriggerCam#_Generators_Sequence_Downscale=3",
          "TriggerCam#_Generators_ClearDownscale_Mode=2"}},
        {kMultiply, 65536, err::OutOfRange, {}},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2047, 0, {"TriggerCam#_Hysteresis_OnLevel_Number=2047"}},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 1, err::OutOfRange, {}},
    };
    // The log is cleared before each read, so writes(p) holds only the set's own writes. The read
    // before it supplies the value a refusal must leave.
    for (uint32_t p : ports()) {
        host().simhost_clearLog();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(p) + ": " + c.id + " = " + std::to_string(c.value));
            const int64_t before = getInt(c.id, p);
            host().simhost_clearLog();
            EXPECT_EQ(setInt(c.id, c.value, p), c.code);
            std::vector<std::string> expected;
            for (const std::string& w : c.writes) expected.push_back(triggerName(w, static_cast<int>(p)));
            EXPECT_EQ(writes(p), expected);
            EXPECT_EQ(getInt(c.id, p), c.code == 0 ? c.value : before);
        }
    }
}

// A refused sequence write: the registers already written go back in reverse order, so
// that the selected pulse never lies beyond the downscale on the way back either.
TEST_P(AreaTrigger, RefusedMultiplyPulsesWriteGoesBack) {
    // The three design registers that one multiply-pulses set writes.
    const std::string downscale = "TriggerCam#_Generators_Sequence_Downscale";
    const std::string selected = "TriggerCam#_Generators_Sequence_SelectedPulse";
    const std::string clear = "TriggerCam#_Generators_ClearDownscale_Mode";
    struct Case {
        int32_t from, to;
        std::string refused;
        std::vector<std::string> writes;
    };
    // simhost_failAccess makes the named register's set return -77. In the expected lists, "=!"
    // marks where that refused write falls. Each case undoes what it wrote. For example, going
    // from 1 to 5 with the clear refused puts SelectedPulse back to 1 before Downscale goes back
    // to 1.
    const Case cases[] = {
        {1, 5, selected, {downscale + "=5", selected + "=!", downscale + "=1"}},
        {1, 5, clear, {downscale + "=5", selected + "=5", clear + "=!", selected + "=1", downscale + "=1"}},
        {5, 3, downscale, {selected + "=3", downscale + "=!", selected + "=5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " with " + c.refused + " refused");
        ASSERT_EQ(setInt(kMultiply, c.from, 0), 0);
        host().simhost_failAccess(triggerName(c.refused, 0).c_str(), SimAccessSet, -77, 1);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kMultiply, c.to, 0), -77);
        std::vector<std::string> expected;
        for (const std::string& w : c.writes) expected.push_back(triggerName(w, 0));
        EXPECT_EQ(writes(0), expected);
        // After the undo, the parameter and both design registers hold the starting value again.
        EXPECT_EQ(getInt(kMultiply, 0), c.from);
        EXPECT_EQ(design(downscale), std::to_string(c.from));
        EXPECT_EQ(design(selected), std::to_string(c.from));
    }
}

// --- Queue and software trigger ---------------------------------------------------------

TEST_P(AreaTrigger, QueueModeWritesOnlyOutsideGeneratorMode) {
    const std::string queue = std::to_string(t().queueSize);
    // Port 0 is in its start mode here, and switching its queue on writes nothing. It still raises
    // the software trigger's limit to the queue size on that port alone.
    ASSERT_EQ(setInt(kQueueMode, 1, 0), 0);
    EXPECT_TRUE(writes(0).empty());
    EXPECT_EQ(node(0, "FG_SENDSOFTWARETRIGGER")->uint32Limits.max, t().queueSize);
    for (int other = 1; other < cameras(); ++other)
        EXPECT_EQ(node(other, "FG_SENDSOFTWARETRIGGER")->uint32Limits.max, 1u);

    // On the last camera (after its queue mode is back off when it is camera 0).
    const int cam = lastCamera();
    const auto p = static_cast<uint32_t>(cam);
    // When the last camera is camera 0, its queue is on from the lines above. It is switched off
    // in its start mode first, which writes nothing, so the external-trigger off-switch below
    // starts from the same point as on any other camera.
    if (cam == 0) {
        ASSERT_EQ(setInt(kQueueMode, 0, p), 0);
    }
    bringTo(p, EXT, ACTIVE);
    // Outside generator mode, switching the queue off writes a period of 10 ticks, a full value of
    // 1 and the disable, in that order. Switching it on writes the start period, the queue size
    // and the enable.
    ASSERT_EQ(setInt(kQueueMode, 0, p), 0);
    EXPECT_EQ(writes(p), (std::vector<std::string>{
                             triggerName("TriggerCam#_Generators_Generator_MinimumPeriod_Number=10", cam),
                             triggerName("TriggerCam#_Generators_Queue_QueueFullValue_Number=1", cam),
                             triggerName("TriggerCam#_Generators_Queue_QueueEnabled_Select=0", cam)}));
    host().simhost_clearLog();
    ASSERT_EQ(setInt(kQueueMode, 1, p), 0);
    EXPECT_EQ(writes(p), (std::vector<std::string>{
                             triggerName("TriggerCam#_Generators_Generator_MinimumPeriod_Number=" +
                                             std::string(t().startPeriod), cam),
                             triggerName("TriggerCam#_Generators_Queue_QueueFullValue_Number=" + queue, cam),
                             triggerName("TriggerCam#_Generators_Queue_QueueEnabled_Select=1", cam)}));
    EXPECT_EQ(node(cam, "FG_SENDSOFTWARETRIGGER")->uint32Limits.max, t().queueSize);
    // Switching the queue on re-applies the rate: the timing rule can refuse it.
    setDesign(pfgRegister(0, "Width_Width"), cam, "20000000");
    host().simhost_clearLog();
    EXPECT_EQ(setInt(kQueueMode, 0, p), 0);
    EXPECT_EQ(setInt(kQueueMode, 1, p), err::TriggerPeriodTooShort);
    EXPECT_EQ(getInt(kQueueMode, p), 0);
    EXPECT_EQ(node(cam, "FG_SENDSOFTWARETRIGGER")->uint32Limits.max, 1u);
}

// A queue change refused half-way: the queue words it wrote go back in reverse order,
// from an external trigger whose queue words differ from the design's start values.
TEST_P(AreaTrigger, RefusedQueueModePutsTheQueueWordsBack) {
    const std::string queue = std::to_string(t().queueSize);
    const std::string period = "TriggerCam#_Generators_Generator_MinimumPeriod_Number";
    const std::string full = "TriggerCam#_Generators_Queue_QueueFullValue_Number";
    const std::string enabled = "TriggerCam#_Generators_Queue_QueueEnabled_Select";
    struct Case {
        int32_t from, to;
        std::string refused;
        std::vector<std::string> writes;
    };
    // Each case undoes the writes it made in reverse order. For example, going from 0 to 1 with
    // the enable refused puts the full value back to 1 and then the period back to 10.
    const Case cases[] = {
        {0, 1, enabled,
         {period + "=" + t().startPeriod, full + "=" + queue, enabled + "=!", full + "=1", period + "=10"}},
        {0, 1, full, {period + "=" + t().startPeriod, full + "=!", period + "=10"}},
        {1, 0, enabled, {period + "=10", full + "=1", enabled + "=!", full + "=" + queue, period + "=" + t().startPeriod}},
    };
    const int cam = lastCamera();
    const auto p = static_cast<uint32_t>(cam);
    bringTo(p, EXT, ACTIVE);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " with " + c.refused + " refused");
        ASSERT_EQ(setInt(kQueueMode, c.from, p), 0);
        // The three design words before the set. After the refusal the design must hold exactly
        // these again.
        const std::string before[] = {design(period, cam), design(full, cam), design(enabled, cam)};
        host().simhost_failAccess(triggerName(c.refused, cam).c_str(), SimAccessSet, -77, 1);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kQueueMode, c.to, p), -77);
        std::vector<std::string> expected;
        for (const std::string& w : c.writes) expected.push_back(triggerName(w, cam));
        EXPECT_EQ(writes(p), expected);
        EXPECT_EQ(getInt(kQueueMode, p), c.from);
        EXPECT_EQ(design(period, cam), before[0]);
        EXPECT_EQ(design(full, cam), before[1]);
        EXPECT_EQ(design(enabled, cam), before[2]);
        // The software trigger's limit must still match the starting mode: the queue size with the
        // queue on, 1 without it.
        EXPECT_EQ(node(cam, "FG_SENDSOFTWARETRIGGER")->uint32Limits.max, c.from == 1 ? t().queueSize : 1u);
    }
}

TEST_P(AreaTrigger, SoftwareTriggerRefusals) {
    // The trigger's mode, state and queue mode, the design's two busy indicators, the pulse count
    // to send, and the code it must return.
    struct Case {
        const char* what;
        int32_t mode, state, queue;
        const char* maximumReached;  // design's "generator done" flag
        const char* queued;          // pulses still in the queue
        int64_t count;
        int32_t code;
    };
    // The count must be 1 without the queue, and 1 to queueSize with it. The mode must be software
    // and the state active. Without the queue, a generator not yet done or pulses still queued
    // make it busy; with the queue, neither of them refuses a burst of 5.
    const Case cases[] = {
        {"zero", SW, ACTIVE, 0, "1", "0", 0, err::OutOfRange},
        {"zero with queue", SW, ACTIVE, 1, "1", "0", 0, err::OutOfRange},
        {"burst without queue", SW, ACTIVE, 0, "1", "0", 2, err::OutOfRange},
        {"beyond the queue", SW, ACTIVE, 1, "1", "0", int64_t{t().queueSize} + 1, err::OutOfRange},
        {"generator mode", GEN, ACTIVE, 0, "1", "0", 1, err::SoftwareTriggerNotSelected},
        {"external mode", EXT, ACTIVE, 0, "1", "0", 1, err::SoftwareTriggerNotSelected},
        {"sync stop", SW, SYNC, 0, "1", "0", 1, err::TriggerNotActive},
        {"async stop", SW, ASYNC, 0, "1", "0", 1, err::TriggerNotActive},
        {"busy generator", SW, ACTIVE, 0, "0", "0", 1, err::SoftwareTriggerBusy},
        {"pulses queued", SW, ACTIVE, 0, "1", "3", 1, err::SoftwareTriggerBusy},
        {"busy is no reason with the queue", SW, ACTIVE, 1, "0", "3", 5, 0},
        {"idle", SW, ACTIVE, 0, "1", "0", 1, 0},
    };
    // Every case reopens a freshly reset board, so no case sees the mode, state or queue left by
    // the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        close();
        host().simhost_resetBoards();
        ASSERT_NE(open(kBoard, 1), nullptr);
        bringTo(0, c.mode, c.state);
        ASSERT_EQ(setInt(kQueueMode, c.queue, 0), 0);
        setDesign("TriggerCam#_Generators_Generator_MaximumReached_Status", 0, c.maximumReached);
        setDesign("TriggerCam#_Generators_QueueValue_Status", 0, c.queued);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kSendSoftwareTrigger, c.count, 0), c.code);
        const auto sent = writes(0);
        // A success writes exactly count pulses; a refusal writes none.
        EXPECT_EQ(sent.size(), c.code == 0 ? static_cast<size_t>(c.count) : 0u);
        for (const std::string& w : sent) EXPECT_EQ(w, triggerName(std::string(kSoftwarePulse) + "=2", 0));
        // A refusal leaves the read-back at 1, the value on a fresh board.
        EXPECT_EQ(getInt(kSendSoftwareTrigger, 0), c.code == 0 ? c.count : 1);
    }
}

TEST_P(AreaTrigger, SoftwareTriggerBurstFillsTheQueue) {
    const int cam = lastCamera();
    const auto p = static_cast<uint32_t>(cam);
    bringTo(p, SW, ACTIVE);
    ASSERT_EQ(setInt(kQueueMode, 1, p), 0);
    host().simhost_clearLog();
    // A full queue's worth of pulses goes out as queueSize writes of 2, each to the same register.
    ASSERT_EQ(setInt(kSendSoftwareTrigger, t().queueSize, p), 0);
    const auto sent = writes(p);
    ASSERT_EQ(sent.size(), t().queueSize);
    EXPECT_EQ(sent.front(), triggerName(std::string(kSoftwarePulse) + "=2", cam));
    EXPECT_EQ(getInt(kSendSoftwareTrigger, p), t().queueSize);
    // A pulse refused half-way: the rest is not sent and the count stays.
    host().simhost_clearLog();
    // The first pulse of the burst is refused. Only that one write is logged, the other six are
    // never tried, and the stored count keeps the earlier burst.
    host().simhost_failAccess(triggerName(kSoftwarePulse, cam).c_str(), SimAccessSet, -33, 1);
    EXPECT_EQ(setInt(kSendSoftwareTrigger, 7, p), -33);
    EXPECT_EQ(writes(p).size(), 1u);
    EXPECT_EQ(getInt(kSendSoftwareTrigger, p), t().queueSize);
}

// --- Status and statistics --------------------------------------------------------------

TEST_P(AreaTrigger, QueueFillLevels) {
    // Multiply is 4 below, so the software fill level is four times the queue fill level in each
    // case.
    const auto queue = static_cast<int32_t>(t().queueSize);
    struct Case {
        int32_t mode, state;
        const char* status;          // monitoring status word
        const char* queued;
        const char* maximumReached;
        int32_t fill;
        int32_t softwareFill;        // with 4 pulses per trigger
        int32_t busy;
    };
    // In the status word, bit 1 (value 2) is camera 0's queue-full flag and bit 4 (value 16) is
    // camera 1's. A full queue reports queueSize. Otherwise the queued pulses are reported, and a
    // generator that is not yet done counts as 1. In external mode the software fill and busy are
    // 0. Generator mode reads nothing, and async stop reports 0 but busy 1.
    const Case cases[] = {
        {SW, ACTIVE, "2", "0", "1", queue, 4 * queue, 0},
        {SW, ACTIVE, "16", "7", "1", 7, 28, 1},  // camera 1's full flag is not camera 0's
        {SW, ACTIVE, "0", "3", "1", 3, 12, 1},
        {SW, ACTIVE, "0", "0", "0", 1, 4, 1},
        {SW, ACTIVE, "0", "0", "1", 0, 0, 0},
        {SW, SYNC, "0", "5", "1", 5, 20, 1},
        {EXT, ACTIVE, "0", "5", "1", 5, 0, 0},
        {GEN, ACTIVE, "2", "5", "0", 0, 0, 0},
        {SW, ASYNC, "2", "5", "0", 0, 0, 1},
    };
    ASSERT_EQ(setInt(kMultiply, 4, 0), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.state) + " status " + c.status);
        // Each case sets the mode from sync stop and only then its own state, so every case starts
        // from the same stopped trigger.
        ASSERT_EQ(setInt(kState, SYNC, 0), 0);
        ASSERT_EQ(setInt(kMode, c.mode, 0), 0);
        if (c.state != SYNC) {
            ASSERT_EQ(setInt(kState, c.state, 0), 0);
        }
        setDesign("Monitoring_ReadQueueStatus_Status", 0, c.status);
        setDesign("TriggerCam#_Generators_QueueValue_Status", 0, c.queued);
        setDesign("TriggerCam#_Generators_Generator_MaximumReached_Status", 0, c.maximumReached);
        host().simhost_clearLog();
        EXPECT_EQ(getSigned(kQueueFillLevel, 0), c.fill);
        if (c.fill == 0 && c.mode != SW) {
            // When the fill is 0 outside software mode, the applet must not have read the design
            // at all.
            EXPECT_EQ(readCount(), 0);
        }
        EXPECT_EQ(getSigned(kSoftwareFillLevel, 0), c.softwareFill);
        EXPECT_EQ(getSigned(kBusy, 0), c.busy);
    }
    // In async stop nothing is read.
    host().simhost_clearLog();
    EXPECT_EQ(getSigned(kQueueFillLevel, 0), 0);
    EXPECT_EQ(readCount(), 0);
}

TEST_P(AreaTrigger, MonitoringFlagsPerCamera) {
    for (uint32_t p : ports()) bringTo(p, EXT, ACTIVE);
    // Three status bits per camera: period limit, queue full, missing frame.
    struct Case {
        const char* status;
        int32_t exceeded0, exceeded1, missing0, missing1;
    };
    // Three bits per camera, in order, give camera 0 bits 0 to 2 and camera 1 bits 3 to 5. For
    // example, 4 is camera 0's missing frame, 8 is camera 1's period limit, and 63 sets all six
    // bits.
    const Case cases[] = {
        {"0", 0, 0, 0, 0}, {"1", 1, 0, 0, 0}, {"8", 0, 1, 0, 0}, {"4", 0, 0, 1, 0}, {"32", 0, 0, 0, 1}, {"63", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        setDesign("Monitoring_ReadQueueStatus_Status", 0, c.status);
        EXPECT_EQ(getSigned(kExceeded, 0), c.exceeded0);
        EXPECT_EQ(getSigned(kMissingFrame, 0), c.missing0);
        if (cameras() > 1) {
            EXPECT_EQ(getSigned(kExceeded, 1), c.exceeded1);
            EXPECT_EQ(getSigned(kMissingFrame, 1), c.missing1);
        }
    }
    // Without an input the flag is not looked at.
    ASSERT_EQ(setInt(kMode, GEN, 0), 0);
    // In generator mode the period-limit flag reads 0 although the status still holds 63. The
    // missing-frame flag is still taken from it.
    EXPECT_EQ(getSigned(kExceeded, 0), 0);
    EXPECT_EQ(getSigned(kMissingFrame, 0), 1);
}

TEST_P(AreaTrigger, StatisticsFromDesignValues) {
    struct Case {
        std::string id;
        const char* design;
        const char* value;
        double expected;
    };
    // The frequency is 125000000 divided by a period in 8 ns ticks. So 125000 ticks give 1000 Hz,
    // 1 tick gives 125 MHz, and 0 gives infinity. The minimum frequency comes from the longest
    // period and the maximum from the shortest: 250000 ticks give 500 Hz, and 12500 ticks give
    // 10000 Hz.
    const Case cases[] = {
        {kFrequency, "TriggerCam#_InputStatistics_ReadPeriod_Status", "125000", 1000.0},
        {kFrequency, "TriggerCam#_InputStatistics_ReadPeriod_Status", "1", 125000000.0},
        {kFrequency, "TriggerCam#_InputStatistics_ReadPeriod_Status", "0", std::numeric_limits<double>::infinity()},
        {kMinFrequency, "TriggerCam#_InputStatistics_ReadMax_Status", "250000", 500.0},
        {kMaxFrequency, "TriggerCam#_InputStatistics_ReadMin_Status", "12500", 10000.0},
    };
    for (uint32_t p : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.design) + " " + c.value);
            setDesign(c.design, static_cast<int>(p), c.value);
            EXPECT_DOUBLE_EQ(getDouble(c.id, p), c.expected);
        }
    }
    const int cam = lastCamera();
    setDesign("TriggerCam#_InputStatistics_ReadPulses_Status", cam, "77");
    setDesign("TriggerCam#_OutputStatistics_ReadPulses_Status", cam, "78");
    // The input status words are set for camera 0 only, yet every port reads the same values. The
    // pulse counts, by contrast, belong to each camera.
    setDesign("TriggerInput_InputStatus_Status", 0, "165");
    setDesign("TriggerInput_InputStatusFrontGPI_Status", 0, "9");
    EXPECT_EQ(getInt(kPulseCount, static_cast<uint32_t>(cam)), 77);
    for (int other = 0; other < cam; ++other) EXPECT_EQ(getInt(kPulseCount, static_cast<uint32_t>(other)), 0);
    EXPECT_EQ(getInt(kOutPulseCount, static_cast<uint32_t>(cam)), 78);
    for (uint32_t p : ports()) {
        EXPECT_EQ(getInt(kGpi, p), 165);
        EXPECT_EQ(getInt(kFrontGpi, p), 9);
    }
    // A refused read reaches the caller.
    host().simhost_failAccess(triggerName("TriggerCam#_InputStatistics_ReadPeriod_Status", 0).c_str(), SimAccessGet,
                              -44, 1);
    // A design read refused with -44 returns -44 from the host call.
    double value = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kFrequency), &value, 0, TypeDouble), -44);
}

TEST_P(AreaTrigger, ClearActions) {
    struct Case {
        std::string id;
        std::vector<std::string> writes;
    };
    // Each clear writes 2 once to its camera's register, except the min/max clear, which
    // alternates 1 and 0. Since the cases run in order for each port, every port writes 1 first
    // and then 0, and each port sees the same pair. Setting 2 is refused for every clear.
    const Case cases[] = {
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", {"Monitoring_ClearOverrideCam#_Mode=2"}},
        {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", {"TriggerCam#_InputStatistics_ClearPulses_Mode=2"}},
        {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", {"TriggerCam#_OutputStatistics_ClearPulses_Mode=2"}},
        {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", {"Monitoring_ClearMissingFrame_Cam#_Mode=2"}},
        // The min/max clear toggles its bit.
        {kMinMaxClear, {"TriggerCam#_InputStatistics_ClearMinMax_Value=1"}},
        {kMinMaxClear, {"TriggerCam#_InputStatistics_ClearMinMax_Value=0"}},
    };
    for (uint32_t p : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            host().simhost_clearLog();
            EXPECT_EQ(setInt(c.id, 1, p), 0);
            std::vector<std::string> expected;
            for (const std::string& w : c.writes) expected.push_back(triggerName(w, static_cast<int>(p)));
            EXPECT_EQ(writes(p), expected);
            EXPECT_EQ(getInt(c.id, p), 1);
            EXPECT_EQ(setInt(c.id, 2, p), err::OutOfRange);
        }
    }
}

// --- Dependent limits -------------------------------------------------------------------

TEST_P(AreaTrigger, DownscaleAndPhaseLimitEachOther) {
    struct Case {
        std::string downscale, phase;
        const char *downscaleName, *phaseName;
    };
    const int cam = lastCamera();
    const auto p = static_cast<uint32_t>(cam);
    // For each pair, the phase's maximum is one below the downscale, and the downscale's minimum
    // is one above the phase. The same rule holds for the trigger input's pair and for generator 0
    // and generator 3.
    const Case cases[] = {
        {kDownscale, kPhase, "FG_TRIGGERIN_DOWNSCALE", "FG_TRIGGERIN_DOWNSCALE_PHASE"},
        {pfgDownscale(0), pfgPhase(0), "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE"},
        {pfgDownscale(3), pfgPhase(3), "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downscaleName);
        // Downscale 5 caps the phase at 4. Phase 4 then raises the downscale's minimum to 5, and
        // the design receives 5 because it counts the selected pulse from 1.
        ASSERT_EQ(setInt(c.downscale, 5, p), 0);
        EXPECT_EQ(node(cam, c.phaseName)->uint32Limits.max, 4u);
        ASSERT_EQ(setInt(c.phase, 4, p), 0);
        EXPECT_EQ(node(cam, c.downscaleName)->uint32Limits.min, 5u);
        EXPECT_EQ(host().log(SimAccessSet).back().value, std::string("5"));  // selected pulse counts from 1
        // A refused value changes no limit.
        EXPECT_EQ(setInt(c.downscale, 4, p), err::OutOfRange);
        EXPECT_EQ(node(cam, c.phaseName)->uint32Limits.max, 4u);
        // Phase 0 brings the downscale's minimum back to 1, which leaves the next case where it
        // started.
        ASSERT_EQ(setInt(c.phase, 0, p), 0);
        EXPECT_EQ(node(cam, c.downscaleName)->uint32Limits.min, 1u);
        // The other processes' nodes keep their own limits.
        for (int other = 0; other < cam; ++other)
            EXPECT_EQ(node(other, c.phaseName)->uint32Limits.max, c.downscale == kDownscale ? 4294967294u : 6u);
    }
}

// --- Start-up ---------------------------------------------------------------------------

// Design writes to the trigger cameras' blocks.
std::vector<SimLogEntry> triggerWrites() {
    // Keeps only the logged design writes whose names contain "_Trigger_TriggerCam", in log order.
    std::vector<SimLogEntry> out;
    for (const SimLogEntry& e : host().log(SimAccessSet))
        if (std::string(e.name).find("_Trigger_TriggerCam") != std::string::npos) out.push_back(e);
    return out;
}

TEST_P(AreaTrigger, GeneratorsAreLeftIdleAtStartUp) {
    host().simhost_clearLog();
    // The second argument of 1 opens the applet without its defaults, so the only writes are the
    // start-up ones.
    ASSERT_NE(open(kBoard, 1), nullptr);
    struct Write {
        std::string name;
        const char* value;
        uint32_t dma;
    };
    std::vector<Write> expected;
    // For each camera, in camera order: Clear set to 1, then ClearQueuePulse set to 1, then Clear
    // back to 0. Every write is a uint32 and carries that camera's dma.
    for (int cam = 0; cam < cameras(); ++cam) {
        const auto dma = static_cast<uint32_t>(cam);
        expected.push_back({triggerName(shortName("Clear"), cam), "1", dma});
        expected.push_back({triggerName(shortName("ClearQueuePulse"), cam), "1", dma});
        expected.push_back({triggerName(shortName("Clear"), cam), "0", dma});
    }
    const auto writes = triggerWrites();
    ASSERT_EQ(writes.size(), expected.size());
    for (size_t k = 0; k < writes.size(); ++k) {
        EXPECT_EQ(writes[k].name, expected[k].name) << k;
        EXPECT_STREQ(writes[k].value, expected[k].value) << k;
        EXPECT_EQ(writes[k].dma, expected[k].dma) << k;
        EXPECT_EQ(writes[k].type, TypeUInt32) << k;
    }
    // Nothing else is written while the applet is created without its defaults.
    EXPECT_EQ(host().log(SimAccessSet).size(), writes.size());
}

// Runs the suite for each applet that appletsWith selects through AppletFacts::areaTrigger.
KORV_APPLET_SUITE(AreaTrigger, appletsWith(&AppletFacts::areaTrigger));

}  // namespace
}  // namespace korv::test::trigger
