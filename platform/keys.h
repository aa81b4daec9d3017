#pragma once
// Key codes as the programs see them: one byte. Printable keys give their
// character; extended keys give 128 plus the keyboard scan code.
namespace platform::key {

constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int ShiftTab = 143;
constexpr int AltE = 146;
constexpr int AltD = 160;
constexpr int F1 = 187, F2 = 188, F3 = 189, F4 = 190, F5 = 191;
constexpr int F6 = 192, F7 = 193, F8 = 194, F9 = 195, F10 = 196;
constexpr int Home = 199;
constexpr int Up = 200;
constexpr int PgUp = 201;
constexpr int Left = 203;
constexpr int Right = 205;
constexpr int End = 207;
constexpr int Down = 208;
constexpr int PgDn = 209;
constexpr int Ins = 210;
constexpr int Del = 211;
constexpr int CtrlLeft = 243;
constexpr int CtrlRight = 244;
constexpr int CtrlEnd = 245;
constexpr int CtrlHome = 247;
// Mouse pseudo-keys.
constexpr int MouseUp = 128;
constexpr int MouseDown = 129;
constexpr int MouseLeft = 130;
constexpr int MouseRight = 131;
constexpr int MouseRightButton = 132;
constexpr int MouseLeftButton = 133;

}  // namespace platform::key
