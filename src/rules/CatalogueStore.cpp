/*
 * Loads catalogues from a folder on demand and keeps them for the life of the store. A getter
 * picks the cache slot by type and passes it to Fetch, which reads and parses the file when the
 * slot is empty. LoadAll uses the same getters through TryLoad, which turns a DataFileError into a
 * null pointer and a list of lines, and then checks the links among whatever loaded.
 */
#include "rules/CatalogueStore.h"

#include <fstream>
#include <system_error>

#include "rules/CatalogueLinks.h"
#include "rules/CatalogueLoader.h"
#include "rules/DataFileError.h"

namespace qb {

// A null slot means not loaded yet. The const getters can fill slots because constness of the
// store does not extend to what its cache pointer points at.
struct CatalogueStore::Cache {
    std::unique_ptr<const AttackData> attacks;
    std::unique_ptr<const EnemyData> enemies;
    std::unique_ptr<const EquipData> equips;
    std::unique_ptr<const ItemData> items;
    std::unique_ptr<const SkillData> skills;
    std::unique_ptr<const RelicData> relics;
    std::unique_ptr<const StatusChangeData> growth;
    std::unique_ptr<const DungeonData> dungeons;

    // The branches return different types, so this has to be if constexpr. The final else takes
    // every type not listed, and for anything but DungeonData it fails to compile because the
    // slot's type does not match.
    template <typename Data> std::unique_ptr<const Data>& Slot() {
        if constexpr (std::is_same_v<Data, AttackData>) return attacks;
        else if constexpr (std::is_same_v<Data, EnemyData>) return enemies;
        else if constexpr (std::is_same_v<Data, EquipData>) return equips;
        else if constexpr (std::is_same_v<Data, ItemData>) return items;
        else if constexpr (std::is_same_v<Data, SkillData>) return skills;
        else if constexpr (std::is_same_v<Data, RelicData>) return relics;
        else if constexpr (std::is_same_v<Data, StatusChangeData>) return growth;
        else return dungeons;
    }
};

namespace {

std::string ReadWholeFile(const std::filesystem::path& path, const std::string& fileName) {
    // With an error code, a failed query returns false instead of throwing a filesystem error, so
    // it ends in the DataFileError below. A directory of that name is turned down as well.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw DataFileError({fileName + ": not found in " + path.parent_path().string()});
    // Opening at the end lets tellg give the size. Binary mode keeps that size equal to the number
    // of characters read, since no line endings are translated.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // One read of the whole file (a stream's rdbuf() copies it a character at a time, which is slow in
    // the browser's build).
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : std::streamoff(-1);
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    // The order matters: a failed open or tellg (-1) stops first, then the position goes back to
    // the start, then read must deliver all the bytes. An empty file passes with size 0, and the
    // parser reports it.
    if (size < 0 || !in.seekg(0) || !in.read(text.data(), static_cast<std::streamsize>(size)))
        throw DataFileError({fileName + ": cannot be read from " + path.parent_path().string()});
    return text;
}

// Loads the catalogue into its slot on first use; a failed load leaves the slot empty, so the next
// fetch tries again and reports again.
template <typename Data>
const Data& Fetch(const std::filesystem::path& folder, std::unique_ptr<const Data>& slot) {
    if (!slot) {
        const std::string fileName = CatalogueFileOf(Data::RESOURCE_NAME);
        const std::string text = ReadWholeFile(folder / fileName, fileName);
        // The slot is assigned after Load has returned, and the text is needed only until then.
        slot = std::make_unique<const Data>(CatalogueLoader::Load<Data>(fileName, text));
    }
    return *slot;
}

// The catalogue, or null after adding its problems to the list.
template <typename Data> const Data* TryLoad(const CatalogueStore& store, std::vector<std::string>& problems) {
    // Goes through Get, so a success is cached and the pointer stays valid as long as the store.
    // Exceptions other than DataFileError pass through.
    try {
        return &store.Get<Data>();
    } catch (const DataFileError& e) {
        problems.insert(problems.end(), e.Problems().begin(), e.Problems().end());
        return nullptr;
    }
}

}  // namespace

CatalogueStore::CatalogueStore(std::filesystem::path dataFolder)
    : folder(std::move(dataFolder)), cache(std::make_unique<Cache>()) {}

// Defined here, where Cache is complete, because destroying the unique_ptr to it needs the full
// type.
CatalogueStore::~CatalogueStore() = default;

const AttackData& CatalogueStore::GetAttackData() const { return Fetch(folder, cache->Slot<AttackData>()); }
const EnemyData& CatalogueStore::GetEnemyData() const { return Fetch(folder, cache->Slot<EnemyData>()); }
const EquipData& CatalogueStore::GetEquipData() const { return Fetch(folder, cache->Slot<EquipData>()); }
const ItemData& CatalogueStore::GetItemData() const { return Fetch(folder, cache->Slot<ItemData>()); }
const SkillData& CatalogueStore::GetSkillData() const { return Fetch(folder, cache->Slot<SkillData>()); }
const RelicData& CatalogueStore::GetRelicData() const { return Fetch(folder, cache->Slot<RelicData>()); }
const StatusChangeData& CatalogueStore::GetStatusChangeData() const {
    return Fetch(folder, cache->Slot<StatusChangeData>());
}
const DungeonData& CatalogueStore::GetDungeonData() const { return Fetch(folder, cache->Slot<DungeonData>()); }

void CatalogueStore::LoadAll() const {
    std::vector<std::string> problems;
    LoadAll(problems);
    // Catalogues that did load remain cached even when this throws.
    if (!problems.empty()) throw DataFileError(std::move(problems));
}

CatalogueSet CatalogueStore::LoadAll(std::vector<std::string>& problems) const {
    // Each catalogue on its own first, so that one broken file does not hide the problems of another.
    CatalogueSet set;
    // The order of these calls is the order in which the files' problems are listed.
    set.attacks = TryLoad<AttackData>(*this, problems);
    set.enemies = TryLoad<EnemyData>(*this, problems);
    set.equips = TryLoad<EquipData>(*this, problems);
    set.items = TryLoad<ItemData>(*this, problems);
    set.skills = TryLoad<SkillData>(*this, problems);
    set.relics = TryLoad<RelicData>(*this, problems);
    set.growth = TryLoad<StatusChangeData>(*this, problems);
    set.dungeons = TryLoad<DungeonData>(*this, problems);
    // Runs after all the loads, since a catalogue that is still null has its checks skipped.
    const auto links = CheckCatalogueLinks(set);
    problems.insert(problems.end(), links.begin(), links.end());
    return set;
}

}  // namespace qb
