#pragma once

// What the runtime knows about a class at run time: its configured fields and the methods that content may call.
// Classes declare both with a TypeBuilder (see Describe.h); loading, copying, saving and error messages follow from it.

#include "engine/base/Json.h"
#include "engine/base/Ref.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vx {

class Described;
class Reader;
struct TypeInfo;
template <class T> class TypeBuilder;

// From the objects and components of an original to their counterparts in its copy.
using Twins = std::unordered_map<const Tracked*, Tracked*>;

// In Field and Method, `owner` points at an instance of the class that declared them.
class Field {
public:
    explicit Field(std::string_view fieldName) : name(fieldName) {}
    virtual ~Field() = default;
    virtual void Read(void* owner, const Node& node, Reader& reader) const = 0;
    virtual Json Write(const void* owner) const = 0;
    virtual void Copy(void* owner, const void* original) const = 0;
    virtual void Remap(void* owner, const Twins& twins) const = 0;
    virtual void* Address(void* owner, const std::type_info& valueType) const = 0;

    const std::string_view name;
};

class Method {
public:
    explicit Method(std::string_view methodName) : name(methodName) {}
    virtual ~Method() = default;
    virtual bool TakesArgument() const = 0;
    virtual std::any ReadArgument(const Node& node, Reader& reader) const = 0;
    virtual void RemapArgument(std::any& argument, const Twins& twins) const = 0;
    virtual void Call(void* owner, const std::any& argument) const = 0;

    const std::string_view name;
};

// A field or method together with the instance it was found on.
template <class Member> struct Bound {
    const Member* member = nullptr;
    void* owner = nullptr;

    explicit operator bool() const { return member; }
};

struct TypeInfo {
    explicit TypeInfo(const std::type_info& type);

    bool Is(std::string_view typeName) const { return name == typeName || (base && base->Is(typeName)); }

    // `instance` points at an object of exactly this type. The members of base classes come first.
    void ForEachField(void* instance, const std::function<void(const Field&, void* owner)>& visit) const;
    Bound<Field> FindField(void* instance, std::string_view fieldName) const;
    Bound<Method> FindMethod(void* instance, std::string_view methodName) const;

    void ReadField(void* instance, std::string_view fieldName, const Node& value, Reader& reader) const;
    void Read(void* instance, const Node& object, Reader& reader) const;
    Json Write(const void* instance) const;
    void Copy(void* instance, const void* original) const;
    void Remap(void* instance, const Twins& twins) const;

    std::string name; // the class's name without its namespace
    int index;        // small and unique within the process
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::unique_ptr<Described> (*create)() = nullptr;
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::unique_ptr<Method>> methods;
};

// Defined in Describe.h.
template <class T> const TypeInfo& TypeOf();

// The base of components and assets: objects that are made by type and know theirs.
class Described : public Tracked {
public:
    static std::unique_ptr<Described> Create(const TypeInfo& type);

    const TypeInfo& Type() const { return *m_type; }
    void* Instance() { return dynamic_cast<void*>(this); }
    const void* Instance() const { return dynamic_cast<const void*>(this); }
    Bound<Method> FindMethod(std::string_view name) { return Type().FindMethod(Instance(), name); }

    // The declared field of that name and value type, or null. This is how clips animate properties.
    template <class V> V* FindField(std::string_view name) {
        const Bound<Field> field = Type().FindField(Instance(), name);
        return field ? static_cast<V*>(field.member->Address(field.owner, typeid(V))) : nullptr;
    }

    // A dynamic_cast that remembers its answer for each type, as component searches make thousands a frame.
    template <class T> T* As() {
        constexpr std::ptrdiff_t UNKNOWN = PTRDIFF_MIN, UNRELATED = PTRDIFF_MAX;
        static std::vector<std::ptrdiff_t> offsets;
        const auto index = static_cast<std::size_t>(m_type->index);
        if (index >= offsets.size()) offsets.resize(index + 1, UNKNOWN);
        char* const self = reinterpret_cast<char*>(this);
        if (offsets[index] == UNKNOWN) {
            T* const cast = dynamic_cast<T*>(this);
            offsets[index] = cast ? reinterpret_cast<char*>(cast) - self : UNRELATED;
        }
        return offsets[index] == UNRELATED ? nullptr : reinterpret_cast<T*>(self + offsets[index]);
    }

private:
    const TypeInfo* m_type = nullptr;
};

// What a reference in a file has to lead to.
struct Wanted {
    const std::type_info& type;
    bool (*accepts)(Tracked&);
    const TypeInfo& (*inlineType)(); // of an asset written in place without a "type"; may be null
};

// The surroundings in which values are read. This base knows no references, which suits records.
class Reader {
public:
    virtual ~Reader() = default;
    // A lenient reader ignores unknown members and leaves a field alone when its value is unusable.
    virtual bool IsLenient() const { return true; }
    // Whether members that name no field are passed over. A reader that is not lenient may still do so.
    virtual bool IgnoresUnknownMembers() const { return IsLenient(); }
    virtual Tracked& Resolve(const Node& reference, const Wanted& wanted);
    // The object or asset whose fields are being read.
    virtual Tracked* Own() const { return nullptr; }
};

std::string TypeName(const std::type_info& type);

} // namespace vx
