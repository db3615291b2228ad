/*
 * Runs two turning stands, each rotating an anchor about its own up axis. One shows the player's
 * character and lets a drag take over from the idle spin. The other shows a character template
 * looked up by name. Calling Initialise on either first takes down what stood there, so it can be
 * repeated without a Terminate in between.
 */
#include "game/progression/equipment/ItemStands.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/progression/inventory/CharacterService.h"
#include "game/progression/inventory/DisplayCharacter.h"

namespace vx::game {
namespace {

constexpr float DEGREES_PER_SECOND = 45;
constexpr float DEGREES_PER_DRAGGED_UNIT = 0.4f;
constexpr float REST_SECONDS = 1;

void Turn(GameObject& stand, float degrees) {
    // Many small turns are multiplied onto the same rotation, so it is normalised each time to
    // keep rounding errors from building up.
    stand.SetLocalRotation(glm::normalize(stand.LocalRotation() * glm::angleAxis(glm::radians(degrees), UP)));
}

} // namespace

void EquipRenderTargetController::Describe(TypeBuilder<EquipRenderTargetController>& type) {
    type.Field("m_anchor", &EquipRenderTargetController::m_anchor);
}

ActorController& EquipRenderTargetController::Initialise() {
    Terminate();
    m_actor = CreateDisplayCharacter(m_anchor.Get());
    return *m_actor;
}

void EquipRenderTargetController::Terminate() {
    // The reference is cleared before the character is destroyed, so a second call finds nothing
    // to do.
    if (m_actor) DestroyDisplayCharacter(*std::exchange(m_actor, {}));
}

void EquipRenderTargetController::Drag(float distance) {
    // A drag of 100 units to the right turns the anchor by -40 degrees.
    Turn(*m_anchor, -distance * DEGREES_PER_DRAGGED_UNIT);
    // Each drag restarts the full pause, so the idle spin resumes only one second after the last
    // one.
    m_dragCooldown = REST_SECONDS;
}

void EquipRenderTargetController::Update() {
    if (m_dragCooldown > 0) {
        m_dragCooldown -= Time::Delta();
    } else {
        Turn(*m_anchor, DEGREES_PER_SECOND * Time::Delta());
    }
}

void EquipItemRenderTargetController::Describe(TypeBuilder<EquipItemRenderTargetController>& type) {
    type.Field("m_anchor", &EquipItemRenderTargetController::m_anchor);
}

Ref<GameObject> EquipItemRenderTargetController::Initialise(std::string_view itemName) {
    Terminate();
    const auto& prefabs = GetService<CharacterService>().Prefabs();
    const auto prefab = std::ranges::find_if(prefabs, [&](const auto& each) { return each->Name() == itemName; });
    // The former instance is already gone here, so an unknown name leaves the stand empty.
    if (prefab == prefabs.end()) return {};
    m_instance = Instantiate(**prefab, m_anchor.Get());
    SnapToParent(*m_instance);
    return m_instance;
}

void EquipItemRenderTargetController::Terminate() {
    if (m_instance) std::exchange(m_instance, {})->Destroy();
}

void EquipItemRenderTargetController::Update() { Turn(*m_anchor, DEGREES_PER_SECOND * Time::Delta()); }

} // namespace vx::game
