#pragma once

// The script leaves for cameras, sound, effects and timing.

#include "game/behaviour/BehaviourTreeController.h"

namespace vx {
class AudioClip;
class VirtualCamera;
} // namespace vx

namespace vx::game {

// Aims a camera and switches it on, leaving the camera stack alone.
class SetCameraBehaviourTreeNode : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<SetCameraBehaviourTreeNode>& type);

protected:
    void Aim();

    Ref<VirtualCamera> m_camera;

private:
    void Act() override;
    virtual Ref<GameObject> Resolve(const Ref<GameObject>& target) const { return target; }

    Ref<GameObject> m_lookAt, m_follow;
};

class PushCameraBehaviourTreeNode : public SetCameraBehaviourTreeNode {
    void Act() override;
};

// Its targets may be proxies, such as the spawner of a boss. One that leads nowhere, as on a client, stands for itself.
class PushVirtualCameraBehaviourTreeNode final : public PushCameraBehaviourTreeNode {
    Ref<GameObject> Resolve(const Ref<GameObject>& target) const override;
};

class PopCameraBehaviourTreeNode final : public ActionBehaviourTreeNode {
    void Act() override;
};

class PlayAudioBGMBehaviourTreeNode final : public ActionBehaviourTreeNode {
public:
    // The track itself is written to sit at the dungeons' level at this volume.
    static constexpr float VOLUME = 1;

    static void Describe(TypeBuilder<PlayAudioBGMBehaviourTreeNode>& type);
    const Ref<AudioClip>& Clip() const { return m_audioClip; }

private:
    void Act() override;

    Ref<AudioClip> m_audioClip;
};

class StopAudioBGMBehaviourTreeNode final : public ActionBehaviourTreeNode {
    void Act() override;
};

// Plays a sound once: from its parent's place, if it has one.
class PlayAudioSfxBehaviorTreeNode final : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<PlayAudioSfxBehaviorTreeNode>& type);

private:
    void Act() override;

    Ref<AudioClip> m_audioClip;
    Ref<GameObject> m_parent;
};

class InstantiateGameObjectBehaviourTreeNode final : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<InstantiateGameObjectBehaviourTreeNode>& type);

private:
    void Act() override { PlaceInstance(*m_prefab, m_parentTransform); }

    Ref<GameObject> m_prefab, m_parentTransform;
};

class WaitBehaviourTreeNode final : public BehaviourTreeNode {
public:
    static void Describe(TypeBuilder<WaitBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override;

    float m_minimumTime = 0, m_maximumTime = 0;
    bool m_tapToSkip = true;
    float m_timeLeft = 0;
};

} // namespace vx::game
