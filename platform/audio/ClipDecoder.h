#pragma once
// Turns sound files held in memory into AudioClips, and writes clips back out as WAV.
// Input is untrusted: a truncated or malformed file gives an error message, never a
// crash or a read past the buffer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

struct ClipDecodeResult {
    std::optional<AudioClip> clip;
    std::string error;  // Empty when `clip` holds a value.

    explicit operator bool() const { return clip.has_value(); }
};

class ClipDecoder {
public:
    enum class Format { Unknown, Wav, Ogg };

    // Recognises a format by its leading bytes ("RIFF…WAVE", "OggS").
    static Format Sniff(std::span<const uint8_t> bytes);

    // Decodes by content, whatever the file was called; `name` becomes the clip's name.
    static ClipDecodeResult Decode(std::span<const uint8_t> bytes, std::string name);
    // RIFF WAVE: integer PCM of 8 (unsigned), 16, 24 or 32 bits, IEEE float of 32 or
    // 64 bits (also inside WAVE_FORMAT_EXTENSIBLE), 1–8 channels, any rate.
    static ClipDecodeResult DecodeWav(std::span<const uint8_t> bytes, std::string name);
    // As Decode, but a WAV clip keeps the file and converts its samples on their first
    // read; the file's structure is still checked here, so a bad file fails at once.
    static ClipDecodeResult DecodeDeferred(std::vector<uint8_t> bytes, std::string name);
    // The same over bytes that stay valid while `owner` lives (a mapped file).
    static ClipDecodeResult DecodeDeferred(std::shared_ptr<const void> owner, std::span<const uint8_t> bytes,
                                           std::string name);
    // As DecodeDeferred, but a WAV clip keeps nothing of the file: its first read asks
    // `reread` for the file again. A file that is gone, or no longer holds the same
    // format and length by then, plays as silence, never a crash. `head` is the file's
    // first bytes and `fileSize` its size: a WAV file is checked from its chunk headers
    // alone, and the whole file is asked for (once) only when they do not all lie in `head`
    // or it is another format. The verdict is the one the whole file would get.
    using Reread = std::function<std::optional<std::vector<uint8_t>>()>;
    static ClipDecodeResult DecodeDeferred(std::span<const uint8_t> head, size_t fileSize, std::string name,
                                           Reread reread);
    // Ogg Vorbis. Every Ogg page is checked (structure and CRC) before the Vorbis
    // decoder sees the data, so damaged files are refused up front.
    static ClipDecodeResult DecodeOgg(std::span<const uint8_t> bytes, std::string name);

    // The most samples (all channels) one clip may decode to; a longer file is refused.
    // The default is ten minutes of 48 kHz stereo; 0 restores it (tests lower it).
    static size_t SampleLimit();
    static void SampleLimit(size_t samples);

    // How many sound files this process has turned into samples so far (a clip decoded
    // lazily counts once its samples are first read). A run that only times its clips, as
    // the headless one does, keeps it at 0.
    static uint64_t decodedCount();

    // A 16-bit PCM WAV file of the clip (same channels and rate).
    static std::vector<uint8_t> EncodeWav16(const AudioClip& clip);
    // Writes EncodeWav16 to `path`; false, with a reason in `error` if given, on failure.
    static bool WriteWav16(const AudioClip& clip, const std::filesystem::path& path,
                           std::string* error = nullptr);
};
