/*
 * Refills one process's cache from the parameter table, with one value per table row at its
 * initial value and every lookup-table channel `lutSize` zeros long.
 */
#include "ProcessValueCache.h"

namespace korv::applet {

void ProcessValueCache::reset(std::span<const SdkParameter> parameters, size_t lutChannelCount, size_t lutSize) {
    values.assign(parameters.size(), CachedValue{});
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Only Double parameters use `real`; every other form truncates the initial value into
        // `integer` (2.7 becomes 2), and `text` stays empty.
        if (parameters[i].form == ValueForm::Double) values[i].real = parameters[i].initial;
        else values[i].integer = static_cast<int64_t>(parameters[i].initial);
    }
    lutChannels.assign(lutChannelCount, std::vector<uint32_t>(lutSize, 0));
}

}  // namespace korv::applet
