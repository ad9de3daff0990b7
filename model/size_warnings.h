// SPDX-License-Identifier: MIT
#pragma once

// The warnings a grid shows when it is asked for no more columns or rows than the minimum
// (size_policy.h): it shows them in this order and goes on with the minimum.
inline constexpr char kWidthTooSmallWarning[] = "横幅が小さすぎます";
inline constexpr char kHeightTooSmallWarning[] = "縦幅が小さすぎます";
