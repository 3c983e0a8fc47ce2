/*
 * Offers up to three ways to raise one book and applies the server's answer to the shared model.
 * Each button handler checks the cap and its own resource, then passes a request to sendLevelUp.
 * The reply changes the book through addLevels, whose event makes this and other listening windows
 * redraw, and afterwards the effects play if the window is still open. The retainer and book are
 * held as shared pointers from start on, and the treasure chosen there decides the layout for the
 * whole opening.
 */
#include "client/ui/menke/UIMenkeBookLevelup.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/popupArgs.h"

namespace game {

using menkeWidgets::setShown;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIMenkeBookLevelup, .resName = "uiMenkeBookLevelup", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

namespace {

constexpr std::int32_t kFirstTreasure = 5411;
constexpr int kStars = 9;
// Serves two purposes: the number of scrolls that must be held for a scroll batch, and the count
// sent with both kinds of batch.
constexpr std::int32_t kBatch = 100;
constexpr const char* kEffect = "nodeWindow/nodeEffect";

std::int64_t held(std::int64_t sid) {
    return itemData->getCount(static_cast<std::int32_t>(sid));
}

// An item missing from the table gives an empty name, so the cost line still appears with its
// numbers.
std::string nameOf(std::int64_t sid) {
    const ItemRecord* r = itemData->get(static_cast<std::int32_t>(sid));
    return r ? r->name : std::string();
}

}  // namespace

// The ids run in step with the stars: star 4 gives 5411 + 4 - 2 = 5413. The empty result is what
// hides the whole treasure row.
std::optional<std::int32_t> UIMenkeBookLevelup::treasureOf(int star) {
    if (star < 2 || star > 6) return std::nullopt;
    return kFirstTreasure + star - 2;
}

void UIMenkeBookLevelup::start(const OpenArgs& args) {
    const auto* menke = popupArgs::at<std::shared_ptr<Menke>>(args, 0);
    const auto* book = popupArgs::at<std::shared_ptr<Book>>(args, 1);
    // Both the argument and the pointer inside it are checked. On failure the short frame is shown
    // with a working close button, and the return comes before any event is registered.
    if (!menke || !*menke || !book || !*book) {
        gameTools::logError("UIMenkeBookLevelup: opened without a retainer and a book");
        addClickByPath("nodeWindow/nodeShort/btnClose", [this](engine::GameObject&) { closeSelf(); });
        setShown(*this, "nodeWindow/nodeShort", true);
        return;
    }
    m_menke = *menke;
    m_book = *book;
    // The treasure row, and the background that fits it.
    m_treasure = treasureOf(m_book->star);
    const bool tall = m_treasure.has_value();
    setShown(*this, "nodeWindow/nodeShort", !tall);
    setShown(*this, "nodeWindow/nodeTall", tall);
    setShown(*this, "nodeWindow/nodeTreasure", tall);
    // The tall and short frames carry separate close buttons, so the one bound has to belong to
    // the frame just shown.
    addClickByPath(tall ? "nodeWindow/nodeTall/btnClose" : "nodeWindow/nodeShort/btnClose",
                   [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/nodeScroll/btnOnce", [this](engine::GameObject&) { onScroll(false); });
    addClickByPath("nodeWindow/nodeScroll/btnBatch", [this](engine::GameObject&) { onScroll(true); });
    addClickByPath("nodeWindow/nodeExp/btnUse", [this](engine::GameObject&) { onExp(); });
    if (tall) {
        addClickByPath("nodeWindow/nodeTreasure/btnOnce", [this](engine::GameObject&) { onTreasure(false); });
        addClickByPath("nodeWindow/nodeTreasure/btnBatch", [this](engine::GameObject&) { onTreasure(true); });
    }
    // Raising the book broadcasts Menke_LevelUpBook from addLevels, so the redraw arrives through
    // this registration even when the level came from another window.
    for (int key : {EventType::RefreshPlayerItems, EventType::Menke_LevelUpBook})
        registerEvent(key, this, [this](const EventParams&) { refresh(); });
    registerEvent(EventType::Menke_LevelUpBookFail, this, [this](const EventParams&) { playFail(); });
    menkeWidgets::setSprite(*this, nullptr, "nodeWindow/imgIcon", m_book->icon_atlas, m_book->icon);
    // The item boxes are kept in m_boxes until onClear releases them. The treasure box may
    // dereference m_treasure because tall is true just when it has a value.
    m_boxes.push_back(loadItemBox(getObj("nodeWindow/nodeScroll/nodeItem"), m_book->bookid, 0));
    if (tall) m_boxes.push_back(loadItemBox(getObj("nodeWindow/nodeTreasure/nodeItem"), *m_treasure, 0));
    refresh();
}

// Stops a running batch sequence, so its remaining bursts do not go on after the window is
// cleared.
void UIMenkeBookLevelup::onClear() {
    if (m_batchEffects) engine::tweens->kill(m_batchEffects);
    m_boxes.clear();
}

// Redraws everything from the model's book and sends nothing. It is reached from start, from
// events and from replies, hence the guard for a window that has no book or is closed.
void UIMenkeBookLevelup::refresh() {
    if (!m_book || !m_menke || !isOpen()) return;
    const Book& b = *m_book;
    for (int i = 1; i <= kStars; ++i)
        setShown(*this, "nodeWindow/nodeStar/star" + std::to_string(i), i <= b.star);
    setText(*this, "nodeWindow/txtName", b.text_nohanlin);
    setText(*this, "nodeWindow/txtValue", b.currentValue);
    setText(*this, "nodeWindow/txtNext", b.nextValue);
    const std::int64_t hanlin = b.getHanlinLevel();
    setShown(*this, "nodeWindow/txtHanlin", hanlin > 0);
    if (hanlin > 0) setText(*this, "nodeWindow/txtHanlin", lang(30434, hanlin));
    const bool full = b.isFull;
    // scroll row
    setShown(*this, "nodeWindow/nodeScroll/btnOnce", !full);
    setShown(*this, "nodeWindow/nodeScroll/btnBatch", !full);
    setShown(*this, "nodeWindow/nodeScroll/imgMax", full);
    // The cost is written for a single use: with 7 scrolls the line ends in (7/1). The larger need
    // of a batch is checked on the click.
    const std::int64_t scrolls = held(b.bookid);
    setText(*this, "nodeWindow/nodeScroll/txtCost",
            getCostTextWithColor(scrolls >= 1, stringFormat("%s(%s/1)", nameOf(b.bookid), scrolls)));
    // The stored odds are divided by 100 for display, so 2500 reads as 25.
    setText(*this, "nodeWindow/nodeScroll/txtChance", lang(4906, std::to_string(b.bookodds / 100)));
    // book experience row
    setShown(*this, "nodeWindow/nodeExp/btnUse", !full);
    setShown(*this, "nodeWindow/nodeExp/imgMax", full);
    setText(
        *this, "nodeWindow/nodeExp/txtCost",
        getCostTextWithColor(m_menke->exp_book >= b.costExp,
                             lang(4905, numberToText(m_menke->exp_book) + "/" + numberToText(b.costExp))));
    setText(*this, "nodeWindow/nodeExp/txtChance", lang(4906, std::string("100")));
    // treasure row
    if (!m_treasure) return;
    setShown(*this, "nodeWindow/nodeTreasure/btnOnce", !full);
    setShown(*this, "nodeWindow/nodeTreasure/btnBatch", !full);
    setShown(*this, "nodeWindow/nodeTreasure/imgMax", full);
    const std::int64_t treasures = held(*m_treasure);
    setText(*this, "nodeWindow/nodeTreasure/txtCost",
            getCostTextWithColor(treasures >= 1, stringFormat("%s(%s/1)", nameOf(*m_treasure), treasures)));
    setText(*this, "nodeWindow/nodeTreasure/txtChance", lang(4906, std::string("100")));
}

// Tests isMax, while refresh swaps the buttons for the max image on isFull. The two flags are
// separate, so a visible button can still be refused here with a message.
bool UIMenkeBookLevelup::belowCap() const {
    if (m_book->isMax) {
        alert(lang(9002));
        return false;
    }
    return true;
}

// The cap is tested before the stock, so a player at the cap gets the cap message even with no
// scrolls left.
void UIMenkeBookLevelup::onScroll(bool batch) {
    if (!m_book || !belowCap()) return;
    if (held(m_book->bookid) < (batch ? kBatch : 1)) {
        alert(lang(10037));
        return;
    }
    // The scroll batch has its own request and reply type, which the second argument of
    // sendLevelUp announces. In the plain request the fourth argument names the means (1 scroll, 2
    // experience, 3 treasure) and the last one the count.
    if (batch)
        sendLevelUp(cs_GuestBookLevel_batchUp(13, m_menke->sid, m_book->sid, kBatch), true);
    else
        sendLevelUp(cs_GuestBookLevelUp(3, m_menke->sid, m_book->sid, 1, 1), false);
}

void UIMenkeBookLevelup::onExp() {
    if (!m_book || !belowCap()) return;
    // The book's red flag decides here, while the row's colour in refresh compares exp_book with
    // costExp. A change to the cost rule has to keep both in agreement.
    if (!m_book->red) {
        alert(lang(10035));
        return;
    }
    sendLevelUp(cs_GuestBookLevelUp(3, m_menke->sid, m_book->sid, 2, 1), false);
}

void UIMenkeBookLevelup::onTreasure(bool batch) {
    if (!m_book || !m_treasure || !belowCap()) return;
    // One held treasure is the condition for both buttons; they differ in the count sent, 100 for
    // the batch and 1 otherwise.
    if (held(*m_treasure) < 1) {
        alert(lang(10037));
        return;
    }
    sendLevelUp(cs_GuestBookLevelUp(3, m_menke->sid, m_book->sid, 3, batch ? kBatch : 1), false);
}

void UIMenkeBookLevelup::sendLevelUp(const BuiltRequest& request, bool scrollBatch) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The lambda shares ownership of the retainer and the book, so both outlive a closed window
    // until the reply is handled. The window itself is held weakly and looked up afresh.
    gameTools::sendMsg(request, [weak, menke = m_menke, book = m_book, scrollBatch](const MsgData& d) {
        // Both reply types carry succCount but must be read as their own type. A reply of another
        // type returns before the model is touched.
        std::int32_t succCount = 0;
        if (scrollBatch) {
            const auto* r = msgAs<sc_GuestBookLevel_batchUp>(d);
            if (!r) return;
            succCount = r->succCount;
        } else {
            const auto* r = msgAs<sc_GuestBookLevelUp>(d);
            if (!r) return;
            succCount = r->succCount;
        }
        // The model takes the levels even when the window was closed meanwhile.
        if (succCount > 0 || !scrollBatch) addLevels(*menke, *book, succCount);
        // The model is already up to date at this point; what follows is presentation and needs an
        // open window.
        auto self = std::static_pointer_cast<UIMenkeBookLevelup>(weak.lock());
        if (!self || !self->isOpen()) return;
        if (scrollBatch)
            self->onBatchReply(succCount);
        else
            self->onSingleReply();
    });
}

// The order matters: the level is raised first, menke.refresh then works from it, the red marks
// follow from the refreshed model, and the event goes last so that listeners read finished values.
void UIMenkeBookLevelup::addLevels(Menke& menke, Book& book, std::int32_t succCount) {
    audioMgr->playSound("bookLvUp");
    book.level += succCount;
    menke.refresh();
    menkeData->refreshRed();
    eventMgr->broadcastEvent(EventType::Menke_LevelUpBook);
}

void UIMenkeBookLevelup::onSingleReply() {
    refresh();
    playSuccessEffects();
}

// A batch may win no level at all. Then addLevels was skipped and nothing on show has changed, so
// the failure effect is enough.
void UIMenkeBookLevelup::onBatchReply(std::int32_t succCount) {
    if (succCount <= 0) {
        playFail();
        return;
    }
    refresh();
    // A second batch can be answered while the first one's bursts still run; the older sequence is
    // dropped so that the two do not overlap.
    if (m_batchEffects) engine::tweens->kill(m_batchEffects);
    engine::Sequence seq = engine::tweens->sequence();
    std::weak_ptr<UIBase> weak = weak_from_this();
    // One burst is queued for each level won, half a second apart: three levels play at 0, 0.5 and
    // 1.0 seconds.
    for (std::int32_t i = 0; i < succCount; ++i) {
        // Every burst looks the window up again, since it may close between two of them.
        seq.call([weak] {
            if (auto self = std::static_pointer_cast<UIMenkeBookLevelup>(weak.lock()); self && self->isOpen())
                self->playSuccessEffects();
        });
        seq.delay(0.5);
    }
    m_batchEffects = seq.play();
}

void UIMenkeBookLevelup::playSuccessEffects() {
    loadEffect(getObj(kEffect), "shengjichenggong_fx", 3);
    loadEffect(getObj(kEffect), "shujishengji_fx", 3);
}

// Checks for an open window itself because it is also called straight from the
// Menke_LevelUpBookFail event, not just from a reply that has checked already.
void UIMenkeBookLevelup::playFail() {
    if (!isOpen()) return;
    audioMgr->playSound("up_fail");
    loadEffect(getObj(kEffect), "shengjishibai_fx", 2);
}

}  // namespace game
