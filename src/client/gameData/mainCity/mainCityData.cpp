/*
 * Answers main-city questions from config rows, the server time and a daily-task reply. The two
 * time rules parse text of t_global and log a malformed value, the task dot compares progress with
 * table needs, and the two preferred sizes estimate a layout from character counts. Nothing is
 * cached here, so each call reads its inputs again.
 */
#include "client/gameData/mainCity/mainCityData.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/chat/chatData.h"
#include "client/message/preload/preloadMsgs.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

namespace game::mainCityRules {

namespace {

constexpr std::int64_t kFubenHoursRow = 21;
constexpr std::int64_t kHongBaoPeriodRow = 133;

std::optional<double> periodPoint(std::size_t index) {
    const std::vector<std::string> parts =
        splitToString(dataConfigMgr::getGlobalConfigData(kHongBaoPeriodRow), ",");
    // Exactly two parts are required, which keeps both indexes used below, 0 for the start and 1
    // for the end, in range.
    if (parts.size() != 2) {
        gameTools::logError("red-packet period (t_global 133) does not hold two date-times");
        return std::nullopt;
    }
    const std::optional<std::int64_t> point = chatRules::timeExchage(parts[index]);
    if (!point) {
        gameTools::logError("red-packet period (t_global 133): \"" + parts[index] +
                            "\" is not a date and time");
        return std::nullopt;
    }
    return static_cast<double>(*point);
}

}  // namespace

bool isFubenTime(double serverTime) {
    const std::vector<std::string> points =
        splitToString(dataConfigMgr::getGlobalConfigData(kFubenHoursRow), ";");
    std::vector<double> hours;
    for (const std::string& point : points) {
        const std::vector<std::optional<std::int64_t>> hm = splitToInt(point, ",");
        // One bad point makes the whole answer false, even if an earlier window would have
        // matched.
        if (hm.size() != 2 || !hm[0] || !hm[1]) {
            gameTools::logError("dungeon hours (t_global 21): \"" + point + "\" is not an hour and a minute");
            return false;
        }
        // Minutes become a fraction of an hour, so "12,30" is stored as 12.5.
        hours.push_back(static_cast<double>(*hm[0]) + static_cast<double>(*hm[1]) / 60.0);
    }
    const std::tm now = engine::frameClock->localTime(static_cast<std::int64_t>(serverTime));
    const double current = now.tm_hour + now.tm_min / 60.0;
    // An odd last point has no partner and is ignored. A window must not cross midnight: 22 to 2
    // matches no time, so it has to be written as two windows.
    for (std::size_t i = 0; i + 1 < hours.size(); i += 2)
        if (hours[i] <= current && current <= hours[i + 1]) return true;
    return false;
}

std::optional<double> getHongBaoStartTime() {
    return periodPoint(0);
}

std::optional<double> getHongBaoEndTime() {
    return periodPoint(1);
}

bool isDayTaskRed(const sc_DayTask_GET_INFO& taskData) {
    for (const config::Row& chest : t_dayTaskChest->rows()) {
        const auto sid = static_cast<std::int32_t>(chest.key());
        if (chest.getInt("need") <= taskData.activePoint && !getValueExist(taskData.getActivePointList, sid))
            return true;
    }
    for (const p_dayTask& task : taskData.list) {
        const config::Row* row = t_dayTask[task.sid];
        // A task without a t_dayTask row cannot light the dot.
        if (row && !task.getAward && task.value >= row->getInt("need")) return true;
    }
    return false;
}

double preferredWidth(const std::string& text, int fontSize) {
    return static_cast<double>(gameTools::getStringWordNum(engine::stripRichText(text))) * fontSize;
}

double preferredHeight(const std::string& text, int fontSize, double width) {
    // At least one character a line, so the division below never divides by zero. Width 100 at
    // size 24 gives 4.
    const double perLine = std::max(1.0, std::floor(width / fontSize));
    double lines = 0;
    for (const std::string& para : splitToString(engine::stripRichText(text), "\n")) {
        const auto chars = static_cast<double>(gameTools::getStringWordNum(para));
        // An empty paragraph still takes a line. At 4 characters a line, 9 characters take 3
        // lines, which makes 86.4 high at size 24.
        lines += std::max(1.0, std::ceil(chars / perLine));
    }
    return lines * 1.2 * fontSize;
}

}  // namespace game::mainCityRules
