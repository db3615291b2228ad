/*
 * Checks the bit stream that carries messages, by writing values and reading them back and by
 * feeding it bytes that a faulty peer could send. Raw Write calls build such input, because the
 * typed methods already correct what they write.
 */
#include "engine/replication/Wire.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

std::string TextAsRead(std::string_view bytes, std::size_t maxBytes = Wire::MAX_TEXT_BYTES) {
    Wire out;
    out.Write(bytes.size(), 16);
    for (const char byte : bytes) out.Write(byte, 8);
    std::string text;
    Wire(out.Data()).Text(text, maxBytes);
    return text;
}

TEST(Wire, ValuesSurviveAtAnyBitOffset) {
    Wire out;
    out.Write(5, 3);
    out.Write(0xFEDCBA9876543210, 64);
    out.WriteCompact(300);
    out.WriteBlock(Bytes{1, 2, 3});
    out.Write(0x3FF, 10);
    // Three of the ten one-bits stay and four zeros follow. Reading 7 from these seven bits shows
    // that rewritten bits are cleared and that the first bit is the lowest.
    out.Rewind(out.BitCount() - 7);
    out.Write(0, 4);

    Wire in(out.Data());
    EXPECT_EQ(in.Read(3), 5u);
    EXPECT_EQ(in.Read(64), 0xFEDCBA9876543210);
    EXPECT_EQ(in.ReadCompact(), 300u);
    EXPECT_TRUE(std::ranges::equal(in.ReadBlock(), Bytes{1, 2, 3}));
    EXPECT_EQ(in.Read(7), 7u);
    EXPECT_THROW(in.Read(2), MalformedMessage);
}

TEST(Wire, TextFromAPeerBecomesValidAndBounded) {
    EXPECT_EQ(TextAsRead("Zoë ∞ 🙂"), "Zoë ∞ 🙂");
    // The literal is split because "\xFFb" would be read as one longer escape.
    EXPECT_EQ(TextAsRead("a\xFF"
                         "b\xC3"),
              "a?b?");
    EXPECT_EQ(TextAsRead("\xC0\xAF"), "??");      // overlong
    EXPECT_EQ(TextAsRead("\xED\xA0\x80"), "???"); // a surrogate
    // The last character takes three bytes, so a limit of 4 would cut it in two; it is dropped
    // whole.
    EXPECT_EQ(TextAsRead("ab∞", 4), "ab");
}

TEST(Wire, NumbersThatAreNotFiniteAreNeitherWrittenNorRead) {
    for (float value : {NAN, INFINITY, -INFINITY}) {
        Wire raw;
        raw.Write(std::bit_cast<std::uint32_t>(value), 32);
        float read = 0;
        EXPECT_THROW(Wire(raw.Data()).Pack(read), MalformedMessage);

        Wire sound;
        sound.Pack(value);
        EXPECT_NO_THROW(Wire(sound.Data()).Pack(read));
    }
}

TEST(Wire, PackedRotationsTruncateAndCanBePassedOnUnchanged) {
    Quat rotation(/*w*/ -0.004f, -1, 1, 0.004f);
    Wire out;
    out.Pack(rotation, RotationForm::Packed);
    // The order is x, y, z, w and a byte is (value + 1) * 100 without its fraction: 0.004 gives
    // 100.4 and so 100, while -0.004 gives 99.6 and so 99, where rounding would give 100.
    EXPECT_TRUE(std::ranges::equal(out.Data(), Bytes{0, 200, 100, 99}));

    for (std::uint8_t byte = 0; byte <= 200; ++byte) {
        // Four equal bytes are rarely a unit rotation, so this also shows that nothing is
        // normalised on the way: byte 0 means -1 four times and must come back as 0.
        const Bytes packed(4, byte);
        Wire(packed).Pack(rotation, RotationForm::Packed);
        out.Rewind();
        out.Pack(rotation, RotationForm::Packed);
        EXPECT_TRUE(std::ranges::equal(out.Data(), packed)) << int(byte);
    }
}

} // namespace
} // namespace vx
