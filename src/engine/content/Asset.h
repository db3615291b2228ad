#pragma once

#include "engine/base/Type.h"

namespace vx {

// Authored data, shared by everything that refers to it and alive for as long as the world. Its file is a JSON object
// of its declared fields, with its "type" (unless its folder implies one) and optionally a "base" file to start from.
// A field of type Ref<SomeAsset> takes "@data/path" or such an object written in place.
class Asset : public Described {
public:
    using IsAsset = void;

    // "data/actors/Police02"; empty for an asset written in place.
    const std::string& Path() const { return m_path; }
    // "Police02"
    const std::string& Name() const { return m_name; }

protected:
    // For the files of a folder that are not JSON.
    virtual void ReadText(const std::string& /*text*/) {}
    // Its own fields are read; what they refer to may not be yet. Throwing makes it a load error that names the file.
    virtual void OnLoaded() {}
    // Everything under data/ is loaded, and the first scene has not woken yet.
    virtual void OnEnable() {}
    // Whether it wants Source(), as one that keeps what it makes from its text for later worlds does.
    virtual bool KeepsSource() const { return false; }
    // Its description and those it derives from, as JSON text; set before OnLoaded, where KeepsSource() says so.
    const std::string& Source() const { return m_source; }

private:
    friend class Content;
    std::string m_path;
    std::string m_name;
    std::string m_source;
};

// An asset of which there is exactly one per type. A service without configured fields needs no file.
class Service : public Asset {};

namespace detail {
Service& FindService(const std::type_info& type);
}

template <class T> T& GetService() { return static_cast<T&>(detail::FindService(typeid(T))); }

// A member that leads to the one service of its type, with no declaration and no wiring. T need only be declared in
// the header that holds it.
//
//     ServiceRef<GameService> m_gameService;
template <class T> class ServiceRef {
public:
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_service) m_service = &GetService<T>();
        return m_service;
    }

private:
    mutable T* m_service = nullptr; // services outlive everything that uses them
};

} // namespace vx
