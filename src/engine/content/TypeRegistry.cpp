/*
 * Keeps type descriptions by name, tolerating a repeated registration but failing when a second
 * type claims a taken name.
 */
#include "engine/content/TypeRegistry.h"

namespace vx {

void TypeRegistry::Add(const TypeInfo& type, bool isService) {
    const auto [entry, isNew] = m_types.emplace(type.name, &type);
    if (entry->second != &type) Fail("two types are named {}", type.name);
    // A repeat must not list the service twice.
    if (isNew && isService) m_services.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto entry = m_types.find(name);
    return entry == m_types.end() ? nullptr : entry->second;
}

} // namespace vx
