/*
 * Plays the outcome of a trade and shows its result panel. start reads the arguments by position;
 * a one-key trade opens the win panel at once, while a single trade first runs a scene in which
 * tick swings a beam, tweens count both sides' silver and a delay opens the win or fail panel.
 * These three are timed independently from the same start. Closing the window is what updates the
 * map underneath, through onClear.
 */
#include "client/ui/trade/UITradeProcess.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/trade/UITradeMain.h"
#include "client/ui/trade/tradeAwardList.h"

#include <cmath>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UITradeProcess, .resName = "uiTradeProcess", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

namespace {
constexpr std::size_t kItemsOfTheSmallBackground = 6;
constexpr double kSwayStart = 0.5;
constexpr double kSwayEnd = 2.8;
constexpr double kTipSpeed = 30.0;  // degrees a second
constexpr double kRestAngle = 10.0;

std::string silverText(std::int64_t v) {
    return lang(30284, gameTools::bigNumberConvert(v));
}
}  // namespace

// Degrees of swing at t seconds: flat up to 0.5, then a sine between -5 and 5 that repeats about
// every 0.63 s. It starts from 0, so the beam does not jump, and at 2.8 it stands near -4.2, from
// where tick tips it.
double UITradeProcess::swayAngle(double t) {
    if (t <= kSwayStart) return 0.0;
    return 5.0 * std::sin(10.0 * (t - kSwayStart));
}

void UITradeProcess::start(const OpenArgs& args) {
    auto flag = [&](std::size_t i) {
        const bool* b = popupArgs::at<bool>(args, i);
        return b && *b;
    };
    bIsOneKeyTrade = flag(0);
    bIsWin = flag(1);
    // Holds the city id for a single trade but the number of wins for a one-key trade;
    // openWinPanel chooses the reading by bIsOneKeyTrade.
    if (const auto* v = popupArgs::at<std::int64_t>(args, 2)) nCurrentSid = *v;
    if (const auto* v = popupArgs::at<std::int64_t>(args, 3)) nCostMoney = *v;
    if (const auto* v = popupArgs::at<p_award>(args, 4)) pAward = *v;
    if (const auto* v = popupArgs::at<tradeData::TradeSilverPair>(args, 5)) pOldTradeData = *v;

    setShown(*this, "nodeScene", !bIsOneKeyTrade);
    setShown(*this, "panelWin", false);
    setShown(*this, "panelFail", false);
    addClickByPath("panelWin/nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("panelFail/nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    // Cleared before the branch below: only bindScene turns it on, so tick does nothing for a
    // one-key trade.
    beamAnimating = false;
    setText(*this, "panelFail/nodeWindow/txtDesc", lang(30029));
    setText(*this, "nodeScene/txtTitle", lang(30020));
    setText(*this, "nodeScene/btnRule/txtName", lang(30021));
    if (bIsOneKeyTrade)
        openWinPanel();
    else
        bindScene();
    startTick(&UITradeProcess::tick);
}

void UITradeProcess::onClear() {
    // The counts and the panel wait end with the window: none of them reaches a closed one.
    for (engine::TweenHandle h : counts_) engine::tweens->kill(h);
    counts_.clear();
    engine::tweens->kill(panelWait_);
    boxes_.clear();
    // A map closed meanwhile is left alone; an open one takes the new state.
    auto map = uiMgr->getUIAs<UITradeMain>("UITradeMain");
    // The trade reply stores the new state right after opening this window, so the map can take it
    // here. A win moves on to the next city; a loss redraws without moving map or camel.
    if (!map || !map->isOpen()) return;
    if (bIsWin)
        map->refreshUI(bIsOneKeyTrade);
    else
        map->init(false);
}

void UITradeProcess::bindScene() {
    const config::Row* row = dataConfigMgr::getTradeConfig(nCurrentSid);
    const std::int64_t silverAfter = gameDataManager->getMoney();
    // The player's silver is taken as already reduced, so the starting figure is rebuilt: 900 now
    // plus a cost of 100 counts down from 1000.
    const std::int64_t silverBefore = silverAfter + nCostMoney;
    setText(*this, "nodeScene/nodePlayer/txtName", gameDataManager->getPlayerNickName());
    setText(*this, "nodeScene/nodePlayer/txtZhili",
            lang(13411, gameTools::bigNumberConvert(gameDataManager->getPlayerZhili())));
    setText(*this, "nodeScene/nodePlayer/txtMoney", silverText(silverBefore));
    setText(*this, "nodeScene/nodeCity/txtName", row ? dataConfigMgr::getLanguage(row->getInt("name")) : "");
    setText(*this, "nodeScene/nodeCity/txtZhili",
            lang(13411, gameTools::bigNumberConvert(row ? row->getInt("intelligence") : 0)));
    setText(*this, "nodeScene/nodeCity/txtMoney", silverText(pOldTradeData.money));

    beamAnimating = true;
    beamTime = 0.0;
    beamAngle = 0.0;
    setBeam(0.0);
    engine::GameObject* left = getObj("nodeScene/nodeBeam/plateLeft/fxPoint");
    engine::GameObject* right = getObj("nodeScene/nodeBeam/plateRight/fxPoint");
    loadEffect(left, "tangshang_Gb_fx01", -1);
    loadEffect(right, "tangshang_Gb_fx01", -1);
    loadEffect(bIsWin ? left : right, "tangshang_Gb_fx02", -1);
    countDown("nodeScene/nodePlayer/txtMoney", silverBefore, silverAfter);
    // A win empties the city whatever nowMoney holds; a loss stops at nowMoney.
    countDown("nodeScene/nodeCity/txtMoney", pOldTradeData.money, bIsWin ? 0 : pOldTradeData.nowMoney);
    panelWait_ = engine::tweens->delay(kPanelDelay, [weak = weak_from_this()] {
        auto self = std::static_pointer_cast<UITradeProcess>(weak.lock());
        if (!self || !self->isOpen()) return;
        if (self->bIsWin)
            self->openWinPanel();
        else
            self->openFailedPanel();
    });
}

void UITradeProcess::countDown(const char* path, std::int64_t from, std::int64_t to) {
    const std::string where = path;
    // The tween carries only a fraction; the amount is computed from it in double, as a float
    // could not hold large silver sums exactly. From 1000 to 900, a fraction of 0.25 writes 975.
    counts_.push_back(engine::tweens->value(
        0.0f, 1.0f, kCountSeconds,
        [weak = weak_from_this(), where, from, to](float f) {
            auto self = std::static_pointer_cast<UITradeProcess>(weak.lock());
            if (!self || !self->isOpen()) return;
            const double v =
                static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * f;
            setText(*self, where, silverText(static_cast<std::int64_t>(std::llround(v))));
        },
        engine::Ease::Linear));
}

void UITradeProcess::setBeam(double angle) {
    if (engine::GameObject* beam = getObj("nodeScene/nodeBeam"))
        beam->setRotation({0.0f, 0.0f, static_cast<float>(angle)});
    // The plates are children of the beam, so the opposite angle cancels its turn and keeps them
    // level: a beam at 10 has plates at -10.
    for (const char* plate : {"nodeScene/nodeBeam/plateLeft", "nodeScene/nodeBeam/plateRight"})
        if (engine::GameObject* p = getObj(plate)) p->setRotation({0.0f, 0.0f, static_cast<float>(-angle)});
}

void UITradeProcess::tick() {
    if (!beamAnimating) return;
    const double dt = engine::frameClock->deltaTime();
    beamTime += dt;
    if (beamTime <= kSwayStart) return;
    if (beamTime <= kSwayEnd) {
        beamAngle = swayAngle(beamTime);
        setBeam(beamAngle);
        return;
    }
    // Goes on from the last sway angle at 30 degrees a second: from about -4.2 a win needs roughly
    // 0.5 s to reach 10, a loss 0.2 s to reach -10.
    beamAngle += (bIsWin ? kTipSpeed : -kTipSpeed) * dt;
    if (std::abs(beamAngle) > kRestAngle) {
        // A frame's step can pass the rest angle, so it is set to exactly 10 or -10 before the
        // last setBeam.
        beamAngle = bIsWin ? kRestAngle : -kRestAngle;
        beamAnimating = false;
    }
    setBeam(beamAngle);
}

void UITradeProcess::openWinPanel() {
    setShown(*this, "panelWin", true);
    if (engine::GameObject* w = getObj("panelWin/nodeWindow")) scaleNode(true, *w);
    setText(*this, "panelWin/nodeWindow/txtCost",
            stringFormat(dataConfigMgr::getLanguage(5961), gameTools::bigNumberConvert(nCostMoney)));
    if (bIsOneKeyTrade) {
        setText(*this, "panelWin/nodeWindow/txtCity",
                stringFormat(dataConfigMgr::getLanguage(5962), std::to_string(nCurrentSid)));
        setText(*this, "panelWin/nodeWindow/txtScore", lang(30032, std::to_string(nCurrentSid)));
    } else {
        const config::Row* row = dataConfigMgr::getTradeConfig(nCurrentSid);
        setText(*this, "panelWin/nodeWindow/txtCity",
                lang(30033, row ? dataConfigMgr::getLanguage(row->getInt("name")) : std::string()));
        setText(*this, "panelWin/nodeWindow/txtScore",
                lang(30032, std::to_string(row ? row->getInt("tradeScore") : 0)));
    }
    const AwardList awards = gameTools::analyzeAward(pAward);
    // Up to 6 awards leave the background at its size; from 7 on it is resized.
    if (awards.size() > kItemsOfTheSmallBackground)
        if (engine::GameObject* bg = getObj("panelWin/nodeWindow/imgBg")) bg->setSize({720, 444});
    tradeAwardList::fill(*this, "panelWin/nodeWindow/list", awards, true, boxes_);
}

void UITradeProcess::openFailedPanel() {
    setShown(*this, "panelFail", true);
    if (engine::GameObject* w = getObj("panelFail/nodeWindow")) scaleNode(true, *w);
}

}  // namespace game
