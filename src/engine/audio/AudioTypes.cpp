/*
 * Makes the audio types known to the registry, with AudioClip tied to the sounds folder.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace vx {

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddFolder<AudioClip>("sounds");
    types.Add<AudioSource, AudioListener, MixerGroup>();
}

} // namespace vx
