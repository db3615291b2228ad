/*
 * Drives one SpriteRenderer on this object or below it, which must exist before a sprite or colour
 * is set. Reset, which also runs on Awake, returns to the authored look.
 */
#include "game/actors/addons/ActorRadialIndicatorController.h"

#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace vx::game {

void ActorRadialIndicatorController::Describe(TypeBuilder<ActorRadialIndicatorController>& type) {
    type.Field("m_defaultSprite", &ActorRadialIndicatorController::m_defaultSprite)
        .Field("m_defaultColor", &ActorRadialIndicatorController::m_defaultColor);
}

void ActorRadialIndicatorController::Reset() {
    if (m_defaultSprite) SetSprite(*m_defaultSprite);
    SetColor(m_defaultColor);
    // The reference doubles as the flag: with no default sprite, the whole object is switched off
    // until someone calls SetVisible(true).
    SetVisible(m_defaultSprite);
}

void ActorRadialIndicatorController::SetColor(Color color) { GetComponentInChildren<SpriteRenderer>()->color = color; }

void ActorRadialIndicatorController::SetSprite(Sprite& sprite) {
    GetComponentInChildren<SpriteRenderer>()->sprite = sprite;
}

} // namespace vx::game
