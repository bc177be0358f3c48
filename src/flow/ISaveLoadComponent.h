#pragma once

#include <cstdint>

namespace qb {

// The persistent save component, as the game state machine uses it. The file kinds live here so that
// rule code can name them without the save component itself; SaveLoadManager takes them over as its
// own SaveDataType.
class ISaveLoadComponent {
public:
    enum class SaveDataType : int32_t { autoSave = 0, forContinue = 1, debug = 2 };

    virtual ~ISaveLoadComponent() = default;
    // Writes the run to the file of that kind. A failure is thrown, never swallowed.
    virtual void DoSave(SaveDataType type) = 0;
    // Deletes the file of that kind if it exists.
    virtual void ClearSaveData(SaveDataType type) = 0;
    // Whether the main scene is starting as a continue; reading the mark clears it.
    virtual bool IsReservedContiuneForGameManager() = 0;
};

}  // namespace qb
