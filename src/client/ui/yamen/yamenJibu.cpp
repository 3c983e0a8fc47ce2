// The arrest panel of the arena window, the temporary-attributes offers and the one-key arrest.
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/yamen/UIYamen.h"

namespace game {

namespace {
// The arrest panel shows both players' standing and up to three enemy retainers, and a click on
// one sends either a single fight or, with the one-key mark on, a one-key arrest. The
// temporary-attributes panel opens along with it or by button and sells up to three offers. Both
// are filled from the store, so a reply has to be stored before they are opened again. A one-key
// reply ends in its own result panel, whose closing also leaves the other two.
constexpr const char* kTemp = "nodeLinshishuxing/nodeWindow";

// Values come in hundredths of a percent: 1250 becomes 12.5 before the sign is added.
std::string percent(std::int64_t hundredths) {
    return toJoinText(static_cast<double>(hundredths) / 100.0) + "%";
}
}  // namespace

// The flag and the check image are changed only together here, so the mark on screen matches what
// a click on a head will do.
void UIYamen::setOneKeyMark(bool on) {
    isOneKeyJibu = on;
    show("nodeJibu/togYijianjibu/imgCheck", on);
}

// Fills the whole panel anew, also after a purchase or when the offers are closed. The one-key
// mark is dropped each time, so the player has to set it again.
void UIYamen::openJibuPanel() {
    setOneKeyMark(false);
    show("nodeJibu/togYijianjibu", offersOneKey());
    show("nodeJibu", true);
    YamenStore& s = store();
    const p_yamen_fightInfo& fight = s.getYamenSelfFightInfo();
    const YamenPlayer* enemy = s.getYamenEnemyPlayerInfo();
    setText("nodeJibu/txtEnemy",
            enemy ? lang(30561, enemy->name, shownEnemyScore(enemy->score)) : std::string());
    setText("nodeJibu/txtStanding", lang(30562, fight.defFightMenKeCount, fight.defFightMenKeTotalCount));
    if (auto* img = getCom<engine::Image>("nodeJibu/imgBody"))
        img->sprite = menkeData->lookOf(fight.menKeSid).bsxImg;
    setText("nodeJibu/txtPlayer", lang(30561, gameDataManager->getPlayerNickName(), fight.score));
    const auto it = menkeData->menkes.find(fight.menKeSid);
    // A retainer not found in menkeData gives an empty name, level 0 and a book sum of 0 instead
    // of stopping the panel.
    const Menke* m = it == menkeData->menkes.end() ? nullptr : it->second.get();
    double books = 0;
    if (m)
        for (const auto& b : m->books) books += b.value;
    setText("nodeJibu/txtMenke", lang(30563, m ? m->name : std::string(), m ? m->level : 0));
    setText("nodeJibu/txtZizhi", lang(30546, static_cast<std::int64_t>(books)));
    setText("nodeJibu/txtAttack", lang(30555, percent(fight.fightAdd)));
    setText("nodeJibu/txtSkill", lang(30556, percent(fight.skillAdd)));
    setLife("nodeJibu/sliderLife", "nodeJibu/txtLife", fight.life, fight.maxLife);
    // Opens the offers on top without the pop-in, unless the player has ticked the box that hides
    // them.
    if (!gameDataManager->hideYaMenTempAttr) openTempAttriPanel();
    const auto& enemies = s.getYamenEnemyMenkeList();
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string head = "nodeJibu/nodeHead" + std::to_string(i + 1);
        // Heads are numbered from 1 and the list from 0. With two enemies left the third head is
        // hidden and skipped.
        show(head, i < enemies.size());
        if (i >= enemies.size()) continue;
        // Another player's retainer: the row's own head on the frame and background of his title.
        const config::Row* er = dataConfigMgr::getMenkeConfig(enemies[i].sid);
        const config::Row* title = t_menkeTitle[enemies[i].title];
        if (auto* img = getCom<engine::Image>(head + "/imgHead"))
            img->sprite = er ? std::string(er->getText("head")) : "";
        if (auto* img = getCom<engine::Image>(head + "/imgFrame"))
            img->sprite = title ? std::string(title->getText("head_frame_image")) : "";
        if (auto* img = getCom<engine::Image>(head + "/imgHeadBg"))
            img->sprite = title ? std::string(title->getText("head_bg_image")) : "";
        show(head + "/imgGlow", true);
    }
}

void UIYamen::onCloseJibuBtnClick(engine::GameObject&) {
    closeJibuPanel();
}

// The offers are hidden too, since openJibuPanel may have opened them along with the panel.
void UIYamen::closeJibuPanel() {
    audioMgr->playMusic("yamen", true);
    show("nodeJibu", false);
    show("nodeLinshishuxing", false);
    bindMainPanel();
}

void UIYamen::onOneKeyJibuBtnClick(engine::GameObject&) {
    const auto need = splitToInt(dataConfigMgr::getGlobalConfigData(27));
    // The first number of the setting is the VIP level needed. An empty or unreadable entry counts
    // as 0.
    const std::int64_t vip = !need.empty() && need[0] ? *need[0] : 0;
    if (gameDataManager->getPlayerVipLv() < vip) {
        uiPopupWarning::show(lang(30564));
        return;
    }
    setOneKeyMark(!isOneKeyJibu);
    uiPopupWarning::show(lang(isOneKeyJibu ? 30565 : 30566));
}

void UIYamen::onJibuTempAttributeBtnClick(engine::GameObject&) {
    openTempAttriPanel(true);
}

std::string UIYamen::oneKeyRefusalText() const {
    return lang(30567);
}

// Only the activity with sid 107 matters: a countdown of 7200 refuses, 7201 does not, and without
// that activity nothing is refused.
bool UIYamen::isOneKeyRefused() const {
    for (const p_rank_activity& a : activityStore->getChongBangActivityList())
        if (a.sid == 107) return a.countdown <= 7200;
    return false;
}

// With the one-key mark on, the head clicked makes no difference. A refusal also clears the mark,
// so the next click starts a single fight.
void UIYamen::onJibuMenkeItemClick(int head) {
    if (isOneKeyJibu) {
        if (isOneKeyRefused()) {
            uiPopupWarning::show(oneKeyRefusalText());
            setOneKeyMark(false);
            return;
        }
        // Stays off while the one-key arrest is under way; sendMsgOneKeyJibuSuccess turns it on
        // again.
        gameDef->IsPlayItemGetEffect = false;
        sendOneKey();
        return;
    }
    const auto& enemies = store().getYamenEnemyMenkeList();
    if (head < 1 || head > static_cast<int>(enemies.size())) return;
    // Kept beyond the request, because the fight panel takes the opponent's name, portrait and
    // lines from it when the reply arrives.
    curSelectTargetMenke = enemies[static_cast<std::size_t>(head - 1)];
    sendFight(curSelectTargetMenke.sid);
}

void UIYamen::openTempAttriPanel(bool isClick) {
    engine::GameObject* panel = node("nodeLinshishuxing");
    if (!panel) return;
    if (isClick) {
        popIn(panel);
    } else {
        panel->setActive(true);
        // Without the pop-in nothing else here sets the window's scale, so it is put to full size
        // by hand.
        if (engine::GameObject* w = panel->find("nodeWindow")) w->setScale(engine::Vec3::one());
    }
    const std::string base = kTemp;
    const p_yamen_fightInfo& fight = store().getYamenSelfFightInfo();
    setText(base + "/txtGold", std::to_string(gameDataManager->getGold()));
    setText(base + "/txtCurrency", std::to_string(fight.yamenCurrency));
    setLife(base + "/sliderLife", base + "/txtLife", fight.life, fight.maxLife);
    setText(base + "/txtAttack", lang(30555, percent(fight.fightAdd)));
    setText(base + "/txtSkill", lang(30556, percent(fight.skillAdd)));
    if (auto* t = getCom<engine::Toggle>(base + "/togShuxingjiacheng"))
        t->setIsOnWithoutNotify(gameDataManager->hideYaMenTempAttr);
    const std::vector<std::int32_t>& offers = store().getYamenFightAdditionList();
    for (int n = 1; n <= 3; ++n) {
        const std::string skill = base + "/nodeSkill" + std::to_string(n);
        // Offers lie one after another in a flat list, four numbers each: cost type, cost, kind
        // and value. Offer 2 starts at index 4 and is shown only if the list has at least 8
        // numbers.
        const std::size_t at = static_cast<std::size_t>(4 * (n - 1));
        const bool has = offers.size() >= at + 4;
        show(skill, has);
        if (!has) continue;
        const int costType = offers[at], cost = offers[at + 1], kind = offers[at + 2], value = offers[at + 3];
        if (auto* img = getCom<engine::Image>(skill + "/imgIcon"))
            img->sprite = gameTools::getYamenAddItemIcon(n, kind);
        constexpr int kLevelWords[] = {30344, 30345, 30346};
        constexpr int kKindWords[] = {30348, 30349, 30350};
        // The first word follows the offer's place and the second its kind. A kind outside 1 to 3
        // has no word and would read past the array.
        if (kind >= 1 && kind <= 3)
            setText(skill + "/txtName", lang(30347, lang(kLevelWords[n - 1]), lang(kKindWords[kind - 1])));
        setText(skill + "/txtValue", lang(30558, percent(value)));
        setText(skill + "/txtCostLabel", lang(30559));
        setText(skill + "/txtCost", std::to_string(cost));
        show(skill + "/imgCost1", costType == 11);
        show(skill + "/imgCost2", costType != 11);
        // buyAdd is 0 until something is bought and then holds the offer's number, so one purchase
        // removes all three buy buttons and marks only the bought offer.
        show(skill + "/btnGoumai", fight.buyAdd == 0);
        show(skill + "/imgBought", fight.buyAdd == n);
        if (fight.buyAdd == n) setText(skill + "/imgBought/txtLabel", lang(30557));
    }
}

void UIYamen::onTempBuyBtnClick(int offer) {
    const std::vector<std::int32_t>& offers = store().getYamenFightAdditionList();
    const std::size_t at = static_cast<std::size_t>(4 * (offer - 1));
    // The offer is tested before the index is used: for offer 0 the index has already wrapped to a
    // huge number, and the first test returns without looking at it.
    if (offer < 1 || offer > 3 || offers.size() < at + 4) return;
    const p_yamen_fightInfo& fight = store().getYamenSelfFightInfo();
    // Offers are numbered from 1 on screen and from 0 in the request.
    const auto index = static_cast<std::int8_t>(offer - 1);
    // A life offer that would fill the life bar or more asks first (the part above it is lost).
    // Compared in 128 bits: lives are 64-bit, and ten thousand times one does not fit in 64.
    const auto life = static_cast<__int128>(fight.life), maxLife = static_cast<__int128>(fight.maxLife);
    // Multiplying both sides avoids the rounding of a division. With 900 of 1000 life and a value
    // of 1000, which is 10 percent, both sides are 10000000 and the question appears; with 890 the
    // left side is 9900000 and the purchase goes straight out.
    if (offers[at + 2] == 1 && life * 10000 + maxLife * offers[at + 3] >= maxLife * 10000) {
        // The question may be answered after the window is gone, so the answer holds only a weak
        // pointer and sends nothing unless the window is still open.
        std::weak_ptr<UIBase> weak = weak_from_this();
        uiPopupTwoButtons::show(lang(30560), [weak, index](const std::any&, const std::any&) {
            if (auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock()); self && self->isOpen())
                self->sendBuy(index);
        });
        return;
    }
    sendBuy(index);
}

void UIYamen::sendMsgBuyFightAddSuccess(const sc_YaMenBUY_FIGHT_ADD& data) {
    store().setYamenSelfFightInfo(data.yamenFightInfo);
    // openJibuPanel refreshes the offers only while they are not set to hidden. This call covers a
    // player who opened them by button with that box ticked.
    openTempAttriPanel();
    openJibuPanel();
}

void UIYamen::onCloseTempBtnClick(engine::GameObject&) {
    popOut(node("nodeLinshishuxing"), [this] {
        // This may activate the offers again, so they have to be hidden after it, not before.
        openJibuPanel();
        show("nodeLinshishuxing", false);
    });
}

void UIYamen::onTempToggleValueChanged(bool state) {
    // Kept in gameDataManager and not in the window, where openJibuPanel reads it the next time it
    // runs.
    gameDataManager->hideYaMenTempAttr = state;
}

void UIYamen::sendMsgOneKeyJibuSuccess(const sc_YaMenONE_KEY_FIGHT& data) {
    // Stored first, because the result panel reads the reply back from the store.
    store().setYamenOneKeyResultData(data);
    openOneKeyResultPanel();
    gameDef->IsPlayItemGetEffect = true;
}

void UIYamen::openOneKeyResultPanel() {
    popIn(node("nodeOneKeyWin"));
    const sc_YaMenONE_KEY_FIGHT* r = store().getYamenOneKeyResultData();
    if (!r) return;
    show("nodeOneKeyWin/nodeWindow/imgWin", r->win);
    show("nodeOneKeyWin/nodeWindow/imgLose", !r->win);
    setText("nodeOneKeyWin/nodeWindow/txtScore", lang(30568, r->totalAddScore));
    setText("nodeOneKeyWin/nodeWindow/txtExp", lang(30569, r->totalAddBookExp));
    setText("nodeOneKeyWin/nodeWindow/txtCurrency", "+" + std::to_string(r->totalAddYamenCurrency));
    setText("nodeOneKeyWin/nodeWindow/txtWinCount", lang(30570, r->winCount));
}

void UIYamen::onCloseOneKeyResultBtnClick(engine::GameObject&) {
    popOut(node("nodeOneKeyWin"), [this] {
        show("nodeOneKeyWin", false);
        show("nodeJibu", false);
        show("nodeLinshishuxing", false);
        openStartFight(3);
    });
}

}  // namespace game
