#pragma once
// The integer keys of client events (eventMgr). The recharge push also broadcasts recharge kind
// numbers as keys, so both share one key space: every value here is distinct and none equals a
// recharge kind number (checked below at compile time). EnterGame keeps 1; the others live from
// 1001 up, clear of the recharge numbers, in alphabetical order.

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// X(name, value) for every event key. A new event goes at the end with the next free value.
#define GAME_EVENT_TYPES(X)                \
    X(EnterGame, 1)                        \
    X(Activity_Yaohou, 1001)               \
    X(ActivityChatRefresh, 1002)           \
    X(AddPlayerItem, 1003)                 \
    X(AllianceActivityClose, 1004)         \
    X(AllianceActivityCloseRefresh, 1005)  \
    X(AllianceActivityOpen, 1006)          \
    X(AllianceActivityRefresh, 1007)       \
    X(AllianceApply, 1008)                 \
    X(AllianceApplyRefresh, 1009)          \
    X(AllianceBuild, 1010)                 \
    X(AllianceBuildRefresh, 1011)          \
    X(AllianceCrossFightTipsRefresh, 1012) \
    X(AllianceDissolve, 1013)              \
    X(AllianceExpel, 1014)                 \
    X(AllianceJoin, 1015)                  \
    X(AllianceJoinCloseRank, 1016)         \
    X(AllianceLeader, 1017)                \
    X(AllianceLevelUp, 1018)               \
    X(AllianceLevelUpRefresh, 1019)        \
    X(AllianceLimitRefresh, 1020)          \
    X(AllianceNewJob, 1021)                \
    X(AllianceNewJobRefresh, 1022)         \
    X(Broad_ActivityChat, 1023)            \
    X(Broad_Chat, 1024)                    \
    X(Broad_HanlinReload, 1025)            \
    X(Broad_HanlinSeize, 1026)             \
    X(ChatRefresh, 1027)                   \
    X(Child_Attr_Change, 1028)             \
    X(Child_Energy_CD_Check, 1029)         \
    X(ClearAlliance, 1030)                 \
    X(CloseFetter, 1031)                   \
    X(EnergyCdCheck, 1032)                 \
    X(FinishFetter, 1033)                  \
    X(MainTask_Refresh, 1034)              \
    X(Menke_LevelUp, 1035)                 \
    X(Menke_LevelUpBook, 1036)             \
    X(Menke_LevelUpBookFail, 1037)         \
    X(Menke_LevelUpHalo, 1038)             \
    X(Menke_LevelUpSkill, 1039)            \
    X(Menke_Promote, 1040)                 \
    X(MenkeJuexing, 1041)                  \
    X(MONTHCARD_SHUXING_CARD, 1042)        \
    X(MONTHCARD_TIANSHU_CARD, 1043)        \
    X(MONTHCARD_ZHIHUAN_CARD, 1044)        \
    X(PreLoadCallBack, 1045)               \
    X(PrepareRefreshPlayerItems, 1046)     \
    X(Qingjia_Red, 1047)                   \
    X(Qingjia_Refresh, 1048)               \
    X(Recharge_BuyNianKa_Success, 1049)    \
    X(Recharge_BuyYueKa_Success, 1050)     \
    X(Recharge_GetRechargeInfo, 1051)      \
    X(Recharge_ShouChong_Success, 1052)    \
    X(Recharge_Success, 1053)              \
    X(Red_Achievement, 1054)               \
    X(Red_DayTask, 1055)                   \
    X(Red_Mail, 1056)                      \
    X(Red_MainTask, 1057)                  \
    X(RefreshAlliance, 1058)               \
    X(RefreshBattleActivity, 1059)         \
    X(RefreshBattleCityAchievement, 1060)  \
    X(RefreshBattleInfo, 1061)             \
    X(RefreshBattlePower, 1062)            \
    X(RefreshBattleScore, 1063)            \
    X(RefreshBuildRedDot, 1064)            \
    X(RefreshDailyState, 1065)             \
    X(RefreshFetter, 1066)                 \
    X(RefreshJuediFightLog, 1067)          \
    X(RefreshKuaFuActivity, 1068)          \
    X(RefreshMenkeInfo, 1069)              \
    X(RefreshOpenFunction, 1070)           \
    X(RefreshPlayerInfo, 1071)             \
    X(RefreshPlayerItems, 1072)            \
    X(RefreshPlayerUpgrade, 1073)          \
    X(RefreshShop, 1074)                   \
    X(RefreshSWeekAward, 1075)             \
    X(ReloadJuediMap, 1076)                \
    X(RequestBattleCityReload, 1077)       \
    X(Shop_GetNewGuest, 1078)              \
    X(Shop_GetNewWife, 1079)               \
    X(UserDisconnectFinished, 1080)        \
    X(WearFashionOff, 1081)                \
    X(WearFashionOn, 1082)

namespace EventType {
#define GAME_EVENT_TYPE_CONSTANT(name, value) inline constexpr int name = value;
GAME_EVENT_TYPES(GAME_EVENT_TYPE_CONSTANT)
#undef GAME_EVENT_TYPE_CONSTANT

struct Entry {
    std::string_view name;
    int value;
};

#define GAME_EVENT_TYPE_ENTRY(name, value) Entry{#name, value},
inline constexpr Entry kAll[] = {GAME_EVENT_TYPES(GAME_EVENT_TYPE_ENTRY)};
#undef GAME_EVENT_TYPE_ENTRY

// The recharge kind numbers (the reason types of the gold-reset push) that are used as event keys
// beside the names above.
inline constexpr std::array<int, 16> kRechargeKindKeys = {37,  38,  39,  40,  160, 161, 163, 164,
                                                          165, 166, 167, 168, 169, 170, 171, 172};

// The name of an event key for logs; "" for a key that is not one of the names above.
constexpr std::string_view name(int key) {
    for (const Entry& e : kAll)
        if (e.value == key) return e.name;
    return {};
}

namespace detail {
constexpr bool keysAreDistinct() {
    constexpr std::size_t n = sizeof(kAll) / sizeof(kAll[0]);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j)
            if (kAll[i].value == kAll[j].value) return false;
        for (int r : kRechargeKindKeys)
            if (kAll[i].value == r) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::keysAreDistinct(),
              "event keys must be distinct and clear of the recharge kind numbers");
static_assert(EnterGame == 1);

}  // namespace EventType
}  // namespace game
