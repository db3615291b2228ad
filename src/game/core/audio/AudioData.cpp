#include "game/core/audio/AudioData.h"

namespace vx::game {

void ActorAudioData::Describe(TypeBuilder<ActorAudioData>& type) {
    type.Field("m_spawnAudioClipBucket", &ActorAudioData::m_spawnAudioClipBucket)
        .Field("m_spawnLightningAudioClipBucket", &ActorAudioData::m_spawnLightningAudioClipBucket)
        .Field("m_deathAudioClipBucket", &ActorAudioData::m_deathAudioClipBucket)
        .Field("m_disappearAudioClipBucket", &ActorAudioData::m_disappearAudioClipBucket)
        .Field("m_hitAudioClipBucket", &ActorAudioData::m_hitAudioClipBucket)
        .Field("m_footStepAudioClipBucket", &ActorAudioData::m_footStepAudioClipBucket)
        .Field("m_hpMaxAudioClipBucket", &ActorAudioData::m_hpMaxAudioClipBucket)
        .Field("m_hpIncreaseAudioClipBucket", &ActorAudioData::m_hpIncreaseAudioClipBucket);
}

void ProjectileAudioData::Describe(TypeBuilder<ProjectileAudioData>& type) {
    type.Field("m_spawnAudioClipBucket", &ProjectileAudioData::m_spawnAudioClipBucket)
        .Field("m_deathAudioClipBucket", &ProjectileAudioData::m_deathAudioClipBucket)
        .Field("m_hitAudioClipBucket", &ProjectileAudioData::m_hitAudioClipBucket);
}

} // namespace vx::game
