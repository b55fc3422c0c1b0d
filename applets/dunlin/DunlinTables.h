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

}  // namespace korv::dunlin
