#pragma once
// The residence, the household screen and the first screen of the main-city scene: a wide house
// the player drags sideways, with the household figures (steward, in-laws, secretary,
// confidantes, children, matchmaker, the laundry house and the new-confidante figure), the
// main-task bar, the activity strip and the city's bars in residence mode.
//
// One instance from its first opening until the scene is left. Closing it through its registry
// row only hides it; the next opening shows the same objects and runs start again, so start keeps
// what must happen once per creation (bindings, events, tweens, the per-frame hook) behind
// `created_` and redoes the rest. Its per-frame hook and its events keep running while it is
// hidden: scenery, the 3-second refresh of bubbles, task bar and strip, the reveal check and the
// festival fireworks. A close by instance (the scene change) destroys it; onClear forgets
// everything, so the next opening builds it anew.
//
// The five household actions the go-to routers call (steward, secretary, confidantes, children,
// matchmaker) are static: they read and write no residence state.

#include "client/gameData/house/houseData.h"
#include "client/ui/UIBase.h"
#include "client/ui/task/UIZhuxianrenwu.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
}
namespace host {
class UIList;
struct UIListItem;
}  // namespace host

namespace game {

struct MsgData;
class UIMainCityBottom;

class UIHouse final : public UIBase, public MainTaskPanelHost {
public:
    static constexpr double kRefreshInterval = 3.0;  // seconds of frame time
    static constexpr std::int32_t kStewardOutfit = 5502;
    static constexpr std::int64_t kNewWifeStory = 10000;

    // One cell of the activity strip: the entry and its 1-based position in the icon list it was
    // built from (0 for the toggles).
    struct StripItem {
        ActivityIconEntry info;
        int index = 0;
    };

    // One festival effect that fires at intervals.
    struct EffectTime {
        double time = 0.0;  // real seconds since the start of the application
        double span = 0.0;
        std::function<void()> fire;
    };

    void start(const OpenArgs& args) override;
    void onClear() override;

    // ---- household entries (class-level: no residence state)
    static void onGuanJiaClicked();
    static void onShiYeClicked();
    static void onHongYanClicked();
    static void onZiSiClicked();
    static void onMeiPoClicked();
    static void onGuanjiaCallback(const MsgData& data);
    static void onZhengWuInfoCallback(const MsgData& data);
    // ---- instance-only clicks
    void onQingJiaClicked();
    void onClickHuanYiFangBtnClick();
    void onNewWifeClick();
    void onMainLineTaskClicked();
    // The main-line task panel's calls after a claim.
    void setMainTaskFingerTimer(double seconds) override;
    void refreshMainTaskBar() override;

    // Re-decides the gated entries; nothing before the first start or after a close.
    void refreshNpc();
    // Speech bubbles, the leave-home dot and the main-task bar.
    void refreshRed();
    // The main-task bar.
    void refresh();
    // Rebuilds the activity strip.
    void activityCtrl();
    // The career-journey info requests.
    static void syncMsgData();

    // The icon click: the reward-rate request, then the dispatch of the activity clicked.
    void onActivityItemBtnClick(int index, std::int64_t clickedId);
    // The dispatch on a fresh icon list (class-level).
    static void dispatchActivity(int index, std::int64_t clickedId);
    static void dispatchEntry(const ActivityIconEntry& entry);

    // ---- state the tests and the console read
    bool initialized() const { return initialized_; }
    bool activityListSpread() const { return activityListSpread_; }
    double mainTaskFingerTimer = 0.0;  // set by the main-line task panel
    double updateAcc() const { return updateAcc_; }
    bool festivalChangesLoaded() const { return festivalChangesLoaded_; }
    const std::vector<EffectTime>& effectTimes() const { return effectTimes_; }
    const std::shared_ptr<UIMainCityBottom>& bottomBar() const { return mainCityBottomLua_; }

private:
    void bindOnce();
    void writeTexts();
    void decideEntries();
    void showEntry(std::string_view entry, bool shown);
    void setBubble(std::string_view entry, bool shown);
    void refreshFashions(const EventParams& params);
    void setStewardPicture(std::int32_t sid);
    void onUpdate();
    void onActivityItemShow(host::UIListItem& item, const std::any& data);
    void addStripItem(ActivityIconEntry info, int index);

    // Scenery (houseScenery.cpp).
    void makeLoopTweens();
    // Finds the nodes the per-frame scenery moves, once a start.
    void findSceneryNodes();
    void updateScenery();
    void applyFestivalChanges();
    void fireEffects();

    bool created_ = false;  // bindings, events, tweens and the per-frame hook made
    bool initialized_ = false;
    bool activityListSpread_ = true;
    double updateAcc_ = 0.0;
    bool leftArrow_ = false;
    bool rightArrow_ = false;
    bool festivalChangesLoaded_ = false;
    // The scroll content, the three parallax layers and the two clouds (findSceneryNodes).
    engine::GameObjectRef sceneryContent_;
    std::array<engine::GameObjectRef, 3> sceneryLayers_;
    std::array<engine::GameObjectRef, 2> sceneryClouds_;
    // The content's x the layers were last placed for (none yet: the first frame places them).
    float parallaxX_ = std::numeric_limits<float>::quiet_NaN();
    std::vector<EffectTime> effectTimes_;
    host::UIList* list_ = nullptr;
    // What the strip shows now (fold state and icons): the 3-second refresh rebuilds it, making
    // every cell again, only when that changed.
    std::optional<std::pair<bool, std::vector<ActivityIconEntry>>> stripShown_;
    std::shared_ptr<UIBase> mainCityTopLua_;
    std::shared_ptr<UIMainCityBottom> mainCityBottomLua_;
};

// Registers the residence's household actions with the go-to router of the current context.
void installHouseRoutes();

}  // namespace game
