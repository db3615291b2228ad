/*
 * Adds NetworkEntity to the given type registry, so the component is known there.
 */
#include "engine/replication/ReplicationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/replication/NetworkEntity.h"

namespace vx {

void RegisterReplicationTypes(TypeRegistry& types) { types.Add<NetworkEntity>(); }

} // namespace vx
