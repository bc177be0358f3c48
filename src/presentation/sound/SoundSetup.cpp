/*
 * Registers the sound manager whether or not the clip list loads: when Load throws, the assignment
 * never happens, so the default-constructed container goes in and only the error is logged.
 */
#include "presentation/sound/SoundSetup.h"

#include <exception>
#include <string>

namespace qb {

SoundManager& AddSoundManager(ui::Application& app, GameEnvironment environment, const std::filesystem::path& soundDir,
                              ILog& log) {
    ClipContainer clips;
    try {
        clips = ClipContainer::Load(soundDir / ClipContainer::FILE_NAME);
    } catch (const std::exception& e) {
        log.Error(std::string("[SoundManager] the game plays without sound: ") + e.what());
    }
    return app.AddPersistent<SoundManager>(app.Audio(), environment, std::move(clips), log);
}

}  // namespace qb
