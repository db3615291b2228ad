/*
 * Lets callers register the replication component without including its header.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterReplicationTypes(TypeRegistry& types);

} // namespace vx
