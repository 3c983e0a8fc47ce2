#pragma once
// What the login windows keep beyond one window for the whole run: every server of the last
// list reply (review servers included, sorted by number from high to low), and a count of the
// main-city entries made by the loading window (the console's `login` waits for it).

#include "client/message/login/loginMsgs.h"
#include "platform/engine/Context.h"

#include <vector>

namespace game {

struct LoginUiState {
    std::vector<ServerRecord> serverData;
    int mainCityEntries = 0;
};
inline constexpr engine::Singleton<LoginUiState> loginUiState{};

}  // namespace game
