#pragma once

#include "engine/content/Asset.h"
#include "game/core/audio/AudioClipBucket.h"

namespace vx::game {

// The sounds of one kind of actor. Every call draws anew, and may give no clip.
class ActorAudioData : public Asset {
public:
    static void Describe(TypeBuilder<ActorAudioData>& type);

    Ref<AudioClip> SpawnAudioClip() const { return m_spawnAudioClipBucket.RandomItem(); }
    Ref<AudioClip> SpawnLightningAudioClip() const { return m_spawnLightningAudioClipBucket.RandomItem(); }
    Ref<AudioClip> DeathAudioClip() const { return m_deathAudioClipBucket.RandomItem(); }
    Ref<AudioClip> DisappearAudioClip() const { return m_disappearAudioClipBucket.RandomItem(); }
    Ref<AudioClip> HitAudioClip() const { return m_hitAudioClipBucket.RandomItem(); }
    Ref<AudioClip> FootStepAudioClip() const { return m_footStepAudioClipBucket.RandomItem(); }
    Ref<AudioClip> HpMaxAudioClip() const { return m_hpMaxAudioClipBucket.RandomItem(); }
    Ref<AudioClip> HpIncreaseAudioClip() const { return m_hpIncreaseAudioClipBucket.RandomItem(); }

private:
    AudioClipBucket m_spawnAudioClipBucket;
    AudioClipBucket m_spawnLightningAudioClipBucket;
    AudioClipBucket m_deathAudioClipBucket;
    AudioClipBucket m_disappearAudioClipBucket;
    AudioClipBucket m_hitAudioClipBucket;
    AudioClipBucket m_footStepAudioClipBucket;
    AudioClipBucket m_hpMaxAudioClipBucket;
    AudioClipBucket m_hpIncreaseAudioClipBucket;
};

// The sounds of one kind of projectile.
class ProjectileAudioData : public Asset {
public:
    static void Describe(TypeBuilder<ProjectileAudioData>& type);

    Ref<AudioClip> SpawnAudioClip() const { return m_spawnAudioClipBucket.RandomItem(); }
    Ref<AudioClip> DeathAudioClip() const { return m_deathAudioClipBucket.RandomItem(); }
    Ref<AudioClip> HitAudioClip() const { return m_hitAudioClipBucket.RandomItem(); }

private:
    AudioClipBucket m_spawnAudioClipBucket;
    AudioClipBucket m_deathAudioClipBucket;
    AudioClipBucket m_hitAudioClipBucket;
};

} // namespace vx::game
