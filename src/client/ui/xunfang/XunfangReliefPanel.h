#pragma once
// The relief panel of the visit window: disaster relief with silver, food or gold (block 7100,
// command 3) and the automatic-relief settings (command 4). It is a part of the visit window's
// prefab (node "nodeRelief"), shown and hidden, never a window of its own; the window owns it and
// binds it at every start. Silver and food reliefs cost more with each one made today and stop at
// fortune 90; gold reliefs are free a few times a day by VIP level, then cost gold by fortune
// zone, and stop at 100. Means are tested before the caps; the server decides each relief.
//
// A refused setting puts the switches, the threshold, the local store and the visit model back
// to the last settings the server accepted (or held at the window's start).

#include "platform/engine/GameObject.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

class UIBase;

// The ten stars under base ("<base>/star1/imgOn" .. "star10"): star i lit when the fortune divided
// by 10, taken up to the next whole number, is at least i.
void showFortuneStars(UIBase& window, std::string_view base, std::int32_t fortune);

class XunfangReliefPanel {
public:
    static constexpr std::int64_t kDefaultThreshold = 80;
    static constexpr int kReliefsToday = 5;      // daily state: silver and food reliefs
    static constexpr int kGoldReliefsToday = 7;  // daily state: gold reliefs
    static constexpr float kLightDegreesPerSecond = 20.0f;

    // refreshWindow: the owner's refresh, run after a relief while the owner is open.
    XunfangReliefPanel(UIBase& owner, std::function<void()> refreshWindow)
        : owner_(owner), refreshWindow_(std::move(refreshWindow)) {}

    // At the window's start: the slider from the local store (80 when absent) and the switches
    // from the visit model, then the bindings, so the start sends nothing.
    void start();
    void onClickAddFate();
    void onClickZZClose();
    void onClickZZDec();
    void onClickZZInc();
    void onClickZZMoney();
    void onClickZZFood();
    void onClickZZGold();
    // A change of the slider or of either switch.
    void onClickAuto();
    void refreshZZ();
    // The light's turn and the threshold text, from the window's update.
    void update(double dt);

    std::int64_t getMoneyCost() const;
    std::int64_t getFoodCost() const;
    std::int64_t getGoldCost() const;

    bool shown() const;
    std::int64_t threshold() const;

private:
    struct Settings {
        bool money = false;
        bool food = false;
        std::int64_t threshold = kDefaultThreshold;
    };
    void sendRelief(std::int8_t subType);
    void apply(const Settings& s);
    Settings widgets() const;

    UIBase& owner_;
    std::function<void()> refreshWindow_;
    Settings confirmed_;
    std::uint64_t settingSerial_ = 0;
};

}  // namespace game
