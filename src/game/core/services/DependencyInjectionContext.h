#pragma once

#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/scene/Routine.h"

#include <map>
#include <typeindex>

namespace vx::game {

// Values by scope name and type. The service locator is one, and so is the blackboard of a behaviour tree, where the
// scope is the entry's name. Objects are kept as Ref<T>.
class DependencyInjectionContext {
public:
    static constexpr std::string_view DEFAULT_SCOPE = "Default";
    template <class T> using Action = std::type_identity_t<std::function<void(const T&)>>;

    // Throws when the scope already holds a T.
    template <class T>
    void Register(T value, std::string_view scope, Action<T> registerAction = {}, Action<T> unregisterAction = {}) {
        Add(typeid(T), scope, {std::move(value), Erased<T>(registerAction), Erased<T>(unregisterAction)});
    }

    // The stored value, or null.
    template <class T> T* Resolve(std::string_view scope) {
        DependencyObject* holder = Find(typeid(T), scope);
        return holder ? std::any_cast<T>(&holder->data) : nullptr;
    }

    // Replaces a registered value, and throws when there is none.
    template <class T> void Set(T value, std::string_view scope) { Replace(typeid(T), scope, std::move(value)); }
    template <class T> void Unregister(std::string_view scope) { Remove(typeid(T), scope); }

    // Fills each empty field from the default scope, waiting for as long as its type is not registered.
    template <class... T> Routine InjectDepdendencies(Ref<T>&... fields) { (co_await Inject(fields), ...); }

private:
    using ErasedAction = std::function<void(const std::any&)>;
    struct DependencyObject {
        std::any data;
        ErasedAction registerAction;
        ErasedAction unregisterAction;
    };

    template <class T> static ErasedAction Erased(Action<T> action) {
        return [action](const std::any& data) {
            if (action) action(std::any_cast<const T&>(data));
        };
    }

    template <class T> Routine Inject(Ref<T>& field) {
        while (!field) {
            if (const Ref<T>* found = Resolve<Ref<T>>(DEFAULT_SCOPE)) field = *found;
            if (!field) co_await EndOfFrame();
        }
    }

    DependencyObject* Find(const std::type_info& type, std::string_view scope);
    void Add(const std::type_info& type, std::string_view scope, DependencyObject holder);
    void Replace(const std::type_info& type, std::string_view scope, std::any value);
    void Remove(const std::type_info& type, std::string_view scope);

    std::map<std::string, std::map<std::type_index, DependencyObject>, std::less<>> m_scopes;
};

} // namespace vx::game
