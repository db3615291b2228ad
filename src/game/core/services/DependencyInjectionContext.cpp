/*
 * Looks values up by scope, then by type, and runs each holder's two actions as values come and
 * go. An action always gets the value while the holder still has it.
 */
#include "game/core/services/DependencyInjectionContext.h"

namespace vx::game {

DependencyInjectionContext::DependencyObject* DependencyInjectionContext::Find(const std::type_info& type,
                                                                               std::string_view scope) {
    const auto holders = m_scopes.find(scope);
    if (holders == m_scopes.end()) return nullptr;
    const auto holder = holders->second.find(type);
    return holder == holders->second.end() ? nullptr : &holder->second;
}

void DependencyInjectionContext::Add(const std::type_info& type, std::string_view scope, DependencyObject holder) {
    // The scope is created on first use. For a duplicate type try_emplace keeps the existing
    // holder, so the failure leaves the registered value untouched.
    const auto [entry, isNew] = m_scopes[std::string(scope)].try_emplace(type, std::move(holder));
    if (!isNew) Fail("the scope \"{}\" already holds a {}", scope, TypeName(type));
    entry->second.registerAction(entry->second.data);
}

void DependencyInjectionContext::Replace(const std::type_info& type, std::string_view scope, std::any value) {
    if (!m_scopes.contains(scope)) Fail("Unable to set data.");
    DependencyObject* holder = Find(type, scope);
    if (!holder) Fail("the scope \"{}\" holds no {}", scope, TypeName(type));
    // The old value must be unregistered before the assignment below overwrites it.
    holder->unregisterAction(holder->data);
    holder->data = std::move(value);
    holder->registerAction(holder->data);
}

void DependencyInjectionContext::Remove(const std::type_info& type, std::string_view scope) {
    const DependencyObject* holder = Find(type, scope);
    // Removing something that is not registered does nothing, unlike Replace, which fails.
    if (!holder) return;
    holder->unregisterAction(holder->data);
    // Only the type's entry goes; the scope stays, even when empty.
    m_scopes.find(scope)->second.erase(type);
}

} // namespace vx::game
