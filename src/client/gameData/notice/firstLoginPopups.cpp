#include "client/gameData/notice/firstLoginPopups.h"

#include "client/common/gameTools.h"
#include "client/gameData/activity/activityStore.h"
#include "platform/host/LocalStore.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace game {

namespace {

constexpr int kRechargeCountState = 10004;
constexpr int kMonthCardState = 10023;
constexpr int kYearCardState = 10024;

// The role is its server and its name: one name on two servers is two roles. The server comes
// first, before a blank, which a role name never holds, so no key is also another role's.
std::string stampKey(std::string_view suffix) {
    return std::to_string(gameDataManager->playerInfo.serverId) + " " + gameDataManager->getPlayerNickName() +
           std::string(suffix);
}

// The key of the name alone, under which stamps were kept before: still read while the role has
// no stamp of its own, so an upgrade does not show today's popups a second time.
std::string nameOnlyStampKey(std::string_view suffix) {
    return gameDataManager->getPlayerNickName() + std::string(suffix);
}

void writeStamp(std::string_view suffix) {
    host::localStore->SetString(stampKey(suffix),
                                std::to_string(static_cast<std::int64_t>(gameDataManager->serverTime)));
}

// The first second of the year 10000: no stamp the client writes is as late.
constexpr double kLastStampSecond = 253402300800.0;

bool missingOrZero(std::optional<std::int32_t> v) {
    return !v || *v == 0;
}

}  // namespace

std::string dayOfTime(double seconds) {
    // Beyond the dates a calendar day is written for (and the conversion, undefined beyond 64
    // bits): no day.
    if (!(std::fabs(seconds) < kLastStampSecond)) return {};
    const std::time_t t = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char buf[16] = {};
    std::strftime(buf, sizeof buf, "%Y%m%d", &local);
    return buf;
}

double readPopupStamp(std::string_view suffix) {
    std::string key = stampKey(suffix);
    if (!host::localStore->HasKey(key) && host::localStore->HasKey(nameOnlyStampKey(suffix)))
        key = nameOnlyStampKey(suffix);
    const std::string text = host::localStore->GetString(key, "0");
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(std::fabs(value) < kLastStampSecond)) {
        gameTools::logError("first-login popups: stamp " + key + " is not a time: " + text);
        return 0;
    }
    return value;
}

std::optional<FirstLoginPopup> takeFirstLoginPopup() {
    std::vector<FirstLoginPopup>& chain = gameDataManager->firstLoginOpenUI;
    chain.clear();
    const std::string today = dayOfTime(gameDataManager->serverTime);
    auto isNewDay = [&](std::string_view suffix) { return dayOfTime(readPopupStamp(suffix)) != today; };

    if (isNewDay(kLoginRewardStampSuffix)) {
        const auto& list = activityStore->activityData.loginlist;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->sid == kLoginRewardActivityId && (it->curState == 1 || it->curState == 2)) {
                chain.push_back({std::string(kLoginRewardWindow), kLoginRewardActivityId});
                writeStamp(kLoginRewardStampSuffix);
                break;
            }
        }
    }
    const std::optional<std::int32_t> recharges = gameDataManager->getPlayerStatesByKey(kRechargeCountState);
    if (chain.empty() && isNewDay(kFirstRechargeStampSuffix) && (!recharges || *recharges <= 0)) {
        chain.push_back({std::string(kFirstRechargeWindow), {}});
        writeStamp(kFirstRechargeStampSuffix);
    }
    if (chain.empty() && isNewDay(kCardStampSuffix) && recharges && *recharges > 0) {
        std::optional<std::int32_t> welfare;
        if (missingOrZero(gameDataManager->getPlayerStatesByKey(kMonthCardState)))
            welfare = kWelfareMonthCard;
        else if (missingOrZero(gameDataManager->getPlayerStatesByKey(kYearCardState)))
            welfare = kWelfareYearCard;
        if (welfare) {
            chain.push_back({std::string(kWelfareWindow), *welfare});
            writeStamp(kCardStampSuffix);
        }
    }
    const auto& recharge = activityStore->getRechargeActivityList();
    if (chain.empty() && isNewDay(kRechargeActivityStampSuffix) && !recharge.empty()) {
        chain.push_back({std::string(kRechargeActivityWindow), recharge.front().sid});
        writeStamp(kRechargeActivityStampSuffix);
    }
    if (chain.empty()) return std::nullopt;
    FirstLoginPopup entry = std::move(chain.front());
    chain.erase(chain.begin());
    return entry;
}

}  // namespace game
