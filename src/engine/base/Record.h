#pragma once

// The record serialiser: any class with a Describe, to and from a JSON object of its fields in their declared order.

#include "engine/base/Describe.h"

namespace vx {

template <class T> std::string ToJson(const T& record, bool pretty = false) { return WriteValue(record).Dump(pretty); }

// Overwrites the fields that the text has usable values for, and ignores everything else. Returns false, with the
// record untouched, when the text is no JSON object.
template <class T> bool FromJson(std::string_view text, T& record) {
    try {
        Reader lenient;
        Codec<T>::Read(record, Node::Parse(text, "record"), lenient);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

namespace detail {

// Passes over members that name no field, as a newer or an older game may have written them, and fails on a field
// whose value is not of its type.
class RecordReader final : public Reader {
public:
    bool IsLenient() const override { return false; }
    bool IgnoresUnknownMembers() const override { return true; }
};

} // namespace detail

// For a record that a damaged disk or a person may have changed: reads the text into the record only when each of its
// fields reads as its type and it names one at least. Otherwise the record is left untouched, and what is wrong is
// returned, for a record that is read as all defaults would take the place of what the file held.
template <class T> std::optional<std::string> ReadRecord(std::string_view text, T& record) {
    try {
        const Node node = Node::Parse(text, "record");
        T read = record;
        const auto known = [&](const auto& member) { return bool(TypeOf<T>().FindField(&read, member.first)); };
        bool declaresAny = false;
        TypeOf<T>().ForEachField(&read, [&](const Field&, void*) { declaresAny = true; });
        if (declaresAny && std::ranges::none_of(node.Members(), known))
            return "it holds no field of a " + TypeOf<T>().name;
        detail::RecordReader strict;
        Codec<T>::Read(read, node, strict);
        record = std::move(read);
        return std::nullopt;
    } catch (const DataError& error) {
        return error.what();
    }
}

} // namespace vx
