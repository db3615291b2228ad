#pragma once

#include "game/combat/modifiers/ModifierDataBlob.h"

#include <map>

namespace vx::game {

using BuffMap = std::map<std::string, Ref<ModifierDataBlob>, std::less<>>;

// An actor's buffs, as the merchants and the pause screen see them. Asking about a key that is not available throws.
class IBuff {
public:
    virtual ~IBuff() = default;

    virtual const BuffMap& AvailableBuffs() const = 0;
    virtual bool IsBuffAvailable(std::string_view key) const = 0;
    virtual int GetBuffCount(std::string_view key) const = 0; // the level plus one
    virtual int GetMaxLevel(std::string_view key) const = 0;
    // The actor's whole statistics that the buff touches: as they are, and as they would be one level higher.
    virtual std::vector<StringFloatKeyValueData> GetValues(std::string_view key) const = 0;
    virtual std::vector<StringFloatKeyValueData> GetNextValues(std::string_view key) = 0;
    // Raises the buff by a level on every peer; only the actor's owner can. The name is announced when the shop closes.
    virtual void Give(const std::string& key, const std::string& broadcastName) = 0;
};

// Something whose bundles become buffs of the actor that carries it.
class IBuffProvider {
public:
    virtual ~IBuffProvider() = default;

    virtual std::span<ModifierDataBlob> ModifierData() const = 0;
};

} // namespace vx::game
