/*
 * Checks curses key translation in two ways. Each standard curses code goes through
 * StandardCursesKey and then PcKeyFor, and must come out as the expected PC key pair. A CursesKeys
 * object answers Unknown for a code it never learned but still knows the standard ones.
 */
#include "platform/terminal/curses_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace quorvane::platform::terminal {
namespace {

struct CodeCase {
    int code;
    const char* name;
    KeyEvent expected;
};

// Keys such as F1 expect a zero first member and a code second (0, 59), while Backspace (8, 0) and
// Enter (13, 0) expect the reverse. FIND shares Home's pair, SELECT shares End's and SLEFT shares
// Left's. The mouse code and codes past KEY_MAX give (0, 0).
TEST(CursesKeysTest, StandardCodesBecomePcKeys) {
    const CodeCase cases[] = {
        {KEY_F(1), "F1", {0, 59}},        {KEY_F(2), "F2", {0, 60}},         {KEY_F(3), "F3", {0, 61}},
        {KEY_F(4), "F4", {0, 62}},        {KEY_F(5), "F5", {0, 63}},         {KEY_F(6), "F6", {0, 64}},
        {KEY_F(7), "F7", {0, 65}},        {KEY_F(8), "F8", {0, 66}},         {KEY_F(9), "F9", {0, 67}},
        {KEY_F(10), "F10", {0, 68}},      {KEY_HOME, "HOME", {0, 71}},       {KEY_END, "END", {0, 79}},
        {KEY_PPAGE, "PPAGE", {0, 73}},    {KEY_NPAGE, "NPAGE", {0, 81}},     {KEY_UP, "UP", {0, 72}},
        {KEY_DOWN, "DOWN", {0, 80}},      {KEY_LEFT, "LEFT", {0, 75}},       {KEY_RIGHT, "RIGHT", {0, 77}},
        {KEY_IC, "IC", {0, 82}},          {KEY_DC, "DC", {0, 83}},           {KEY_BTAB, "BTAB", {0, 15}},
        {KEY_BACKSPACE, "BACKSPACE", {8, 0}}, {KEY_ENTER, "ENTER", {13, 0}}, {KEY_FIND, "FIND", {0, 71}},
        {KEY_SELECT, "SELECT", {0, 79}},  {KEY_SLEFT, "SLEFT", {0, 75}},     {KEY_F(13), "F13", {0, 84}},
        {KEY_F(34), "F34", {0, 103}},     {KEY_MOUSE, "MOUSE", {0, 0}},      {KEY_MAX + 500, "extended", {0, 0}},
    };
    // Each code passes through both steps, so a wrong pair may come from either of them.
    for (const auto& c : cases) EXPECT_EQ(PcKeyFor(StandardCursesKey(c.code)), c.expected) << c.name;
}

TEST(CursesKeysTest, UnlearnedCodesAreUnknown) {
    CursesKeys keys;
    // KEY_MAX + 3000 lies past every curses code, so a fresh object cannot have learned it.
    EXPECT_EQ(keys.keyFor(KEY_MAX + 3000), TermKey::Unknown);
    EXPECT_EQ(keys.keyFor(KEY_HOME), TermKey::Home);
}

}  // namespace
}  // namespace quorvane::platform::terminal
