// The nine colour attributes in the order the Screen Attribute Entry form
// lists them, and the two built-in sets it offers.
#pragma once

#include <array>
#include <cstdint>

#include "ui/settings.h"

namespace quorvane::config {

inline constexpr std::size_t kAttributeItems = 9;

// Items 1..9: Screen, Field, Edit, Help, FKey, Error, Menu Normal, Menu
// Highlight, Status.
inline constexpr std::array<std::uint8_t ui::AttributeSet::*, kAttributeItems> kAttributeItemMembers{
    &ui::AttributeSet::screen, &ui::AttributeSet::field,      &ui::AttributeSet::edit,
    &ui::AttributeSet::help,   &ui::AttributeSet::fkey,       &ui::AttributeSet::error,
    &ui::AttributeSet::menuNormal, &ui::AttributeSet::menuHighlight, &ui::AttributeSet::status,
};

// "DEFAULT MONO": the attributes of a new configuration.
inline constexpr ui::AttributeSet kDefaultMono{};

// "DEFAULT COLOR": light grey on blue screens, yellow on blue status boxes,
// black on red errors.
inline constexpr ui::AttributeSet kDefaultColour{
    .help = 46,           // yellow on green
    .status = 30,         // yellow on blue
    .screen = 23,         // light grey on blue
    .menuNormal = 48,     // black on cyan
    .menuHighlight = 78,  // yellow on red
    .error = 64,          // black on red
    .edit = 121,          // light blue on light grey
    .fkey = 26,           // light green on blue
    .field = 27,          // light cyan on blue
};

}  // namespace quorvane::config
