/*
 * Runs award toasts through a queue whose front entry is the one being shown. showWithSIDAndNum
 * appends an entry and opens it if the queue was empty; tick ages the toast, and at the end of its
 * life removeFromCache drops the entry and opens the next, so the toasts chain themselves. A toast
 * closed early is taken out by onClear instead, and alreadyRemoved keeps the two paths from both
 * doing it. Window and entry are matched by queue id, not by place, because clearCache may empty
 * the queue while a toast is up.
 */
#include "client/ui/popup/uiPopupIconAward.h"

#include "client/common/EAwardType.h"
#include "client/common/ReportShown.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/EAwardString.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/message/records/p_award.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/engine/Clock.h"
#include "platform/host/CUIBase.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(uiPopupIconAward, .resName = "uiPopupIconAward", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

namespace {

// Row ids for getGlobalConfigData; styled uses the row's value as a format with the toast's text
// as its one argument.
constexpr std::int64_t kGainStyle = 25;
constexpr std::int64_t kLossStyle = 26;

std::string styled(std::int64_t row, const std::string& text) {
    return formatChecked(dataConfigMgr::getGlobalConfigData(row), std::array<FormatArg, 1>{FormatArg(text)},
                         "t_global " + std::to_string(row));
}

std::string itemName(std::int64_t sid) {
    // An unknown item gives an empty name, so its toast reads just "+5" for an amount of 5.
    if (const ItemRecord* item = itemData->get(static_cast<std::int32_t>(sid))) return item->name;
    return {};
}

std::optional<engine::Vec3> lastClickPosition() {
    if (engine::GameObject* clicked = host::CUIBase::lastClickObject()) return popupCanvasPosition(*clicked);
    return std::nullopt;
}

// The toast's plain text and icon: what its width is taken from, and what it reports.
uiPopupIconAward::Texts plainTexts(int type, std::optional<std::int64_t> sid, std::int64_t num) {
    uiPopupIconAward::Texts t;
    const std::string amount = std::to_string(num);
    if (type == EAwardType::Item) {
        t.measured = itemName(sid.value_or(0)) + "+" + amount;
        // Without a sid the icon is hidden, -1 being the mark for none, while the name above is
        // looked up under item 0.
        t.iconItem = sid.value_or(-1);
        return t;
    }
    // This kind and Wife show a prefix and a name and leave the amount out; a missing row leaves
    // the prefix alone.
    if (type == EAwardType::Menke) {
        const config::Row* row = sid ? dataConfigMgr::getMenkeConfig(*sid) : nullptr;
        t.measured = lang(30443) + (row ? lang(row->getInt("nameid")) : std::string());
        return t;
    }
    if (type == EAwardType::Wife) {
        const config::Row* row = sid ? dataConfigMgr::getConfidante(*sid) : nullptr;
        t.measured = lang(30444) + (row ? lang(row->getInt("name")) : std::string());
        return t;
    }
    // A negative amount brings its own sign: 5 gives "+5", -3 gives "-3" and 0 gives "0".
    const std::string amountText = num > 0 ? "+" + amount : amount;
    const std::int64_t iconItem = EAwardResourceItemSid(type);
    if (iconItem != -1) {
        t.measured = amountText;
        t.iconItem = iconItem;
    } else {
        // A kind without a display name shows the bare amount rather than a leading blank.
        const std::string_view name = EAwardString[type];
        t.measured = name.empty() ? amountText : std::string(name) + " " + amountText;
    }
    return t;
}
}  // namespace

engine::Vec3 popupCanvasPosition(const engine::GameObject& node) {
    engine::Vec3 p{};
    // Positions alone are added, so scale does not enter: a node at x 10 under a parent at x 100
    // gives 110 even if the parent is scaled by 2.
    for (const engine::GameObject* n = &node; n; n = n->parent()) {
        p.x += n->position().x;
        p.y += n->position().y;
        p.z += n->position().z;
    }
    return p;
}

float popupTextWidth(const engine::Text& text) {
    const std::string shown = text.displayText();
    float width = 0.0f;
    for (std::size_t i = 0; i < shown.size();) {
        const auto c = static_cast<unsigned char>(shown[i]);
        // The lead byte tells the UTF-8 length, so a three-byte character counts once and its tail
        // is skipped. A stray continuation byte counts as one byte, which keeps the loop moving.
        // At font size 20, "+5" and one Chinese character take 10 + 10 + 20 = 40.
        const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        width += static_cast<float>(text.fontSize) * (len == 1 ? 0.5f : 1.0f);
        i += len;
    }
    return width;
}

// ---- queue ---------------------------------------------------------------------------------------

void uiPopupIconAward::showWithSIDAndNum(int type, std::optional<std::int64_t> sid, std::int64_t num,
                                         std::optional<engine::Vec3> pos) {
    IconAwardQueue& queue = iconAwardQueue.get();
    // Reported as it is queued: the player sees every queued toast in turn, the last ones after
    // the command that caused them has been answered. A resource shown by its icon is named.
    const Texts texts = plainTexts(type, sid, num);
    // An item's text already starts with its name, so it must not take the second branch, which
    // would name it twice.
    const bool named = type == EAwardType::Item || texts.iconItem == -1;
    gameTools::reportShown(uiHookName::kAward,
                           named ? texts.measured : itemName(texts.iconItem) + texts.measured);
    // Taken now and not when the toast opens, because the last tapped object may be another one by
    // then.
    if (!pos) pos = lastClickPosition();
    queue.cache.push_back(IconAwardEntry{queue.cacheId, type, sid, num, pos});
    queue.cacheId += 1;
    // A size of 1 means no entry was ahead of this one. Otherwise the toast in front opens the
    // next as it leaves, and opening here would show two at once.
    if (queue.cache.size() == 1) showFromCache();
}

void uiPopupIconAward::showWithAward(const p_award& award) {
    for (const AwardItem& item : gameTools::analyzeAward(award))
        showWithSIDAndNum(item.type, item.sid, item.num.value_or(0));
}

void uiPopupIconAward::showAsyncAwardsAtPos(const AwardList& awards, std::function<void()> callback,
                                            std::optional<engine::Vec3> pos) {
    for (const AwardItem& item : awards) showWithSIDAndNum(item.type, item.sid, item.num.value_or(0), pos);
    // The delay depends on the number of awards alone: three call back after 1.5 s, while their
    // toasts need about 2.4 s, and an empty list gives a delay of 0. The lambda owns the callback,
    // so the caller need not keep it.
    engine::frameLoop->after(kAsyncStep * static_cast<double>(awards.size()),
                             [callback = std::move(callback)] {
                                 if (callback) callback();
                             });
}

void uiPopupIconAward::showAsyncAwards(const AwardList& awards, std::function<void()> callback) {
    showAsyncAwardsAtPos(awards, std::move(callback), std::nullopt);
}

void uiPopupIconAward::showAsyncAwardsAtPos_Rated(std::int64_t /*activityID*/, const AwardList& awards,
                                                  std::function<void()> callback,
                                                  std::optional<engine::Vec3> pos) {
    showAsyncAwardsAtPos(awards, std::move(callback), pos);
}

std::optional<engine::Vec3> uiPopupIconAward::canvasPosition() {
    if (engine::GameObject* canvas = uiMgr->uiCanvas.get()) return canvas->position();
    return std::nullopt;
}

void uiPopupIconAward::clearCache() {
    // cacheId is kept, so a toast still on screen never shares its id with a later one. That toast
    // no longer holds a place, so one queued after this opens at once beside it.
    iconAwardQueue->cache.clear();
}

void uiPopupIconAward::showFromCache() {
    IconAwardQueue& queue = iconAwardQueue.get();
    if (queue.cache.empty()) return;
    // The entry stays in the queue while its toast shows; that is what makes later entries wait.
    uiMgr->openUI("uiPopupIconAward", true, makeArgs(queue.cache.front()));
}

void uiPopupIconAward::removeFromCache(std::int64_t id) {
    auto& cache = iconAwardQueue->cache;
    auto it = std::find_if(cache.begin(), cache.end(), [id](const IconAwardEntry& e) { return e.id == id; });
    // The queue was cleared while this toast was up. Going on to showFromCache would open the
    // front entry a second time if a newer toast is already showing.
    if (it == cache.end()) return;
    cache.erase(it);
    showFromCache();
}

// ---- one toast -----------------------------------------------------------------------------------

uiPopupIconAward::Texts uiPopupIconAward::textsOf(int type, std::optional<std::int64_t> sid,
                                                  std::int64_t num) {
    Texts t = plainTexts(type, sid, num);
    // Items, Menke and Wife are styled as gains whatever the number; for other kinds 0 and below
    // take the loss style.
    const bool gain =
        type == EAwardType::Item || type == EAwardType::Menke || type == EAwardType::Wife || num > 0;
    t.shown = styled(gain ? kGainStyle : kLossStyle, t.measured);
    return t;
}

void uiPopupIconAward::resourceLoaded(const OpenArgs& args) {
    // onClear leaves the queue alone while id is negative, so setting it here covers a window that
    // is closed before start has run.
    if (const IconAwardEntry* entry = popupArgs::at<IconAwardEntry>(args, 0)) id = entry->id;
}

void uiPopupIconAward::start(const OpenArgs& args) {
    engine::GameObject* object = root();
    const IconAwardEntry* entry = popupArgs::at<IconAwardEntry>(args, 0);
    if (!object || !entry) {
        gameTools::logError("uiPopupIconAward: opened without a queue entry");
        return;
    }
    id = entry->id;
    // A flag left true from an earlier opening would stop tick from removing this entry, and the
    // queue would stall.
    alreadyRemoved = false;
    if (entry->pos) {
        object->setPosition(*entry->pos);
    } else if (auto clicked = lastClickPosition()) {
        object->setPosition(*clicked);
    }
    startTick(&uiPopupIconAward::tick);

    auto* txt = getCom<engine::Text>("txt");
    auto* icon = getCom<engine::Image>("nodeItem");
    // Kept as object references that tick tests before each use, since a stored component pointer
    // would dangle once its node is destroyed.
    if (txt) txt_ = txt->gameObject().ref();
    if (icon) icon_ = icon->gameObject().ref();

    const Texts texts = textsOf(entry->type, entry->sid, entry->num);
    if (icon) {
        engine::GameObject& node = icon->gameObject();
        if (texts.iconItem != -1) {
            const ItemRecord* item = itemData->get(static_cast<std::int32_t>(texts.iconItem));
            // When the item is unknown or its atlas does not load, the image keeps the sprite it
            // had, and the node is shown all the same.
            if (item && loadSprite(item->icon_atlas, item->icon)) icon->sprite = item->icon;
            node.setActive(true);
        } else {
            node.setActive(false);
        }
        node.setScale(engine::Vec3::uniform(0.6f));
    }
    if (txt) {
        // popupTextWidth reads the widget's current text, so the plain text is put in just for
        // measuring; the styled text replaces it below.
        txt->text = texts.measured;
        const float rightmost = object->position().x + txt->gameObject().position().x + popupTextWidth(*txt);
        if (rightmost > kRightEdge) {
            engine::Vec3 p = object->position();
            // The toast moves back by 30 percent of the overshoot: a right end at 460 is 100 past
            // the edge, so it shifts 30 to the left.
            p.x -= (rightmost - kRightEdge) * 0.3f;
            object->setPosition(p);
        }
        txt->text = texts.shown;
    }
    acc = 0.0;
}

void uiPopupIconAward::tick() {
    engine::GameObject* object = root();
    if (!isOpen() || !object) return;
    const double dt = engine::frameClock->deltaTime();
    // Time and rise both follow the frame's length, so the path is the same at any frame rate: 0.1
    // s lifts the toast by 10.
    acc += dt;
    auto rise = [&] {
        engine::Vec3 p = object->position();
        p.y += kRiseSpeed * static_cast<float>(dt);
        object->setPosition(p);
    };
    if (acc > kLife && !alreadyRemoved) {
        // Set before the removal and the close below, so that an onClear brought on by either
        // finds the entry dealt with and does not open another toast.
        alreadyRemoved = true;
        removeFromCache(id);
    }
    if (acc > kLife) {
        uiMgr->closeUIInstance(*this);
    } else if (acc > kFadeFrom) {
        // Runs from 1 down to 0 over the last 0.3 s: at 0.65 s it is 0.15 / 0.3 = 0.5.
        const float alpha = static_cast<float>((kLife - acc) / (kLife - kFadeFrom));
        if (auto* t = txt_.get() ? txt_->getComponent<engine::Text>() : nullptr) t->color.a = alpha;
        if (auto* i = icon_.get() ? icon_->getComponent<engine::Image>() : nullptr) i->color.a = alpha;
        rise();
    } else {
        rise();
    }
}

void uiPopupIconAward::onClear() {
    if (alreadyRemoved || id < 0) return;
    // Closed before its time (a scene change closes every window): its entry would stay first in
    // the queue for good and no later toast would ever show. Leave the queue, and let the next
    // toast open once the closing is over.
    alreadyRemoved = true;
    auto& cache = iconAwardQueue->cache;
    const std::int64_t mine = id;
    const bool wasFirst = !cache.empty() && cache.front().id == mine;
    std::erase_if(cache, [mine](const IconAwardEntry& e) { return e.id == mine; });
    // A successor is needed just when the front entry left; if another was in front, its own toast
    // carries the chain on. The lambda captures nothing, because this window may be gone a frame
    // later, and showFromCache copes with a queue emptied in between.
    if (wasFirst && !cache.empty()) engine::frameLoop->afterFrames(1, [] { showFromCache(); });
}

}  // namespace game
