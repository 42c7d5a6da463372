/*
 * Checks the reader and writer that move integers, floats, text and raw bytes between variables
 * and a fixed-size byte image at given offsets. A writer is created with the size of its image,
 * and fields are then placed in it by offset. A reader takes its input and fills variables passed
 * by reference, so a variable's earlier value shows whether a read touched it.
 */
#include "store/byte_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pawlodge {
namespace {

TEST(RecordsByteCodecTest, IntegersAndFloatsAreLittleEndian) {
    ByteWriter w(12);
    w.Int32(0, 0x01020304);
    w.Int32(4, -2);
    w.Float(8, 62.5f);
    // The explicit length 12 is needed because the literal holds zero bytes, at which a plain C
    // string would end. 62.5f has the bits 0x427A0000, hence the last four bytes 00 00 7A 42.
    EXPECT_EQ(w.bytes(), std::string("\x04\x03\x02\x01\xFE\xFF\xFF\xFF\x00\x00\x7A\x42", 12));

    const ByteReader in(w.bytes());
    std::int32_t a = 0, b = 0;
    float f = 0;
    in.Int32(0, a);
    in.Int32(4, b);
    in.Float(8, f);
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(f, 62.5f);
}

TEST(RecordsByteCodecTest, FloatBitsSurviveExactly) {
    for (float value : {0.1f, -0.0f, 1e-40f, std::numeric_limits<float>::max()}) {
        ByteWriter w(4);
        w.Float(0, value);
        float back = 0;
        ByteReader(w.bytes()).Float(0, back);
        // The sign is compared separately because -0.0f == 0.0f holds, so the value check alone
        // would miss a lost sign bit.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
        EXPECT_EQ(back, value);
    }
}

TEST(RecordsByteCodecTest, TextIsCutToOneLessThanTheFieldAndNulPadded) {
    ByteWriter w(8);
    w.Bytes(0, 8, std::string(8, '\xFF'));  // dirty the image first
    w.Text(0, 5, "abcdefg");
    EXPECT_EQ(w.bytes().substr(0, 5), std::string("abcd\0", 5));
    w.Text(0, 5, "x");
    EXPECT_EQ(w.bytes().substr(0, 5), std::string("x\0\0\0\0", 5));
    EXPECT_EQ(w.bytes().substr(5), "\xFF\xFF\xFF") << "the next field is not touched";
    EXPECT_EQ(FitText("abcdefg", 5), "abcd");
    EXPECT_EQ(FitText(std::string("ab\0cd", 5), 5), "ab");
}

TEST(RecordsByteCodecTest, TextWithoutTerminatorReadsTheWholeField) {
    const std::string image = "abcdefgh";
    std::string field;
    ByteReader(image).Text(0, 5, field);
    EXPECT_EQ(field, "abcde");
    ByteReader(image).Text(6, 5, field);
    EXPECT_EQ(field, "gh") << "a field cut by the end of the input";
    field = "kept";
    ByteReader(image).Text(8, 5, field);
    EXPECT_EQ(field, "kept") << "a field past the end keeps its value";
}

TEST(RecordsByteCodecTest, ShortInputLeavesLaterFieldsAndZeroPadsACutOne) {
    const std::string image("\x01\x02", 2);
    std::int32_t cut = -1, beyond = 77;
    const ByteReader in(image);
    in.Int32(0, cut);
    in.Int32(4, beyond);
    // The two bytes present fill the low half and the absent ones count as zero: 0x01 + 0x02 * 256
    // = 0x0201, with nothing left of the earlier -1.
    EXPECT_EQ(cut, 0x0201);
    EXPECT_EQ(beyond, 77);
}

TEST(RecordsByteCodecTest, RawBytesKeepInnerZerosAndDropTrailingOnes) {
    const std::string image("\0a\0b\0\0", 6);
    std::string field;
    ByteReader(image).Bytes(0, 6, field);
    EXPECT_EQ(field, std::string("\0a\0b", 4));
    ByteReader(std::string(6, '\0')).Bytes(0, 6, field);
    EXPECT_EQ(field, "");

    ByteWriter w(6);
    w.Bytes(0, 4, "abcdef");
    EXPECT_EQ(w.bytes(), std::string("abcd\0\0", 6));
}

TEST(RecordsByteCodecTest, WritesPastTheImageAreCut) {
    ByteWriter w(3);
    w.Int32(1, 0x7F7F7F7F);
    w.Text(10, 5, "abc");
    // The integer starts at offset 1 of 3, so two of its four bytes fit. The text at offset 10
    // lies wholly outside and changes nothing.
    EXPECT_EQ(w.bytes(), std::string("\0\x7F\x7F", 3));
}

}  // namespace
}  // namespace pawlodge
