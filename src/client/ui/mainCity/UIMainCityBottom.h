#pragma once
// The menu bar along the bottom of both hubs: the retainer, item, daily-task, achievement, shop
// and welfare buttons with their red dots, the strategy guide, the chat line, the marquee, the
// shop tip bubble and the button that switches between the hubs. The main city loads one
// without arguments (main-city mode); the residence loads its own with true (residence mode),
// which also shows the daily shop tip and polls the cross-server flag about every 5 s.
//
// The menu and switch handlers are static: the go-to routers call them without a bar. Only the
// shop handler, when it runs on a bar, reaches that bar (to hide its bubble), and only through a
// weak reference.

#include "client/ui/UIBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace game {

class UIMainCityBottom final : public UIBase {
public:
    static constexpr double kMarqueeHold = 5.0;  // real seconds after each start
    static constexpr float kMarqueeStartX = 720.0f;
    static constexpr double kMarqueeSpeed = 50.0;  // units a second
    static constexpr double kPollInterval = 5.0;   // seconds of frame time

    void start(const OpenArgs& args) override;
    void onClear() override;

    // ---- handlers (no bar instance)
    static void onClickMenke();
    // itemSid: the item to preselect in the bag (none from the button).
    static void onClickPack(std::optional<std::int32_t> itemSid = std::nullopt);
    static void onClickTask();
    static void onClickAch();
    // bar: the bar whose bubble the reply hides; none from the routers.
    static void onClickShop(std::weak_ptr<UIMainCityBottom> bar = {});
    static void onClickWelfare();
    static void onChatBtnClick();
    static void onGongLueBtnClick();
    static void onClickRufu();
    static void onClickChufu();

    // The owners' dots: leave-residence (the residence sets it), enter-residence (the city).
    void setChuFuRedDot(bool shown);
    void setRuFuRedDot(bool shown);
    void refreshRed();

    bool isHourse() const { return isHourse_; }
    int marqueeIndex() const { return static_cast<int>(zouMaDengIndex_); }
    bool marqueeScrolling() const { return scrolling_; }

private:
    void tick();
    void onShopBubbleBtnClick(engine::GameObject& object);
    void hideShopBubble();
    void refreshChat(const EventParams& params);
    void onRedEvent(const EventParams& params);
    void showZouMaDeng(const std::string& text);
    void showShopTips();

    bool isHourse_ = false;
    std::size_t zouMaDengIndex_ = 0;  // entries started; kept over a repeated start
    double zouMaDengHold_ = 0.0;
    bool scrolling_ = false;
    double pollTimer_ = 0.0;
    bool eventsRegistered_ = false;
};

}  // namespace game
