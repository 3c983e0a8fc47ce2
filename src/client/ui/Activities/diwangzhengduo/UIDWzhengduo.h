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
#include <vector>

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
    // The per-frame hook: the panel tweens, and the tick when a second has passed.
    void onUpdate();
    void onClickCity(std::int32_t cityID);
    void onGotoCity(std::int32_t cityID);
    void onClickApply();
    void buyActionPoint();

private:
    // A city's node on the map and the parts the tick writes, looked up once when the map is
    // built: the tick runs over every city each second.
    struct CityNode {
        engine::GameObject* node = nullptr;
        engine::GameObject* fight = nullptr;
        engine::GameObject* holders[3] = {};  // camp 0 (unheld), 1, 2
        engine::GameObject* plates[2] = {};   // camps 1, 2
        engine::Text* countdown = nullptr;
    };
    // A row of the side panel and its parts that follow the war's state.
    struct PanelRow {
        std::int32_t cityID = 0;
        engine::GameObject* holders[2] = {};  // camps 1, 2
        engine::GameObject* fight = nullptr;
    };
    void buildMap();
    void bindControls();
    void rebuildCitiesPanel();
    void testNotices();
    void slidePanel(const std::string& path, bool out, std::function<void()> done);
    // The refusal text of a control by the war's state, or 0.
    std::int64_t refusal(bool needApplied, std::int64_t closed, bool checkResting, std::int64_t awards) const;
    void reloadAndRefresh();

    std::map<std::int32_t, CityNode> cityNodes_;
    std::vector<PanelRow> panelRows_;  // in the side panel's order
    double nextTick_ = 0;
    bool tickSet_ = false;
    std::int64_t recovery_ = 0;  // device-clock second of the next action point
    bool animating_ = false;
    bool citiesInfoVisible_ = false;
    std::shared_ptr<Tween> tween_;
};

}  // namespace game
