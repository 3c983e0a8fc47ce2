#pragma once
// The camp war's map: every city with its holder, state and fight marker, the player's camp,
// action power, bonuses and scores, the two camps' scores, a side panel listing the cities, and
// the buttons to every other window of the war. It reloads the war's state when the server
// reports a change, counts protections, the phase and action power recovery down once a second,
// sells action power for gold, and shows the once-a-day camp and victory notices.

#include "client/common/Tween.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace game {

class UIDWzhengduo final : public UIBase {
public:
    // The map image's offset that centres a city, held within the map's extent.
    static std::pair<float, float> centreOffset(std::int32_t x, std::int32_t y);
    // The gold price of the next action point (t_global 130).
    static std::int64_t powerPrice(std::int32_t powerbuycount);
    // Sums of bonus parts, at most 100.
    static std::int32_t bonusTotal(std::int32_t a, std::int32_t b, std::int32_t c);
    // The once-a-day notice key: prefix, the local date as YYYY_MM_DD, the player id.
    static std::string noticeKey(std::string_view prefix, std::int64_t epochSeconds, std::int64_t playerId);

    void start(const OpenArgs& args) override;
    void onClear() override;
    void refresh();
    void updatePowerShow();
    // One once-a-second tick (the per-frame hook runs it at most once a second).
    void tick();
    void onClickCity(std::int32_t cityID);
    void onGotoCity(std::int32_t cityID);
    void onClickApply();
    void buyActionPoint();

private:
    struct CityNode {
        engine::GameObject* node = nullptr;
    };
    void buildMap();
    void bindControls();
    void rebuildCitiesPanel();
    void testNotices();
    void onUpdate();
    void slidePanel(const std::string& path, bool out, std::function<void()> done);
    // The refusal text of a control by the war's state, or 0.
    std::int64_t refusal(bool needApplied, std::int64_t closed, bool checkResting, std::int64_t awards) const;
    void reloadAndRefresh();

    std::map<std::int32_t, CityNode> cityNodes_;
    double nextTick_ = 0;
    bool tickSet_ = false;
    std::int64_t recovery_ = 0;  // device-clock second of the next action point
    bool animating_ = false;
    bool citiesInfoVisible_ = false;
    std::shared_ptr<Tween> tween_;
    engine::UpdateHandle update_{};
    bool updating_ = false;
};

}  // namespace game
