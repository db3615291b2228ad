#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx::game {

class ActorController;
class GameService;

enum class eActorSlot { Special, Pickup, Status, Radial };

class IActorSlotItem {
public:
    virtual ~IActorSlotItem() = default;
    virtual const std::string& Key() const = 0;
};

// A place on an actor that holds a stack of objects, such as its special move.
class IActorSlot {
public:
    virtual ~IActorSlot() = default;
    virtual void Attach(ActorController& actor) = 0;
    virtual void Detach() = 0;
    virtual std::vector<Ref<GameObject>> Children() const = 0; // top first
    virtual eActorSlot Slot() const = 0;
    // Returns the new instance of the template. Without a template it takes the top object off.
    virtual Ref<GameObject> Set(const GameObject* prefab) = 0;
};

// A slot that holds one object at most: a new one replaces the old.
class ActorSlotController : public Component, public IActorSlot {
public:
    static void Describe(TypeBuilder<ActorSlotController>& type);

    void Attach(ActorController& actor) override;
    void Detach() override;
    std::vector<Ref<GameObject>> Children() const override { return {m_stack.rbegin(), m_stack.rend()}; }
    eActorSlot Slot() const override { return m_slot; }
    Ref<GameObject> Set(const GameObject* prefab) override;

    GameObject& Push(const GameObject& prefab);
    void Pop();
    void DestroyAll();

protected:
    // What becomes of the objects held so far when a new one is set.
    virtual void MakeRoom() { Pop(); }

    Ref<ActorController> m_actor;

private:
    ServiceRef<GameService> m_gameService;
    eActorSlot m_slot = eActorSlot::Special;
    std::vector<Ref<GameObject>> m_stack;
};

// Keeps its older objects, but only the newest is active.
class ActorSlotStackExclusiveController : public ActorSlotController {
    void MakeRoom() override;
};

// Its objects pile up, all active.
class ActorSlotStackInclusiveController : public ActorSlotController {
    void MakeRoom() override {}
};

} // namespace vx::game
