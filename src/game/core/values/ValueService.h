#pragma once

#include "game/core/blocks/ValueMath.h"
#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {

// The amounts of a ValueService. They are not saved.
template <class K, class V> struct ValueServicePlayerProfileData : IPlayerProfileData {
    static void Describe(TypeBuilder<ValueServicePlayerProfileData>&) {}

    std::map<K, V> m_values;
};

// Amounts by key, with a report of every change.
template <class K, class V> class IValueService {
public:
    virtual ~IValueService() = default;

    // Spends the value, if there is enough.
    virtual bool TryAdjustAmount(const K& key, const V& value) = 0;
    virtual void AdjustAmount(const K& key, const V& value) = 0;
    // Zero for a key that has none.
    virtual V GetAmount(const K& key) const = 0;
    virtual bool HasEnough(const K& key, const V& value) const = 0;

    // The key, the old amount and the new one.
    Multicast<K, V, V> OnAmountChanged;
};

// Keeps amounts by key in a profile record.
template <class K, class V> class ValueService : public Service, public IValueService<K, V> {
public:
    static void Describe(TypeBuilder<ValueService>& type) { type.Field("m_key", &ValueService::m_key); }

    bool TryAdjustAmount(const K& key, const V& value) override {
        if (!HasEnough(key, value)) return false;
        Store(key, ValueMath::Subtract(GetAmount(key), value));
        return true;
    }
    void AdjustAmount(const K& key, const V& value) override { Store(key, ValueMath::Add(GetAmount(key), value)); }
    V GetAmount(const K& key) const override {
        const auto found = Values().find(key);
        return found == Values().end() ? V{} : found->second;
    }
    bool HasEnough(const K& key, const V& value) const override { return GetAmount(key) >= value; }

private:
    std::map<K, V>& Values() const {
        return m_profileService->Load<ValueServicePlayerProfileData<K, V>>(m_key).m_values;
    }
    void Store(const K& key, const V& amount) {
        this->OnAmountChanged(key, std::exchange(Values()[key], amount), amount);
    }

    ServiceRef<PlayerProfileService> m_profileService;
    std::string m_key{PlayerProfileService::DEFAULT_KEY};
};

} // namespace vx::game
