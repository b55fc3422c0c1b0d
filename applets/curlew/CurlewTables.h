#pragma once
// curlew's tables: one gray camera on two links, one acquisition process (design process 0)
// with its trigger block as design process 1. Each file of this folder holds one fact of
// the definition.
#include <span>

#include "AppletDefinition.h"

namespace korv::curlew {

using namespace korv::applet;

// Registry rows: the 156 SDK parameters in registration order, then the unregistered
// parameter-description query. With forms, access, constructor values, descriptions.
extern const std::span<const SdkParameter> parameters;
// Design-parameter names of the id table, in slot order (146).
extern const std::span<const char* const> designParameterNames;
// Event aliases: one block of 32 rows for the one camera.
extern const std::span<const std::span<const EventAlias>> eventAliasBlocks;
// Answers of Info.
extern const std::span<const InfoAnswer> info;
// Enumeration entry lists, in the order the arrays are laid out.
extern const std::span<const EntryList> entryLists;
// The fixed parameter-information tree of the one port, in creation order.
extern const std::span<const TreeRow> tree;

// Keys of the port section of the configuration file, in file order, and the start-up
// defaults, in call order.
extern const std::span<const ConfigKey> configKeys;
extern const std::span<const DefaultValue> defaults;

// What the SDK parameters do, by family, with the families' constants and the routines
// that recompute dependent limits.
extern const std::span<const ParameterBinding> geometryBindings;     // geometry, pixel and output format
extern const std::span<const LimitUpdater> geometryLimitUpdaters;
extern const GeometryTraits geometryTraits;
extern const FormatTraits formatTraits;
extern const std::span<const ParameterBinding> lookupTableBindings;  // lookup table and processing
extern const LookupTableTraits lookupTableTraits;
extern const std::span<const ParameterBinding> boardBindings;        // status, identity, acquisition settings
extern const BoardTraits boardTraits;
extern const std::span<const ParameterBinding> debugBindings;        // debug interface
extern const std::span<const LimitUpdater> debugLimitUpdaters;
extern const DebugTraits debugTraits;
extern const std::span<const ParameterBinding> triggerBindings;      // area trigger system
extern const std::span<const LimitUpdater> triggerLimitUpdaters;
extern const TriggerTraits triggerTraits;
extern const std::span<const ParameterBinding> simulatorBindings;    // camera simulator
extern const std::span<const LimitUpdater> simulatorLimitUpdaters;
extern const SimulatorTraits simulatorTraits;

}  // namespace korv::curlew
