/*
 * Turns values into bits and back for replication messages. Write and Read move the bits and keep
 * the position, and the other operations are built on them, choosing a direction by whether the
 * wire is reading. Values are limited or repaired before they are written, and checked through
 * Require as they are read, where a failure throws and ends the message. Both directions must use
 * the same widths in the same order, since the bits carry no types.
 */
#include "engine/replication/Wire.h"

#include "engine/replication/Network.h"

#include <bit>

namespace vx {
namespace {

// Bytes stand for steps of 0.01 from -1: 0 is -1, 100 is 0 and 200 is 1.
constexpr int MAX_PACKED_COMPONENT = 200;

// The length of the well-formed UTF-8 sequence that the text starts with, or 0.
std::size_t SequenceLength(std::string_view text) {
    // The text must not be empty.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80) return 1;
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // The leading ones of the first byte give the length: 0xE2 has three. A single one marks a
    // continuation byte, which cannot start a sequence.
    if (length < 2 || length > 4 || length > text.size()) return 0;

    // Keeps the payload bits of the first byte. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses code points spelled longer than needed, by length: C0 80 would give 0, but two bytes
    // must reach 0x80.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= SMALLEST[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

// Cuts between characters, and puts a question mark for every byte that belongs to none.
std::string ValidUtf8(std::string_view text, std::size_t maxBytes) {
    std::string valid;
    while (!text.empty()) {
        // A zero byte also becomes a question mark.
        const std::size_t length = text[0] == '\0' ? 0 : SequenceLength(text);
        const std::string_view character = length > 0 ? text.substr(0, length) : "?";
        if (valid.size() + character.size() > maxBytes) break;
        valid += character;
        text.remove_prefix(character.size());
    }
    return valid;
}

// NaN needs its own test, since clamp would let it through.
float Bounded(float value, float limit) { return std::isnan(value) ? 0 : std::clamp(value, -limit, limit); }

void PackBounded(Wire& wire, float& value, float limit) {
    if (wire.IsReading()) {
        value = std::bit_cast<float>(static_cast<std::uint32_t>(wire.Read(32)));
        // Comparisons with NaN are false, so this refuses NaN as well as infinity.
        wire.Require(std::abs(value) <= limit, "a number that is not finite or out of range");
    } else {
        wire.Write(std::bit_cast<std::uint32_t>(Bounded(value, limit)), 32);
    }
}

void PackComponent(Wire& wire, float& component) {
    if (wire.IsReading()) {
        const auto packed = static_cast<int>(wire.Read(8));
        wire.Require(packed <= MAX_PACKED_COMPONENT, "not a rotation");
        component = static_cast<float>(packed) * 0.01f - 1;
    } else {
        // The nudge lets a value that the host passes on come out as it went in.
        wire.Write(static_cast<std::uint64_t>((Bounded(component, 1) + 1) * 100 + 1e-3f), 8);
    }
}

} // namespace

void Wire::Rewind(std::size_t bitCount) {
    m_position = bitCount;
    m_written.resize((bitCount + 7) / 8);
    // Write ORs into the last byte, so leftover bits must be cleared. Rewinding to 13 bits keeps
    // two bytes and the low 5 bits of the second.
    if (bitCount % 8 != 0) m_written.back() &= (1 << bitCount % 8) - 1;
}

void Wire::Pack(float& value) { PackBounded(*this, value, std::numeric_limits<float>::max()); }

void Wire::Pack(Vec3& value) {
    for (float* axis : {&value.x, &value.y, &value.z}) PackBounded(*this, *axis, MAX_COORDINATE);
}

void Wire::Pack(Quat& value, RotationForm form) {
    for (float* component : {&value.x, &value.y, &value.z, &value.w}) {
        if (form == RotationForm::Packed) {
            PackComponent(*this, *component);
        } else {
            PackBounded(*this, *component, 1);
        }
    }
}

void Wire::Pack(Color& value) {
    for (float* channel : {&value.r, &value.g, &value.b, &value.a}) Pack(*channel);
}

void Wire::Pack(Ref<NetworkEntity>& entity) {
    if (m_reading) {
        entity = Network::FindEntity(Read(64));
    } else {
        Write(entity ? entity->Id() : 0, 64);
    }
}

void Wire::Text(std::string& text, std::size_t maxBytes) {
    if (m_reading) {
        const std::size_t length = Read(16);
        // Checked before the string is allocated. A text longer than maxBytes is not refused but
        // cut below.
        Require(length * 8 <= m_received.size() * 8 - m_position, "cut short");
        std::string received(length, '\0');
        for (char& byte : received) Bits(byte, 8);
        text = ValidUtf8(received, maxBytes);
    } else {
        const std::string valid = ValidUtf8(text, maxBytes);
        // The count has 16 bits, so maxBytes must not exceed 65535.
        Write(valid.size(), 16);
        for (char byte : valid) Bits(byte, 8);
    }
}

void Wire::ColorBytes(Color& color) {
    for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
        if (m_reading) {
            *channel = static_cast<float>(Read(8)) / 255;
        } else {
            // Rounds down: 0.5 goes out as 127 and comes in as about 0.498.
            Write(static_cast<std::uint64_t>(Clamp01(Bounded(*channel, 1)) * 255), 8);
        }
    }
}

void Wire::Write(std::uint64_t value, int width) {
    while (width > 0) {
        const auto used = static_cast<int>(m_position % 8);
        // Fills up the current byte first. With 5 bits used, 10 bits are split into 3 and 7. Bits
        // above the width are masked off.
        const int taken = std::min(width, 8 - used);
        if (used == 0) m_written.push_back(0);
        m_written.back() |= (value & ((1u << taken) - 1)) << used;
        value >>= taken;
        width -= taken;
        m_position += taken;
    }
}

std::uint64_t Wire::Read(int width) {
    // Checks the full width up front, so the loop cannot index past the end.
    Require(m_position + width <= m_received.size() * 8, "cut short");
    std::uint64_t value = 0;
    for (int done = 0; done < width;) {
        const auto used = static_cast<int>(m_position % 8);
        const int taken = std::min(width - done, 8 - used);
        value |= static_cast<std::uint64_t>(m_received[m_position / 8] >> used & ((1u << taken) - 1)) << done;
        done += taken;
        m_position += taken;
    }
    return value;
}

void Wire::WriteCompact(std::uint32_t value) {
    // The high bit says that more follows: 300 becomes AC 02.
    for (; value >= 0x80; value >>= 7) Write(value | 0x80, 8);
    Write(value, 8);
}

std::uint32_t Wire::ReadCompact() {
    std::uint32_t value = 0;
    for (int shift = 0;; shift += 7) {
        // Allows five bytes, with shifts of 0 to 28.
        Require(shift < 32, "an endless number");
        const auto byte = static_cast<std::uint32_t>(Read(8));
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80) return value;
    }
}

void Wire::WriteBlock(ByteView bytes) {
    WriteCompact(static_cast<std::uint32_t>(bytes.size()));
    // Appending whole bytes leaves the rest of a partly filled byte as zero padding, which
    // ReadBlock skips by rounding up.
    m_written.insert(m_written.end(), bytes.begin(), bytes.end());
    m_position = m_written.size() * 8;
}

ByteView Wire::ReadBlock() {
    const std::size_t size = ReadCompact();
    const std::size_t start = (m_position + 7) / 8;
    // The start cannot lie past the end, so the subtraction does not wrap, however large the size.
    Require(size <= m_received.size() - start, "cut short");
    m_position = (start + size) * 8;
    // The view points into the received bytes and lives no longer than they do.
    return m_received.subspan(start, size);
}

void Wire::Require(bool condition, std::string_view fault) const {
    // Does nothing while writing. The field named is the last one begun by name, so the fault may
    // lie a little after it.
    if (condition || !m_reading) return;
    throw MalformedMessage(m_field.empty() ? std::string(fault) : fmt::format("{} (near {})", fault, m_field));
}

} // namespace vx
