// The small vocabulary shared by items, cells and their presentation.
#pragma once

namespace yumbo {

// `None` is the colour of a hit from a boost or power-up, and of an item that has no colour.
enum class EColor { None, Blue, Green, Yellow, Red, Orange, Purple };

// Cubes use the colours 1 to COLOR_COUNT.
inline constexpr int COLOR_COUNT = 6;

// The look of a cube, which shows the boost that its group would make.
enum class EStateBead { Normal, Bomb, Rocket, Cube };

// The lines that a rocket covers. `Plus` marks the leader of two combined rockets.
enum class ETypeRoket { Horizontal, Vertical, Plus, BombRocket };

// Ready: idle on the board. Collect: set off, its blast is pending. Blast: fired.
enum class EBoostState { Ready, Collect, Blast };

// The boosts that a player can bring into a level.
enum class EBoostType { Rocket, Bomb, Cube };

inline constexpr int BOOST_TYPE_COUNT = 3;

// What a tap did. Anything but `Invalid` is a move.
enum class EExcuteResult { Match, Bomb, YCube, PCube, OCube, BCube, GCube, RCube, VRocket, HRocket, Invalid, NotMatch };

// Ignore: a hole in the board. Dynamic: starts with a random item of a spawn group. Static: starts with a given item.
// Free and Empty: usable, and start without an item.
enum class ECellType { Ignore, Dynamic, Static, Free, Empty };

enum class EPortalState { None, Input, Output };

}  // namespace yumbo
