/*
 * Maps an item's effect code to the side it acts on by scanning a constant table, on which both
 * functions rest.
 */
#include "rules/ItemEffectTargets.h"

#include <utility>

namespace qb {

namespace {

using T = ItemEffectTarget;
// Codes are listed explicitly because they have gaps: 1 to 28, then 50 and 99.
constexpr std::pair<int32_t, ItemEffectTarget> TARGETS[] = {
    {1, T::player},  {2, T::enemy},   {3, T::player},  {4, T::player},  {5, T::player},  {6, T::player},
    {7, T::enemy},   {8, T::enemy},   {9, T::enemy},   {10, T::enemy},  {11, T::enemy},  {12, T::enemy},
    {13, T::enemy},  {14, T::player}, {15, T::player}, {16, T::player}, {17, T::player}, {18, T::enemy},
    {19, T::player}, {20, T::player}, {21, T::player}, {22, T::enemy},  {23, T::player}, {24, T::both},
    {25, T::player}, {26, T::enemy},  {27, T::player}, {28, T::player}, {50, T::player}, {99, T::none},
};

}  // namespace

std::optional<ItemEffectTarget> ItemEffectTargetOf(int32_t effectType) {
    for (const auto& [code, target] : TARGETS)
        if (code == effectType) return target;
    // An unknown code gives an empty optional, unlike code 99, whose target is known to be none.
    return std::nullopt;
}

bool ItemEffectTouchesEnemy(int32_t effectType) {
    const auto target = ItemEffectTargetOf(effectType);
    // An empty optional equals neither value, so an unknown code gives false.
    return target == ItemEffectTarget::enemy || target == ItemEffectTarget::both;
}

}  // namespace qb
