// Demons that normal fusion cannot make: their fusion kind, six-line recipe and,
// for a "変化" recipe, the one demon it names.
#pragma once

#include "data/compendium.h"
#include "data/demon.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zephalon {

inline constexpr int kRecipeCount = 40;
inline constexpr int kRecipeLines = 6;

// Per (race index * 9 + slot): "0" normal fusion, "1" special, "x" special with a linked demon.
extern const std::array<std::string_view, kRaceCount * kSlotCount> g_FusionKind;

// Six lines per recipe; recipe number n (1..40) starts at line (n - 1) * 6.
extern const std::array<std::string_view, kRecipeCount * kRecipeLines> g_SpecialRecipes;

// Per (race index * 9 + slot): the recipe number 1..40, 0 for normal fusion.
extern const std::array<int, kRaceCount * kSlotCount> g_RecipeIndex;

// Per (race index * 9 + slot): the demon a "変化" recipe names, none elsewhere.
extern const std::array<std::optional<Demon>, kRaceCount * kSlotCount> g_SpecialLink;

[[nodiscard]] std::string_view FusionKind(int raceIndex, int slot);

// Normal fusion makes this demon: its kind is "0".
[[nodiscard]] bool IsNormalFusion(int raceIndex, int slot);

// The six lines of a special demon's recipe; only a special demon has one.
[[nodiscard]] std::span<const std::string_view, kRecipeLines> SpecialRecipe(int raceIndex, int slot);

// The demon that a kind "x" demon's recipe names; only a kind "x" demon has one.
[[nodiscard]] Demon SpecialLink(int raceIndex, int slot);

[[nodiscard]] inline std::string_view FusionKind(Demon demon)
{
    return FusionKind(demon.race, demon.slot);
}

[[nodiscard]] inline bool IsNormalFusion(Demon demon)
{
    return IsNormalFusion(demon.race, demon.slot);
}

[[nodiscard]] inline std::span<const std::string_view, kRecipeLines> SpecialRecipe(Demon demon)
{
    return SpecialRecipe(demon.race, demon.slot);
}

[[nodiscard]] inline Demon SpecialLink(Demon demon)
{
    return SpecialLink(demon.race, demon.slot);
}

} // namespace zephalon
