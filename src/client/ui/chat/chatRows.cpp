/*
 * Builds chat texts, binds the input and block-list controls, and keeps a list's rows in step with
 * a store that grows at its tail and is trimmed at its head. A row's tag holds its message's
 * position plus the count dropped so far, so trimming leaves old tags valid. ShownRows carries
 * that count, the size and the newest gid from call to call: it starts from drawnWhole after a
 * full draw, and the two append functions then move it on. When one of those returns false, the
 * caller has to draw the rows whole and take a new ShownRows. Taps go the other way, from cell to
 * tag to message.
 */
#include "client/ui/chat/chatRows.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/systemOpen.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/message/ProtocolManager.h"
#include "client/ui/UIBase.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cstddef>

namespace game::chatRows {

std::string errorText(int code) {
    const std::optional<std::string_view> desc = dataConfigMgr::getErrorCodeDesc(code);
    return desc ? std::string(*desc) : lang(30019) + std::to_string(code);
}

// The end time comes in seconds and is widened to 64 bits before the multiplication, because a
// present-day time in milliseconds does not fit in 32 bits.
std::string muteText(const ChatSendReply& reply) {
    return reply.reason + lang(30176) +
           gameTools::transDateFormat(std::int64_t{reply.time} * 1000, lang(30531));
}

void showMuted(const MsgData& reply) {
    if (const auto* muted = msgAs<ChatSendReply>(reply)) gameTools::showSingleConfirm(muteText(*muted));
}

// The answer depends on the result code alone: a 34 whose payload is not a ChatSendReply shows no
// popup, yet still counts as handled.
bool showMutedOrRefused(const MsgData& reply) {
    if (reply.result == 34) {
        showMuted(reply);
        return true;
    }
    if (reply.result != 33) return false;
    alert(lang(30177));
    return true;
}

// The server number fills a placeholder inside lang(15413) itself, so that text is part of the
// format string and must keep its placeholder.
std::string crossServerName(const p_chatMessage& m) {
    return stringFormat(lang(15413) + "  %s   ", m.sendServerSortId, m.sendName);
}

std::string counterText(std::string_view typed) {
    return stringFormat("%s/%s", gameTools::getStringWordNum(typed), kInputChars);
}

std::string timeText(const p_chatMessage& m) {
    // serverTime is in seconds and sendTime in milliseconds: a server time of 1000 and a send time
    // of 940000 give an age of 60 seconds.
    const double age = gameDataManager->serverTime - static_cast<double>(m.sendTime) / 1000.0;
    if (age <= 0.0) return gameTools::transDateFormat(m.sendTime, "%H:%M:%S");
    // The age texts already end in "ago" ("%s分钟前"); the suffix is added only to one without it,
    // so the row never reads "16分钟前前".
    std::string text = gameTools::translateTime(m.sendTime);
    const std::string ago = lang(30174);
    // The length test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    if (text.size() < ago.size() || text.compare(text.size() - ago.size(), ago.size(), ago) != 0) text += ago;
    return text;
}

// Follows two table links, from the item to its palace title and from there to the name's language
// id. A broken link is logged and gives an empty name.
std::string palaceTitleName(std::int32_t titleItem, std::string_view who) {
    if (titleItem <= 0) return {};
    const config::Row* item = t_item[titleItem];
    if (!item) {
        gameTools::logWarning(std::string(who) + ": title item " + std::to_string(titleItem) +
                              " has no t_item row");
        return {};
    }
    // Zero is the normal case of an outfit without a title, so it is not logged.
    const std::int64_t palaceId = item->getInt("fashionTitleID");
    if (palaceId == 0) return {};
    const config::Row* palace = t_palace[palaceId];
    if (!palace) {
        gameTools::logWarning(std::string(who) + ": outfit " + std::to_string(titleItem) +
                              " names no palace title");
        return {};
    }
    return lang(palace->getInt("nameid"));
}

std::string titleText(std::int32_t titleItem) {
    const std::string name = palaceTitleName(titleItem, "chat");
    // An empty name skips the style, so callers can still test the result for emptiness.
    return name.empty() ? name : stringFormat(std::string(UIHuodongPlayerInfo::kTitleStyle), name);
}

void drawVip(engine::GameObject& row, const p_chatMessage& m, bool shown) {
    engine::GameObject* vip = row.find("imgVip");
    if (!vip) return;
    vip->setActive(shown);
    // A hidden badge keeps its old sprite; it is set again when the badge is next shown.
    if (!shown) return;
    if (auto* image = vip->getComponent<engine::Image>()) image->sprite = "vip" + std::to_string(m.vip);
}

// Fills in a local message and sends nothing. sendTime is in milliseconds, as timeText expects.
p_chatMessage ownMessage(int channel, const std::string& text, std::int64_t activityDbId) {
    const GameDataManager& store = gameDataManager.get();
    p_chatMessage m;
    m.type = static_cast<std::int16_t>(channel);
    m.sendName = store.getPlayerNickName();
    m.sendPlayerId = store.getId();
    m.sendTime = chatRules::nowMs();
    m.text = text;
    m.vip = static_cast<std::int16_t>(store.getPlayerVipLv());
    m.activityDbId = activityDbId;
    m.titleId = store.getPlayerTitle();
    m.gid = chatData->getChatGID();
    return m;
}

void openNotice(UIBase& window, const p_chatMessage& notice) {
    const p_chatMessage m = notice;  // closing the window may drop the list it came from
    // The type is tested before the feature, so the refusal of a closed feature appears only for a
    // notice that belongs to it.
    if (m.type == EChatMsgType::JiuLouSystemMsg && gameTools::checkSystemIsOpen(121)) {
        // The banquet feature's entry fetches the list and opens the hall.
        window.closeSelf();
        if (mainCityHooks->openJiulouOf) mainCityHooks->openJiulouOf(m.sendPlayerId);
    } else if (m.type == EChatMsgType::HanlinSystemMsg && gameTools::checkSystemIsOpen(123)) {
        window.closeSelf();
        if (mainCityHooks->openHanlin) mainCityHooks->openHanlin();
    }
}

void scrollAfterBind(host::UIList& list, std::optional<std::size_t> before) {
    const std::size_t rows = list.getItemCount();
    if (rows == 0) return;
    if (!before || rows <= 1) {
        list.slideToEnd();
        return;
    }
    // With 10 rows before and 30 now, the target is 30 - 10 - 1 = 19, the last of the 20 merged
    // rows. The arithmetic is signed so that a list that shrank, say from 8 rows to 5, gives -4
    // and is raised to 1 instead of wrapping.
    const std::ptrdiff_t target = std::max<std::ptrdiff_t>(
        1, static_cast<std::ptrdiff_t>(rows) - static_cast<std::ptrdiff_t>(*before) - 1);
    if (host::UIListItem* item = list.getItem(static_cast<std::size_t>(target))) list.moveTo(*item);
}

void scrollAfterPage(host::UIList& list, std::size_t before) {
    scrollAfterBind(list, before == 0 ? std::nullopt : std::optional<std::size_t>(before));
}

// Must run once a frame, since the turn is a fixed angle per call. Without a list the spinner is
// hidden and the answer is false.
bool pullFrame(UIBase& window, host::UIList* list, std::string_view spinner) {
    constexpr float kPullLine = 250.0f;
    constexpr float kTurnPerFrame = -5.0f;  // clockwise about z
    const std::optional<float> letGo = list ? list->takeRelease() : std::nullopt;
    const bool pulling = list && list->dragging() && list->contentY() < kPullLine;
    if (engine::GameObject* turning = window.getObj(spinner)) {
        turning->setActive(pulling);
        if (pulling) {
            engine::Vec3 r = turning->rotation();
            r.z += kTurnPerFrame;
            turning->setRotation(r);
        }
    }
    // Judged by the value taken from the release, not by where the content stands now.
    return letGo && *letGo < kPullLine;
}

void bindInput(UIBase& window, std::string_view input, std::string_view counter) {
    if (auto* field = window.getCom<engine::InputField>(input)) {
        field->characterLimit = static_cast<int>(kInputChars);
        // The text is cleared without a notification, so the counter is set by hand below.
        field->setTextWithoutNotify("");
    }
    const std::string count(counter);
    // The handler outlives this call, so it owns a copy of the counter's path instead of the
    // caller's view.
    auto setCount = [&window, count](const std::string& typed) {
        if (auto* t = window.getCom<engine::Text>(count)) t->text = counterText(typed);
    };
    setCount("");
    window.addInputValueChange(window.getObj(input), setCount);
}

void bindInputAndBlockPanel(UIBase& window, std::string_view input, std::string_view counter,
                            std::string_view panel, std::function<void()> onPanelClosed) {
    const std::string base(panel);
    window.addClickByPath("nodeWindow/btnBlacklist", [&window, base](engine::GameObject&) {
        engine::GameObject* node = window.getObj(base);
        if (!node) return;
        node->setActive(true);
        scaleNode(true, *node);
        bindBlockList(window, base);
    });
    window.addClickByPath(base + "/btnClearAll", [&window, base](engine::GameObject&) {
        shieldPlayerData->clearAllShieldPlayer();
        bindBlockList(window, base);
        alert(lang(13420));
    });
    // The panel pops out, then hides, and only then is the chat list drawn again.
    window.addClickByPath(base + "/btnClose", [&window, base, onPanelClosed = std::move(onPanelClosed)](
                                                  engine::GameObject&) {
        engine::GameObject* node = window.getObj(base);
        if (!node) return;
        // The closing animation ends later, when the window or the panel may be gone, so both are
        // held weakly and checked again in the callback.
        std::weak_ptr<UIBase> weak = window.weak_from_this();
        scaleNode(false, *node, [weak, panel = node->ref(), onPanelClosed] {
            auto self = weak.lock();
            engine::GameObject* n = panel.get();
            if (!self || !self->isOpen() || !n) return;
            n->setActive(false);
            // Puts the scale back once hidden, so the panel does not keep the size at which the
            // animation ended.
            n->setScale(engine::Vec3::one());
            if (onPanelClosed) onPanelClosed();
        });
    });
    bindInput(window, input, counter);
}

void bindBlockList(UIBase& window, std::string_view panel) {
    // The path is copied before the list is cleared: a remove button passes a view of a string
    // held by its own handler, which clearing may drop.
    const std::string base(panel);
    const std::vector<ShieldPlayer>& blocked = shieldPlayerData->getAllShieldPlayerData();
    if (auto* count = window.getCom<engine::Text>(base + "/txtCount"))
        count->text = std::to_string(blocked.size()) + "/" + std::to_string(kMaxBlocked);
    auto* list = window.getCom<host::UIList>(base + "/list");
    if (!list) return;
    list->clear();
    for (std::size_t i = 0; i < blocked.size(); ++i) {
        host::UIListItem* cell = list->addItem(i);
        if (!cell || !cell->go) continue;
        if (auto* t = window.getCom<engine::Text>("txtIndex", cell->go.get()))
            t->text = std::to_string(i + 1);
        if (auto* t = window.getCom<engine::Text>("txtName", cell->go.get())) t->text = blocked[i].name;
        if (auto* t = window.getCom<engine::Text>("txtId", cell->go.get()))
            t->text = lang(6074) + blocked[i].id;
        // The id is copied because the removal changes the vector that blocked[i] refers to. The
        // full redraw afterwards renumbers the rows.
        const std::string id = blocked[i].id;
        window.addClickByPath(
            "btnRemove",
            [&window, id, base](engine::GameObject&) {
                shieldPlayerData->delectShieldPlayerData(id);
                bindBlockList(window, base);
                alert(lang(13421));
            },
            cell->go.get());
    }
    list->slideToEnd();
}

ShownRows drawnWhole(const ChatList& messages) {
    // With nothing dropped yet, a tag's serial equals the plain position, so the caller must tag
    // its rows that way when drawing whole.
    return ShownRows{messages.size(), messages.empty() ? std::nullopt : messages.back().gid, 0};
}

std::optional<std::size_t> positionOf(const ChatList& messages, std::int64_t gid) {
    // Counting down this way is safe for an unsigned index and skips an empty list. If a number
    // occurred twice, the newest would win.
    for (std::size_t i = messages.size(); i-- > 0;)
        if (messages[i].gid == gid) return i;
    return std::nullopt;
}

namespace {

// Rows for messages[from..], `gone` more messages having left the store's head.
void appendRowsFrom(host::UIList& list, const ChatList& messages, ShownRows& shown, std::size_t from,
                    std::size_t gone, const RowHooks& hooks) {
    // Raised first, because both the stale scan and the new tags use it. With 5 rows shown and 2
    // messages gone, serials 0 and 1 are stale, and new messages at positions 3 and 4 get serials
    // 5 and 6.
    shown.dropped += gone;
    // Rows whose messages left the store's head come first; their cells carry the new rows.
    std::size_t stale = 0;
    // Rows stand in serial order, so the scan can stop at the first one still held. Skipped
    // messages have no row, so there may be fewer stale rows than dropped messages.
    for (std::size_t i = 0; i < list.getItemCount(); ++i) {
        const auto* tag = std::any_cast<RowTag>(&list.getItem(i)->data);
        if (!tag || tag->serial >= shown.dropped) break;
        ++stale;
    }
    for (std::size_t i = from; i < messages.size(); ++i) {
        const p_chatMessage& m = messages[i];
        // A skipped message still takes up its serial, which keeps serial minus dropped equal to
        // the store position.
        if (hooks.skip && hooks.skip(m)) continue;
        const RowTag tag{i + shown.dropped, m.gid};
        host::UIListItem* cell = nullptr;
        if (stale > 0) {
            cell = list.recycleFirst(tag);
            --stale;
        } else {
            cell = hooks.add(tag);
        }
        if (cell && cell->go) hooks.draw(*cell->go, m);
    }
    // Stale cells remain when fewer rows were drawn than went away: with 3 stale and 1 drawn, 2
    // are removed here.
    list.removeFirst(stale);
    // This is the store's size, skipped messages included, and not the number of rows.
    shown.size = messages.size();
    shown.lastGid = messages.empty() ? std::nullopt : messages.back().gid;
}

}  // namespace

bool appendNewRows(host::UIList& list, const ChatList& messages, ShownRows& shown, const RowHooks& hooks) {
    if (shown.size == 0) {
        appendRowsFrom(list, messages, shown, 0, 0, hooks);
        return true;
    }
    // The newest message the rows were brought up to date with, and how many went from the head.
    std::optional<std::size_t> last;
    if (shown.lastGid) last = positionOf(messages, *shown.lastGid);
    // A position at or past the old size means messages came in at the head, which shifts
    // positions in a way the dropped count cannot express.
    if (!last || *last >= shown.size) return false;
    // If 5 were shown and the newest of them now stands at position 2, then 5 - 1 - 2 = 2 left the
    // head and new rows start at 3.
    appendRowsFrom(list, messages, shown, *last + 1, shown.size - 1 - *last, hooks);
    return true;
}

bool appendPushedRows(host::UIList& list, const ChatList& messages, ShownRows& shown, std::size_t pushed,
                      const RowHooks& hooks) {
    if (pushed > messages.size()) return false;
    const std::size_t kept = messages.size() - pushed;
    // Of 8 messages with 3 pushed, 5 are kept, which must match the size shown. Fewer kept is
    // accepted only at the full bound, where trimming explains the loss.
    if (kept > shown.size || (kept < shown.size && messages.size() != kMaxChatList)) return false;
    appendRowsFrom(list, messages, shown, kept, shown.size - kept, hooks);
    return true;
}

const p_chatMessage* messageOfTag(const ChatList& messages, const ShownRows& shown, const RowTag& tag) {
    if (tag.serial >= shown.dropped) {
        const std::size_t at = tag.serial - shown.dropped;
        // The computed position is tried first and confirmed by the sequence number; a tag without
        // one relies on position alone. On a mismatch the search below takes over.
        if (at < messages.size() && (!tag.gid || messages[at].gid == tag.gid)) return &messages[at];
    }
    if (tag.gid)
        if (const auto at = positionOf(messages, *tag.gid)) return &messages[*at];
    return nullptr;
}

const p_chatMessage* messageOfCell(host::UIList& list, const ChatList& messages, const ShownRows& shown,
                                   engine::GameObject* cell) {
    host::UIListItem* item = cell ? list.itemOf(*cell) : nullptr;
    const auto* tag = item ? std::any_cast<RowTag>(&item->data) : nullptr;
    return tag ? messageOfTag(messages, shown, *tag) : nullptr;
}

std::vector<std::string> blockedIds() {
    std::vector<std::string> ids;
    for (const ShieldPlayer& p : shieldPlayerData->getAllShieldPlayerData()) ids.push_back(p.id);
    return ids;
}

bool isBlocked(const p_chatMessage& m) {
    // The block list keys players by text, so the numeric id is converted first.
    return shieldPlayerData->checkShieldPlayerIsIn(std::to_string(m.sendPlayerId));
}

}  // namespace game::chatRows
