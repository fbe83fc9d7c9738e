/*
 * Registers a loader that turns .wav and .ogg files into shared AudioClips. Reading picks one of
 * two routes by keepFiles: it hands ClipDecoder the whole file, or its head plus a callback that
 * reads the file again when needed. A failed read or decode is logged and yields a null clip.
 */
#include "platform/audio/AudioClipLoader.h"

#include "platform/audio/ClipDecoder.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
// Looked up at each load, so a change affects clips loaded afterwards and leaves earlier ones as
// they are.
bool keepFiles = true;

// Enough for a WAV file's header and format: the samples follow.
constexpr size_t kHeadBytes = 4096;

ClipDecodeResult Reading(const std::filesystem::path& path, const std::string& name) {
    if (keepFiles) {
        auto bytes = Resources::ReadWhole(path);
        if (!bytes) return {std::nullopt, path.string() + " could not be read"};
        return ClipDecoder::DecodeDeferred(std::move(*bytes), name);
    }
    // Only timed: the header is checked now, the samples are read on a first play.
    auto head = Resources::ReadHead(path, kHeadBytes);
    if (!head) return {std::nullopt, path.string() + " could not be read"};
    // Path and name are captured by value because the clip can call this long after Reading has
    // returned.
    return ClipDecoder::DecodeDeferred(head->bytes, head->size, name, [path, name]() -> std::optional<Resources::Bytes> {
        auto bytes = Resources::ReadWhole(path);
        if (!bytes) Debug::LogWarning("AudioClip '" + name + "': " + path.string() + " is gone; it plays silent");
        return bytes;
    });
}
}  // namespace

void KeepClipFiles(bool keep) { keepFiles = keep; }

void RegisterAudioClipLoader() {
    Resources::RegisterFileLoader<AudioClip>(
        {".wav", ".ogg"}, [](const std::filesystem::path& file, const std::string& name) -> std::shared_ptr<AudioClip> {
            ClipDecodeResult decoded = Reading(file, name);
            if (!decoded) {
                Debug::LogError("AudioClip '" + name + "' could not be decoded: " + decoded.error);
                return nullptr;
            }
            return std::make_shared<AudioClip>(std::move(*decoded.clip));
        });
}
