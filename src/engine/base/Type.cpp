/*
 * Walks the described fields and methods of a class and its bases, and does the loading, saving
 * and copying that follow from them. Each TypeInfo holds only the members its own class declares
 * and links to its base, so lookups and visits climb that chain, converting the instance pointer
 * with toBase at each step. Reading goes from Read through ReadField to the field itself, with the
 * Reader deciding which failures are passed over.
 */
#include "engine/base/Type.h"

#include "engine/base/Log.h"

#include <cxxabi.h>

namespace vx {
namespace {

// Counts up from 0, as Described::As uses the index as a position in its table of offsets.
int NextTypeIndex() {
    static int count = 0;
    return count++;
}

// A derived class's member hides its base's.
template <class Member>
Bound<Member> FindMember(const TypeInfo& type, std::vector<std::unique_ptr<Member>> TypeInfo::*members, void* instance,
                         std::string_view name) {
    for (const auto& member : type.*members) {
        if (member->name == name) return {member.get(), instance};
    }
    // The pointer is converted along with the type, because the base part may lie at another
    // address within the object.
    return type.base ? FindMember(*type.base, members, type.toBase(instance), name) : Bound<Member>{};
}

} // namespace

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence free as the deleter. It is null on
    // failure, and the raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // The search ends at the first template bracket, so that scopes inside the arguments are left
    // alone: vx::Ref<vx::Camera> becomes Ref<vx::Camera>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type passed in is that of a pointer, so the trailing asterisk is cut off.
    name.pop_back();
    Fail("used a reference to a {} that is absent or destroyed", name);
}

TypeInfo::TypeInfo(const std::type_info& type) : name(TypeName(type)), index(NextTypeIndex()) {}

void TypeInfo::ForEachField(void* instance, const std::function<void(const Field&, void*)>& visit) const {
    if (base) base->ForEachField(toBase(instance), visit);
    for (const auto& field : fields) visit(*field, instance);
}

Bound<Field> TypeInfo::FindField(void* instance, std::string_view fieldName) const {
    return FindMember(*this, &TypeInfo::fields, instance, fieldName);
}

Bound<Method> TypeInfo::FindMethod(void* instance, std::string_view methodName) const {
    return FindMember(*this, &TypeInfo::methods, instance, methodName);
}

void TypeInfo::ReadField(void* instance, std::string_view fieldName, const Node& value, Reader& reader) const {
    const Bound<Field> field = FindField(instance, fieldName);
    if (!field && reader.IgnoresUnknownMembers()) return;
    try {
        if (!field) value.Fail(name + " has no such field");
        field.member->Read(field.owner, value, reader);
    } catch (const DataError&) {
        // A strict reader stops here with the earlier fields already written; ReadRecord therefore
        // reads into a copy.
        if (!reader.IsLenient()) throw;
    }
}

void TypeInfo::Read(void* instance, const Node& object, Reader& reader) const {
    for (const auto& [fieldName, value] : object.Members()) ReadField(instance, fieldName, value, reader);
}

Json TypeInfo::Write(const void* instance) const {
    Json json = Json::Object();
    ForEachField(const_cast<void*>(instance),
                 [&](const Field& field, void* owner) { json.Set(field.name, field.Write(owner)); });
    return json;
}

// Both pointers must be to objects of this type, as they climb to the base together.
void TypeInfo::Copy(void* instance, const void* original) const {
    if (base) base->Copy(toBase(instance), toBase(const_cast<void*>(original)));
    for (const auto& field : fields) field->Copy(instance, original);
}

void TypeInfo::Remap(void* instance, const Twins& twins) const {
    ForEachField(instance, [&](const Field& field, void* owner) { field.Remap(owner, twins); });
}

std::unique_ptr<Described> Described::Create(const TypeInfo& type) {
    if (!type.create) Fail("a {} cannot be made: it is abstract or needs arguments", type.name);
    std::unique_ptr<Described> made = type.create();
    // Set only after the constructor has run, so a constructor must not call Type() or anything
    // that relies on it, such as FindField.
    made->m_type = &type;
    return made;
}

Tracked& Reader::Resolve(const Node& reference, const Wanted&) { reference.Fail("a reference cannot be used here"); }

} // namespace vx
