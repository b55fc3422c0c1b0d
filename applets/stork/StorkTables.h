#pragma once
// stork's tables. Each file of this folder holds one fact of the definition.
#include <span>

#include "AppletDefinition.h"

namespace korv::stork {

using namespace korv::applet;

// Registry rows: the 165 SDK parameters in registration order, then the unregistered
// parameter-description query. With forms, access, constructor values, descriptions.
extern const std::span<const SdkParameter> parameters;
// Design-parameter names of the id table, in slot order (210).
extern const std::span<const char* const> designParameterNames;
// Event aliases: the camera 0 block and the camera 1 block, 31 rows each.
extern const std::span<const std::span<const EventAlias>> eventAliasBlocks;
// Answers of Info.
extern const std::span<const InfoAnswer> info;
// Enumeration entry lists, in the order of the enumeration tables.
extern const std::span<const EntryList> entryLists;
// The fixed parameter-information tree of a port, in creation order.
extern const std::span<const TreeRow> tree;

// Keys of a port section of the configuration file, in file order, and the start-up
// defaults, in call order.
extern const std::span<const ConfigKey> configKeys;
extern const std::span<const DefaultValue> defaults;

}  // namespace korv::stork
