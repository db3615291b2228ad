#pragma once

#include "engine/base/Describe.h"
#include "engine/content/Asset.h"

namespace vx::game {

// An asset that is a list.
template <class T> class ArrayData : public Asset {
public:
    static void Describe(TypeBuilder<ArrayData>& type) { type.Field("m_data", &ArrayData::m_data); }

    const std::vector<T>& Data() const { return m_data; }
    int Length() const { return static_cast<int>(m_data.size()); }
    const T& GetAt(int index) const { return m_data.at(index); }
    const T& GetAtWrap(int index) const { return GetAt(m_data.empty() ? index : index % Length()); }

private:
    std::vector<T> m_data;
};

// A list whose items are also found by their Key(), which must be unique.
template <class TKey, class TValue> class DictionaryData : public ArrayData<TValue> {
public:
    const std::map<TKey, TValue>& Dictionary() const { return m_dictionary; }

private:
    void OnLoaded() override {
        for (const TValue& item : this->Data()) {
            if (!m_dictionary.emplace(item.Key(), item).second) Fail("two items have the same key");
        }
    }

    std::map<TKey, TValue> m_dictionary;
};

} // namespace vx::game
