#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace vx {

class NetworkEntity;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class RotationForm {
    Full,
    Packed, // one byte for each component, exact to 0.01
};

// What reading throws when a peer has sent something that no sound peer would.
struct MalformedMessage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A bit packet that is either being written or being read. Each operation does whichever applies to the variable it is
// given, so a type lists its fields once and the two directions cannot fall out of step:
//
//     void Fields(Wire& field) { field("Key", key)("Amount", amount); }
//
// Reading trusts nothing: it throws MalformedMessage past the end, for a number that is not finite, an unknown
// enumerator or an oversized count, and it repairs text into valid UTF-8. Writing produces only what reading accepts.
// Bits are packed from the lowest up.
class Wire {
public:
    static constexpr std::size_t MAX_TEXT_BYTES = 255;
    static constexpr int MAX_ENTRIES = 256;
    static constexpr float MAX_COORDINATE = 1e6f;

    Wire() = default; // for writing
    explicit Wire(ByteView received) : m_received(received), m_reading(true) {}

    bool IsReading() const { return m_reading; }
    std::size_t BitCount() const { return m_position; }
    ByteView Data() const { return m_reading ? m_received : m_written; }
    // Takes back everything written after that many bits.
    void Rewind(std::size_t bitCount = 0);

    template <class T> Wire& operator()(std::string_view name, T& value) {
        m_field = name;
        Pack(value);
        return *this;
    }

    void Pack(bool& value) { Bits(value, 1); }
    void Pack(std::uint8_t& value) { Bits(value, 8); }
    void Pack(int& value) { Bits(value, 32); }
    void Pack(std::uint32_t& value) { Bits(value, 32); }
    void Pack(std::uint64_t& value) { Bits(value, 64); }
    void Pack(float& value);
    void Pack(Vec3& value); // each axis within MAX_COORDINATE
    void Pack(Quat& value, RotationForm form = RotationForm::Full);
    void Pack(Color& value);
    void Pack(std::string& value) { Text(value, MAX_TEXT_BYTES); }
    // Its network id, or 0 for none. An id that this peer does not know reads as none.
    void Pack(Ref<NetworkEntity>& entity);

    template <class E>
        requires std::is_enum_v<E>
    void Pack(E& value, int width = 32) {
        int number = static_cast<int>(value);
        Bits(number, width);
        Require(EnumFromInt<E>(number).has_value(), "unknown enumerator");
        value = static_cast<E>(number);
    }

    template <class K, class V, class Less> void Pack(std::map<K, V, Less>& map) {
        int count = static_cast<int>(map.size());
        Pack(count);
        Require(count >= 0 && count <= MAX_ENTRIES, "too many entries");
        auto next = map.begin();
        for (int i = 0; i < count; ++i) {
            std::pair<K, V> entry = m_reading ? std::pair<K, V>() : std::pair<K, V>(*next++);
            Pack(entry.first);
            Pack(entry.second);
            if (m_reading) map.insert(std::move(entry));
        }
    }

    // The low bits of an integer, read back without a sign unless they are all of it.
    template <std::integral T> void Bits(T& value, int width) {
        if (m_reading) {
            value = static_cast<T>(Read(width));
        } else {
            Write(static_cast<std::uint64_t>(value), width);
        }
    }
    // A 16-bit count of bytes, then UTF-8. A longer text is cut.
    void Text(std::string& text, std::size_t maxBytes);
    // One byte for each channel.
    void ColorBytes(Color& color);

    void Write(std::uint64_t value, int width);
    std::uint64_t Read(int width);
    // Seven bits to a byte, so that small numbers are short.
    void WriteCompact(std::uint32_t value);
    std::uint32_t ReadCompact();
    // Whole bytes behind their count, starting at the next byte boundary.
    void WriteBlock(ByteView bytes);
    ByteView ReadBlock();

    // While reading, rejects the message unless the condition holds.
    void Require(bool condition, std::string_view fault) const;
    // Whether only the padding of the last byte is left to read.
    bool IsAtEnd() const { return m_received.size() * 8 - m_position < 8; }
    void RequireEnd() const { Require(IsAtEnd(), "too long"); }

private:
    Bytes m_written;
    ByteView m_received;
    std::size_t m_position = 0;
    std::string_view m_field;
    bool m_reading = false;
};

// A plain struct that can travel: a token or an event.
template <class T>
concept Packable = requires(T value, Wire& wire) { value.Fields(wire); };

} // namespace vx
