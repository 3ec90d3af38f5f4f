// The CP437 characters the screens and reports draw boxes with.
#pragma once

namespace korvu::box {

// Single line.
inline constexpr char kTopLeft = '\xDA';
inline constexpr char kTopRight = '\xBF';
inline constexpr char kBottomLeft = '\xC0';
inline constexpr char kBottomRight = '\xD9';
inline constexpr char kHorizontal = '\xC4';
inline constexpr char kVertical = '\xB3';
inline constexpr char kLeftTee = '\xC3';
inline constexpr char kRightTee = '\xB4';

// Double line.
inline constexpr char kDoubleTopLeft = '\xC9';
inline constexpr char kDoubleTopRight = '\xBB';
inline constexpr char kDoubleBottomLeft = '\xC8';
inline constexpr char kDoubleBottomRight = '\xBC';
inline constexpr char kDoubleHorizontal = '\xCD';
inline constexpr char kDoubleVertical = '\xBA';
inline constexpr char kDoubleDownTee = '\xCB';
inline constexpr char kDoubleUpTee = '\xCA';
inline constexpr char kDoubleLeftTee = '\xCC';   // the tee on a box's left side
inline constexpr char kDoubleRightTee = '\xB9';  // the tee on a box's right side

// Blocks (shadows, the banner) and the prompt pointer.
inline constexpr char kLowerHalfBlock = '\xDC';
inline constexpr char kFullBlock = '\xDB';
inline constexpr char kRightHalfBlock = '\xDE';
inline constexpr char kPointer = '\x10';

}  // namespace korvu::box
