#pragma once

#include "game/core/blocks/ValueMath.h"
#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {

// The amounts of a ValueService. They are not saved.
template <class K, class V> struct ValueServicePlayerProfileData : IPlayerProfileData {
    static void Describe(TypeBuilder<ValueServicePlayerProfileData>&) {}

    std::map<K, V> m_values;
};

// Keeps amounts by key in a profile record, and reports every change.
template <class K, class V> class ValueService : public Service {
public:
    static void Describe(TypeBuilder<ValueService>& type) { type.Field("m_key", &ValueService::m_key); }

    V GetAmount(const K& key) const {
        const auto found = Values().find(key);
        return found == Values().end() ? V{} : found->second;
    }
    bool HasEnough(const K& key, const V& value) const { return GetAmount(key) >= value; }
    void AdjustAmount(const K& key, const V& value) { Store(key, ValueMath::Add(GetAmount(key), value)); }

    // Spends the value, if there is enough.
    bool TryAdjustAmount(const K& key, const V& value) {
        if (!HasEnough(key, value)) return false;
        Store(key, ValueMath::Subtract(GetAmount(key), value));
        return true;
    }

    // The key, the old amount and the new one.
    Multicast<K, V, V> OnAmountChanged;

private:
    std::map<K, V>& Values() const {
        return m_profileService->Load<ValueServicePlayerProfileData<K, V>>(m_key).m_values;
    }
    void Store(const K& key, const V& amount) { OnAmountChanged(key, std::exchange(Values()[key], amount), amount); }

    ServiceRef<PlayerProfileService> m_profileService;
    std::string m_key{PlayerProfileService::DEFAULT_KEY};
};

} // namespace vx::game
