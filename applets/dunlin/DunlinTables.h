#pragma once
// dunlin's tables: one line-scan gray camera on two links, acquisition in process 0 and
// the trigger block in process 1. Each file of this folder holds one fact of the
// definition; the signal routing of the trigger block is the line-scan trigger family's,
// and the entry lists and events are those of every one-camera line-scan applet.
#include <span>

#include "AppletDefinition.h"

namespace korv::dunlin {

using namespace korv::applet;

// Registry rows: the 159 SDK parameters of process 0 in registration order, then the
// unregistered parameter-description query. With forms, access, constructor values,
// descriptions.
extern const std::span<const SdkParameter> parameters;
// Design-parameter names of the id table, in slot order (128).
extern const std::span<const char* const> designParameterNames;
// Event aliases: one block of 31 rows, the camera's.
extern const std::span<const std::span<const EventAlias>> eventAliasBlocks;
// Answers of Info.
extern const std::span<const InfoAnswer> info;
// Enumeration entry lists, in the order of the enum symbol table.
extern const std::span<const EntryList> entryLists;
// The fixed parameter-information tree of the one port, in creation order.
extern const std::span<const TreeRow> tree;

// Keys of the port section of the configuration file, in file order, and the start-up
// defaults, in call order.
extern const std::span<const ConfigKey> configKeys;
extern const std::span<const DefaultValue> defaults;

// What the SDK parameters do, by family, with the families' constants and the routines
// that recompute dependent limits.
extern const std::span<const ParameterBinding> geometryBindings;     // geometry and output format
extern const std::span<const LimitUpdater> geometryLimitUpdaters;
extern const GeometryTraits geometryTraits;
extern const FormatTraits formatTraits;
extern const std::span<const ParameterBinding> lookupTableBindings;  // the gray table and its processing
extern const LookupTableTraits lookupTableTraits;
extern const std::span<const ParameterBinding> boardBindings;        // status, identity, acquisition settings
extern const BoardTraits boardTraits;
extern const std::span<const ParameterBinding> debugBindings;        // debug interface
extern const std::span<const LimitUpdater> debugLimitUpdaters;
extern const DebugTraits debugTraits;
extern const std::span<const ParameterBinding> lineTriggerBindings;  // line-scan trigger system
extern const std::span<const LimitUpdater> lineTriggerLimitUpdaters;
extern const LineTriggerTraits lineTriggerTraits;
extern const std::span<const ParameterBinding> simulatorBindings;    // camera simulator
extern const std::span<const LimitUpdater> simulatorLimitUpdaters;
extern const SimulatorTraits simulatorTraits;

}  // namespace korv::dunlin
