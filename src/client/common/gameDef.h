#pragma once
// Client settings, bundle prefixes and local-store key names.

#include "platform/engine/Context.h"

#include <string>

namespace game {

struct GameDef {
    bool LogEnable = true;
    bool MsgLogEnable = true;
    bool IsPlayItemGetEffect = true;
    bool IsPlayPowerEffect = true;
    bool GuideEnable = true;
    int ReconectMaxCount = 10;
    std::string ResUIPrefix = "ui_";
    std::string ResSoundPrefix = "sound_";
    std::string ResMusicPrefix = "music_";
    std::string ResImagePrefix = "pic_";
    std::string ResSkeletonPrefix = "skele_";
    std::string SoundSwitchKey = "soundSwitch";
    std::string MusicSwitchKey = "musicSwitch";
};

inline constexpr engine::Singleton<GameDef> gameDef{};

}  // namespace game
