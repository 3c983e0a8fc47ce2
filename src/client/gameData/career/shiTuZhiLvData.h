#pragma once
// The career journey model: the latest info reply of each round (round A, activity 1401, and
// round B, activity 1402) with the current day derived from it. Both rounds are emptied at every
// login; the main-city preload stores both before the main city opens. One object per context
// (shiTuZhiLvData).

#include "client/message/career/careerMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace game {

// One round's state: the info reply itself with the current day added.
struct ShiTuActivityData {
    sc_SevenSign_GET_INFO reply;
    std::optional<int> curDayNum;  // absent while the list is empty
    void toJson(nlohmann::json& out) const;
};

class ShiTuZhiLvData {
public:
    ShiTuActivityData shiTuActivityData;   // round A
    ShiTuActivityData shiTuActivityData2;  // round B

    void initShiTuZhiLv();
    void setShiTuActivityData(const sc_SevenSign_GET_INFO& reply);
    void setShiTuActivityData2(const sc_SevenSign_GET_INFO& reply);
    const ShiTuActivityData& getShiTuActivityData() const { return shiTuActivityData; }
    const ShiTuActivityData& getShiTuActivityData2() const { return shiTuActivityData2; }

    // {"shiTuActivityData": {...}, "shiTuActivityData2": {...}} for the console's state.
    void toJson(nlohmann::json& out) const;
};

inline constexpr engine::Singleton<ShiTuZhiLvData> shiTuZhiLvData{};

}  // namespace game
