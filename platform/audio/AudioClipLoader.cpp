#include "platform/audio/AudioClipLoader.h"

#include "platform/audio/ClipDecoder.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

void RegisterAudioClipLoader() {
    Resources::RegisterMappedLoader<AudioClip>(
        {".wav", ".ogg"}, [](const Resources::MappedFile& file, const std::string& name) -> std::shared_ptr<AudioClip> {
            // The clip keeps only the file's name: its bytes are read again on its first play,
            // so a clip that is only timed (the silent backend) holds no memory for them.
            ClipDecodeResult decoded =
                ClipDecoder::DecodeDeferred(file.bytes, name, [path = file.path, name]() -> std::optional<Resources::Bytes> {
                    auto bytes = Resources::ReadWhole(path);
                    if (!bytes) Debug::LogWarning("AudioClip '" + name + "': " + path.string() + " is gone; it plays silent");
                    return bytes;
                });
            if (!decoded) {
                Debug::LogError("AudioClip '" + name + "' could not be decoded: " + decoded.error);
                return nullptr;
            }
            return std::make_shared<AudioClip>(std::move(*decoded.clip));
        });
}
