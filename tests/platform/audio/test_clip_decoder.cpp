// AudioClip and ClipDecoder: sample layout, WAV in every supported encoding, the WAV
// writer's round trip, Ogg Vorbis, and refusal of damaged input without crashing.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipDecoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF and Ogg store their numbers: 0x1234 becomes 34 12. Bits above the lowest
// 16 are dropped. Writing by shifts gives the same bytes on a machine of any byte order.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
// The stored size is that of the body alone. An odd body gets a padding byte that the size leaves
// out, because RIFF chunks start on even offsets: a 7-byte body is stored as size 7 and takes 8 +
// 7 + 1 = 16 bytes.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
    PutTag(b, tag);
    Put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}

// The 16-byte body of a plain fmt chunk: tag, channels, rate, bytes a second, bytes a frame, bits
// a sample. The two derived fields follow from the others, so 2 channels of 16 bits at 22050 Hz
// give a frame of 4 bytes and 88200 bytes a second. Impossible values are written as they come,
// which the refusal cases need; 12 bits in mono round down to a frame of 1 byte.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes f;
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    Put16(f, tag);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * align);
    Put16(f, align);
    Put16(f, bits);
    return f;
}

// WAVE_FORMAT_EXTENSIBLE: the real format tag opens the sub-format GUID.
Bytes ExtensibleFmt(uint16_t subFormat, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes f = Fmt(0xFFFE, channels, rate, bits);
    // The count of extra bytes that follow: 2 for the valid bits, 4 for the speaker mask and 16
    // for the GUID. With the 16 plain bytes and this field itself the body comes to 40.
    Put16(f, 22);
    Put16(f, bits);
    // The speaker mask: front centre for mono, front left and right otherwise.
    Put32(f, channels == 1 ? 0x4 : 0x3);
    Put16(f, subFormat);
    const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    f.insert(f.end(), tail, tail + 14);
    return f;
}

// A RIFF WAVE file from ready-made chunks (each a tag and body).
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const auto& [tag, data] : chunks) PutChunk(body, tag, data);
    Bytes file;
    PutTag(file, "RIFF");
    // The RIFF size counts everything after itself, the "WAVE" tag included, so it is the file's
    // size less 8.
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A file that cannot be opened gives an empty vector and no error, so callers have to check for
// that themselves.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Seeded, so every run mangles the same bytes.
struct Rng {
    // The whole state, which must not start at 0: shifts and exclusive-ors of 0 give 0 for ever.
    uint32_t s;
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

// Ogg's page CRC, kept independent of the decoder's own copy.
uint32_t OggCrc(const uint8_t* p, size_t n) {
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= static_cast<uint32_t>(p[i]) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : (crc << 1);
    }
    return crc;
}

// Rewrites every page's CRC so that damage reaches the Vorbis decoder itself.
void ResealOggPages(Bytes& b) {
    size_t pos = 0;
    while (pos + 27 <= b.size() && std::memcmp(&b[pos], "OggS", 4) == 0) {
        // Byte 26 is the number of segments. That many length bytes follow the 27-byte header, and
        // their sum is the size of the page's contents.
        const size_t segments = b[pos + 26];
        if (pos + 27 + segments > b.size()) return;
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i) size += b[pos + 27 + i];
        if (pos + size > b.size()) return;
        // Cleared before summing, since the CRC is defined over the page with this field at zero.
        // It is then written back low byte first.
        std::memset(&b[pos + 22], 0, 4);
        const uint32_t crc = OggCrc(&b[pos], size);
        for (int i = 0; i < 4; ++i) b[pos + 22 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
        pos += size;
    }
}

// A single Ogg page holding `payload`, sealed with a correct CRC.
Bytes OggPage(const Bytes& payload, uint8_t flags) {
    Bytes page;
    PutTag(page, "OggS");
    page.push_back(0);
    page.push_back(flags);
    for (int i = 0; i < 8; ++i) page.push_back(0);
    Put32(page, 0x1234);
    Put32(page, 0);
    // Room for the CRC, filled in by ResealOggPages once the page is complete.
    Put32(page, 0);
    size_t left = payload.size();
    Bytes lacing;
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    // A value below 255 ends the packet, so one is written even when nothing is left: 100 bytes
    // give {100}, 255 give {255, 0} and an empty payload gives {0}. The 4096 bytes of noise used
    // below take sixteen 255s and a 16.
    lacing.push_back(static_cast<uint8_t>(left));
    page.push_back(static_cast<uint8_t>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    page.insert(page.end(), payload.begin(), payload.end());
    ResealOggPages(page);
    return page;
}

// Counts sign changes between neighbouring samples of one channel, with 0 taken as positive. A
// sine crosses twice in each period, so 440 Hz over a quarter of a second gives about 220.
int ZeroCrossings(const AudioClip& clip, int channel) {
    int count = 0;
    for (int i = 1; i < clip.samples(); ++i)
        if ((clip.sample(i - 1, channel) < 0.0f) != (clip.sample(i, channel) < 0.0f)) ++count;
    return count;
}

// The build passes the directory in as a macro.
const std::filesystem::path kData = RUSHLANE_AUDIO_TEST_DATA;

}  // namespace

// ---- AudioClip -----------------------------------------------------------------------

TEST(AudioClip, DescribesInterleavedFrames) {
    // 8000 floats over 2 channels are 4000 frames, and at 8000 frames a second that is half a
    // second. samples() counts frames, data() single values.
    const AudioClip clip("Stereo", 2, 8000, std::vector<float>(2 * 4000, 0.25f));
    EXPECT_EQ(clip.name(), "Stereo");
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.frequency(), 8000);
    EXPECT_EQ(clip.samples(), 4000);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_EQ(clip.data().size(), 8000u);
}

TEST(AudioClip, KeepsSamplesInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Finite values outside the range go to the nearer end, but infinities become silence just as
    // NaN does, and not full scale.
    const AudioClip clip("c", 1, 100, {0.5f, 1.5f, -3.0f, nan, inf, -inf});
    const std::vector<float> expected{0.5f, 1.0f, -1.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(std::vector<float>(clip.data().begin(), clip.data().end()), expected);
}

TEST(AudioClip, RefusesImpossibleShapes) {
    EXPECT_THROW(AudioClip("c", 0, 44100, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("c", 1, 0, {}), std::invalid_argument);
    // Three values cannot be shared out to two channels. An empty clip of a possible shape, as on
    // the next line, is allowed.
    EXPECT_THROW(AudioClip("c", 2, 44100, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
    EXPECT_NO_THROW(AudioClip("c", 2, 44100, {}));
}

TEST(AudioClip, GetDataWrapsAroundTheEndLikeALoop) {
    const AudioClip clip("c", 2, 100, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    std::vector<float> out(6, -1.0f);
    // The offset is in frames: frame 2 of a stereo clip starts at value 4, so 0.4 and 0.5 come
    // first and the rest is read from the start. Offset 3 equals the frame count and is refused,
    // as is any offset into a clip with no frames.
    ASSERT_TRUE(clip.GetData(out, 2));
    EXPECT_EQ(out, (std::vector<float>{0.4f, 0.5f, 0.0f, 0.1f, 0.2f, 0.3f}));
    EXPECT_FALSE(clip.GetData(out, 3));
    EXPECT_FALSE(clip.GetData(out, -1));
    EXPECT_FALSE(AudioClip().GetData(out, 0));
}

TEST(AudioClip, SetDataOverwritesWrappingAndClamping) {
    AudioClip clip("c", 1, 100, {0.0f, 0.0f, 0.0f});
    // 0.5 lands on frame 2, the last one, and 2.0 wraps round to frame 0, where it is clamped to
    // 1.
    ASSERT_TRUE(clip.SetData(std::vector<float>{0.5f, 2.0f}, 2));
    EXPECT_EQ(std::vector<float>(clip.data().begin(), clip.data().end()), (std::vector<float>{1.0f, 0.0f, 0.5f}));
    EXPECT_FALSE(clip.SetData(std::vector<float>{0.1f}, 3));
}

// ---- WAV decoding ----------------------------------------------------------------------

struct EncodingCase {
    // Serves as the test's name and as the clip's name.
    const char* label;
    Bytes fmt;
    Bytes data;
    // Interleaved like the clip's own data, one value per channel and frame.
    std::vector<float> expected;
    friend void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.label; }
};

class WavEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(WavEncodings, DecodeToNormalisedFloats) {
    const EncodingCase& c = GetParam();
    const ClipDecodeResult r = ClipDecoder::DecodeWav(Riff({{"fmt ", c.fmt}, {"data", c.data}}), c.label);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.clip->name(), c.label);
    ASSERT_EQ(r.clip->data().size(), c.expected.size());
    // The tolerance is smaller than one 24-bit step, about 1.2e-7, so a decoder that is off by one
    // in the lowest bit fails here.
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(r.clip->data()[i], c.expected[i], 1e-7) << i;

    // Deferred: timed before any sample is read, then the very same samples.
    const ClipDecodeResult d = ClipDecoder::DecodeDeferred(Riff({{"fmt ", c.fmt}, {"data", c.data}}), c.label);
    ASSERT_TRUE(d) << d.error;
    // Length and frame count are asked before the first call of data(), while the samples are
    // still unread. The copy below is also taken at that point.
    EXPECT_EQ(d.clip->samples(), r.clip->samples());
    EXPECT_EQ(d.clip->length(), r.clip->length());
    const AudioClip copy = *d.clip;   // a copy decodes on its own
    EXPECT_TRUE(std::ranges::equal(d.clip->data(), r.clip->data()));
    EXPECT_TRUE(std::ranges::equal(copy.data(), r.clip->data()));
}

Bytes FloatBytes(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        // The bits are copied into an integer and written by Put32, which fixes the order as low
        // byte first whatever the machine uses. DoubleBytes does the same with eight bytes.
        uint32_t u;
        std::memcpy(&u, &v, 4);
        Put32(b, u);
    }
    return b;
}

Bytes DoubleBytes(std::initializer_list<double> values) {
    Bytes b;
    for (double v : values) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return b;
}

// The values are picked at the ends and the middle of each range. 8-bit WAV is unsigned with
// silence at 0x80, so 0xC0 = 192 gives (192 - 128) / 128 = 0.5. The wider integers are signed and
// low byte first: 00 40 is 0x4000, and 16384 / 32768 = 0.5. The float case holds a 2.0, which has
// to come out clamped to 1.
INSTANTIATE_TEST_SUITE_P(
    AllFormats, WavEncodings,
    ::testing::Values(
        EncodingCase{"pcm8", Fmt(1, 1, 8000, 8), {0x00, 0x80, 0xFF, 0xC0}, {-1.0f, 0.0f, 127.0f / 128.0f, 0.5f}},
        EncodingCase{"pcm16", Fmt(1, 1, 44100, 16), {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40, 0xFF, 0xFF},
                     {-1.0f, 32767.0f / 32768.0f, 0.5f, -1.0f / 32768.0f}},
        EncodingCase{"pcm16stereo", Fmt(1, 2, 22050, 16), {0x00, 0x40, 0x00, 0xC0}, {0.5f, -0.5f}},
        EncodingCase{"pcm24", Fmt(1, 1, 48000, 24), {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF},
                     {-1.0f, 0.5f, -1.0f / 8388608.0f}},
        EncodingCase{"pcm32", Fmt(1, 1, 96000, 32), {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40},
                     {-1.0f, 0.5f}},
        EncodingCase{"float32", Fmt(3, 2, 44100, 32), FloatBytes({0.25f, -0.75f, 2.0f, -1.0f}),
                     {0.25f, -0.75f, 1.0f, -1.0f}},
        EncodingCase{"float64", Fmt(3, 1, 44100, 64), DoubleBytes({0.125, -0.5}), {0.125f, -0.5f}},
        EncodingCase{"extensible16", ExtensibleFmt(1, 2, 44100, 16), {0x00, 0x40, 0x00, 0xC0}, {0.5f, -0.5f}},
        EncodingCase{"extensibleFloat", ExtensibleFmt(3, 1, 44100, 32), FloatBytes({0.3f}), {0.3f}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WavDecoding, ReadsFormatAndRate) {
    const ClipDecodeResult r =
        ClipDecoder::DecodeWav(Riff({{"fmt ", Fmt(1, 2, 11025, 16)}, {"data", Bytes(4 * 11025, 0)}}), "w");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.clip->channels(), 2);
    EXPECT_EQ(r.clip->frequency(), 11025);
    EXPECT_EQ(r.clip->samples(), 11025);
    EXPECT_FLOAT_EQ(r.clip->length(), 1.0f);
}

TEST(WavDecoding, FindsChunksInAnyOrderAndSkipsOthers) {
    // The extra chunks have odd sizes, 7 and 3, so a reader that forgets the padding byte lands
    // one byte short of the next tag. With the data ahead of the format, the samples can be
    // interpreted only after the other chunks have been read.
    const Bytes pcm{0x00, 0x40};
    for (const Bytes& file : {Riff({{"LIST", Bytes(7, 'x')}, {"fmt ", Fmt(1, 1, 8000, 16)}, {"data", pcm}}),
                              Riff({{"data", pcm}, {"fmt ", Fmt(1, 1, 8000, 16)}}),
                              Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"fact", Bytes(3, 0)}, {"data", pcm}})}) {
        const ClipDecodeResult r = ClipDecoder::DecodeWav(file, "w");
        ASSERT_TRUE(r) << r.error;
        ASSERT_EQ(r.clip->samples(), 1);
        EXPECT_FLOAT_EQ(r.clip->data()[0], 0.5f);
    }
}

TEST(WavDecoding, IgnoresAWrongRiffSize) {
    // Streaming writers leave the RIFF size at 0 or 0xFFFFFFFF; the chunks still count.
    for (uint32_t size : {0u, 0xFFFFFFFFu}) {
        Bytes file = Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", {0x00, 0x40}}});
        // Bytes 4 to 7 hold the RIFF size.
        for (int i = 0; i < 4; ++i) file[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
        EXPECT_TRUE(ClipDecoder::DecodeWav(file, "w")) << size;
    }
}

TEST(WavDecoding, ToleratesACutOffTrailingChunk) {
    Bytes file = Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", {0x00, 0x40}}, {"LIST", Bytes(40, 'x')}});
    // The LIST header stays and half of its 40 bytes go. The format and the samples are whole by
    // then, so the file is still accepted; the same cut inside the data chunk is refused in the
    // cases further down.
    file.resize(file.size() - 20);
    EXPECT_TRUE(ClipDecoder::DecodeWav(file, "w"));
}

struct MalformedCase {
    const char* label;
    Bytes file;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.label; }
};

class MalformedWav : public ::testing::TestWithParam<MalformedCase> {};

// Runs each bad file through the direct decoder, the deferred one and the deferred one given just
// a head. The deferred forms may not put off the refusal until the samples are read, and their
// message has to match that of Decode word for word.
TEST_P(MalformedWav, GivesAnErrorAndNoClip) {
    const ClipDecodeResult r = ClipDecoder::DecodeWav(GetParam().file, "bad");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.clip.has_value());
    EXPECT_FALSE(r.error.empty());
    const ClipDecodeResult deferred = ClipDecoder::DecodeDeferred(GetParam().file, "bad");
    EXPECT_FALSE(deferred);
    EXPECT_EQ(deferred.error, ClipDecoder::Decode(GetParam().file, "bad").error);
    // Checked from a head of any length, the verdict is the whole file's.
    const Bytes& file = GetParam().file;
    // The head is empty, cut inside the RIFF header, cut inside the first chunk, as long as a
    // plain header, or the whole file. Many of the cases are shorter than some of these, hence the
    // minimum below. The callback hands over the full file whenever the decoder asks for it.
    for (size_t headSize : {size_t{0}, size_t{8}, size_t{20}, size_t{44}, file.size()}) {
        SCOPED_TRACE(headSize);
        const size_t n = std::min(headSize, file.size());
        const ClipDecodeResult fromHead = ClipDecoder::DecodeDeferred(
            std::span<const uint8_t>(file.data(), n), file.size(), "bad", [&file] { return std::optional(file); });
        EXPECT_FALSE(fromHead);
        EXPECT_EQ(fromHead.error, deferred.error);
    }
}

// A clip that is only timed is checked from its chunk headers: the file is read again only
// when a header or the format lies beyond the head, and the clip is the same either way.
TEST(WavDecoding, AHeadIsEnoughUnlessAChunkHeaderLiesBeyondIt) {
    const Bytes pcm(4000, 0x10);
    struct Case {
        const char* label;
        Bytes file;
        size_t head;
        // How often the check may ask for the file. In the first case the headers end at byte 44
        // and the data chunk runs exactly to the end of the file, so 64 bytes settle it. In the
        // second another header waits at byte 4044; in the third the format starts at byte 220.
        int rereads;
    };
    const Case cases[] = {
        {"header in the head", Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", pcm}}), 64, 0},
        {"trailing chunk after the samples",
         Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", pcm}, {"LIST", Bytes(10, 'x')}}), 64, 1},
        {"format beyond the head", Riff({{"LIST", Bytes(200, 'x')}, {"fmt ", Fmt(1, 1, 8000, 16)}, {"data", pcm}}), 64,
         1},
        {"the whole file", Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", pcm}}), 1u << 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int rereads = 0;
        const size_t n = std::min(c.head, c.file.size());
        const ClipDecodeResult r = ClipDecoder::DecodeDeferred(std::span<const uint8_t>(c.file.data(), n), c.file.size(),
                                                               "w", [&] {
                                                                   ++rereads;
                                                                   return std::optional(c.file);
                                                               });
        ASSERT_TRUE(r) << r.error;
        // Counted before data() is called, so the figure covers the check alone and not the later
        // reading of samples.
        EXPECT_EQ(rereads, c.rereads);
        // 4000 bytes of 16-bit mono.
        EXPECT_EQ(r.clip->samples(), 2000);
        EXPECT_FLOAT_EQ(r.clip->data()[0], ClipDecoder::DecodeWav(c.file, "w").clip->data()[0]);
    }
}

// Takes the bytes by value and returns the changed copy, so a case can be written as one
// expression. The offset must lie inside the file.
Bytes WithByte(Bytes b, size_t at, uint8_t value) {
    b[at] = value;
    return b;
}

Bytes Truncated(Bytes b, size_t drop) {
    // The drop must not be larger than the file, as the unsigned subtraction would wrap to a huge
    // size.
    b.resize(b.size() - drop);
    return b;
}

// Two mono frames, 0.5 and -0.5, or one stereo frame.
const Bytes kGoodPcm{0x00, 0x40, 0x00, 0xC0};

// Most cases spoil one thing in a file that is otherwise good. Offsets count from the file's
// start: 12 bytes of RIFF header, 8 of chunk header and 12 into the format reach the block align,
// where 3 replaces the right value 2. Byte 43 is the top byte of the data size, so 4 becomes
// 0xFF000004. Nine channels get 18 bytes, one whole frame, so that nothing but the channel count
// is wrong. Six bytes at 4 a frame leave half a frame over.
INSTANTIATE_TEST_SUITE_P(
    Refused, MalformedWav,
    ::testing::Values(
        MalformedCase{"empty", {}},
        MalformedCase{"riffOnly", {'R', 'I', 'F', 'F'}},
        MalformedCase{"notWave", WithByte(Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", kGoodPcm}}), 8, 'X')},
        MalformedCase{"noChunks", Riff({})},
        MalformedCase{"missingFmt", Riff({{"data", kGoodPcm}})},
        MalformedCase{"missingData", Riff({{"fmt ", Fmt(1, 1, 8000, 16)}})},
        MalformedCase{"shortFmt", Riff({{"fmt ", Bytes(10, 1)}, {"data", kGoodPcm}})},
        MalformedCase{"shortExtensible", Riff({{"fmt ", Fmt(0xFFFE, 1, 8000, 16)}, {"data", kGoodPcm}})},
        MalformedCase{"adpcm", Riff({{"fmt ", Fmt(2, 1, 8000, 16)}, {"data", kGoodPcm}})},
        MalformedCase{"zeroChannels", Riff({{"fmt ", Fmt(1, 0, 8000, 16)}, {"data", kGoodPcm}})},
        MalformedCase{"tooManyChannels", Riff({{"fmt ", Fmt(1, 9, 8000, 16)}, {"data", Bytes(18, 0)}})},
        MalformedCase{"zeroRate", Riff({{"fmt ", Fmt(1, 1, 0, 16)}, {"data", kGoodPcm}})},
        MalformedCase{"odd bits", Riff({{"fmt ", Fmt(1, 1, 8000, 12)}, {"data", kGoodPcm}})},
        MalformedCase{"float16", Riff({{"fmt ", Fmt(3, 1, 8000, 16)}, {"data", kGoodPcm}})},
        MalformedCase{"blockAlignMismatch",
                      WithByte(Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", kGoodPcm}}), 12 + 8 + 12, 3)},
        MalformedCase{"partialFrame", Riff({{"fmt ", Fmt(1, 2, 8000, 16)}, {"data", {0, 0, 0, 0, 0, 0}}})},
        MalformedCase{"truncatedData", Truncated(Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", kGoodPcm}}), 2)},
        MalformedCase{"truncatedFmt", Truncated(Riff({{"fmt ", Fmt(1, 1, 8000, 16)}}), 4)},
        MalformedCase{"hugeDataSize", WithByte(Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", kGoodPcm}}), 43, 0xFF)}),
    [](const auto& info) {
        // Test names may not contain spaces, and the label "odd bits" has one.
        std::string s = info.param.label;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

TEST(WavDecoding, EveryTruncationOfAFileIsRefused) {
    std::vector<float> pcm(2 * 50);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = std::sin(0.3f * static_cast<float>(i));
    // 44 bytes of header and 100 samples of 2 bytes make 244. The data chunk comes last, so a cut
    // at any point takes away bytes that a header has promised.
    const Bytes file = ClipDecoder::EncodeWav16(AudioClip("t", 2, 8000, pcm));
    for (size_t size = 0; size < file.size(); ++size) {
        const ClipDecodeResult r = ClipDecoder::DecodeWav(std::span(file.data(), size), "t");
        EXPECT_FALSE(r) << "accepted a file cut to " << size << " bytes";
    }
}

TEST(WavDecoding, SurvivesRandomDamage) {
    // Whatever the damage, decoding stays in bounds (the sanitizers watch) and any clip
    // it still produces is well formed.
    const Bytes good = Riff({{"LIST", Bytes(9, 'i')}, {"fmt ", Fmt(1, 2, 8000, 16)}, {"data", Bytes(64, 0x11)}});
    // A fixed seed, so a failing round comes back in the next run.
    Rng rng{2024};
    for (int round = 0; round < 3000; ++round) {
        Bytes b = good;
        const int hits = 1 + static_cast<int>(rng.Next() % 6);
        for (int h = 0; h < hits; ++h) b[rng.Next() % b.size()] = static_cast<uint8_t>(rng.Next());
        // About a quarter of the rounds also lose their tail, and the new length may be 0.
        if (rng.Next() % 4 == 0) b.resize(rng.Next() % b.size());
        const ClipDecodeResult r = ClipDecoder::Decode(b, "fuzz");
        // Either outcome is accepted, but a refusal must give a reason and a clip must have a
        // possible shape and whole frames.
        if (!r) {
            EXPECT_FALSE(r.error.empty());
            continue;
        }
        EXPECT_GE(r.clip->channels(), 1);
        EXPECT_GE(r.clip->frequency(), 1);
        EXPECT_EQ(r.clip->data().size(), static_cast<size_t>(r.clip->samples()) * static_cast<size_t>(r.clip->channels()));
    }
}

// ---- WAV writing -------------------------------------------------------------------------

struct RoundTripCase {
    int channels;
    int rate;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.channels << " ch at " << c.rate << " Hz"; }
};

class WavRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(WavRoundTrip, DecodesToWithinOneStep) {
    const auto [channels, rate] = GetParam();
    Rng rng{static_cast<uint32_t>(rate + channels)};
    // The ends of the range, silence, and half of a 16-bit step, which has to be rounded one way
    // or the other. The rest is filled with seeded values from -1 to 1 in steps of a millionth.
    std::vector<float> pcm{1.0f, -1.0f, 0.0f, 0.5f, -0.5f, 1.0f / 65536.0f};
    pcm.resize(static_cast<size_t>(channels) * 997);
    for (size_t i = 6; i < pcm.size(); ++i)
        pcm[i] = static_cast<float>(rng.Next() % 2000001) / 1000000.0f - 1.0f;
    const AudioClip original("RoundTrip", channels, rate, pcm);

    const ClipDecodeResult r = ClipDecoder::Decode(ClipDecoder::EncodeWav16(original), "RoundTrip");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.clip->channels(), channels);
    EXPECT_EQ(r.clip->frequency(), rate);
    ASSERT_EQ(r.clip->samples(), original.samples());
    // One step is the tightest bound that holds: +1 is written as 32767 and reads back as 32767 /
    // 32768, exactly one step short. The assertion ends the test at the first miss instead of
    // reporting up to 1994 of them.
    for (size_t i = 0; i < pcm.size(); ++i)
        ASSERT_LE(std::fabs(r.clip->data()[i] - original.data()[i]), 1.0f / 32768.0f) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WavRoundTrip,
                         ::testing::Values(RoundTripCase{1, 8000}, RoundTripCase{1, 44100}, RoundTripCase{2, 22050},
                                           RoundTripCase{2, 48000}),
                         [](const auto& info) {
                             return std::to_string(info.param.channels) + "ch" + std::to_string(info.param.rate);
                         });

TEST(WavWriting, WritesAPlain16BitHeader) {
    const Bytes b = ClipDecoder::EncodeWav16(AudioClip("h", 2, 44100, {1.0f, -1.0f, 0.5f, 0.0f}));
    // A 44-byte header, then two stereo frames of 4 bytes.
    ASSERT_EQ(b.size(), 44u + 8u);
    auto u16 = [&](size_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); };
    // Two little-endian halves, the upper one second.
    auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u);        // PCM
    EXPECT_EQ(u16(22), 2u);        // channels
    EXPECT_EQ(u32(24), 44100u);    // rate
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u16(32), 4u);        // block align
    EXPECT_EQ(u16(34), 16u);       // bits
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(u32(40), 8u);
    EXPECT_EQ(u16(44), 0x7FFFu);   // +1 clamps to the largest step
    EXPECT_EQ(u16(46), 0x8000u);   // -1 is exact
    EXPECT_EQ(u16(48), 0x4000u);
}

TEST(WavWriting, WritesFilesAndReportsFailure) {
    const AudioClip clip("f", 1, 8000, {0.25f, -0.25f});
    const auto dir = std::filesystem::temp_directory_path() / ("rl_clip_decoder_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(ClipDecoder::WriteWav16(clip, dir / "f.wav", &error)) << error;
    EXPECT_EQ(ReadFile(dir / "f.wav"), ClipDecoder::EncodeWav16(clip));
    // The folder "missing" is never created, so opening the file fails. The error text has to name
    // the path, which is what the next line looks for.
    EXPECT_FALSE(ClipDecoder::WriteWav16(clip, dir / "missing" / "f.wav", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// ---- Ogg Vorbis ------------------------------------------------------------------------

// two_tone_stereo.ogg: 0.25 s at 22050 Hz, 440 Hz on the left and 660 Hz on the right at
// half scale; made with `sox -n -r 22050 -c 2 -b 16 t.wav synth 0.25 sine 440 sine 660
// gain -6 && oggenc -q -1 t.wav`.
class OggDecoding : public ::testing::Test {
protected:
    // Read afresh for each test, since the framework builds a new fixture object every time. A
    // test may therefore change it without affecting the others.
    Bytes ogg = ReadFile(kData / "two_tone_stereo.ogg");
};

TEST_F(OggDecoding, DecodesChannelsRateAndContent) {
    // Ends the test here when the sample file could not be read, which ReadFile would otherwise
    // pass on as a decoding failure.
    ASSERT_FALSE(ogg.empty());
    const ClipDecodeResult r = ClipDecoder::DecodeOgg(ogg, "Tones");
    ASSERT_TRUE(r) << r.error;
    const AudioClip& clip = *r.clip;
    EXPECT_EQ(clip.name(), "Tones");
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.frequency(), 22050);
    EXPECT_NEAR(clip.length(), 0.25f, 0.01f);
    // Each channel keeps its own tone: zero crossings count twice the frequency.
    EXPECT_NEAR(ZeroCrossings(clip, 0) / (2.0f * clip.length()), 440.0f, 15.0f);
    EXPECT_NEAR(ZeroCrossings(clip, 1) / (2.0f * clip.length()), 660.0f, 15.0f);
    // Vorbis does not give back the exact samples, so the loudest value is compared loosely: -6 dB
    // is a factor of about 0.5.
    float peak = 0.0f;
    for (float v : clip.data()) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5f, 0.08f);
}

TEST_F(OggDecoding, DecodeChoosesTheFormatByContent) {
    EXPECT_EQ(ClipDecoder::Sniff(ogg), ClipDecoder::Format::Ogg);
    const ClipDecodeResult r = ClipDecoder::Decode(ogg, "Tones");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.clip->channels(), 2);
    EXPECT_EQ(ClipDecoder::Sniff(ClipDecoder::EncodeWav16(AudioClip("w", 1, 8000, {0.0f}))), ClipDecoder::Format::Wav);
    // The start of an ID3 tag, as found on MP3 files, is neither of the two known formats and is
    // refused, as is empty input.
    EXPECT_FALSE(ClipDecoder::Decode(Bytes{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0}, "mp3"));
    EXPECT_FALSE(ClipDecoder::Decode(Bytes{}, "empty"));
}

// A file that claims more audio than a clip may hold (a decompression bomb) is refused
// by every decoder, the deferred WAV one included; up to the limit it decodes.
TEST_F(OggDecoding, AClipLongerThanTheSampleLimitIsRefused) {
    // The limit counts single values over all channels: 1000 stereo frames are 2000 values, so a
    // limit of 1999 is one too few. The Ogg file's 5512.5 frames' worth of time comes to 11025
    // values, which 20000 admits and 1999 does not.
    const Bytes wav = ClipDecoder::EncodeWav16(AudioClip("w", 2, 8000, std::vector<float>(2000, 0.25f)));
    struct Case {
        size_t limit;
        bool decodes;
    };
    for (Case c : {Case{20000, true}, Case{1999, false}}) {
        SCOPED_TRACE(c.limit);
        // This setting outlives the test's objects. The checks in the loop do not end the test
        // when they fail, so the reset after it is reached in either case.
        ClipDecoder::SampleLimit(c.limit);
        const ClipDecodeResult o = ClipDecoder::DecodeOgg(ogg, "Tones");   // 11025 samples
        EXPECT_EQ(static_cast<bool>(o), c.limit >= 11025) << o.error;
        EXPECT_EQ(static_cast<bool>(ClipDecoder::DecodeWav(wav, "w")), c.decodes);
        EXPECT_EQ(static_cast<bool>(ClipDecoder::DecodeDeferred(wav, "w")), c.decodes);
        if (!o) {
            EXPECT_NE(o.error.find("too long"), std::string::npos);
        }
    }
    // 0 brings back the default, which must leave room for at least ten minutes of stereo at 48
    // kHz, 57,600,000 values.
    ClipDecoder::SampleLimit(0);
    EXPECT_GE(ClipDecoder::SampleLimit(), size_t{48000} * 2 * 600);
}

TEST_F(OggDecoding, EveryTruncationIsRefused) {
    // Steps of 7 keep the number of decodes down while the cuts still fall at varied places within
    // pages and headers.
    for (size_t size = 0; size < ogg.size(); size += 7)
        EXPECT_FALSE(ClipDecoder::DecodeOgg(std::span(ogg.data(), size), "cut")) << size;
}

TEST_F(OggDecoding, CorruptedBytesFailTheChecksum) {
    Rng rng{77};
    for (int round = 0; round < 200; ++round) {
        Bytes b = ogg;
        // Flips exactly one bit. The page CRC covers the header as well as the contents, so
        // wherever the bit lies, either the sum or the framing no longer fits.
        b[rng.Next() % b.size()] ^= static_cast<uint8_t>(1u << (rng.Next() % 8));
        EXPECT_FALSE(ClipDecoder::DecodeOgg(b, "flip"));
    }
}

TEST_F(OggDecoding, DamageBehindValidChecksumsNeverCrashes) {
    // Damage the decoder sees for real: pages resealed with correct CRCs. Failing is
    // fine, crashing or reading out of bounds is not.
    Rng rng{99};
    for (int round = 0; round < 1500; ++round) {
        Bytes b = ogg;
        const int hits = 1 + static_cast<int>(rng.Next() % 8);
        // One to eight single-bit flips, which may strike the same byte more than once.
        for (int h = 0; h < hits; ++h) b[rng.Next() % b.size()] ^= static_cast<uint8_t>(1u << (rng.Next() % 8));
        ResealOggPages(b);
        const ClipDecodeResult r = ClipDecoder::DecodeOgg(b, "resealed");
        // A clip that comes out need not sound like the original; it must have a channel, and a
        // refusal must say why.
        if (r) {
            EXPECT_GE(r.clip->channels(), 1);
        } else {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

TEST(OggGarbage, IsRefused) {
    Rng rng{5};
    Bytes noise(4096);
    for (uint8_t& v : noise) v = static_cast<uint8_t>(rng.Next());
    Bytes fakeHeader = noise;
    std::memcpy(fakeHeader.data(), "OggS", 4);
    // Well-framed pages whose packets are not Vorbis at all.
    Bytes notVorbis = OggPage(Bytes(100, 0x42), 0x02);
    Bytes more = OggPage(noise, 0x04);
    notVorbis.insert(notVorbis.end(), more.begin(), more.end());
    // Opens like a real identification header, type 1 and the word "vorbis", and has its full 30
    // bytes, but the version, channels and rate that follow are all ones. It gets past a check of
    // the signature and has to fail on its fields.
    Bytes badIdentification{0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    badIdentification.resize(30, 0xFF);

    // From nothing at all to input that looks more and more like the real thing: a bare tag,
    // noise, noise behind a tag, sealed pages with foreign packets, a bad identification header
    // and a page whose one packet is empty.
    for (const Bytes& b : {Bytes{}, Bytes{'O', 'g', 'g', 'S'}, noise, fakeHeader, notVorbis,
                           OggPage(badIdentification, 0x06), OggPage({}, 0x06)}) {
        const ClipDecodeResult r = ClipDecoder::DecodeOgg(b, "garbage");
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.empty());
    }
}
