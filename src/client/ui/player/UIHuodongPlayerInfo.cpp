/*
 * Shows a player's card, for players of this server and of others, from two different requests.
 * openPlayerCard passes its reply on as it is, while openOwnServerCard converts its reply to the
 * same card type and adds the original record as a third argument. start stores these arguments,
 * and reload draws from them; the presence of ownServer_ decides between the two looks. The copy,
 * block and report buttons work from player_, so they act on the player the card was opened with.
 */
#include "client/ui/player/UIHuodongPlayerInfo.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/Clipboard.h"
#include "platform/host/UIList.h"

#include <charconv>
#include <cstdlib>

namespace game {

// The registry key differs from the class name, so the row is registered by hand.
_Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"") static const
    bool kRegisterCard = UIConfigTable::registerDefault(std::string(UIHuodongPlayerInfo::kKey),
                                                        UIConfigDef{.resName = "uiHuodongPlayerInfo",
                                                                    .uiLayerType = UILayerType::Popup,
                                                                    .scale = "nodeWindow"},
                                                        []() -> std::shared_ptr<UIBase> {
                                                            // A new card object is made for each call of the
                                                            // factory.
                                                            return std::make_shared<UIHuodongPlayerInfo>();
                                                        });
_Pragma("GCC diagnostic pop")

    namespace {
    // The row of the VIP table whose icon stands on the cards of other servers' players, whatever
    // their level.
    constexpr std::int64_t kBadgeVipRow = 12;

    // The own selected server's id as the report sends it; 0 (logged) when it is no number.
    std::int32_t ownServerId() {
        const auto& server = loginGlobals->selectedServer;
        if (!server) return 0;
        std::int32_t id = 0;
        const char* end = server->id.data() + server->id.size();
        const auto [ptr, ec] = std::from_chars(server->id.data(), end, id);
        // The whole text has to be a number. For \"12a\" the parser reads 12 and stops at the a,
        // so ptr is not the end and the result is 0 instead of 12.
        if (ec != std::errc() || ptr != end) {
            gameTools::logError("player card: the selected server id \"" + server->id + "\" is no number");
            return 0;
        }
        return id;
    }

}  // namespace

// The card opens from the reply, not from the click. Only the flag is captured, so the caller's
// window may be gone by then.
void UIHuodongPlayerInfo::openPlayerCard(std::int64_t playerId, std::int32_t serverId, bool showPingBi) {
    gameTools::sendMsg(cs_Activity_ServerServerPlayerGet(47, playerId, serverId), [showPingBi](
                                                                                      const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_ServerServerPlayerGet>(data);
        if (!reply) {
            gameTools::logError("player card: the card request was answered with a reply of another kind");
            return;
        }
        // Without the flag the card has no block and report buttons.
        uiMgr->openUI(kKey, true, showPingBi ? makeArgs(*reply, true) : makeArgs(*reply));
    });
}

// The arguments are the converted card, the flag and the original record. The third one is what
// makes start treat the card as one of this server; without it the card would look like another
// server's. A reply of another kind opens nothing.
void UIHuodongPlayerInfo::openOwnServerCard(std::int64_t playerId, bool showPingBi) {
    gameTools::sendMsg(cs_playerGET_PLAYER_INFO(1, playerId), [showPingBi](const MsgData& data) {
        if (const auto* reply = msgAs<sc_playerGET_PLAYER_INFO>(data))
            uiMgr->openUI(kKey, true, makeArgs(ownServerCard(reply->player), showPingBi, reply->player));
    });
}

// Maps the simple player record onto the card type, so that reload can read most of its values
// from one structure whichever request was made. The fields have different names on the two sides:
// shili becomes power and wuli becomes fight, for example.
sc_Activity_ServerServerPlayerGet UIHuodongPlayerInfo::ownServerCard(const p_playerSimpleInfo& p) {
    sc_Activity_ServerServerPlayerGet card;
    card.id = p.id;
    // The record is shown under the selected server: its id goes to serverid and its sort number
    // to areaid, which is the one the card displays. Without a selected server both keep their
    // defaults. strtol stops at the first character that is no digit, and gives 0 if there is no
    // number at all.
    if (const auto& server = loginGlobals->selectedServer) {
        card.serverid = static_cast<std::int32_t>(std::strtol(server->id.c_str(), nullptr, 10));
        card.areaid = static_cast<std::int32_t>(std::strtol(server->sort.c_str(), nullptr, 10));
    }
    card.name = p.name;
    card.head = p.head;
    card.power = p.shili;
    card.fight = p.wuli;
    card.intelligence = p.zhili;
    card.politics = p.zhengzhi;
    card.charm = p.meili;
    card.intimacy = p.qinmidu;
    card.exp = p.exp;
    card.level = p.level;
    card.viplevel = p.vipLv;
    card.alcname = p.allianceName;
    card.guanqia = p.guanqia;
    card.newfashionsid = p.newFashionSid;
    card.allpalacesid = p.allPalaceSid;
    return card;
}

// Reads up to three arguments by position: the card, the flag for the block and report buttons,
// and the own-server record. The last two are optional.
void UIHuodongPlayerInfo::start(const OpenArgs& args) {
    if (const auto* p = popupArgs::at<sc_Activity_ServerServerPlayerGet>(args, 0))
        player_ = *p;
    else
        gameTools::logError("player card: opened without a card reply");
    const bool* flag = popupArgs::at<bool>(args, 1);
    // An absent flag counts as false, which is how openPlayerCard leaves the buttons out.
    showPingBi_ = flag && *flag;
    if (const auto* own = popupArgs::at<p_playerSimpleInfo>(args, 2))
        ownServer_ = *own;
    else
        ownServer_.reset();

    addClickByPath("nodeWindow/btnClose", &UIHuodongPlayerInfo::onCloseButton);
    addClickByPath("nodeWindow/btnCopy", &UIHuodongPlayerInfo::onCopyBtnClick);
    addClickByPath("nodeWindow/btnShield", &UIHuodongPlayerInfo::onShieldBtnClick);
    addClickByPath("nodeWindow/btnImpeach", &UIHuodongPlayerInfo::onImpeachBtnClick);
    if (auto* t = getCom<engine::Text>("nodeWindow/txtTitle")) t->text = lang(30532);
    if (auto* t = getCom<engine::Text>("nodeWindow/txtNoTitle")) t->text = lang(35375);
    if (auto* t = getCom<engine::Text>("nodeWindow/btnCopy/txtCopy")) t->text = lang(35141);
    // The row callback has to be in place before reload adds the titles. It accepts only
    // std::string data, the type reload passes to addItem.
    if (auto* list = getCom<host::UIList>("nodeWindow/listTitle")) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (const auto* title = std::any_cast<std::string>(&data)) onItemShow(item, *title);
        });
        // Held still while the card pops open: onAfterStart lets it scroll.
        list->scrollable = false;
    }
    // Comes last, once the list's callback is set and ownServer_ and showPingBi_ are decided,
    // since reload depends on all three.
    reload(player_);
}

void UIHuodongPlayerInfo::onAfterStart() {
    if (auto* list = getCom<host::UIList>("nodeWindow/listTitle")) list->scrollable = true;
}

// Fills every text and image from the card, with ownServer_ switching the VIP icon, level, power
// caption and alliance line. Nodes that the layout does not have are skipped one by one, so a
// missing one does not stop the rest.
void UIHuodongPlayerInfo::reload(const sc_Activity_ServerServerPlayerGet& p) {
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(path)) t->text = text;
    };
    // This server's card shows the player's own VIP icon; another server's the same badge for all.
    if (ownServer_) {
        // The sprite name is built from the level, so level 5 gives vip5.
        if (auto* i = getCom<engine::Image>("nodeWindow/imgVip"))
            i->sprite = "vip" + std::to_string(ownServer_->vipLv);
    } else if (const config::Row* vip = t_vip[kBadgeVipRow]) {
        if (auto* i = getCom<engine::Image>("nodeWindow/imgVip"))
            i->sprite = std::string(vip->getText("icon"));
    }
    set("nodeWindow/imgVip/txtVip", stringFormat("VIP%s", p.viplevel));
    set("nodeWindow/txtName", p.name);
    set("nodeWindow/txtServer", lang(13704, lang(15413, p.areaid)));
    // Also used further down to recognise the player's own card.
    const std::string idText = std::to_string(p.id);
    set("nodeWindow/txtId", lang(13703, idText));
    set("nodeWindow/txtOffice", getOfficeName(p.level));
    set("nodeWindow/txtLevel", ownServer_ ? lang(30597, ownServer_->newLevel) : std::string());
    // This server's card has its own power caption; another server's the activity card's.
    set("nodeWindow/txtPower", lang(ownServer_ ? 13802 : 13408, p.power));
    set("nodeWindow/txtWuli", lang(13410, p.fight));
    set("nodeWindow/txtZhili", lang(13411, p.intelligence));
    set("nodeWindow/txtZhengzhi", lang(13412, p.politics));
    set("nodeWindow/txtMeili", lang(13413, p.charm));
    // Only the own-server card puts a fixed text in place of an empty alliance name; the other
    // form passes the name on as it is.
    if (ownServer_)
        set("nodeWindow/txtAlliance", lang(15066, p.alcname.empty() ? lang(10027) : p.alcname));
    else
        set("nodeWindow/txtAlliance", lang(35573, p.alcname));
    set("nodeWindow/txtExp", lang(13414, p.exp));
    set("nodeWindow/txtIntimacy", lang(13415, p.intimacy));
    // A player who has fought no stage wave shows the stage line with an empty chapter.
    std::string chapter;
    if (const config::Row* wave = t_guanqia[p.guanqia])
        if (const config::Row* row = dataConfigMgr::getChapterConfig(wave->getInt("chapterSid")))
            chapter = lang(row->getInt("chapterName"));
    set("nodeWindow/txtStage", lang(13416, chapter));

    // One call derives both the figure's image and the list of title names from the level, the
    // palace titles and the fashion.
    const OtherFashionLook look = itemData->getOtherFashionData(p.level, p.allpalacesid, p.newfashionsid);
    engine::GameObject* none = getObj("nodeWindow/txtNoTitle");
    engine::GameObject* listNode = getObj("nodeWindow/listTitle");
    // The hint and the list exclude each other: exactly one of the two is active, depending on
    // whether there are titles.
    if (none) none->setActive(look.titles.empty());
    if (listNode) listNode->setActive(!look.titles.empty());
    if (auto* list = getCom<host::UIList>("nodeWindow/listTitle")) {
        // Emptied first so that a second reload does not add the titles again below the old ones.
        list->clear();
        for (const std::string& title : look.titles) list->addItem(title);
    }
    if (auto* i = getCom<engine::Image>("nodeWindow/imgHead")) i->sprite = p.head;
    if (auto* i = getCom<engine::Image>("nodeWindow/imgBody")) i->sprite = look.image;

    // Both conditions are needed: the opener must have asked for the buttons, and the card must
    // not be the player's own, since blocking or reporting oneself makes no sense. The ids are
    // compared as text.
    const bool other = showPingBi_ && idText != std::to_string(gameDataManager->getId());
    for (const char* path : {"nodeWindow/btnShield", "nodeWindow/btnImpeach"})
        if (engine::GameObject* o = getObj(path)) o->setActive(other);
}

// Called by the list for each title. A row without a node or without the text is left as it is.
void UIHuodongPlayerInfo::onItemShow(host::UIListItem& item, const std::string& title) {
    engine::GameObject* cell = item.go.get();
    if (auto* t = cell ? getCom<engine::Text>("txtTitle", cell) : nullptr)
        t->text = stringFormat(kTitleStyle, title);
}

// The event goes out before the window closes itself.
void UIHuodongPlayerInfo::onCloseButton(engine::GameObject& /*object*/) {
    // This server's card asks the chat to redraw whoever opened it; another server's only from the chat.
    if (showPingBi_ || ownServer_) eventMgr->broadcastEvent(EventType::ChatRefresh, false);
    closeSelf();
}

// Copies the bare id, not the captioned text of the card, and confirms it with the same number.
void UIHuodongPlayerInfo::onCopyBtnClick(engine::GameObject& /*object*/) {
    const std::string idText = std::to_string(player_.id);
    host::clipboard->setText(idText);
    alert(lang(30179, idText));
}

// The count is checked before the membership. With a full list the player therefore gets the
// message for the limit, even if this player is already on it. Only when both checks pass is an
// entry added, so the list neither exceeds kMaxShield here nor gets the same id twice.
void UIHuodongPlayerInfo::onShieldBtnClick(engine::GameObject& /*object*/) {
    ShieldPlayerData& list = shieldPlayerData.get();
    const std::string idText = std::to_string(player_.id);
    if (list.getShieldPlayerCount() >= kMaxShield) {
        alert(lang(13417));
        return;
    }
    if (list.checkShieldPlayerIsIn(idText)) {
        alert(lang(13418));
        return;
    }
    // Stored under the id as text, the same form checkShieldPlayerIsIn is asked with; the two must
    // stay alike for the duplicate check to work.
    list.addShieldPlayerData(idText, player_.name);
    alert(lang(13419));
}

// Reports the player on the card by id and name, together with the own server's id and a fixed
// text. Two callbacks cover success and failure. Both hold the card weakly, so a report under way
// does not keep a closed card alive, and both fall back to the same alert the member would have
// shown.
void UIHuodongPlayerInfo::onImpeachBtnClick(engine::GameObject& /*object*/) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(
        cs_REPORT(4, player_.id, player_.name, ownServerId(), lang(30598)),
        [weak](const MsgData& r) {
            // The verdict is shown also when the card was closed meanwhile.
            if (auto w = std::static_pointer_cast<UIHuodongPlayerInfo>(weak.lock()))
                w->onImpeachSuccess(r);
            else
                alert(lang(13423));
        },
        [weak](const MsgData& r) {
            if (auto w = std::static_pointer_cast<UIHuodongPlayerInfo>(weak.lock()))
                w->onImpeachFailed(r);
            else
                alert(lang(13422));
        });
}

// The text must stay the same as in the fallback of onImpeachBtnClick, so that the verdict reads
// alike with the card open or gone.
void UIHuodongPlayerInfo::onImpeachSuccess(const MsgData& /*reply*/) {
    alert(lang(13423));
}

// Paired in the same way with the fallback of the failure callback.
void UIHuodongPlayerInfo::onImpeachFailed(const MsgData& /*reply*/) {
    alert(lang(13422));
}

}  // namespace game
