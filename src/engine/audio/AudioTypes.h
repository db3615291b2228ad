/*
 * Declares the one call that registers the audio types.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

} // namespace vx
