#pragma once

#include "engine/base/Describe.h"
#include "engine/content/Asset.h"

#include <map>

namespace vx {

// The component and asset types that content may name. Each source folder adds its own in one function.
class TypeRegistry {
public:
    struct Folder {
        const TypeInfo* type;
        std::string extension;
    };

    template <class... T> void Add() { (Add(TypeOf<T>(), std::is_base_of_v<Service, T>), ...); }

    // Every file with that extension under content/<folder> is a T.
    template <class T> void AddFolder(std::string folder, std::string extension = ".json") {
        Add<T>();
        m_folders[std::move(folder)] = {&TypeOf<T>(), std::move(extension)};
    }

    const TypeInfo* Find(std::string_view name) const;
    const std::map<std::string, Folder, std::less<>>& Folders() const { return m_folders; }
    const std::vector<const TypeInfo*>& Services() const { return m_services; }

private:
    void Add(const TypeInfo& type, bool isService);

    std::map<std::string, const TypeInfo*, std::less<>> m_types;
    std::map<std::string, Folder, std::less<>> m_folders;
    std::vector<const TypeInfo*> m_services;
};

} // namespace vx
