#pragma once

// Device ids of the supported models. The id selects catalogue, editor, panels, file names and
// local folders; -1 means that no model is recognised.
inline constexpr int DeviceIdNone = -1;
inline constexpr int DeviceIdR6 = 1;
inline constexpr int DeviceIdR9 = 2;
inline constexpr int DeviceIdJ4 = 3;
inline constexpr int DeviceIdJ7 = 4;
inline constexpr int DeviceIdK1 = 5;
inline constexpr int DeviceIdK3 = 6;
inline constexpr int DeviceIdK5 = 7;
