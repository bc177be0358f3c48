#pragma once

#include <filesystem>

#include "host/services/ILog.h"
#include "host/ui/Application.h"
#include "persistence/GameEnvironment.h"
#include "presentation/sound/SoundManager.h"

namespace qb {

// Makes the game's sound before the first scene: the persistent behaviour "SoundManager" over the
// application's audio, with the clips named by AudioClips.json in soundDir. A clip list that cannot
// be read is logged with its file and entry and the game goes on without sound. The manager returned
// is the one to hand to PersistentComponents::Services::soundManager and to the main scene's
// managers (MainSceneManagers::Services::soundEffects); it lives as long as the application.
SoundManager& AddSoundManager(ui::Application& app, GameEnvironment environment, const std::filesystem::path& soundDir,
                              ILog& log);

}  // namespace qb
