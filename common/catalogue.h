// The profile catalogue: 17 lipped C profiles and 17 U profiles, rows 0 to
// 16 rising in weight and area, held as 204 built-in items (column after
// column) and loaded into twelve column arrays on every computation pass.
// Slot 17 is never filled and never read.
#pragma once

#include "common/builtin_table.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace common {

inline constexpr int catalogueSlots = 18;
inline constexpr int lastCatalogueRow = 16;

using Column = std::array<float, catalogueSlots>;
using NameColumn = std::array<std::string, catalogueSlots>;

// A row variable (single precision, a whole number) as an index into a column.
inline int row(float r) { return static_cast<int>(r); }

struct ProfileCatalogue {
    NameColumn D;  // C profile name, mm
    Column PT{};   // C weight, kg/m
    Column WY{};   // C section modulus, weak axis, cm3
    Column JY{};   // C inertia, weak axis, cm4
    Column WX{};   // C section modulus, strong axis, cm3
    NameColumn E;  // U profile name, mm
    Column PTU{};  // U weight, kg/m
    Column WYU{};  // U section modulus, weak axis, cm3
    Column JYU{};  // U inertia, weak axis, cm4
    Column WXU{};  // U section modulus, strong axis, cm3
    Column AC{};   // C area, cm2
    Column ACU{};  // U area, cm2
};

// The 204 items in loading order: 17 C names, 17 C weights, ... 17 U areas.
std::span<const std::string_view> profileCatalogueItems();

// Blocks 427-486: the twelve columns, each rows 0 to 16, from the reading
// position (which must stand at the first item) to the end of the table.
void loadProfileCatalogue(ProfileCatalogue& catalogue, BuiltInTable& table);

// The C-only variant of the single-profile purlins: 68 items, the C names,
// weights, WY and WX (column after column), and their loading into D, PT,
// WY and WX rows 0 to 16 (the other columns untouched).
std::span<const std::string_view> cProfileCatalogueItems();
void loadCProfileCatalogue(ProfileCatalogue& catalogue, BuiltInTable& table);

// One family as the sizing and the picks see it.
struct ProfileFamily {
    const Column& area;
    const Column& inertia;
};
inline ProfileFamily uRows(const ProfileCatalogue& c) { return {c.ACU, c.JYU}; }
inline ProfileFamily cRows(const ProfileCatalogue& c) { return {c.AC, c.JY}; }

} // namespace common
