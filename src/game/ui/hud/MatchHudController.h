/*
 * Keeps the attached match for the HUD and overrides the coin getters, which return nothing by
 * default.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

namespace vx::game {

// The root of the match HUD.
class MatchHudController : public Component, public IMatchHud {
public:
    static void Describe(TypeBuilder<MatchHudController>& type);

    // This is a reference to the member, so it changes with the next attach or detach.
    const Ref<IMatch>& Match() const { return m_match; }
    void AttachMatch(IMatch& match) override;
    void DetachMatch(IMatch&) override { m_match = nullptr; }
    Ref<GameObject> CoinsRectTransform() const override { return m_coinsTransform; }
    Ref<GameObject> AdventureCoinsRectTransform() const override { return m_adventureCoinsTransform; }

private:
    Ref<GameObject> m_coinsTransform;
    Ref<GameObject> m_adventureCoinsTransform;
    // Null before AttachMatch and after DetachMatch.
    Ref<IMatch> m_match;
};

} // namespace vx::game
