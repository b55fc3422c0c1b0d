/*
 * Keeps each process's lookup-table channels in step between the applet cache and the design. The
 * tables are computed from the cached processing values (writeLut), read from a lookup-table file
 * (loadLutFile), changed entry by entry or in runs (checkLutValue, then applyLutValue) and written
 * out by saveLutFile. Every whole-table design write goes through writeChannels, and its callers
 * change the cache only after it returns. The definition's traits give channel order, bit widths
 * and parameter ids. Missing traits, or a channel count that disagrees with the cache, raise
 * NotAvailable. The binding routines also switch node access so that only the table source in use
 * is writable.
 */
#include "LookupTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "LutFile.h"
#include "ValueTypes.h"

namespace korv::applet {

using wrapper::FieldParameterElement;
using wrapper::FieldParameterRange;
using wrapper::LutChannel;
using wrapper::LutFile;

namespace {

// The two access values setAccess writes into a node; the first for writable, the second for read
// only.
constexpr uint32_t kAccessFull = 7;
constexpr uint32_t kAccessReadOnly = 1;
// Range records of the lookup tables carry 32-bit values: value types 1 and 2, and for
// a set also 4098, which the design receives as it came.
constexpr uint32_t kValueTypeElement = 4098;

// An applet without lookup-table traits makes every routine below fail here, before the cache or
// the design is touched.
const LookupTableTraits& traitsOf(FgGwWrapperImpl& applet) {
    const LookupTableTraits* traits = applet.getDefinition().lookupTable;
    if (!traits) throw err::NotAvailable;
    return *traits;
}

// The channels of a process; the definition's cache and the traits must agree.
size_t channelCount(FgGwWrapperImpl& applet, int32_t process) {
    // Both counts must be equal and nonzero; for example, three channels in the traits with a
    // one-channel cache raise NotAvailable.
    const size_t count = traitsOf(applet).channels.size();
    if (count == 0 || count != applet.cache(process).lutChannels.size()) throw err::NotAvailable;
    return count;
}

std::vector<uint32_t>& channelOf(const ParameterAccess& a) {
    const size_t channel = static_cast<size_t>(a.binding.constant);
    // The row's constant is the channel index; a negative one, or one at or past the channel
    // count, raises NotAvailable.
    if (a.binding.constant < 0 || channel >= channelCount(a.applet, a.process)) throw err::NotAvailable;
    return a.applet.lutChannel(a.process, static_cast<int32_t>(channel));
}

DesignParameter channelParameter(FgGwWrapperImpl& applet, int32_t process, size_t channel) {
    return applet.processParameter(process, traitsOf(applet).channels[channel].design);
}

// One whole channel in one range write.
void writeChannel(FgGwWrapperImpl& applet, int32_t process, size_t channel, std::span<const uint32_t> table) {
    // A range record from entry 0 over the whole table, pointing straight at the table's storage
    // as unsigned 32-bit values.
    FieldParameterRange range{TypeUInt32, 0, static_cast<uint32_t>(table.size()), const_cast<uint32_t*>(table.data())};
    // The process number also serves as the DMA index of the write, as in applyLutValue.
    applet.designSet(channelParameter(applet, process, channel), &range, static_cast<uint32_t>(process),
                     TypeFieldRange);
}

// Writes every channel from `tableOf(channel)`, in order. When the host refuses one, the
// channels written before it get the cached tables back (as far as the host lets them)
// and the host's code is raised; the cache is never touched here.
template <typename TableOf>
void writeChannels(FgGwWrapperImpl& applet, int32_t process, TableOf&& tableOf) {
    const size_t count = channelCount(applet, process);
    for (size_t channel = 0; channel < count; ++channel) {
        try {
            writeChannel(applet, process, channel, tableOf(channel));
        } catch (...) {
            // Only the channels before the refused one are rewritten, and from the cache, which
            // callers have not yet changed; a refusal on channel 2 rewrites channels 0 and 1.
            for (size_t written = 0; written < channel; ++written) {
                try {
                    writeChannel(applet, process, written, applet.lutChannel(process, static_cast<int32_t>(written)));
                } catch (...) {
                    // The first refusal is the one reported.
                }
            }
            // Rethrows the host's first refusal, not anything from the restoring writes.
            throw;
        }
    }
}

void setAccess(FgGwWrapperImpl& applet, int32_t port, int32_t id, bool writable) {
    wrapper::ParameterInfoNode* node = applet.node(port, id);
    // A process without such a node is skipped without error.
    if (node) node->access = writable ? kAccessFull : kAccessReadOnly;
}

// The processing values shape the tables only when the tables are computed and, where
// the applet has the switch, in use.
bool processingEditable(const LookupTableTraits& traits, FgGwWrapperImpl& applet, int32_t process, int64_t type) {
    if (type != kLutTypeProcessing) return false;
    // An enable id of 0 means the applet has no switch, so the processing type alone makes the
    // values editable; with the switch, its cached value must also be 1.
    return traits.ids.enable == 0 || applet.cachedInteger(process, traits.ids.enable) == 1;
}

void setProcessingAccess(const LookupTableTraits& traits, FgGwWrapperImpl& applet, int32_t process, bool writable) {
    for (int32_t id : traits.processingNodes) setAccess(applet, process, id, writable);
}

bool fitsTable(uint32_t first, uint32_t count, size_t size) {
    // Checks first + count <= size without overflow, and needs first < size even for an empty run.
    // With size 256: first 250, count 6 passes; count 7 fails; first 256, count 0 fails.
    return first < size && count <= size && first <= size - count;
}

uint32_t valueAt(const FieldParameterRange& range, uint32_t k) {
    uint32_t value;
    // Reads four bytes at a 4-byte stride through memcpy, so the caller's buffer needs no
    // particular alignment.
    std::memcpy(&value, static_cast<const unsigned char*>(range.values) + size_t{k} * 4, 4);
    return value;
}

}  // namespace

void computeGammaLut(std::span<uint32_t> table, int32_t inBits, int32_t outBits, double gain, double gamma,
                     double offset, int32_t invert) {
    // Bit counts outside these ranges leave the table unchanged.
    if (inBits < 0 || inBits > 31 || outBits < 1 || outBits > 31) return;
    const uint64_t entries = uint64_t{1} << inBits;
    // Entries past 2^inBits, or past the table's end, are not written.
    const size_t count = static_cast<size_t>(std::min<uint64_t>(entries, table.size()));
    // Maps the last index to 1.0; with a single entry, dividing by 1 avoids a division by zero.
    const double last = entries > 1 ? static_cast<double>(entries - 1) : 1.0;
    const int64_t max = int64_t{lutMaxValue(outBits)};
    // Gamma 0 gives an infinite exponent.
    const double exponent = gamma == 0.0 ? std::copysign(std::numeric_limits<double>::infinity(), gamma) : 1.0 / gamma;
    for (size_t i = 0; i < count; ++i) {
        // With inBits 8, outBits 8, gain 1, offset 0 and gamma 2: i = 64 gives x ≈ 0.251, and
        // sqrt(x) * 255 + 0.5 ≈ 128.3, so entry 128; i = 255 gives x = 1 and entry 255.
        const double x = (static_cast<double>(i) / last + offset) * gain;
        int64_t entry = 0;
        // A negative x stays 0 and is never raised to a fractional power, which would give NaN.
        if (x >= 0.0) {
            const double scaled = std::pow(x, exponent) * static_cast<double>(max) + 0.5;
            // Beyond a signed 32-bit number counts as above the maximum.
            entry = scaled < 2147483648.0 ? static_cast<int64_t>(scaled) : max;
        }
        // Inversion comes before clamping. With max 255, gain 2 and gamma 1, the last entry is
        // 510; inverted it is -255, and the clamp makes it 0.
        if (invert == 1) entry = max - entry;
        table[i] = static_cast<uint32_t>(std::clamp<int64_t>(entry, 0, max));
    }
}

void writeLut(FgGwWrapperImpl& applet, int32_t process) {
    const LookupTableTraits& traits = traitsOf(applet);
    // For any other LUT type, nothing is computed or written.
    if (applet.cachedInteger(process, traits.ids.type) != kLutTypeProcessing) return;
    const size_t count = channelCount(applet, process);
    // The channels are identical: one table computed, written to each channel.
    std::vector<uint32_t>& scratch = applet.familyState<LookupTableState>().scratch;
    // Sized to channel 0's cached table and zero-filled, so entries past 2^inBits are 0.
    scratch.assign(applet.lutChannel(process, 0).size(), 0);
    computeGammaLut(scratch, traits.inBits, traits.outBits, applet.cachedDouble(process, traits.ids.gain),
                    applet.cachedDouble(process, traits.ids.gamma), applet.cachedDouble(process, traits.ids.offset),
                    static_cast<int32_t>(applet.cachedInteger(process, traits.ids.invert)));
    // Every channel receives the same computed table.
    writeChannels(applet, process, [&](size_t) { return std::span<const uint32_t>(scratch); });
    for (size_t channel = 0; channel < count; ++channel) {
        std::vector<uint32_t>& table = applet.lutChannel(process, static_cast<int32_t>(channel));
        // The cache is updated only after every channel reached the design; each channel takes as
        // many entries as it holds.
        std::copy(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(table.size()), table.begin());
    }
}

void loadLutFile(FgGwWrapperImpl& applet, int32_t process, const char* fileName) {
    const LookupTableTraits& traits = traitsOf(applet);
    // For a type other than custom, or an empty name, nothing is read or written and no error is
    // raised.
    if (applet.cachedInteger(process, traits.ids.type) != kLutTypeCustom) return;
    if (!fileName || !*fileName) return;
    // A missing file raises FileType before any channel is read.
    if (!LutFile::fileExists(fileName)) throw err::FileType;
    const size_t count = channelCount(applet, process);
    const size_t size = applet.lutChannel(process, 0).size();
    const uint32_t maxValue = lutMaxValue(traits.outBits);

    // Only a whole, well-formed file is taken: every section of the process's channels,
    // each with its count and every row of it. A file of fewer entries than the table
    // (its own count) changes those entries; the others keep their values. Of a longer
    // one the table takes the first rows.
    std::vector<std::vector<uint32_t>> tables;
    // Working copies of the cached tables; entries the file does not cover keep their cached
    // values.
    for (size_t channel = 0; channel < count; ++channel)
        tables.push_back(applet.lutChannel(process, static_cast<int32_t>(channel)));
    {
        // The read buffers live only in this block and are released before the design writes.
        std::vector<LutChannel> read(count);
        std::vector<LutChannel*> targets;
        std::vector<const char*> sections;
        for (size_t channel = 0; channel < count; ++channel) {
            targets.push_back(&read[channel]);
            sections.push_back(traits.channels[channel].section);
        }
        LutFile file;
        // A value the table cannot hold, in any row of the file, makes it unusable, not a
        // clipped table.
        if (file.readChannelsExactly(fileName, targets, sections, static_cast<uint32_t>(size), 0,
                                     static_cast<int32_t>(std::min<uint32_t>(maxValue, INT32_MAX))) != 0)
            throw err::FileAccess;
        // Only the rows read are copied: a 100-entry file on a 256-entry table changes entries 0
        // to 99.
        for (size_t channel = 0; channel < count; ++channel)
            for (uint32_t k = 0; k < read[channel].nrOfElements; ++k)
                tables[channel][k] = static_cast<uint32_t>(read[channel].values[k]);
    }
    writeChannels(applet, process, [&](size_t channel) { return std::span<const uint32_t>(tables[channel]); });
    // Swapping hands the new tables to the cache only after writeChannels succeeded; on a refusal
    // the cache keeps its old tables.
    for (size_t channel = 0; channel < count; ++channel)
        applet.lutChannel(process, static_cast<int32_t>(channel)).swap(tables[channel]);
}

void saveLutFile(FgGwWrapperImpl& applet, int32_t process, const char* fileName) {
    // An empty name returns before the traits are checked, so it raises nothing even for an applet
    // without a lookup table.
    if (!fileName || !*fileName) return;
    const LookupTableTraits& traits = traitsOf(applet);
    const size_t count = channelCount(applet, process);
    std::vector<LutChannel> channels(count);
    for (size_t channel = 0; channel < count; ++channel) {
        const std::vector<uint32_t>& table = applet.lutChannel(process, static_cast<int32_t>(channel));
        LutChannel& out = channels[channel];
        out.values = std::make_unique<int32_t[]>(table.size());
        for (size_t k = 0; k < table.size(); ++k) out.values[k] = static_cast<int32_t>(table[k]);
        out.id = traits.channels[channel].fileId;
        out.nrOfElements = static_cast<uint32_t>(table.size());
        out.format = 0;
        out.number = 0;
    }
    LutFile file;
    int32_t result = -1;
    // Only one- and three-channel layouts have a file form; any other count leaves result at -1
    // and raises FileAccess.
    if (count == 1) result = file.writeGray(fileName, channels[0]);
    else if (count == 3) result = file.writeRgb(fileName, channels[0], channels[1], channels[2]);
    if (result != 0) throw err::FileAccess;
}

// ---------------------------------------------------------------------------------
// Binding routines

void applyLutType(const ParameterAccess& a, const SetValue& v) {
    const LookupTableTraits& traits = traitsOf(a.applet);
    const bool custom = v.integer == kLutTypeCustom;
    // The file name comes from the cache, so switching to custom reloads the last named file; an
    // empty name leaves the tables as they are.
    if (custom) loadLutFile(a.applet, a.process, a.applet.cached(a.process, traits.ids.customFile).text.c_str());
    else writeLut(a.applet, a.process);
    // Only the source in use can be edited.
    setAccess(a.applet, a.process, traits.ids.customFile, custom);
    // Access changes only after the tables were written; a failed load or write leaves the
    // previous access in place.
    setProcessingAccess(traits, a.applet, a.process, processingEditable(traits, a.applet, a.process, v.integer));
}

void applyLutEnable(const ParameterAccess& a, const SetValue& v) {
    const LookupTableTraits& traits = traitsOf(a.applet);
    const int64_t type = a.applet.cachedInteger(a.process, traits.ids.type);
    // Only the type comes from v's context here; processingEditable reads the switch's value from
    // the cache, not from v.
    setProcessingAccess(traits, a.applet, a.process, processingEditable(traits, a.applet, a.process, type));
    // Any value other than 1 goes to the design as 0.
    a.applet.designSetU32(a.applet.processParameter(a.process, a.binding.design), v.integer == 1 ? 1 : 0,
                          static_cast<uint32_t>(a.process));
}

void applyLutCustomFile(const ParameterAccess& a, const SetValue& v) { loadLutFile(a.applet, a.process, v.text); }

void applyLutSaveFile(const ParameterAccess& a, const SetValue& v) { saveLutFile(a.applet, a.process, v.text); }

void applyProcessing(const ParameterAccess& a, const SetValue&) { writeLut(a.applet, a.process); }

void checkLutValue(const ParameterAccess& a, const SetValue& v) {
    // A missing record is rejected before any channel lookup.
    if (!v.record) throw err::OutOfRange;
    const size_t size = channelOf(a).size();
    const uint32_t maxValue = lutMaxValue(traitsOf(a.applet).outBits);
    if (!v.range) {
        FieldParameterElement element;
        std::memcpy(&element, v.record, sizeof element);
        // For example, with outBits 16 an element of value 65536, or an index equal to the table
        // size, raises OutOfRange.
        if (element.index >= size || element.value > maxValue) throw err::OutOfRange;
        return;
    }
    FieldParameterRange range;
    std::memcpy(&range, v.record, sizeof range);
    if (!fitsTable(range.firstIndex, range.count, size)) throw err::OutOfRange;
    // The value type is checked only after the placement check has passed.
    if (range.valueType != TypeInt32 && range.valueType != TypeUInt32 && range.valueType != kValueTypeElement)
        throw err::InvalidParameter;
    // A run of count 0 may have a null value pointer.
    if (range.count > 0 && !range.values) throw err::OutOfRange;
    // Every value is checked before applyLutValue changes the cache or writes the design.
    for (uint32_t k = 0; k < range.count; ++k)
        if (valueAt(range, k) > maxValue) throw err::OutOfRange;
}

void applyLutValue(const ParameterAccess& a, const SetValue& v) {
    std::vector<uint32_t>& table = channelOf(a);
    const DesignParameter design = channelParameter(a.applet, a.process, static_cast<size_t>(a.binding.constant));
    const uint32_t dma = static_cast<uint32_t>(a.process);
    if (!v.range) {
        FieldParameterElement element;
        std::memcpy(&element, v.record, sizeof element);
        // The old entry is kept for undo; at() also bounds-checks the index.
        const uint32_t old = table.at(element.index);
        // The cache is changed first and restored if the design refuses the element.
        wrapper::setFieldElement(table, &element);
        try {
            a.applet.designSet(design, v.record, dma, TypeFieldElement);
        } catch (...) {
            table[element.index] = old;
            throw;
        }
        return;
    }
    FieldParameterRange range;
    std::memcpy(&range, v.record, sizeof range);
    // Relies on checkLutValue having placed the run inside the table; the old entries are saved
    // for undo.
    const auto first = table.begin() + range.firstIndex;
    const std::vector<uint32_t> saved(first, first + range.count);
    // Every accepted value type carries 32-bit values; the cache takes them as such.
    FieldParameterRange words = range;
    // Only the cache's copy is retyped; the design still receives the caller's record with its own
    // value type.
    words.valueType = TypeUInt32;
    wrapper::setFieldRange(std::span<uint32_t>(table), &words);
    try {
        a.applet.designSet(design, v.record, dma, TypeFieldRange);
    } catch (...) {
        std::copy(saved.begin(), saved.end(), table.begin() + range.firstIndex);
        // The design is rewritten only when the traits ask for it, and never for an empty run.
        if (traitsOf(a.applet).refusedRun == RefusedRunRule::RestoreCacheAndDesign && !saved.empty()) {
            // A record of the saved entries at the run's place, as unsigned 32-bit values.
            FieldParameterRange old{TypeUInt32, range.firstIndex, range.count, const_cast<uint32_t*>(saved.data())};
            try {
                a.applet.designSet(design, &old, dma, TypeFieldRange);
            } catch (...) {
                // The first refusal is the one reported.
            }
        }
        // Rethrows the design's first refusal.
        throw;
    }
}

void getLutValue(const ParameterAccess& a, void* out, bool range) {
    // A missing buffer is rejected before the channel is looked up.
    if (!out) throw err::InvalidParameter;
    const std::vector<uint32_t>& table = channelOf(a);
    if (!range) {
        FieldParameterElement element;
        std::memcpy(&element, out, sizeof element);
        // The caller's record supplies the index; the entry is written back into the same buffer.
        if (element.index >= table.size()) throw err::InvalidParameter;
        wrapper::getFieldElement(table, &element);
        std::memcpy(out, &element, sizeof element);
        return;
    }
    FieldParameterRange record;
    std::memcpy(&record, out, sizeof record);
    if (!fitsTable(record.firstIndex, record.count, table.size())) throw err::InvalidParameter;
    // The tables hold 32-bit entries: only 32-bit value types can receive them.
    if (record.valueType != TypeInt32 && record.valueType != TypeUInt32) throw err::InvalidParameter;
    // A run of count 0 may have a null value pointer.
    if (record.count > 0 && !record.values) throw err::InvalidParameter;
    // Copies the run from the cached table into the caller's values; the design is not read.
    wrapper::getFieldRange(std::span<const uint32_t>(table), &record);
}

void applyWhiteBalance(const ParameterAccess& a, const SetValue& v) {
    // The design receives a pointer to the double from v, and the process number serves as the DMA
    // index.
    a.applet.designSet(a.applet.processParameter(a.process, a.binding.design), &v.real,
                       static_cast<uint32_t>(a.process), TypeDouble);
}

}  // namespace korv::applet
