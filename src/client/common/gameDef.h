#pragma once
// Client settings, bundle prefixes, local-store key names and the shared enumerations.

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "platform/engine/Context.h"

#include <string>
#include <string_view>

namespace game {

struct GameDef {
    bool LogEnable = true;
    bool MsgLogEnable = true;
    bool IsPlayItemGetEffect = true;
    bool IsPlayPowerEffect = true;
    bool GuideEnable = true;
    int ReconectMaxCount = 10;
    // Every bundle is the directory ResRootPath + bundle name; the host gives the root (the
    // assets directory's "bundles/"). ManifestPath is the dependency manifest inside it.
    std::string ResRootPath = "assets/bundles/";
    std::string ManifestPath = "assets/bundles/manifest.json";
    std::string ResUIPrefix = "ui_";
    std::string ResSoundPrefix = "sound_";
    std::string ResMusicPrefix = "music_";
    std::string ResImagePrefix = "pic_";
    std::string ResSkeletonPrefix = "skele_";
    // The soldier battle's figure models: bundle "anim_" + model, asset model.
    std::string ResAnimPrefix = "anim_";
    // Local-store keys (integers): sound and music switches (1 on, 0 off, default 1) and the
    // visit window's slider (default 80).
    std::string SoundSwitchKey = "soundSwitch";
    std::string MusicSwitchKey = "musicSwitch";
    std::string XunfangSlider = "xunfangSlider";

    // Sets the bundle root (a trailing "/" is added when missing) and the manifest path with it.
    void setResRootPath(std::string root) {
        if (root.empty()) root = ".";
        if (root.back() != '/') root += '/';
        ResRootPath = root;
        ManifestPath = root + std::string(kManifestName);
    }
    static constexpr std::string_view kManifestName = "manifest.json";
};

inline constexpr engine::Singleton<GameDef> gameDef{};

namespace ESex {
inline constexpr int Boy = 1;
inline constexpr int Girl = 2;
}  // namespace ESex

// Kinds of preload entry.
namespace EPreLoadResType {
inline constexpr int UI = 1;
inline constexpr int Message = 2;
}  // namespace EPreLoadResType

// States of a soldier battle unit (also its animation names).
namespace ESoilderStateType {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Run = "run";
inline constexpr std::string_view Attack = "attack";
inline constexpr std::string_view Death = "death";
}  // namespace ESoilderStateType

// Chat channels and notices: the channel numbers of the chat messages.
namespace EChatMsgType {
inline constexpr int BenFu = 1;
inline constexpr int LianMeng = 2;
inline constexpr int ZouMaDeng = 3;
inline constexpr int BenFuAndZMD = 4;
inline constexpr int SystemMsg = 5;
inline constexpr int JiuLouSystemMsg = 100;
inline constexpr int ActivityChat = 101;
inline constexpr int KuaFu = 102;
inline constexpr int HanlinSystemMsg = 103;
inline constexpr int DWzhengDuoMsg = 104;
inline constexpr int HongBao = 105;
}  // namespace EChatMsgType

// Client-state keys (saved through block 7600, command 6). Kept clear of the guide's step sids
// and of 1314 (the strategy-guide counter).
namespace EClientStates {
inline constexpr int KaiChangDongHua = 9001;  // the opening story was shown
}  // namespace EClientStates

// Lasting player-state keys (10001 to 19999).
namespace EPlayerStates {
inline constexpr int ChildSeat = 10002;  // the number of children's seats
}  // namespace EPlayerStates

}  // namespace game
