#include "platform/audio/AudioClipLoader.h"

#include "platform/audio/ClipDecoder.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
bool keepFiles = true;

ClipDecodeResult Reading(const Resources::MappedFile& file, const std::string& name) {
    if (keepFiles) return ClipDecoder::DecodeDeferred(file.owner, file.bytes, name);
    return ClipDecoder::DecodeDeferred(file.bytes, name, [path = file.path, name]() -> std::optional<Resources::Bytes> {
        auto bytes = Resources::ReadWhole(path);
        if (!bytes) Debug::LogWarning("AudioClip '" + name + "': " + path.string() + " is gone; it plays silent");
        return bytes;
    });
}
}  // namespace

void KeepClipFiles(bool keep) { keepFiles = keep; }

void RegisterAudioClipLoader() {
    Resources::RegisterMappedLoader<AudioClip>(
        {".wav", ".ogg"}, [](const Resources::MappedFile& file, const std::string& name) -> std::shared_ptr<AudioClip> {
            ClipDecodeResult decoded = Reading(file, name);
            if (!decoded) {
                Debug::LogError("AudioClip '" + name + "' could not be decoded: " + decoded.error);
                return nullptr;
            }
            return std::make_shared<AudioClip>(std::move(*decoded.clip));
        });
}
