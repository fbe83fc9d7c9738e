#include "platform/audio/ClipDecoder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

constexpr int kMaxChannels = 8;
constexpr uint32_t kMaxRate = 768000;

// Bounds-checked little-endian reads; callers check the range before reading.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
bool Tag(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

ClipDecodeResult Fail(std::string what) { return {std::nullopt, std::move(what)}; }

ClipDecodeResult Ok(std::string name, int channels, int rate, std::vector<float> pcm) {
    return {AudioClip(std::move(name), channels, rate, std::move(pcm)), {}};
}

// ---- WAV ---------------------------------------------------------------------------

enum class Encoding { Int, Float };

struct WavFormat {
    Encoding encoding = Encoding::Int;
    int channels = 0;
    uint32_t rate = 0;
    int bytesPerSample = 0;
};

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

std::optional<std::string> ParseFmt(std::span<const uint8_t> fmt, WavFormat& out) {
    if (fmt.size() < 16) return "fmt chunk too short";
    uint16_t tag = U16(fmt, 0);
    const uint16_t channels = U16(fmt, 2);
    const uint32_t rate = U32(fmt, 4);
    const uint16_t blockAlign = U16(fmt, 12);
    const uint16_t bits = U16(fmt, 14);
    if (tag == kFormatExtensible) {
        // The real format tag opens the sub-format GUID.
        if (fmt.size() < 40) return "extensible fmt chunk too short";
        tag = U16(fmt, 24);
    }
    if (tag != kFormatPcm && tag != kFormatFloat)
        return "unsupported WAV encoding (format tag " + std::to_string(tag) + ")";
    if (channels < 1 || channels > kMaxChannels)
        return "unsupported channel count " + std::to_string(channels);
    if (rate < 1 || rate > kMaxRate) return "unsupported sample rate " + std::to_string(rate);
    const bool intOk = tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floatOk = tag == kFormatFloat && (bits == 32 || bits == 64);
    if (!intOk && !floatOk) return "unsupported bits per sample " + std::to_string(bits);
    const int bytes = bits / 8;
    if (blockAlign != channels * bytes) return "block align does not match the sample format";
    out = {tag == kFormatFloat ? Encoding::Float : Encoding::Int, channels, rate, bytes};
    return std::nullopt;
}

float ReadSample(const uint8_t* p, const WavFormat& f) {
    if (f.encoding == Encoding::Float) {
        if (f.bytesPerSample == 4) {
            uint32_t bits = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                            (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return static_cast<float>(v);
    }
    switch (f.bytesPerSample) {
        case 1: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 2: return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
        case 3: {
            // Sign-extend by placing the 24 bits at the top of an int32.
            const uint32_t u = (static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                               (static_cast<uint32_t>(p[2]) << 24);
            return static_cast<float>(static_cast<int32_t>(u)) / 2147483648.0f;
        }
        default: {
            const uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
            return static_cast<float>(static_cast<int32_t>(u)) / 2147483648.0f;
        }
    }
}

// ---- Ogg -----------------------------------------------------------------------------

// Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, zero initial value.
const std::array<uint32_t, 256>& OggCrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
            t[i] = r;
        }
        return t;
    }();
    return table;
}

// Walks every page; the Vorbis decoder trusts page framing and never checks CRCs.
std::optional<std::string> CheckOggPages(std::span<const uint8_t> b) {
    constexpr size_t kHeader = 27;
    const auto& crcTable = OggCrcTable();
    size_t pos = 0;
    int pages = 0;
    while (pos < b.size()) {
        if (b.size() - pos < kHeader) return "truncated Ogg page header";
        if (!Tag(b, pos, "OggS")) return "bad Ogg capture pattern at byte " + std::to_string(pos);
        if (b[pos + 4] != 0) return "unsupported Ogg version";
        if (pages == 0 && (b[pos + 5] & 0x02) == 0) return "first Ogg page does not begin a stream";
        const size_t segments = b[pos + 26];
        if (b.size() - pos - kHeader < segments) return "truncated Ogg segment table";
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += b[pos + kHeader + i];
        const size_t pageSize = kHeader + segments + body;
        if (b.size() - pos < pageSize) return "truncated Ogg page";
        uint32_t crc = 0;
        for (size_t i = 0; i < pageSize; ++i) {
            const uint8_t byte = (i >= 22 && i < 26) ? 0 : b[pos + i];
            crc = (crc << 8) ^ crcTable[((crc >> 24) ^ byte) & 0xFF];
        }
        if (crc != U32(b, pos + 22)) return "Ogg page checksum mismatch at byte " + std::to_string(pos);
        pos += pageSize;
        ++pages;
    }
    if (pages == 0) return "empty Ogg stream";
    return std::nullopt;
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

ClipDecoder::Format ClipDecoder::Sniff(std::span<const uint8_t> bytes) {
    if (Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE")) return Format::Wav;
    if (Tag(bytes, 0, "OggS")) return Format::Ogg;
    return Format::Unknown;
}

ClipDecodeResult ClipDecoder::Decode(std::span<const uint8_t> bytes, std::string name) {
    switch (Sniff(bytes)) {
        case Format::Wav: return DecodeWav(bytes, std::move(name));
        case Format::Ogg: return DecodeOgg(bytes, std::move(name));
        case Format::Unknown: break;
    }
    return Fail("not a WAV or Ogg Vorbis file");
}

ClipDecodeResult ClipDecoder::DecodeWav(std::span<const uint8_t> b, std::string name) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return Fail("not a RIFF WAVE file");

    // The RIFF size field is often wrong in the wild; the buffer's real size bounds
    // the walk instead.
    std::optional<WavFormat> format;
    std::optional<std::span<const uint8_t>> data;
    size_t pos = 12;
    while (b.size() - pos >= 8) {
        const size_t size = U32(b, pos + 4);
        const size_t body = pos + 8;
        const bool isFmt = Tag(b, pos, "fmt ");
        const bool isData = Tag(b, pos, "data");
        if (size > b.size() - body) {
            if (isFmt || isData) return Fail(std::string("truncated ") + (isFmt ? "fmt" : "data") + " chunk");
            break;  // A cut-off trailing chunk we would skip anyway.
        }
        if (isFmt && !format) {
            WavFormat f;
            if (auto err = ParseFmt(b.subspan(body, size), f)) return Fail(*err);
            format = f;
        } else if (isData && !data) {
            data = b.subspan(body, size);
        }
        const size_t next = size + (size & 1);  // Chunks are padded to even sizes.
        if (next >= b.size() - body) break;
        pos = body + next;
    }
    if (!format) return Fail("missing fmt chunk");
    if (!data) return Fail("missing data chunk");

    const size_t frameBytes = static_cast<size_t>(format->channels) * static_cast<size_t>(format->bytesPerSample);
    if (data->size() % frameBytes != 0) return Fail("data chunk ends inside a frame");
    const size_t count = data->size() / static_cast<size_t>(format->bytesPerSample);
    if (count > static_cast<size_t>(INT_MAX)) return Fail("WAV data too long");

    std::vector<float> pcm(count);
    const uint8_t* p = data->data();
    for (size_t i = 0; i < count; ++i, p += format->bytesPerSample) pcm[i] = ReadSample(p, *format);
    return Ok(std::move(name), format->channels, static_cast<int>(format->rate), std::move(pcm));
}

ClipDecodeResult ClipDecoder::DecodeOgg(std::span<const uint8_t> b, std::string name) {
    if (b.size() > static_cast<size_t>(INT_MAX)) return Fail("Ogg file too large");
    if (auto err = CheckOggPages(b)) return Fail(*err);

    int channels = 0;
    int rate = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_memory(b.data(), static_cast<int>(b.size()), &channels, &rate, &raw);
    std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames < 0 || !raw) return Fail("not a decodable Ogg Vorbis stream");
    if (channels < 1 || channels > kMaxChannels) return Fail("unsupported channel count " + std::to_string(channels));
    if (rate < 1 || static_cast<uint32_t>(rate) > kMaxRate) return Fail("unsupported sample rate");
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    if (count > static_cast<size_t>(INT_MAX)) return Fail("Ogg stream too long");

    std::vector<float> pcm(count);
    for (size_t i = 0; i < count; ++i) pcm[i] = static_cast<float>(raw[i]) / 32768.0f;
    return Ok(std::move(name), channels, rate, std::move(pcm));
}

std::vector<uint8_t> ClipDecoder::EncodeWav16(const AudioClip& clip) {
    const auto samples = clip.data();
    const uint16_t channels = static_cast<uint16_t>(std::max(clip.channels(), 1));
    const uint32_t rate = static_cast<uint32_t>(std::max(clip.frequency(), 1));
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);

    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float v : samples) {
        // Scale by 32768 so that decoding (÷32768) returns every value within one step;
        // only +1.0 needs the clamp.
        const long q = std::lround(static_cast<double>(v) * 32768.0);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(q, -32768L, 32767L))));
    }
    return out;
}

bool ClipDecoder::WriteWav16(const AudioClip& clip, const std::filesystem::path& path, std::string* error) {
    const std::vector<uint8_t> bytes = EncodeWav16(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file) file.close();
    if (!file) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}
