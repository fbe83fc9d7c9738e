/*
 * Turns WAV and Ogg Vorbis bytes into float samples and writes clips back out as 16-bit WAV. Sniff
 * picks the format from the leading tags. WAV data goes through ParseWav, which checks the chunks
 * and fills a WavLayout, then through ConvertWav, either at once or inside a callback the clip
 * holds for later. Ogg is decoded at once, and ScanOggPages and CheckVorbisHeaders must both pass
 * before stb_vorbis is given the bytes. Failures come back as text in ClipDecodeResult; the sample
 * limit and the decode counter are shared by the whole process.
 */
#include "platform/audio/ClipDecoder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

constexpr int kMaxChannels = 8;
// Small enough that a checked rate converts to int without changing value.
constexpr uint32_t kMaxRate = 768000;
// Vorbis setup data for ordinary files needs a few hundred KiB.
constexpr size_t kOggArenaStart = size_t{1} << 20;
// Doubling from 1 MiB to this gives DecodeOgg at most seven attempts: 1, 2, 4, 8, 16, 32 and 64
// MiB.
constexpr size_t kOggArenaLimit = size_t{64} << 20;
// The longest clip decoded, in samples (all channels): ten minutes of 48 kHz stereo,
// 230 MB as floats. A small compressed file can claim far more (a decompression bomb);
// past this the file is refused instead of filling the memory.
constexpr size_t kMaxClipSamples = size_t{48000} * 2 * 600;
// Hands out a reference so that SampleLimit can change the value both decoders compare against. It
// counts samples over all channels, not frames.
size_t& SampleLimitRef() {
    static size_t limit = kMaxClipSamples;
    return limit;
}

// Little-endian reads; callers check the range first.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    // The bytes 0x44 0xAC give 0xAC44, which is 44100.
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    // Each byte is widened to unsigned before shifting; as a plain int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
// Checks the range itself, so input that is too short simply does not match. The array type admits
// four characters plus the terminator, which is not compared.
bool Tag(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

ClipDecodeResult Fail(std::string what) { return {std::nullopt, std::move(what)}; }

ClipDecodeResult Ok(std::string name, int channels, int rate, std::vector<float> pcm) {
    return {AudioClip(std::move(name), channels, rate, std::move(pcm)), {}};
}

// ---- WAV ---------------------------------------------------------------------------

enum class Encoding { Int, Float };

// ParseFmt fills this after all its checks have passed, so bytesPerSample is then 1, 2, 3, 4 or 8.
// Four bytes can be either encoding, which is why the encoding is kept beside the size.
struct WavFormat {
    Encoding encoding = Encoding::Int;
    int channels = 0;
    uint32_t rate = 0;
    int bytesPerSample = 0;
};

// Where a checked file's samples lie and how they are stored.
struct WavLayout {
    WavFormat format;
    // A view, not a copy: the file's bytes must outlive any use of it. It stays empty when the
    // samples lie beyond the head that was parsed.
    std::span<const uint8_t> data;
    size_t count = 0;   // samples over all channels
};

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Returns the error text, or nullopt on success; `out` is left untouched on failure.
std::optional<std::string> ParseFmt(std::span<const uint8_t> fmt, WavFormat& out) {
    if (fmt.size() < 16) return "fmt chunk too short";
    uint16_t tag = U16(fmt, 0);
    const uint16_t channels = U16(fmt, 2);
    const uint32_t rate = U32(fmt, 4);
    const uint16_t blockAlign = U16(fmt, 12);
    const uint16_t bits = U16(fmt, 14);
    // Only the tag is replaced here; the bit depth still comes from the common fields read above.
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
    // 16-bit stereo must state 2 * 2 = 4. ReadSample's callers step by bytesPerSample with no
    // gaps, so a file with padded frames would be misread.
    if (blockAlign != channels * bytes) return "block align does not match the sample format";
    out = {tag == kFormatFloat ? Encoding::Float : Encoding::Int, channels, rate, bytes};
    return std::nullopt;
}

// Turns one stored sample into a float. Integers land in -1 to just under 1, while float samples
// pass through unclamped. The caller guarantees bytesPerSample readable bytes at `p`, which need
// not be aligned.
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
        // Runs from the last byte down, so p[0] ends up as the lowest byte.
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return static_cast<float>(v);
    }
    switch (f.bytesPerSample) {
        // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
        // gives about 0.992.
        case 1: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 2: return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
        case 3: {
            // Sign-extend by placing the 24 bits at the top of an int32.
            const uint32_t u = (static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                               (static_cast<uint32_t>(p[2]) << 24);
            // The bytes 00 00 80 become 0x80000000 and give exactly -1. Since the value sits 8
            // bits higher than its own size, the divisor is 2^31 rather than 2^23.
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
    // Built on the first call and reused; the language makes that initialisation happen once even
    // with several threads.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            // Eight shifts, one per bit of the index; the polynomial is folded in whenever a set
            // bit leaves the top.
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
            t[i] = r;
        }
        return t;
    }();
    return table;
}

// Walks every page (structure, CRC and the end-of-stream mark: the Vorbis decoder trusts page framing and
// never checks CRCs) and reassembles the first stream's header packets.
std::optional<std::string> ScanOggPages(std::span<const uint8_t> b, std::vector<std::vector<uint8_t>>& headers) {
    constexpr size_t kHeader = 27;
    constexpr size_t kHeaderPackets = 3;
    const auto& crcTable = OggCrcTable();
    size_t pos = 0;
    int pages = 0;
    // The first page's serial number picks the stream. Pages of other streams are still checked,
    // but their packets and end marks are ignored.
    uint32_t serial = 0;
    bool ended = false;
    // Lives outside the page loop because a packet may begin on one page and continue on the next.
    std::vector<uint8_t> packet;
    // Pages must follow one another to the very end: stray bytes after the last one fail the
    // header or capture check.
    while (pos < b.size()) {
        // Sizes are compared with what remains instead of adding to pos; pos is below b.size()
        // here, so the subtraction cannot wrap.
        if (b.size() - pos < kHeader) return "truncated Ogg page header";
        if (!Tag(b, pos, "OggS")) return "bad Ogg capture pattern at byte " + std::to_string(pos);
        if (b[pos + 4] != 0) return "unsupported Ogg version";
        if (pages == 0 && (b[pos + 5] & 0x02) == 0) return "first Ogg page does not begin a stream";
        const size_t segments = b[pos + 26];
        if (b.size() - pos - kHeader < segments) return "truncated Ogg segment table";
        size_t body = 0;
        // The segment table holds one length byte per segment, and their sum is the page body. The
        // largest page is therefore 27 + 255 + 255 * 255 = 65307 bytes.
        for (size_t i = 0; i < segments; ++i) body += b[pos + kHeader + i];
        const size_t pageSize = kHeader + segments + body;
        if (b.size() - pos < pageSize) return "truncated Ogg page";
        uint32_t crc = 0;
        for (size_t i = 0; i < pageSize; ++i) {
            // The checksum was computed with its own field, bytes 22 to 25, set to zero, so those
            // bytes count as zero here too.
            const uint8_t byte = (i >= 22 && i < 26) ? 0 : b[pos + i];
            crc = (crc << 8) ^ crcTable[((crc >> 24) ^ byte) & 0xFF];
        }
        if (crc != U32(b, pos + 22)) return "Ogg page checksum mismatch at byte " + std::to_string(pos);

        if (pages == 0) serial = U32(b, pos + 14);
        if (U32(b, pos + 14) == serial && (b[pos + 5] & 0x04)) ended = true;
        if (U32(b, pos + 14) == serial && headers.size() < kHeaderPackets) {
            size_t at = pos + kHeader + segments;
            for (size_t i = 0; i < segments && headers.size() < kHeaderPackets; ++i) {
                const size_t lace = b[pos + kHeader + i];
                packet.insert(packet.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                              b.begin() + static_cast<std::ptrdiff_t>(at + lace));
                at += lace;
                // A length below 255 ends a packet. 600 bytes are stored as 255, 255, 90, and 510
                // bytes as 255, 255, 0, where the final zero is what closes the packet. The
                // exchange leaves `packet` empty for the next one.
                if (lace < 255) headers.push_back(std::exchange(packet, {}));
            }
        }
        pos += pageSize;
        ++pages;
    }
    if (pages == 0) return "empty Ogg stream";
    if (headers.size() < kHeaderPackets) return "incomplete Vorbis headers";
    // A stream cut at a page boundary still frames correctly; only the missing
    // end-of-stream page gives the truncation away.
    if (!ended) return "truncated Ogg stream (no end-of-stream page)";
    return std::nullopt;
}

bool VorbisPacket(std::span<const uint8_t> p, uint8_t type) {
    return p.size() >= 7 && p[0] == type && std::memcmp(p.data() + 1, "vorbis", 6) == 0;
}

// The identification and comment headers, checked field by field: the decoder
// sizes allocations and loops straight from these counts without bounds checks.
std::optional<std::string> CheckVorbisHeaders(const std::vector<std::vector<uint8_t>>& headers) {
    // The indexing relies on ScanOggPages having succeeded, which guarantees three packets.
    const std::span<const uint8_t> id = headers[0];
    if (!VorbisPacket(id, 1) || id.size() < 30) return "missing Vorbis identification header";
    if (U32(id, 7) != 0) return "unsupported Vorbis version";
    if (id[11] < 1 || id[11] > kMaxChannels) return "unsupported channel count " + std::to_string(id[11]);
    if (U32(id, 12) < 1 || U32(id, 12) > kMaxRate) return "unsupported sample rate";
    // One byte holds both sizes as powers of two: 0xB8 gives a short block of 2^8 = 256 and a long
    // one of 2^11 = 2048. With short no larger than long, the test below keeps both between 64 and
    // 8192.
    const int shortBlock = id[28] & 0x0F, longBlock = id[28] >> 4;
    if (shortBlock < 6 || longBlock > 13 || shortBlock > longBlock) return "bad Vorbis block sizes";
    if ((id[29] & 1) == 0) return "bad Vorbis identification framing";

    const std::span<const uint8_t> comments = headers[1];
    if (!VorbisPacket(comments, 3)) return "missing Vorbis comment header";
    size_t pos = 7;
    // Reads a 32-bit length and moves past it. Each length is checked against the remaining bytes
    // before pos advances, so pos never passes the end and the subtraction cannot wrap.
    auto field = [&](size_t& value) {
        if (comments.size() - pos < 4) return false;
        value = U32(comments, pos);
        pos += 4;
        return true;
    };
    size_t length = 0, count = 0;
    if (!field(length) || length > comments.size() - pos) return "bad Vorbis vendor string";
    pos += length;
    // Every comment needs at least its 4-byte length, so a larger count cannot be true. Refusing
    // it here also bounds the loop.
    if (!field(count) || count > (comments.size() - pos) / 4) return "bad Vorbis comment count";
    for (size_t i = 0; i < count; ++i) {
        if (!field(length) || length > comments.size() - pos) return "bad Vorbis comment";
        pos += length;
    }
    if (pos >= comments.size() || (comments[pos] & 1) == 0) return "bad Vorbis comment framing";

    // The setup packet is checked for its type and marker alone; its contents are left to
    // stb_vorbis.
    if (!VorbisPacket(headers[2], 5)) return "missing Vorbis setup header";
    return std::nullopt;
}

// Writes little-endian fields into a buffer sized up front.
class ByteWriter {
public:
    // The writes are not range-checked, so `size` must cover everything the caller will write.
    explicit ByteWriter(size_t size) : bytes_(size, 0) {}
    void U16(uint16_t v) {
        bytes_[pos_++] = static_cast<uint8_t>(v & 0xFF);
        bytes_[pos_++] = static_cast<uint8_t>(v >> 8);
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[pos_++] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) bytes_[pos_++] = static_cast<uint8_t>(tag[i]);
    }
    // Gives the buffer away, so nothing may be written afterwards.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace

ClipDecoder::Format ClipDecoder::Sniff(std::span<const uint8_t> bytes) {
    // Bytes 4 to 7 hold the RIFF size, which is not looked at.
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

namespace {

// `b` is the file's first bytes and `total` its real size (b.size() for the whole file).
// When the walk needs a byte beyond `b`, it stops with `needsMore` set and no verdict: the
// caller reads the whole file and walks again, so a head gives the same answer as the file.
// `out.data` is only set when the samples lie within `b`.
std::optional<std::string> ParseWav(std::span<const uint8_t> b, WavLayout& out, size_t total, bool& needsMore) {
    needsMore = false;
    if (b.size() < 12 && total > b.size()) {
        needsMore = true;
        return std::nullopt;
    }
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return "not a RIFF WAVE file";

    // The RIFF size field is often wrong in the wild; the file's real size bounds
    // the walk instead.
    std::optional<WavFormat> format;
    std::optional<size_t> dataAt, dataSize;
    size_t pos = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so such a tail is ignored.
    while (total - pos >= 8) {
        // With a 4096-byte head, a chunk that follows the samples usually starts beyond `b`, so
        // such a file is read whole at load.
        if (b.size() < 8 || pos > b.size() - 8) {
            needsMore = true;
            return std::nullopt;
        }
        const size_t size = U32(b, pos + 4);
        const size_t body = pos + 8;
        const bool isFmt = Tag(b, pos, "fmt ");
        const bool isData = Tag(b, pos, "data");
        if (size > total - body) {
            if (isFmt || isData) return std::string("truncated ") + (isFmt ? "fmt" : "data") + " chunk";
            break;  // A cut-off trailing chunk we would skip anyway.
        }
        // The first fmt and the first data chunk count; repeats are skipped. Either may come
        // first, because the two are not combined until the walk is over.
        if (isFmt && !format) {
            // The fmt contents have to be in `b`, whereas for data the position and size are
            // enough.
            if (size > b.size() - body) {
                needsMore = true;
                return std::nullopt;
            }
            WavFormat f;
            if (auto err = ParseFmt(b.subspan(body, size), f)) return err;
            format = f;
        } else if (isData && !dataAt) {
            dataAt = body;
            dataSize = size;
        }
        const size_t next = size + (size & 1);  // Chunks are padded to even sizes.
        // Stops at or past the end, so pos stays below total and the loop's subtraction cannot
        // wrap, even when the last pad byte is absent.
        if (next >= total - body) break;
        pos = body + next;
    }
    if (!format) return "missing fmt chunk";
    if (!dataAt) return "missing data chunk";

    const size_t frameBytes = static_cast<size_t>(format->channels) * static_cast<size_t>(format->bytesPerSample);
    // A 16-bit stereo frame is 4 bytes, so 1000 data bytes pass as 500 samples and 1002 are
    // refused. ParseFmt has ruled out a zero divisor.
    if (*dataSize % frameBytes != 0) return "data chunk ends inside a frame";
    const size_t count = *dataSize / static_cast<size_t>(format->bytesPerSample);
    if (count > SampleLimitRef())
        return "WAV data too long (more than " + std::to_string(SampleLimitRef()) + " samples)";
    out = {*format, {}, count};
    // The min makes the room zero when the data starts beyond the head, where a plain subtraction
    // would wrap.
    if (*dataSize <= b.size() - std::min(*dataAt, b.size())) out.data = b.subspan(*dataAt, *dataSize);
    return std::nullopt;
}

// The whole file.
std::optional<std::string> ParseWav(std::span<const uint8_t> b, WavLayout& out) {
    // The flag can be dropped: when total equals b.size(), the walk never needs a byte beyond `b`.
    bool needsMore = false;
    return ParseWav(b, out, b.size(), needsMore);
}

// A plain tally that orders no other memory, so relaxed access is enough.
std::atomic<uint64_t> decoded{0};

// Needs a layout whose data view is filled. One parsed from a head may have a count but no data.
std::vector<float> ConvertWav(const WavLayout& wav) {
    decoded.fetch_add(1, std::memory_order_relaxed);
    std::vector<float> pcm(wav.count);
    const uint8_t* p = wav.data.data();
    for (size_t i = 0; i < wav.count; ++i, p += wav.format.bytesPerSample) pcm[i] = ReadSample(p, wav.format);
    return pcm;
}

}  // namespace

uint64_t ClipDecoder::decodedCount() { return decoded.load(std::memory_order_relaxed); }

ClipDecodeResult ClipDecoder::DecodeWav(std::span<const uint8_t> b, std::string name) {
    WavLayout wav;
    if (auto err = ParseWav(b, wav)) return Fail(*err);
    return Ok(std::move(name), wav.format.channels, static_cast<int>(wav.format.rate), ConvertWav(wav));
}

ClipDecodeResult ClipDecoder::DecodeDeferred(std::vector<uint8_t> bytes, std::string name) {
    // The vector is moved to its final, shared home before a view of it is taken, so the view
    // stays valid for as long as the clip's decode callback holds the owner.
    auto file = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return DecodeDeferred(file, *file, std::move(name));
}

ClipDecodeResult ClipDecoder::DecodeDeferred(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes,
                                             std::string name) {
    // Anything but WAV is decoded or refused right away, and the owner is not kept.
    if (Sniff(bytes) != Format::Wav) return Decode(bytes, std::move(name));
    WavLayout wav;
    if (auto err = ParseWav(bytes, wav)) return Fail(*err);
    // Exact, because ParseWav refuses data that ends inside a frame: 500 stereo samples are 250
    // frames.
    const int frames = static_cast<int>(wav.count / static_cast<size_t>(wav.format.channels));
    // The layout points into the bytes the decode keeps alive.
    AudioClip clip(std::move(name), wav.format.channels, static_cast<int>(wav.format.rate), frames,
                   [owner = std::move(owner), wav] { return ConvertWav(wav); });
    return {std::move(clip), {}};
}

ClipDecodeResult ClipDecoder::DecodeDeferred(std::span<const uint8_t> head, size_t fileSize, std::string name,
                                             Reread reread) {
    WavLayout wav;
    bool needsMore = false;
    std::optional<std::string> err;
    // The head is the whole file, so a verdict is certain without another read.
    if (head.size() >= fileSize) {
        if (Sniff(head) != Format::Wav) return Decode(head, std::move(name));
        err = ParseWav(head, wav);
    } else if (head.size() >= 12 && Sniff(head) != Format::Wav) {
        needsMore = true;   // only a WAV clip is checked from its head
    } else {
        err = ParseWav(head, wav, fileSize, needsMore);
    }
    if (needsMore) {
        const std::optional<std::vector<uint8_t>> whole = reread ? reread() : std::nullopt;
        if (!whole) return Fail("the file could not be read");
        // Passing the true size sends this second call into the first branch, which never sets
        // needsMore, so the recursion goes one level deep.
        return DecodeDeferred(*whole, whole->size(), std::move(name), std::move(reread));
    }
    if (err) return Fail(*err);
    // The callback gets copies of the format and count but not the layout, whose view points into
    // a head the caller may release.
    const WavFormat format = wav.format;
    const size_t count = wav.count;
    const int frames = static_cast<int>(count / static_cast<size_t>(format.channels));
    auto decode = [reread = std::move(reread), format, count]() -> std::vector<float> {
        const std::optional<std::vector<uint8_t>> again = reread ? reread() : std::nullopt;
        WavLayout now;
        // ParseWav returns text on failure, so a true result here means an unreadable file and
        // ends the test before `now` is compared. The clip's length was fixed at load, so a file
        // with another format or count gives no samples.
        if (!again || ParseWav(*again, now) || now.count != count || now.format.encoding != format.encoding ||
            now.format.channels != format.channels || now.format.rate != format.rate ||
            now.format.bytesPerSample != format.bytesPerSample)
            return {};
        return ConvertWav(now);
    };
    AudioClip clip(std::move(name), format.channels, static_cast<int>(format.rate), frames, std::move(decode));
    return {std::move(clip), {}};
}

ClipDecodeResult ClipDecoder::DecodeOgg(std::span<const uint8_t> b, std::string name) {
    // stb_vorbis takes the length as an int.
    if (b.size() > static_cast<size_t>(INT_MAX)) return Fail("Ogg file too large");
    std::vector<std::vector<uint8_t>> headers;
    if (auto err = ScanOggPages(b, headers)) return Fail(*err);
    if (auto err = CheckVorbisHeaders(headers)) return Fail(*err);

    // The decoder works inside an arena of ours instead of the heap: a damaged or
    // hostile header then cannot ask for gigabytes or free a wild pointer — running out
    // of arena is just another decode error. The arena grows for unusually large setups.
    stb_vorbis* vorbis = nullptr;
    // Declared before `owned`, so it is destroyed after it: closing the decoder still uses memory
    // inside the arena.
    std::vector<char> arena;
    int error = VORBIS__no_error;
    for (size_t size = kOggArenaStart; size <= kOggArenaLimit && !vorbis; size *= 2) {
        arena.assign(size, 0);
        stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        vorbis = stb_vorbis_open_memory(b.data(), static_cast<int>(b.size()), &error, &alloc);
        // Running out of arena leads to a retry with twice the size; any other error would only
        // repeat.
        if (!vorbis && error != VORBIS_outofmem) break;
    }
    if (!vorbis) return Fail("not a decodable Ogg Vorbis stream (error " + std::to_string(error) + ")");
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> owned(vorbis, &stb_vorbis_close);

    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const int channels = info.channels;
    if (channels < 1 || channels > kMaxChannels) return Fail("unsupported channel count " + std::to_string(channels));
    if (info.sample_rate < 1 || info.sample_rate > kMaxRate) return Fail("unsupported sample rate");

    decoded.fetch_add(1, std::memory_order_relaxed);
    std::vector<float> pcm;
    // Room for 4096 frames. The call below takes the buffer size in shorts but returns frames per
    // channel, hence the multiplication by channels.
    std::vector<short> chunk(4096 * static_cast<size_t>(channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
        // Tested before appending, so pcm never grows past the limit whatever length the stream
        // claims.
        if (pcm.size() + count > SampleLimitRef())
            return Fail("Ogg stream too long (more than " + std::to_string(SampleLimitRef()) + " samples)");
        for (size_t i = 0; i < count; ++i) pcm.push_back(static_cast<float>(chunk[i]) / 32768.0f);
    }
    // The loop ends the same way at the end of the stream and on an error, so the status tells
    // them apart. Needing more data counts as a normal end, since ScanOggPages has already
    // required the end-of-stream page.
    const int status = stb_vorbis_get_error(vorbis);
    if (status != VORBIS__no_error && status != VORBIS_need_more_data)
        return Fail("damaged Ogg Vorbis audio (error " + std::to_string(status) + ")");
    return Ok(std::move(name), channels, static_cast<int>(info.sample_rate), std::move(pcm));
}

size_t ClipDecoder::SampleLimit() { return SampleLimitRef(); }
// Zero restores the default limit.
void ClipDecoder::SampleLimit(size_t samples) { SampleLimitRef() = samples ? samples : kMaxClipSamples; }

std::vector<uint8_t> ClipDecoder::EncodeWav16(const AudioClip& clip) {
    const auto samples = clip.data();
    // At least one channel and a rate of 1, as ParseFmt refuses a header with zero in either
    // field.
    const uint16_t channels = static_cast<uint16_t>(std::max(clip.channels(), 1));
    const uint32_t rate = static_cast<uint32_t>(std::max(clip.frequency(), 1));
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);

    // The 44 bytes are 12 for RIFF and WAVE, 24 for the fmt chunk and 8 for the data chunk's
    // header.
    ByteWriter out(44 + static_cast<size_t>(dataBytes));
    out.Tag("RIFF");
    // This size leaves out the tag and the field itself: 44 - 8 = 36, plus the samples.
    out.U32(36 + dataBytes);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);
    out.U16(kFormatPcm);
    out.U16(channels);
    out.U32(rate);
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    out.U32(rate * channels * 2);
    out.U16(static_cast<uint16_t>(channels * 2));
    out.U16(16);
    out.Tag("data");
    out.U32(dataBytes);
    for (float v : samples) {
        // Scale by 32768 so that decoding (÷32768) returns every value within one step;
        // only +1.0 needs the clamp.
        const long q = std::lround(static_cast<double>(v) * 32768.0);
        // +1.0 scales to 32768 and is stored as 32767. Negative values keep their two's complement
        // bits, so -0.5 becomes -16384 and is written as 0xC000.
        out.U16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(q, -32768L, 32767L))));
    }
    return out.Take();
}

// Replaces any existing file. A failure can leave a partly written one behind; `error` may be
// null.
bool ClipDecoder::WriteWav16(const AudioClip& clip, const std::filesystem::path& path, std::string* error) {
    const std::vector<uint8_t> bytes = EncodeWav16(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show up only here; the stream is
    // therefore tested again afterwards.
    if (file) file.close();
    if (!file) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}
