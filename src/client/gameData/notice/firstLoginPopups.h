#pragma once
// The first-login popup chain's choice: after the notice window closes, at most one promotional
// popup a calendar day for each kind, remembered by day stamps in the local store under the role
// (its server id, a blank and its name) followed by a suffix (the server time in seconds, as
// text, at which the popup was last queued). The window that owns the chain opens what is
// chosen; nothing here opens windows.

#include "client/gameData/gameDataManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kLoginRewardStampSuffix = "_popup_time_stamp";
inline constexpr std::string_view kFirstRechargeStampSuffix = "_popup_time_stamp_shouchong";
inline constexpr std::string_view kCardStampSuffix = "_popup_time_stamp_yueka";
inline constexpr std::string_view kRechargeActivityStampSuffix = "_popup_time_stamp_chongzhi";

// The registry keys of the popups (their windows are built elsewhere).
inline constexpr std::string_view kLoginRewardWindow = "UIHuodongXianshiDenglu";
inline constexpr std::string_view kFirstRechargeWindow = "UIShouChongPreview";
inline constexpr std::string_view kWelfareWindow = "UIFuli";
inline constexpr std::string_view kRechargeActivityWindow = "UIRechargeActivity";

inline constexpr std::int32_t kLoginRewardActivityId = 1601;
inline constexpr std::int32_t kWelfareMonthCard = 103;
inline constexpr std::int32_t kWelfareYearCard = 104;

// The calendar date of a time (seconds since the epoch) in the device's local time zone, as
// "%Y%m%d"; "" for a time beyond the year 9999 either way.
std::string dayOfTime(double seconds);

// The stamp under the role and suffix, 0 when absent; while the role has none, a stamp kept
// under its name alone (as before) is read. A stamp that is not a number, or one beyond the year
// 9999 either way, is logged and read as 0, so its popup may show again rather than never.
double readPopupStamp(std::string_view suffix);

// Empties firstLoginOpenUI, picks the day's popup (login rewards, first recharge, card offer,
// recharge activity, in this order; at most one), writes its stamp with the server time and
// queues it. Returns the entry queued, already taken out of the list again, or nothing.
// The argument is the activity or welfare id (std::int32_t), none for the first-recharge preview.
std::optional<FirstLoginPopup> takeFirstLoginPopup();

}  // namespace game
