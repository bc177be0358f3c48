#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "host/services/ILog.h"
#include "persistence/AchievementIdentifiers.h"
#include "persistence/IGameServicesClient.h"

namespace qb {

// Our own stand-in for the phone's game-services platform: it keeps unlocks and progress in
// GameServices/Achievements.json in the game's data folder (written atomically) and lists them for
// the achievements screen. Like the real service it knows which identifiers exist and the total of
// each counted one, refuses anything else, and answers at once.
class LocalGameServicesClient final : public IGameServicesClient {
public:
    static constexpr const char* FILE_PATH = "GameServices/Achievements.json";
    static constexpr const char* FOLDER = "GameServices";
    static constexpr int32_t FILE_VERSION = 1;

    // One achievement as the service knows it: `totalSteps` is 0 for one that is earned at once.
    struct Definition {
        std::string identifier;
        int32_t totalSteps = 0;
    };
    struct Entry {
        std::string identifier;
        int32_t totalSteps = 0;
        int32_t currentSteps = 0;
        double percent = 0.0;
        bool unlocked = false;
        LocalDateTime unlockedWhen;
    };

    LocalGameServicesClient(std::vector<Definition> definitions, IFileSystem& files, const IClock& clock, ILog& log);

    // The game's twenty-five achievements as the service knows them: one identifier each, the
    // counted ones with their line as total steps.
    static std::vector<Definition> DefinitionsOf(const AchievementIdentifiers& identifiers);

    // Reads the stored progress. A damaged file is kept aside under another name and the service
    // starts from nothing, saying so in the log; one that cannot be moved is never written over.
    void Activate() override;
    void Authenticate(Answer answer) override;
    void IncrementAchievement(const std::string& identifier, int32_t steps, Answer answer) override;
    void ReportProgress(const std::string& identifier, double percent, Answer answer) override;
    void ShowAchievementsUI() override;

    // Reads the stored progress again from nothing, as after the file was replaced by an import.
    void Reload();
    // Throws DataFileError naming `fileName` and the member at the first problem of a stored progress
    // file's bytes; a file it accepts is one Activate would read whole.
    void CheckFile(const std::vector<uint8_t>& bytes, const std::string& fileName) const;

    // Every achievement the service knows, in the order of the definitions.
    std::vector<Entry> List() const;
    // What ShowAchievementsUI opens; without it the request is only logged.
    void SetShowHandler(std::function<void()> handler) { showHandler = std::move(handler); }

private:
    Entry* FindEntry(const std::string& identifier);
    bool Store();
    void Unlock(Entry& entry);
    void ReadFile();
    std::vector<Entry> Blank() const;
    static std::vector<Entry> ParseFile(const std::vector<uint8_t>& bytes, std::vector<Entry> known,
                                        const std::string& fileName);

    std::vector<Entry> entries;
    IFileSystem& files;
    const IClock& clock;
    ILog& log;
    bool active = false;
    bool fileLocked = false;
    std::function<void()> showHandler;
};

}  // namespace qb
