/*
 * Runs the window in which the player spends items to punish a prisoner with a pool of hit points.
 * A punishment goes from the count popup through sendPunish to the reply, which updates
 * activityStore before playHit starts the motions; afterHit then redraws from the store and
 * showResult opens the result panel, whose closing brings the controls back. curSelectItem decides
 * whether the punish or the buy button is offered, and tab_ which ranking is redrawn. The timed
 * steps run on tweens_, which the window's tick drives and onClear drops, while the movements run
 * on engine::tweens and hold their nodes by reference.
 */
#include "client/ui/chengfa/UIChengFaActivityFight.h"

#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupMultipleUse.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Components.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <cmath>
#include <numbers>

namespace game {

GAME_REGISTER_UI(UIChengFaActivityFight, .resName = "uiChengFaActivityFight", .scale = "nodeWindow");
// The ranking tabs read as the award window's do.
GAME_PRELOAD_TEXTS("uiChengFaActivityFight",
                   {{"nodeWindow/btnTabPersonal/txt", 14143}, {"nodeWindow/btnTabUnion/txt", 14144}});

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kPunish = "nodeWindow/nodeFight/btnPunish";
constexpr std::string_view kBuy = "nodeWindow/nodeFight/btnBuy";
constexpr std::string_view kItemBox = "nodeWindow/nodeFight/nodeItem";
constexpr std::string_view kFlyIcon = "nodeWindow/nodeFight/imgFly";
constexpr std::string_view kMarquee = "nodeWindow/nodeMarquee/txtMarquee";
constexpr std::string_view kResult = "nodeWindow/nodeResult";
// Used by both the flight in playMotions and the first delay in playHit, so that the hit picture
// appears as the icon arrives; the two must stay equal.
constexpr double kFlight = 0.3;          // the item's flight to the prisoner
// Shared in the same way: the rise lasts as long as playHit waits before it hides the text.
constexpr double kRise = 1.0;            // the damage text's rise
constexpr double kShakeTime = 0.3;       // the prisoner's position shake on the hit
constexpr float kShakeStrength = 20.0f;  // units up and down
constexpr double kPunchTime = 0.2;       // the prisoner's scale shake on the hit
constexpr float kPunchStrength = 0.3f;   // scale above and below its own
constexpr float kRiseHeight = 50.0f;     // the damage text rises so far over kRise
constexpr std::string_view kMonster = "nodeWindow/imgMonster";
constexpr std::string_view kDamage = "nodeWindow/txtDamage";
constexpr double kRollSpeed = 50;  // marquee units a second
constexpr double kRollGap = 750;   // how far past its own width the marquee rolls

// Null when the slot holds no such data, which the callers show as unranked with an empty list and
// an empty marquee.
sc_Activity_GetPunishInfo* punishInfo() {
    return activityStore->details.get<sc_Activity_GetPunishInfo>(DetailSlot::chengfaActivityData);
}

// The punishment items of the row: the first element of each item list.
std::vector<std::int32_t> punishItems(const config::Row* row) {
    std::vector<std::int32_t> out;
    if (!row) return out;
    // Empty groups are passed over so that element 0 is never read from them. The table's order is
    // kept, and refreshItem uses it as the order of preference.
    for (const config::NumList& g : row->getGroups("item"))
        if (g.size() > 0) out.push_back(static_cast<std::int32_t>(g.intAt(0)));
    return out;
}

// The entries are language ids: 0 is the punish button's label, 1 the marquee line without a
// gained item and 2 the line with one. A missing row or entry gives 0.
std::int64_t otherArg(const config::Row* row, std::size_t i) {
    if (!row) return 0;
    const config::NumList ids = row->getNumList("otherArgs");
    return i < ids.size() ? ids.intAt(i) : 0;
}

std::string itemName(std::int64_t sid) {
    const config::Row* item = t_item[sid];
    return item ? lang(item->getInt("nameid")) : std::string();
}

// A rough width of a text line: one font size a character.
double textWidth(const std::string& text, int fontSize) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. Two Latin letters
    // and one Chinese character take 5 bytes but count as 3, so at font size 20 the width is 60.
    std::size_t chars = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return static_cast<double>(chars) * fontSize;
}
}  // namespace

// Takes the activity id and, optionally, an item to preselect. The casts match the exact type: an
// id that is not passed as a 64-bit integer leaves activityId_ at 0, for which bindPanel logs an
// error if the table has no such row.
void UIChengFaActivityFight::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    const auto* use = args.size() < 2 ? nullptr : std::any_cast<std::int32_t>(&args[1]);
    activityId_ = id ? *id : 0;
    curSelectItem.reset();
    // A preselected item the player does not own is ignored, leaving the choice to refreshItem.
    if (use && itemData->getCount(*use) > 0) curSelectItem = *use;
    tab_ = 1;
    const config::Row* row = t_activity[activityId_];
    addClickByPath(kPunish, [this](engine::GameObject&) { punish(); });
    addClickByPath(kBuy, [this](engine::GameObject&) { openShop(); });
    addClickByPath(kItemBox, [this](engine::GameObject&) { openShop(); });
    // The personal ranking is drawn from data already in the store, while the union tab below asks
    // the server each time it is clicked.
    addClickByPath("nodeWindow/btnTabPersonal", [this](engine::GameObject&) { bindRankData(); });
    addClickByPath("nodeWindow/btnTabUnion", [this](engine::GameObject&) {
        const std::int64_t sid = activityId_;
        gameTools::sendMsg(cs_Activity_GetRankList(8, static_cast<std::int32_t>(sid), 2),
                           [w = weak_from_this()](const MsgData& data) {
                               const auto* reply = msgAs<sc_Activity_GetRankList>(data);
                               if (!reply) return;
                               // Stored before the window is checked, so the ranking is kept even
                               // if the window was closed while waiting.
                               activityStore->details.setChengFaUnionRankAwardData(*reply);
                               auto self = std::static_pointer_cast<UIChengFaActivityFight>(w.lock());
                               if (self && self->isOpen()) self->bindUnionRankData();
                           });
    });
    addClickByPath(std::string(kResult) + "/imgMask", [this](engine::GameObject&) { hideResult(); });
    addClickByPath("nodeWindow/btnClose",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIChengFaActivityFight"); });
    setText(*this, std::string(kPunish) + "/txt", lang(otherArg(row, 0)));
    // The prefab leaves the label blank; the button leads to the item shop's buying tab.
    setText(*this, std::string(kBuy) + "/txt", lang(30046));
    setShown(*this, kResult, false);
    setShown(*this, kFlyIcon, false);
    setShown(*this, "nodeWindow/imgHit", false);
    setShown(*this, "nodeWindow/txtDamage", false);
    // The resting places are read once, before anything moves. Reading them at each hit could pick
    // up a node in mid-shake or a damage text already raised, and the drift would add up.
    if (engine::GameObject* fly = getObj(kFlyIcon)) home_.fly = fly->position();
    if (engine::GameObject* monster = getObj(kMonster)) {
        home_.monster = monster->position();
        home_.monsterScale = monster->scale();
    }
    if (engine::GameObject* damage = getObj(kDamage)) home_.damage = damage->position();
    // Created before the tick starts, and needed by playHit, which uses it without a null check.
    tweens_ = Tween::create();
    buildMarquee();
    bindPanel();
    bindRankData();
    startTick([this] {
        tickMarquee();
        if (tweens_) tweens_->update();
    });
}

void UIChengFaActivityFight::onClear() {
    tweens_.reset();  // a running punishment's later steps go with it
    // With the boxes empty, refreshItem and showResult load new ones at the next opening instead
    // of reusing boxes from this one.
    resultBox_.reset();
    itemBox_.reset();
}

// The pool is read from the store, so a punishment must write curBlood there before this runs. An
// activity without an entry counts as having no hit points left.
void UIChengFaActivityFight::drawHp() {
    const config::Row* row = t_activity[activityId_];
    const p_chengfa_activity* entry =
        activityStore->getChengFaActivityById(static_cast<std::int32_t>(activityId_));
    const std::int64_t maxhp = row ? row->getInt("maxhp") : 0;
    const std::int64_t hp = entry ? entry->curBlood : 0;
    auto* bar = getCom<engine::Slider>("nodeWindow/sliderHp");
    if (hp <= 0) {
        if (bar) {
            bar->setRange(0, 1);
            bar->setValue(0);
        }
        setText(*this, "nodeWindow/txtHp", "0%");
        return;
    }
    if (bar) {
        // A missing or zero maximum falls back to a range of 0 to 1 with the value 0, so the
        // slider never gets an empty range.
        bar->setRange(0, static_cast<float>(maxhp > 0 ? maxhp : 1));
        bar->setValue(maxhp > 0 ? static_cast<float>(hp) : 0.0f);
    }
    setText(*this, "nodeWindow/txtHp", chengFa::poolPercent(hp, maxhp));
}

// A missing table row is logged and leaves the texts and pictures untouched, but the pool and the
// controls are still drawn.
void UIChengFaActivityFight::bindPanel() {
    const config::Row* row = t_activity[activityId_];
    if (!row) gameTools::logError("UIChengFaActivityFight: no t_activity row " + std::to_string(activityId_));
    const p_chengfa_activity* entry =
        activityStore->getChengFaActivityById(static_cast<std::int32_t>(activityId_));
    const std::int64_t maxhp = row ? row->getInt("maxhp") : 0;
    const std::int64_t hp = entry ? entry->curBlood : 0;
    if (row) {
        if (auto* bg = getCom<engine::Image>("nodeWindow/imgBg"))
            bg->sprite = std::string(row->getText("bgImg"));
        setText(*this, "nodeWindow/txtTitle", lang(30103, lang(row->getInt("name"))));
        setText(*this, "nodeWindow/txtMonsterName", lang(row->getInt("monsterName")));
        setText(*this, "nodeWindow/txtDialog", lang(row->getInt("monsterDialog")));
        // Below 40 % of the pool the worn image: hp / maxhp < 0.4 as hp x 10 < maxhp x 4.
        const bool worn = maxhp > 0 && static_cast<__int128>(hp) * 10 < static_cast<__int128>(maxhp) * 4;
        // With a maximum of 1000, 399 left gives 3990 < 4000 and the worn picture, while 400 gives
        // 4000 and the usual one. The products are taken in 128 bits, so large pools cannot
        // overflow.
        if (auto* img = getCom<engine::Image>("nodeWindow/imgMonster"))
            img->sprite = std::string(row->getText(worn ? "monsterImgNo" : "monsterImg"));
    }
    const bool ended = hp <= 0;
    // Hiding this node takes the buttons and the item box with it, which is why refreshItem is
    // skipped for an ended activity.
    setShown(*this, "nodeWindow/nodeFight", !ended);
    setShown(*this, "nodeWindow/imgEnded", ended);
    drawHp();
    if (!ended) refreshItem();
}

// A selection already made is kept without checking its count, so whoever uses up the item has to
// reset curSelectItem first, as afterHit does. Otherwise the first owned item in the table's order
// is chosen.
void UIChengFaActivityFight::refreshItem() {
    if (!curSelectItem)
        for (const std::int32_t sid : punishItems(t_activity[activityId_]))
            if (itemData->getCount(sid) > 0) {
                curSelectItem = sid;
                break;
            }
    // The punish button and item box show with a selection, the buy button without one, so the two
    // ways on are never offered together.
    setShown(*this, kPunish, curSelectItem.has_value());
    setShown(*this, kBuy, !curSelectItem);
    setShown(*this, kItemBox, curSelectItem.has_value());
    if (!curSelectItem) return;
    engine::GameObject* place = getObj(kItemBox);
    if (!place) return;
    const std::int64_t owned = itemData->getCount(*curSelectItem);
    // An existing box is updated in place; a new one is loaded only when none is held.
    itemBox_ = itemBox_ ? refreshItemBox(itemBox_, *curSelectItem, owned)
                        : loadItemBox(place, *curSelectItem, owned);
}

// Draws both rankings, clearing the list first so that switching tabs leaves no rows behind. A
// rank of -1 means unranked and shows lang(30084) in place of a number.
void UIChengFaActivityFight::drawRanking(std::int32_t rank, const std::string& ownName, std::int64_t score,
                                         const std::vector<p_activity_rank>& rows) {
    setText(*this, "nodeWindow/nodeRank/txtOwnRank",
            lang(30064, rank == -1 ? lang(30084) : std::to_string(rank), ownName));
    setText(*this, "nodeWindow/nodeRank/txtOwnScore", lang(30065, score));
    setText(*this, "nodeWindow/nodeRank/txtOwnTitle", chengFa::titleText(gameDataManager->getPlayerTitle()));
    auto* list = getCom<host::UIList>("nodeWindow/nodeRank/list");
    if (!list) return;
    list->clear();
    for (const p_activity_rank& r : rows) {
        host::UIListItem* item = list->addItem(r.id);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtName", stringFormat("%s.%s", r.rank, r.name));
        setTextIn(cell, "txtTitle", chengFa::titleText(r.title));
        setTextIn(cell, "txtScore", lang(30065, r.score));
    }
}

void UIChengFaActivityFight::bindRankData() {
    // Remembered so that afterHit redraws the ranking the player is looking at.
    tab_ = 1;
    const sc_Activity_GetPunishInfo* info = punishInfo();
    drawRanking(info ? info->rank : -1, gameDataManager->getPlayerNickName(), info ? info->score : 0,
                info ? info->plist : std::vector<p_activity_rank>{});
}

void UIChengFaActivityFight::bindUnionRankData() {
    tab_ = 2;
    const auto* ranking =
        activityStore->details.get<sc_Activity_GetRankList>(DetailSlot::chengfaUnionRankAwardData);
    // Without stored data the tab is emptied, so the personal rows do not stay under the union
    // heading.
    if (!ranking) return drawRanking(-1, "", 0, {});
    drawRanking(ranking->rank, ranking->alliancename, ranking->score, ranking->plist);
    // Replaces the own-rank line that drawRanking has just written, so it must come after that
    // call. Rank 3 and the name Lotus give "3.Lotus".
    setText(*this, "nodeWindow/nodeRank/txtOwnRank",
            stringFormat("%s.%s", ranking->rank == -1 ? lang(30084) : std::to_string(ranking->rank),
                         ranking->alliancename));
}

// Joins the records into one long line. A record whose getid is 0 names the player, the item used
// and the prisoner; any other adds the item gained and its count. An empty line has width 0, which
// keeps tickMarquee idle.
void UIChengFaActivityFight::buildMarquee() {
    const config::Row* row = t_activity[activityId_];
    const std::string prisoner = row ? lang(row->getInt("monsterName")) : std::string();
    std::string text;
    if (const sc_Activity_GetPunishInfo* info = punishInfo())
        for (const p_activityfight_record& r : info->flist)
            text += r.getid == 0 ? lang(otherArg(row, 1), r.name, itemName(r.useid), prisoner)
                                 : lang(otherArg(row, 2), r.name, itemName(r.useid), prisoner,
                                        itemName(r.getid), r.getcount);
    setText(*this, kMarquee, text);
    auto* label = getCom<engine::Text>(kMarquee);
    marqueeWidth_ = label ? textWidth(text, label->fontSize) : 0;
    marqueeMoved_ = 0;
}

void UIChengFaActivityFight::tickMarquee() {
    if (marqueeWidth_ <= 0) return;
    engine::GameObject* label = getObj(kMarquee);
    if (!label) return;
    marqueeMoved_ += kRollSpeed * RealDetalTime.get();
    if (marqueeMoved_ >= marqueeWidth_ + kRollGap) marqueeMoved_ = 0;
    engine::Vec3 p = label->position();
    // Negative x carries the text to the left, and each round starts again at 0.
    p.x = static_cast<float>(-marqueeMoved_);
    label->setPosition(p);
}

void UIChengFaActivityFight::punish() {
    if (!curSelectItem) {
        alert(lang(30547));
        return;
    }
    // Copied so that the popup's answer applies to the item it was opened for, even if the
    // selection changes in the meantime.
    const std::int32_t item = *curSelectItem;
    uiPopupMultipleUse::show(item, itemData->getCount(item), "",
                             [w = weak_from_this(), item](const std::any&, std::int64_t count) {
                                 auto self = std::static_pointer_cast<UIChengFaActivityFight>(w.lock());
                                 if (self && self->isOpen()) self->sendPunish(item, count);
                             });
}

// The reply updates the store whether or not the window is still open; only the animation needs
// the window.
void UIChengFaActivityFight::sendPunish(std::int32_t item, std::int64_t count) {
    // Holds back the general item-gain effect while the request is under way, since this window
    // shows the award in its own result panel.
    gameDef->IsPlayItemGetEffect = false;
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Activity_Punish(3, sid, item, static_cast<std::int32_t>(count)),
                       [w = weak_from_this(), sid](const MsgData& data) {
                           // Restored ahead of the payload check, so that a reply of another type
                           // also turns the effect back on.
                           gameDef->IsPlayItemGetEffect = true;
                           const auto* reply = msgAs<sc_Activity_Punish>(data);
                           if (!reply) return;
                           audioMgr->playSound("drop");
                           // Written now because drawHp takes the pool from this entry when
                           // afterHit calls it.
                           if (p_chengfa_activity* e = activityStore->getChengFaActivityById(sid))
                               e->curBlood = reply->hp;
                           activityStore->details.setChengFaSelfScoreData(
                               reply->score, gameDataManager->getPlayerNickName(),
                               static_cast<std::int16_t>(gameDataManager->getPlayerTitle()));
                           auto self = std::static_pointer_cast<UIChengFaActivityFight>(w.lock());
                           if (self && self->isOpen()) self->playHit(*reply);
                       });
}

void UIChengFaActivityFight::playHit(const sc_Activity_Punish& reply) {
    if (curSelectItem)
        if (const ItemRecord* rec = itemData->get(*curSelectItem))
            if (auto* icon = getCom<engine::Image>(kFlyIcon)) icon->sprite = rec->icon;
    setShown(*this, kFlyIcon, true);
    // The controls stay hidden through the motion and the result panel, so the next punishment
    // cannot be started from them; hideResult brings them back through refreshItem.
    setShown(*this, kPunish, false);
    setShown(*this, kItemBox, false);
    setShown(*this, "nodeWindow/imgHit", false);
    // The reply is a reference that ends with the message callback, while the steps below run up
    // to 1.3 seconds later, so they share a copy.
    auto copy = std::make_shared<sc_Activity_Punish>(reply);
    auto w = weak_from_this();
    // This may do nothing if a node is missing; the sequence below still runs, so the result panel
    // appears in any case.
    playMotions();
    auto seq = tweens_->addSequence();
    seq->addDelay(kFlight, [w, copy] {
        auto self = std::static_pointer_cast<UIChengFaActivityFight>(w.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, "nodeWindow/imgHit", true);
        setShown(*self, kFlyIcon, false);
        setText(*self, "nodeWindow/txtDamage", lang(30068, copy->damage));
        setShown(*self, "nodeWindow/txtDamage", true);
    });
    // Counts from the end of the first delay, so the result follows 0.3 + 1.0 = 1.3 seconds after
    // the icon sets off.
    seq->addDelay(kRise, [w, copy] {
        auto self = std::static_pointer_cast<UIChengFaActivityFight>(w.lock());
        if (self && self->isOpen()) self->afterHit(*copy);
    });
}

namespace {
// A wave dying away over t in [0, 1], ending at 0.
float dyingWave(float t, float cycles) {
    // At t = 0.05 with 5 cycles the sine is at its first peak and the result is 0.95, which moves
    // the prisoner 19 of the 20 units. Ending at 0 leaves the node exactly at rest.
    return t >= 1.0f ? 0.0f : (1.0f - t) * std::sin(t * cycles * 2.0f * std::numbers::pi_v<float>);
}
}  // namespace

// The item's icon flies from the fight controls to the prisoner; on arrival the prisoner shakes in
// place and in size and the damage text rises. Each motion holds its node by reference, so a
// window closed meanwhile leaves them nothing to move.
void UIChengFaActivityFight::playMotions() {
    engine::GameObject* fly = getObj(kFlyIcon);
    engine::GameObject* monster = getObj(kMonster);
    engine::GameObject* damage = getObj(kDamage);
    if (!fly || !monster || !damage) return;
    // Copied by value into the callbacks, so they do not reach back into a window that may be
    // gone.
    const Home home = home_;
    // The previous punishment left the icon at the prisoner and the damage text 50 units up, so
    // both go back before moving again.
    fly->setPosition(home.fly);
    damage->setPosition(home.damage);
    const engine::Vec3 from = home.fly;
    // Without a parent the target stays the starting point and the icon does not move.
    engine::Vec3 to = from;
    if (const engine::GameObject* parent = fly->parent()) {
        const engine::Vec3 target = popupCanvasPosition(*monster);
        const engine::Vec3 base = popupCanvasPosition(*parent);
        // A position is relative to the parent, so the parent's place on the canvas is subtracted:
        // a prisoner at (300, 200) and a parent at (100, 50) give (200, 150). The icon keeps its
        // own depth.
        to = {target.x - base.x, target.y - base.y, from.z};
    }
    engine::tweens->value(
        0.0f, 1.0f, kFlight,
        [ref = fly->ref(), from, to](float t) {
            if (engine::GameObject* o = ref.get())
                o->setPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
        },
        engine::Ease::Linear,
        [mon = monster->ref(), dmg = damage->ref(), home] {
            // Runs when the flight ends and starts three motions side by side: shake, punch and
            // rise.
            engine::tweens->value(
                0.0f, 1.0f, kShakeTime,
                [mon, home](float t) {
                    if (engine::GameObject* o = mon.get())
                        o->setPosition({home.monster.x, home.monster.y + kShakeStrength * dyingWave(t, 5),
                                        home.monster.z});
                },
                engine::Ease::Linear);
            engine::tweens->value(
                0.0f, 1.0f, kPunchTime,
                [mon, home](float t) {
                    // At t = 0.125 with 2 cycles the wave is 0.875, so the factor is 1 + 0.3 x
                    // 0.875 = 1.2625. It multiplies the resting scale, not the current one, so
                    // repeated hits do not add up.
                    const float k = 1.0f + kPunchStrength * dyingWave(t, 2);
                    if (engine::GameObject* o = mon.get())
                        o->setScale({home.monsterScale.x * k, home.monsterScale.y * k, home.monsterScale.z});
                },
                engine::Ease::Linear);
            engine::tweens->value(
                0.0f, 1.0f, kRise,
                [dmg, home](float t) {
                    if (engine::GameObject* o = dmg.get())
                        o->setPosition({home.damage.x, home.damage.y + kRiseHeight * t, home.damage.z});
                },
                engine::Ease::Linear);
        });
}

void UIChengFaActivityFight::afterHit(const sc_Activity_Punish& reply) {
    setShown(*this, "nodeWindow/imgHit", false);
    setShown(*this, "nodeWindow/txtDamage", false);
    drawHp();
    // A used-up item is deselected here so that refreshItem, called when the result closes, moves
    // on to the next owned item or to the buy button.
    if (curSelectItem && itemData->getCount(*curSelectItem) <= 0) curSelectItem.reset();
    // Both tabs redraw from stored data; no new ranking is requested after a hit.
    if (tab_ == 2)
        bindUnionRankData();
    else
        bindRankData();
    showResult(reply);
}

// Only the first award of the reply gets a box, and missing fields count as 0.
void UIChengFaActivityFight::showResult(const sc_Activity_Punish& reply) {
    audioMgr->playSound("up_bgm");
    setShown(*this, kResult, true);
    setText(*this, std::string(kResult) + "/txtShopScore", lang(30066, reply.shopscore));
    setText(*this, std::string(kResult) + "/txtScore", lang(30067, reply.score));
    const AwardList awards = gameTools::analyzeAward(reply.award);
    const std::string place = std::string(kResult) + "/nodeAward";
    // The box of the previous result is unloaded first, otherwise the new one would be loaded
    // beside it.
    if (resultBox_) {
        unloadAwardBox(resultBox_);
        resultBox_.reset();
    }
    // The place is hidden when nothing was won, so no empty frame shows.
    setShown(*this, place, !awards.empty());
    if (awards.empty()) return;
    if (engine::GameObject* at = getObj(place))
        resultBox_ = loadAwardBox(at, awards[0].type, awards[0].sid.value_or(0), awards[0].num.value_or(0));
}

void UIChengFaActivityFight::hideResult() {
    setShown(*this, kResult, false);
    refreshItem();
}

void UIChengFaActivityFight::openShop() {
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Activity_ActivityItemGet(9, static_cast<std::int32_t>(id)),
                       [id](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_ActivityItemGet>(data);
                           if (!reply) return;
                           // The shop's data is stored before its window opens, so it is there
                           // when the shop starts. The callback holds the id and not this window,
                           // so the shop opens even if this window was closed meanwhile.
                           activityStore->details.set(DetailSlot::chengfaItemShopData, *reply);
                           uiMgr->openUIWith("UIChengFaActivityShop", true, id, 1);
                       });
}

}  // namespace game
