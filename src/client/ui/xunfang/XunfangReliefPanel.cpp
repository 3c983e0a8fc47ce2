/*
 * Runs the panel where the player pays money, food or gold for relief and sets the automatic
 * relief. A click on one of the three pay buttons is checked against the local resources and a
 * fortune cap before it is sent, and the reply reloads the shared visit model and refreshes the
 * window. The threshold slider and both toggles share one path: a change is written to the local
 * store and the model at once, then sent, and a refusal puts back the confirmed settings. start()
 * must run first, as it loads those settings and binds the widgets.
 */
#include "client/ui/xunfang/XunfangReliefPanel.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/xunfang/xunfangData.h"
#include "client/ui/UIBase.h"
#include "client/ui/xunfang/xunfangRules.h"
#include "platform/host/LocalStore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace game {

namespace {

// The panel is switched on and off as a whole, while the window inside it is what the open and
// close animations scale.
constexpr std::string_view kPanel = "nodeRelief";
constexpr std::string_view kWindow = "nodeRelief/nodeWindow";
constexpr std::string_view kSlider = "nodeRelief/nodeWindow/sliderThreshold";
constexpr std::string_view kToggleMoney = "nodeRelief/nodeWindow/toggleMoney";
constexpr std::string_view kToggleFood = "nodeRelief/nodeWindow/toggleFood";

// The limits come from row 1 of the table; the fallback applies only when that row is missing.
std::int64_t settingValue(std::string_view column, std::int64_t fallback) {
    const config::Row* row = t_xunFang[1];
    return row ? row->getInt(column) : fallback;
}
std::int64_t zenzaiMaxFortune() {
    return settingValue("zenzaiMaxFortune", 90);
}
std::int64_t maxFortune() {
    return settingValue("maxFortune", 100);
}

// A VIP level without a table row gets 0 free gold reliefs, so gold is then charged from the first
// one.
std::int64_t freeGoldReliefs() {
    const config::Row* vip = t_vip[gameDataManager->playerInfo.vipLv];
    return vip ? vip->getInt("maxZhuanyunCount") : 0;
}

std::int64_t dailyCount(int key) {
    return gameDataManager->getPlayerDailyStatesByKey(key, 0);
}

}  // namespace

// Stars are numbered from 1, so with 3 lit, star1 to star3 are on and the rest are switched off.
// Setting both states lets the same nodes be redrawn when fortune falls.
void showFortuneStars(UIBase& window, std::string_view base, std::int32_t fortune) {
    const int lit = xunfangRules::litStars(fortune);
    for (int i = 1; i <= xunfangRules::kStars; ++i) {
        const std::string path = std::string(base) + "/star" + std::to_string(i) + "/imgOn";
        if (engine::GameObject* on = window.getObj(path))
            on->setActive(lit >= i);
        else
            window.getCom(path, UICom::Image);  // logs the missing node
    }
}

void XunfangReliefPanel::start() {
    auto* slider = owner_.getCom<engine::Slider>(kSlider);
    auto* money = owner_.getCom<engine::Toggle>(kToggleMoney);
    auto* food = owner_.getCom<engine::Toggle>(kToggleFood);
    if (slider) {
        slider->wholeNumbers = true;
        slider->setRange(0.0f, static_cast<float>(zenzaiMaxFortune()));
    }
    const XunfangData& model = xunfangData.get();
    confirmed_.money = model.isAutoMoney;
    confirmed_.food = model.isAutoFood;
    // The stored threshold may come from a time when the limit was higher: with a limit of 90, a
    // stored 95 becomes 90. The clamp needs a limit that is not negative.
    confirmed_.threshold = std::clamp<std::int64_t>(
        host::localStore->GetInt(gameDef->XunfangSlider, kDefaultThreshold), 0, zenzaiMaxFortune());
    apply(confirmed_);
    // Bound only now, so setting them above sent nothing.
    if (slider) owner_.addSliderValueChange(owner_.getObj(kSlider), [this](float) { onClickAuto(); });
    for (auto* toggle : {money, food})
        if (toggle)
            owner_.addToggleValueChange(&toggle->gameObject(),
                                        [this](engine::GameObject&, bool) { onClickAuto(); });
    const std::string w(kWindow);
    owner_.addClickByPath(w + "/btnClose", [this](engine::GameObject&) { onClickZZClose(); });
    owner_.addClickByPath(w + "/btnDec", [this](engine::GameObject&) { onClickZZDec(); });
    owner_.addClickByPath(w + "/btnInc", [this](engine::GameObject&) { onClickZZInc(); });
    owner_.addClickByPath(w + "/btnMoney", [this](engine::GameObject&) { onClickZZMoney(); });
    owner_.addClickByPath(w + "/btnFood", [this](engine::GameObject&) { onClickZZFood(); });
    owner_.addClickByPath(w + "/btnGold", [this](engine::GameObject&) { onClickZZGold(); });
}

// Sets the widgets without notifying, because their listeners call onClickAuto(): restoring
// refused settings would otherwise send yet another change.
void XunfangReliefPanel::apply(const Settings& s) {
    if (auto* slider = owner_.getCom<engine::Slider>(kSlider))
        slider->setValueWithoutNotify(static_cast<float>(s.threshold));
    if (auto* t = owner_.getCom<engine::Toggle>(kToggleMoney)) t->setIsOnWithoutNotify(s.money);
    if (auto* t = owner_.getCom<engine::Toggle>(kToggleFood)) t->setIsOnWithoutNotify(s.food);
}

// Starts from the confirmed settings, so a missing widget keeps its confirmed value instead of
// reading as off or 0.
XunfangReliefPanel::Settings XunfangReliefPanel::widgets() const {
    Settings s = confirmed_;
    s.threshold = threshold();
    if (auto* t = owner_.getCom<engine::Toggle>(kToggleMoney)) s.money = t->isOn();
    if (auto* t = owner_.getCom<engine::Toggle>(kToggleFood)) s.food = t->isOn();
    return s;
}

bool XunfangReliefPanel::shown() const {
    engine::GameObject* panel = owner_.getObj(kPanel);
    return panel && panel->activeSelf();
}

std::int64_t XunfangReliefPanel::threshold() const {
    auto* slider = owner_.getCom<engine::Slider>(kSlider);
    // Rounds rather than truncates, so a float just below 41 still counts as 41.
    return slider ? static_cast<std::int64_t>(std::lround(slider->value())) : confirmed_.threshold;
}

void XunfangReliefPanel::onClickAddFate() {
    // The default of -1 tells a counter that does not exist yet from one that stands at 0; only
    // the former is created here.
    if (gameDataManager->getPlayerDailyStatesByKey(kGoldReliefsToday, -1) < 0)
        gameDataManager->setPlayerDailyStatesByKey(kGoldReliefsToday, 0);
    if (engine::GameObject* panel = owner_.getObj(kPanel)) panel->setActive(true);
    if (engine::GameObject* window = owner_.getObj(kWindow)) scaleNode(true, *window);
    refreshZZ();
}

void XunfangReliefPanel::onClickZZClose() {
    engine::GameObject* window = owner_.getObj(kWindow);
    engine::GameObject* panel = owner_.getObj(kPanel);
    if (!window || !panel) return;
    // The panel stays active until the window has finished shrinking, so shown() is still true
    // meanwhile. The callback holds a reference it can test, since the panel object may be gone by
    // then.
    scaleNode(false, *window, [ref = engine::GameObjectRef(panel->shared_from_this())] {
        if (engine::GameObject* p = ref.get()) p->setActive(false);
    });
}

// Uses the notifying setter on purpose: the slider's listener then stores and sends the new
// threshold, so no sending is needed here. At 0 the value stays 0.
void XunfangReliefPanel::onClickZZDec() {
    if (auto* slider = owner_.getCom<engine::Slider>(kSlider))
        slider->setValue(static_cast<float>(std::max<std::int64_t>(0, threshold() - 1)));
}

void XunfangReliefPanel::onClickZZInc() {
    if (auto* slider = owner_.getCom<engine::Slider>(kSlider))
        slider->setValue(static_cast<float>(std::min(zenzaiMaxFortune(), threshold() + 1)));
}

// Money and food prices both depend on the same count of today's reliefs, whereas the gold price
// depends on the current fortune.
std::int64_t XunfangReliefPanel::getMoneyCost() const {
    return xunfangRules::getMoneyCost(dailyCount(kReliefsToday));
}
std::int64_t XunfangReliefPanel::getFoodCost() const {
    return xunfangRules::getFoodCost(dailyCount(kReliefsToday));
}
std::int64_t XunfangReliefPanel::getGoldCost() const {
    return xunfangRules::getGoldCost(xunfangData->fotune);
}

// Lack of money is reported before a full fortune. Money and food stop at the lower cap, gold at
// the higher one: with the fallbacks of 90 and 100, a fortune of 95 refuses money but still
// accepts gold.
void XunfangReliefPanel::onClickZZMoney() {
    if (gameDataManager->playerInfo.money < getMoneyCost()) return alert(lang(30514));
    if (xunfangData->fotune >= zenzaiMaxFortune()) return alert(lang(30515));
    sendRelief(zhenzaiSubType::kMoney);
}

void XunfangReliefPanel::onClickZZFood() {
    if (gameDataManager->playerInfo.food < getFoodCost()) return alert(lang(30516));
    if (xunfangData->fotune >= zenzaiMaxFortune()) return alert(lang(30515));
    sendRelief(zhenzaiSubType::kFood);
}

void XunfangReliefPanel::onClickZZGold() {
    // The gold balance matters only once the free reliefs are used up. With 3 free and 2 used, the
    // test is skipped even at 0 gold; with 3 used, the price must be covered.
    if (dailyCount(kGoldReliefsToday) >= freeGoldReliefs() &&
        gameDataManager->playerInfo.gold < getGoldCost())
        return alert(lang(30050));
    if (xunfangData->fotune >= maxFortune()) return alert(lang(30515));
    sendRelief(zhenzaiSubType::kGold);
}

void XunfangReliefPanel::sendRelief(std::int8_t subType) {
    // The window (and with it this panel) lives for the whole run; a reply after it closed only
    // loads the state.
    std::weak_ptr<UIBase> window = owner_.weak_from_this();
    gameTools::sendMsg(cs_xunfangZHEN_ZAI(3, subType), [this, window](const MsgData& d) {
        const auto* reply = msgAs<sc_xunfangZHEN_ZAI>(d);
        if (!reply) return;
        xunfangData->load(reply->state);
        if (auto w = window.lock(); w && w->isOpen()) refreshWindow_();
    });
}

// Listener of the slider and both toggles, so every change sends all three settings together.
void XunfangReliefPanel::onClickAuto() {
    const Settings sent = widgets();
    host::localStore->SetInt(gameDef->XunfangSlider, sent.threshold);
    xunfangData->isAutoMoney = sent.money;
    xunfangData->isAutoFood = sent.food;
    // Numbers each change so that only the answer to the latest one counts. If 40 is sent as
    // change 5 and 41 as change 6, a refusal of 5 leaves 41 in place.
    const std::uint64_t serial = ++settingSerial_;
    std::weak_ptr<UIBase> window = owner_.weak_from_this();
    gameTools::sendMsg(
        cs_xunfangSET_AUTO_ZHENZAI(4, sent.food ? 1 : 0, sent.money ? 1 : 0,
                                   static_cast<std::int16_t>(sent.threshold)),
        [this, window, serial, sent](const MsgData&) {
            // Tests only whether the window still exists, not whether it is open: the confirmed
            // settings must also follow an answer that arrives after closing.
            if (window.expired()) return;
            if (serial == settingSerial_) confirmed_ = sent;
        },
        [this, window, serial](const MsgData& d) {
            ProtocolManager::failedFuncCommon(d);
            if (window.expired() || serial != settingSerial_) return;  // a later change stands
            // Store and model are put back even when the window is closed; the widgets follow only
            // while it is open.
            host::localStore->SetInt(gameDef->XunfangSlider, confirmed_.threshold);
            xunfangData->isAutoMoney = confirmed_.money;
            xunfangData->isAutoFood = confirmed_.food;
            if (auto w = window.lock(); w && w->isOpen()) {
                apply(confirmed_);
                refreshZZ();
            }
        });
}

// Rewrites all texts and stars from the player data and the visit model; a missing text node is
// skipped. The threshold text is left to update().
void XunfangReliefPanel::refreshZZ() {
    const PlayerInfo& p = gameDataManager->playerInfo;
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = owner_.getCom<engine::Text>(std::string(kWindow) + "/" + std::string(path)))
            t->text = text;
    };
    set("txtTip", lang(5908, p.vipLv, freeGoldReliefs()));
    set("txtMoney", gameTools::bigNumberConvert(p.money));
    set("txtFood", gameTools::bigNumberConvert(p.food));
    set("txtGold", gameTools::bigNumberConvert(p.gold));
    set("btnMoney/txtCost", std::to_string(getMoneyCost()));
    set("btnFood/txtCost", std::to_string(getFoodCost()));
    set("btnGold/txtCost",
        dailyCount(kGoldReliefsToday) < freeGoldReliefs() ? lang(30517) : std::to_string(getGoldCost()));
    set("txtFortune", std::to_string(xunfangData->fotune));
    showFortuneStars(owner_, std::string(kWindow) + "/nodeStars", xunfangData->fotune);
}

void XunfangReliefPanel::update(double dt) {
    if (engine::GameObject* light = owner_.getObj(std::string(kWindow) + "/imgLight")) {
        engine::Vec3 r = light->rotation();
        // The remainder keeps the angle small, so float precision does not fade over a long run:
        // -361 becomes -1, which is the same direction.
        r.z = static_cast<float>(std::fmod(r.z - kLightDegreesPerSecond * dt, 360.0));
        light->setRotation(r);
    }
    // Reads the slider on each update while the panel is shown, so the number follows drags,
    // button steps and restored settings alike.
    if (shown())
        if (auto* t = owner_.getCom<engine::Text>(std::string(kWindow) + "/txtThreshold"))
            t->text = std::to_string(threshold());
}

}  // namespace game
