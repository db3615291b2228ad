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

} // namespace vx
