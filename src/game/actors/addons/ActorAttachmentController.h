#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class ActorController;
enum class EquipmentSlots;

struct AttachmentData {
    static void Describe(TypeBuilder<AttachmentData>& type);

    std::string m_attachmentPointName;
    Ref<GameObject> m_prefab;
};

// On an item's template: which objects the item puts on which attachment points of its wearer.
class ActorAttachmentController : public Component {
public:
    static void Describe(TypeBuilder<ActorAttachmentController>& type);

    const std::vector<AttachmentData>& Data() const { return m_attachmentData; }
    // Takes the place of whatever the actor wears in that slot.
    void Attach(EquipmentSlots slot, ActorController& actor) const;

private:
    std::vector<AttachmentData> m_attachmentData;
};

// Puts the item on its own object on an actor, and takes it off again.
class ActorAttachController : public Component {
public:
    static void Describe(TypeBuilder<ActorAttachController>& type);

    EquipmentSlots Slot() const { return m_slot; }
    void Attach(ActorController& actor);
    void Detach();

private:
    EquipmentSlots m_slot{};
    Ref<ActorController> m_actor;
};

// Marks an attachment point with the equipment slot that it is meant for.
class ActorAttachmentPointController : public Component {
public:
    static void Describe(TypeBuilder<ActorAttachmentPointController>& type);

    EquipmentSlots Slot() const { return m_slot; }

private:
    EquipmentSlots m_slot{};
};

} // namespace vx::game
