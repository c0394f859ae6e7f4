#pragma once

namespace engine {

// The kinds of value the settings store keeps. Whoever lists keys (the game's key list, the
// script host's dump) names them with this one type.
enum class ValueKind { Int, Bool, String };

} // namespace engine
