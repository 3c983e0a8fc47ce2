/*
 * Runs a window of three cards that collect and refill money, food and soldiers. A click sends a
 * request, and its reply writes the new counter and cooldown into the shared player record and the
 * countdowns of jingYingStatic. With the window open, the reply then redraws it and launches icons
 * that fly from the card's button to the top bar. refresh() draws the totals and the stat texts
 * after a change, while update() redraws counters, countdowns and buttons from the tick. Hooks at
 * the end connect the store's tick and the item code to the window.
 */
#include "client/ui/estate/UIJingYing.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/estate/estateMsgs.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/house/UIHouse.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupMultipleUse.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Engine.h"

#include <random>

namespace game {

GAME_REGISTER_UI(UIJingYing, .resName = "uiJingYing", .scale = "nodeWindow");
// Fixed labels, keyed by node path. Texts that carry a player's value are filled in refresh()
// instead.
GAME_PRELOAD_TEXTS("uiJingYing", {{"nodeWindow/nodeBusiness/txtTitle", 35410},
                                  {"nodeWindow/nodeAgriculture/txtTitle", 35411},
                                  {"nodeWindow/nodeRecruit/txtTitle", 35412},
                                  {"nodeWindow/nodeBusiness/btnCollect/txtName", 35420},
                                  {"nodeWindow/nodeAgriculture/btnCollect/txtName", 35420},
                                  {"nodeWindow/nodeRecruit/btnCollect/txtName", 35420},
                                  {"nodeWindow/nodeBusiness/btnRecover/txtName", 35421},
                                  {"nodeWindow/nodeAgriculture/btnRecover/txtName", 35421},
                                  {"nodeWindow/nodeRecruit/btnRecover/txtName", 35421},
                                  {"nodeWindow/btnOneKey/txtName", 35422}});

namespace {

// The name under which the item hooks below look the window up among the open ones.
constexpr std::string_view kKey = "UIJingYing";

// What differs between the three cards.
struct Card {
    const char* node;     // the card under nodeWindow
    const char* topNode;  // the resource in the top bar
    int awardType;        // the gain's award kind
    int command;          // the collect request's command
    int refillTarget;     // the item use's target kind
    float spread;         // the icons' random offset, each way
    double flight;        // the icons' flight time
};
// cardOf() indexes this table with the numeric value of estate::Kind, so the rows must keep the
// enum's order. The same index picks the entry in sequences_ and, in onOneKeyReply(), in gains.
constexpr Card kCards[3] = {
    {"nodeWindow/nodeBusiness", "nodeWindow/nodeTop/nodeMoney", EAwardType::Money, 1,
     EAwardType::Business_Count, 40.0f, 0.4},
    {"nodeWindow/nodeAgriculture", "nodeWindow/nodeTop/nodeFood", EAwardType::Food, 2,
     EAwardType::Agriculture_Count, 50.0f, 0.6},
    {"nodeWindow/nodeRecruit", "nodeWindow/nodeTop/nodeSoldier", EAwardType::Soldier, 3,
     EAwardType::Recruit_Count, 50.0f, 0.8},
};

const Card& cardOf(estate::Kind kind) {
    return kCards[static_cast<int>(kind)];
}

// For example, Business with "txtCount" gives "nodeWindow/nodeBusiness/txtCount".
std::string path(estate::Kind kind, std::string_view child) {
    return std::string(cardOf(kind).node) + "/" + std::string(child);
}

engine::Vec3 minus(engine::Vec3 a, engine::Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Gives 0 as long as no level data is loaded; the card then shows a cap of 0 and buyTokens() finds
// no room.
std::int64_t capOf(estate::Kind kind) {
    const auto& caps = jingYingStatic->levelData;
    return caps ? caps->of(kind) : 0;
}

// The record's counter, cooldown field and running countdown take a reply's values.
void applyCounter(estate::Kind kind, std::int32_t count, std::int32_t cd) {
    PlayerInfo& p = gameDataManager->playerInfo;
    estate::counterOf(p, kind) = count;
    estate::cooldownOf(p, kind) = cd;
    // The countdown is kept as a double apart from the record's whole number; update() shows it
    // once the counter is used up.
    jingYingStatic->countdownOf(kind) = static_cast<double>(cd);
}

}  // namespace

void UIJingYing::staticUpdate() {
    jingYingStatic->regenerate(RealDetalTime.get());
}

void UIJingYing::start(const OpenArgs& /*args*/) {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    audioMgr->playSound("npc_1");
    // Must come before the first update() below, which prints the cap taken from this data.
    jingYingStatic->loadLevelData();
    startTick(&UIJingYing::update);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { onClose(); });
    for (estate::Kind kind : estate::kKinds) {
        // kind is captured by value, because the loop variable is gone by the time of a click.
        addClickByPath(path(kind, "btnCollect"), [this, kind](engine::GameObject&) { onCollect(kind); });
        addClickByPath(path(kind, "btnRecover"), [this, kind](engine::GameObject&) { onRecover(kind); });
    }
    addClickByPath("nodeWindow/btnOneKey", [this](engine::GameObject&) { onOneKey(); });
    if (auto* tips = getCom<engine::Text>("nodeWindow/txtTips"))
        tips->text = dataConfigMgr::getLanguage(35186);
    // A flag left from an earlier opening would turn the first commerce collection into ten
    // bursts.
    isTriggerMiracle = false;
    // A close by another road (a scene change) may have cut a launch short.
    launching_ = 0;
    // Cleared together with launching_: onClose() ignores clicks while this is set, and only a
    // launch's last step would release it.
    dontCloseUI = false;
    refresh();
    update();
}

// A killed launch can't be counted on to reach its releasing step, so the count and the flag are
// reset by hand after the kill.
void UIJingYing::onClear() {
    stopSequences();
    launching_ = 0;
    dontCloseUI = false;
}

// Ends the launches that still emit icons. Icons already in flight run on sequences of their own,
// which are not held here. Emptying each handle makes a second call do nothing.
void UIJingYing::stopSequences() {
    for (engine::TweenHandle& h : sequences_) {
        if (h) engine::tweens->kill(h, false);
        h = {};
    }
}

// Does nothing for a closed window, so reply handlers may call it unchecked. update() has no such
// test, and its callers check isOpen() first.
void UIJingYing::refresh() {
    if (!isOpen()) return;
    GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    // A node missing from the prefab is skipped, and the other texts are still written.
    auto set = [this](const std::string& at, const std::string& text) {
        if (auto* t = getCom<engine::Text>(at)) t->text = text;
    };
    set("nodeWindow/nodeTop/nodeMoney/txtNum", gameTools::bigNumberConvert(p.money));
    set("nodeWindow/nodeTop/nodeFood/txtNum", gameTools::bigNumberConvert(p.food));
    set("nodeWindow/nodeTop/nodeSoldier/txtNum", gameTools::bigNumberConvert(p.soldier));
    // Each stat drives one card: the same converted number goes into its skill and yield lines,
    // and for conscription into the cost line as well.
    const std::string zhili = gameTools::bigNumberConvert(store.getPlayerZhili());
    const std::string zhengzhi = gameTools::bigNumberConvert(store.getPlayerZhengzhi());
    const std::string meili = gameTools::bigNumberConvert(store.getPlayerMeili());
    set(path(estate::Kind::Business, "txtSkill"), lang(35413, zhili));
    set(path(estate::Kind::Business, "txtYield"), lang(35416, zhili));
    set(path(estate::Kind::Agriculture, "txtSkill"), lang(35414, zhengzhi));
    set(path(estate::Kind::Agriculture, "txtYield"), lang(35417, zhengzhi));
    set(path(estate::Kind::Recruit, "txtSkill"), lang(35415, meili));
    set(path(estate::Kind::Recruit, "txtYield"), lang(35418, meili));
    set(path(estate::Kind::Recruit, "txtCost"), lang(35419, meili));
    // Either condition is enough: grade 3 with VIP 5 gets the button, grade 9 with VIP 4 gets the
    // tip in its place.
    const bool oneKey = p.grade >= 10 || p.vipLv >= 5;
    if (engine::GameObject* b = getObj("nodeWindow/btnOneKey")) b->setActive(oneKey);
    if (engine::GameObject* t = getObj("nodeWindow/txtTips")) t->setActive(!oneKey);
}

void UIJingYing::update() {
    PlayerInfo& p = gameDataManager->playerInfo;
    for (estate::Kind kind : estate::kKinds) {
        const std::int32_t counter = estate::counterOf(p, kind);
        std::string shown;
        // A counter of 3 with a cap of 10 reads "3/10". The counter is not clamped, so 12 reads
        // "12/10". At 0 the time left is shown, or zero time when no countdown is set.
        if (counter > 0) {
            shown = std::to_string(counter) + "/" + std::to_string(capOf(kind));
        } else {
            shown = gameTools::transHMS(jingYingStatic->countdownOf(kind).value_or(0.0));
        }
        if (auto* t = getCom<engine::Text>(path(kind, "txtCount"))) t->text = shown;
        // Collect and refill exclude each other: exactly one of the two is active, depending on
        // whether anything is left to collect.
        if (engine::GameObject* b = getObj(path(kind, "btnCollect"))) b->setActive(counter > 0);
        if (engine::GameObject* b = getObj(path(kind, "btnRecover"))) b->setActive(counter <= 0);
    }
}

// ---- collections ---------------------------------------------------------------------------------

void UIJingYing::onCollect(estate::Kind kind) {
    // Each kind has its own message, but the request carries just the card's command. The amount
    // gained is known from the reply alone.
    auto encoder = kind == estate::Kind::Business      ? cs_operate_business
                   : kind == estate::Kind::Agriculture ? cs_operate_agriculture
                                                       : cs_operate_recruit;
    // The callback holds the window weakly, so a pending request doesn't keep it alive.
    gameTools::sendMsg(encoder, std::tuple{cardOf(kind).command},
                       [weak = weak_from_this(), kind](const MsgData& data) {
                           if (auto w = std::static_pointer_cast<UIJingYing>(weak.lock()))
                               w->onCollectReply(kind, data);
                       });
}

// The reply's type tells which field holds the gain, while kind, remembered from the click, tells
// which counter to write. The record is written before anything is drawn, as refresh() and
// update() read from it.
void UIJingYing::onCollectReply(estate::Kind kind, const MsgData& data) {
    std::int64_t gain = 0;
    if (const auto* r = msgAs<sc_operate_business>(data)) {
        applyCounter(kind, r->count, r->cd);
        gain = r->money;
    } else if (const auto* a = msgAs<sc_operate_agriculture>(data)) {
        applyCounter(kind, a->count, a->cd);
        gain = a->food;
    } else if (const auto* s = msgAs<sc_operate_recruit>(data)) {
        applyCounter(kind, s->count, s->cd);
        gain = s->soldier;
    } else {
        // A reply of another type changes neither the record nor the display.
        return;
    }
    // The reply of a window closed meanwhile changes the record only.
    if (!isOpen()) return;
    audioMgr->playSound("get");
    refresh();
    update();
    engine::GameObject* button = getObj(path(kind, "btnCollect"));
    if (!button) return;
    if (kind == estate::Kind::Business) {
        // The flag is used up by one collection: set, it gives ten bursts of ten icons, otherwise
        // one burst. As bursts is above 0 here, flyIcons() shows the toasts itself and the close
        // button stays free.
        const int bursts = isTriggerMiracle ? kBurst : 1;
        isTriggerMiracle = false;
        sequences_[0] = flyIcons(kind, *button, cardOf(kind).spread, cardOf(kind).flight, bursts, gain);
        return;
    }
    // With 0 bursts the launch shows no toast, hence the gain of 0 passed here and the single
    // toast with the whole gain below.
    sequences_[static_cast<int>(kind)] =
        flyIcons(kind, *button, cardOf(kind).spread, cardOf(kind).flight, 0, 0);
    uiPopupIconAward::showWithSIDAndNum(cardOf(kind).awardType, std::nullopt, gain,
                                        popupCanvasPosition(*button));
}

void UIJingYing::onOneKey() {
    const PlayerInfo& p = gameDataManager->playerInfo;
    // Refused only when all three counters are used up; one card with something left is enough to
    // send the request.
    if (p.business <= 0 && p.agriculture <= 0 && p.recruit <= 0) {
        alert(lang(94102));
        return;
    }
    gameTools::sendMsg(cs_operate_onekey, std::tuple{5}, [weak = weak_from_this()](const MsgData& data) {
        if (auto w = std::static_pointer_cast<UIJingYing>(weak.lock())) w->onOneKeyReply(data);
    });
}

void UIJingYing::onOneKeyReply(const MsgData& data) {
    const auto* r = msgAs<sc_operate_recovery>(data);
    if (!r) return;
    // Read once, so that the sound, the icons and the final redraw all follow the same answer.
    const bool open = isOpen();
    if (open) audioMgr->playSound("get");
    PlayerInfo& p = gameDataManager->playerInfo;
    p.business = r->moneycount;
    p.agriculture = r->foodcount;
    p.recruit = r->soldiercount;
    if (open) {
        const std::array<std::int64_t, 3> gains{r->money, r->food, r->soldier};
        // Two passes, so that the launches of all kinds are set up before the first toast is asked
        // for. A kind that gained nothing gets neither icons nor toast.
        for (estate::Kind kind : estate::kKinds) {
            const std::int64_t gain = gains[static_cast<int>(kind)];
            engine::GameObject* button = getObj(path(kind, "btnCollect"));
            if (gain <= 0 || !button) continue;
            sequences_[static_cast<int>(kind)] = flyIcons(kind, *button, 50.0f, cardOf(kind).flight, 0, 0);
        }
        for (estate::Kind kind : estate::kKinds) {
            const std::int64_t gain = gains[static_cast<int>(kind)];
            if (gain <= 0) continue;
            engine::GameObject* button = getObj(path(kind, "btnCollect"));
            // Unlike the icons, the toast doesn't need the button: without it, it is shown with no
            // position given.
            uiPopupIconAward::showWithSIDAndNum(
                cardOf(kind).awardType, std::nullopt, gain,
                button ? std::optional(popupCanvasPosition(*button)) : std::nullopt);
        }
    }
    // Runs for a closed window too, and before the redraw below, which would otherwise show the
    // old countdowns.
    applyCounter(estate::Kind::Business, r->moneycount, r->moneycd);
    applyCounter(estate::Kind::Agriculture, r->foodcount, r->foodcd);
    applyCounter(estate::Kind::Recruit, r->soldiercount, r->soldiercd);
    if (open) {
        refresh();
        update();
    }
}

engine::TweenHandle UIJingYing::flyIcons(estate::Kind kind, engine::GameObject& from, float spread,
                                         double flight, int bursts, std::int64_t gain) {
    engine::GameObject* layer = getObj("nodeWindow/nodeFly");
    engine::GameObject* to = getObj(std::string(cardOf(kind).topNode) + "/imgIcon");
    // Returns before launching_ is raised, so a missing node can't leave the close button held.
    if (!layer || !to) return {};
    // Both ends are converted to the layer's own space, as the icons are its children. A button at
    // (300, 200) and a layer at (100, 50) give an origin of (200, 150).
    const engine::Vec3 origin = minus(popupCanvasPosition(from), popupCanvasPosition(*layer));
    const engine::Vec3 target = minus(popupCanvasPosition(*to), popupCanvasPosition(*layer));
    const int type = cardOf(kind).awardType;
    std::string sprite;
    if (const config::Row* item = t_item[EAwardResourceItemSid(type)])
        sprite = std::string(item->getText("icon"));
    // The calls below run later, when these nodes may be gone, so they hold references and test
    // them each time.
    const engine::GameObjectRef fromRef(from.shared_from_this());
    const engine::GameObjectRef layerRef(layer->shared_from_this());
    auto spawn = [layerRef, origin, target, spread, flight, sprite] {
        engine::GameObject* parent = layerRef.get();
        if (!parent) return;
        // Whole units with both ends included: a spread of 40 gives -40 to 40 on each axis.
        std::uniform_int_distribution<int> offset(-static_cast<int>(spread), static_cast<int>(spread));
        std::mt19937& random = gameDataManager->random;
        std::shared_ptr<engine::GameObject> icon = engine::GameObject::create("imgFly", parent);
        auto& image = icon->addComponent<engine::Image>();
        image.sprite = sprite;
        // Keeps the flying icons from catching clicks meant for the buttons beneath them.
        image.raycastTarget = false;
        icon->setSize({kIconSize, kIconSize});
        const float dx = static_cast<float>(offset(random));
        const float dy = static_cast<float>(offset(random));
        icon->setPosition({origin.x + dx, origin.y + dy, origin.z});
        engine::GameObjectRef ref(icon);
        // Each icon gets its own sequence, bound to the icon itself, so that it flies while the
        // launch goes on emitting others. On arrival the icon is destroyed.
        engine::tweens->sequence()
            .delay(kIconDelay)
            .move(*icon, target, flight)
            .onComplete([ref] {
                if (engine::GameObject* g = ref.get()) engine::destroy(*g);
            })
            .target(*icon)
            .play();
    };
    engine::Sequence seq = engine::tweens->sequence();
    seq.target(*layer);
    const int rounds = bursts > 0 ? bursts : 1;
    for (int b = 0; b < rounds; ++b) {
        for (int i = 0; i < kBurst; ++i) {
            seq.call(spawn);
            // A single round without toasts skips the pause after its last icon, so the release
            // below comes at 9 x 0.05 = 0.45 s. A burst keeps it, and its toast follows at 0.5 s.
            if (bursts > 0 || i + 1 < kBurst) seq.delay(kIconStep);
        }
        if (bursts > 0) {
            // The shares add up to the whole gain: the remainder goes with the last toast.
            const std::int64_t share = gain / bursts + (b == bursts - 1 ? gain % bursts : 0);
            // A gain of 1005 over ten bursts gives nine toasts of 100 and a last one of 105.
            seq.call([type, share, fromRef] {
                engine::GameObject* f = fromRef.get();
                uiPopupIconAward::showWithSIDAndNum(
                    type, std::nullopt, share, f ? std::optional(popupCanvasPosition(*f)) : std::nullopt);
            });
            seq.delay(kIconStep);
        }
    }
    if (bursts == 0) {
        // A launch that holds the close button: released after its tenth icon.
        ++launching_;
        dontCloseUI = true;
        // Launches can overlap, so only the last to end frees the button: after a one-key
        // collection of three kinds the count goes 3, 2, 1, 0. The test for 0 keeps a late call
        // from driving a count that was reset below zero.
        seq.call([weak = weak_from_this()] {
            auto w = std::static_pointer_cast<UIJingYing>(weak.lock());
            if (!w || w->launching_ <= 0) return;
            if (--w->launching_ == 0) w->dontCloseUI = false;
        });
    }
    return seq.play();
}

// ---- refills -------------------------------------------------------------------------------------

void UIJingYing::onRecover(estate::Kind kind) {
    const std::int64_t owned = itemData->getCount(kToken);
    if (owned <= 0) {
        buyTokens(kind);
        return;
    }
    // Offers at most one full counter: 30 tokens with a cap of 20 allow 20, 5 tokens allow 5.
    uiPopupMultipleUse::show(kToken, std::min(owned, capOf(kind)), "",
                             [weak = weak_from_this(), kind](const std::any&, std::int64_t n) {
                                 auto w = std::static_pointer_cast<UIJingYing>(weak.lock());
                                 if (!w) return;
                                 // Tokens may have been spent while the popup was open, so the
                                 // count is read again before the request is sent.
                                 if (itemData->getCount(kToken) < n) {
                                     w->buyTokens(kind);
                                     return;
                                 }
                                 w->useTokens(kind, n);
                             });
}

void UIJingYing::useTokens(estate::Kind kind, std::int64_t count) {
    recoverCount = count;
    gameTools::sendMsg(
        cs_USE_ITEM,
        std::tuple{2, std::int64_t{cardOf(kind).refillTarget}, kToken, static_cast<std::int32_t>(count)},
        [weak = weak_from_this(), kind, count](const MsgData&) {
            // The reply's content is not read: the count remembered from the request is added. The
            // record comes first and needs no window.
            std::int32_t& counter = estate::counterOf(gameDataManager->playerInfo, kind);
            counter = static_cast<std::int32_t>(counter + count);
            if (auto w = std::static_pointer_cast<UIJingYing>(weak.lock())) {
                w->refresh();
                if (w->isOpen()) w->update();
            }
        });
}

void UIJingYing::buyTokens(estate::Kind kind) {
    // What still fits under the cap: a cap of 20 with a counter of 5 leaves 15, and a counter
    // already above the cap gives 0, not a negative number.
    const std::int64_t room =
        std::max<std::int64_t>(0, capOf(kind) - estate::counterOf(gameDataManager->playerInfo, kind));
    // Called with the number bought, which goes straight onto the counter rather than into the
    // token stock that onRecover() reads.
    PopupCountOnlyCallback bought = [weak = weak_from_this(), kind](std::int64_t c) {
        std::int32_t& counter = estate::counterOf(gameDataManager->playerInfo, kind);
        counter = static_cast<std::int32_t>(counter + c);
        if (auto w = std::static_pointer_cast<UIJingYing>(weak.lock())) {
            w->refresh();
            if (w->isOpen()) w->update();
        }
    };
    uiMgr->openUI("UIPopupGouMaiTiShi", true,
                  makeArgs(std::int64_t{kToken}, kDirectBuyKind, std::int64_t{cardOf(kind).refillTarget},
                           std::move(bought), room));
}

// ---- close ---------------------------------------------------------------------------------------

void UIJingYing::onClose() {
    // Clicks are ignored while a launch still emits icons; flyIcons() clears the flag at its end.
    if (dontCloseUI) return;
    // UIHouse is seen to before this window closes: one already open just has refreshRed() called,
    // otherwise it is opened.
    if (!uiMgr->isUIConfigExistOpenList("UIHouse").empty()) {
        if (auto house = uiMgr->getUIAs<UIHouse>("UIHouse")) house->refreshRed();
    } else {
        uiMgr->openUI("UIHouse", true);
    }
    stopTick();
    closeSelf();
    stopSequences();
    uiPopupIconAward::clearCache();
}

namespace {

// Lets the store's tick drive the regeneration through a plain function, without an instance of
// the window.
void installEstateHooks(StoreHooks& h) {
    h.jingYingStaticUpdate = [] { UIJingYing::staticUpdate(); };
}
GAME_STORE_HOOKS(installEstateHooks);

void installEstateItemHooks(ItemHooks& h) {
    h.isJingYingOpen = [] { return !uiMgr->isUIConfigExistOpenList(kKey).empty(); };
    // Marks the next commerce collection for ten bursts; without an open window to find, nothing
    // is remembered.
    h.setJingYingTriggerMiracle = [] {
        if (auto w = uiMgr->getUIAs<UIJingYing>(kKey)) w->isTriggerMiracle = true;
    };
}
GAME_ITEM_HOOKS(installEstateItemHooks);

}  // namespace

}  // namespace game
