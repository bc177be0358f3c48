#pragma once

#include "flow/EndingEntry.h"
#include "flow/ISoundComponent.h"
#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"
#include "persistence/AchievementIdentifiers.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/IGameServicesClient.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/StatisticsManager.h"
#include "persistence/TrophyManager.h"
#include "persistence/WriteFailureNotice.h"

namespace qb {

// The components that exist once for the whole life of the game and survive every change of scene:
// the save manager, the run statistics, the achievements and the sound, with what they need besides
// (the history file, the notice of a failed write, and what one scene tells the ending). They are
// made, in the order they depend on each other, before the first scene; the scenes are handed
// references to them. Besides the preference store and the saved files, they are the only state that
// crosses a change of scene.
class PersistentComponents {
public:
    struct Services {
        IPreferenceStore& preferences;
        IFileSystem& files;
        const IClock& clock;
        ILog& log;
        IGameServicesClient& gameServices;
        ISoundComponent& soundManager;
    };

    // Starts the achievements (signs in to the game services) before anything reports to them.
    PersistentComponents(const Services& services, AchievementIdentifiers achievementIdentifiers);

    PersistentComponents(const PersistentComponents&) = delete;
    PersistentComponents& operator=(const PersistentComponents&) = delete;

    SaveLoadManager& GetSaveLoadManager() { return saveLoadManager; }
    StatisticsManager& GetStatisticsManager() { return statisticsManager; }
    TrophyManager& GetTrophyManager() { return trophyManager; }
    ISoundComponent& GetSoundManager() { return soundManager; }
    HistorySaveLoad& GetHistory() { return history; }
    WriteFailureNotice& GetWriteFailureNotice() { return writeFailureNotice; }
    EndingEntry& GetEndingEntry() { return endingEntry; }

    // The host's per-frame update, in every scene: the play clock runs on, and a reserved load or
    // continue is carried out once the main scene has handed over its run.
    void Update(float deltaSeconds);

private:
    WriteFailureNotice writeFailureNotice;
    HistorySaveLoad history;
    TrophyManager trophyManager;
    StatisticsManager statisticsManager;
    SaveLoadManager saveLoadManager;
    ISoundComponent& soundManager;
    EndingEntry endingEntry;
};

}  // namespace qb
