#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "flow/ISoundComponent.h"
#include "flow/ISoundEffectComponent.h"

namespace qb {

// The sound clips by the effect and the piece of music they sound: the resource name of each, which
// the host's audio finds in its sound folder. Read from the asset "AudioClips" (AudioClips.json beside
// the clips); the empty name of `none` plays nothing.
class ClipContainer {
public:
    using SE = ISoundEffectComponent::SE;
    using BGM = ISoundComponent::BGM;
    static constexpr size_t SE_COUNT = 18;
    static constexpr size_t BGM_COUNT = 6;
    static constexpr const char* FILE_NAME = "AudioClips.json";

    // Every name empty.
    ClipContainer() = default;
    ClipContainer(std::array<std::string, SE_COUNT> se, std::array<std::string, BGM_COUNT> bgm);

    // Throws DataFileError naming the file and the entry when it cannot be used.
    static ClipContainer Load(const std::filesystem::path& file);
    static ClipContainer Parse(std::string_view fileName, std::string_view text);

    // The empty name for a value outside the lists.
    const std::string& GetClip(SE se) const;
    const std::string& GetClip(BGM bgm) const;

private:
    std::array<std::string, SE_COUNT> clipsSE;
    std::array<std::string, BGM_COUNT> clipsBGM;
};

}  // namespace qb
