#pragma once
// The game state store. This header grows with the store; the fields here are the ones the frame
// loop and the login cycle read.

#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

struct BuildRedDot {
    bool shuyuan = false;
    bool xuanfang = false;
    bool yamen = false;
    bool huanggong = false;
    bool paihangbang = false;
    bool jiulou = false;
    bool laofang = false;
};

class GameDataManager {
public:
    bool isLoggedIn = false;
    double serverTime = 0.0;  // seconds, fractional
    BuildRedDot buildRedDot;
    bool isLoginOtherPlace = false;
};

inline constexpr engine::Singleton<GameDataManager> gameDataManager{};

}  // namespace game
