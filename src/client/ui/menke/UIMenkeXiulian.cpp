/*
 * Runs a lamp draw over a board of boxes, each with a kind and a grade of award. A click sends a
 * request; the reply picks the target box, the per-frame update walks the lamp to it, and a blink
 * sequence leads to either the end of the run or a prompt to pay for another draw. While a draw is
 * under way, two global flags are set and pushes about power and the bag are held; each way out of
 * a draw releases them. The counter draws decides which request goes out next.
 */
#include "client/ui/menke/UIMenkeXiulian.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/playerGlobals.h"
#include "client/message/item/itemPushes.h"
#include "client/message/player/playerPushes.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "platform/engine/Tween.h"

#include <random>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIMenkeXiulian, .resName = "uiMenkeXiulian", .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiMenkeXiulian", {{"nodeWindow/txtTitle", 36030},
                                      {"nodeWindow/btnRule/txtRule", 13310},
                                      {"nodeContinue/nodeWindow/txtLabel1", 36033},
                                      {"nodeContinue/nodeWindow/txtLabel2", 36035},
                                      {"nodeContinue/nodeWindow/btnStop/txtStop", 36041},
                                      {"nodeContinue/nodeWindow/btnContinue/txtContinue", 36043},
                                      {"nodeSummary/nodeWindow/txtTitle", 30841},
                                      {"nodeSummary/nodeWindow/btnOk/txtOk", 13114}});

namespace {

constexpr const char* kPractice = "nodeWindow/btnPractice";
constexpr int kGradeNames = 36038;  // low, middle, high follow in order

// Places are part of the node name, so place 3 with child imgRed gives
// nodeWindow/nodeBoard/box3/imgRed.
std::string boxPath(int place, const char* child = nullptr) {
    std::string p = "nodeWindow/nodeBoard/box" + std::to_string(place);
    if (child) p += std::string("/") + child;
    return p;
}

}  // namespace

// Looked up by sid on each call instead of keeping the pointer, so callers have to handle null
// when the retainer is not held.
Menke* UIMenkeXiulian::menke() const {
    return menkeData->exist(sid) ? menkeData->get(sid) : nullptr;
}

void UIMenkeXiulian::start(const OpenArgs& args) {
    sid = 0;
    if (!args.empty()) {
        // The argument may be an id or a raw retainer pointer. The pointer form of any_cast yields
        // null on a type mismatch, so at most one of the two lines applies, and any other type
        // leaves sid at 0.
        if (const auto* s = std::any_cast<std::int32_t>(&args[0])) sid = *s;
        if (const auto* m = std::any_cast<Menke*>(&args[0]); m && *m) sid = (*m)->sid;
    }
    // Logged without returning: the window still opens, with its boxes at 0, and onPractice turns
    // the click away.
    if (!menke()) gameTools::logError("UIMenkeXiulian opened without a held retainer");
    // The window is one instance: every opening starts a fresh run.
    over = false;
    gains = {};
    lastReply.reset();
    target_ = 0;
    rates = dataConfigMgr::getGlobalNumbers(95);
    costs = dataConfigMgr::getGlobalInts(99);
    // The layout is dealt once per opening, and resetRun keeps it. The callback returns a number
    // from 0 to n - 1, taken from the shared generator.
    board = practice::makeBoard([](int n) {
        std::uniform_int_distribution<int> d(0, n - 1);
        return d(gameDataManager->random);
    });

    addClickByPath("nodeWindow/btnClose", &UIMenkeXiulian::onClose);
    addClickByPath("nodeWindow/btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(36031)); });
    addClickByPath(kPractice, &UIMenkeXiulian::onPractice);
    addClickByPath("nodeContinue/nodeWindow/btnStop", &UIMenkeXiulian::onStop);
    addClickByPath("nodeContinue/nodeWindow/btnContinue", &UIMenkeXiulian::onContinue);
    addClickByPath("nodeSummary/nodeWindow/btnOk",
                   [this](engine::GameObject&) { setShown(*this, "nodeSummary", false); });
    setShown(*this, "nodeContinue", false);
    setShown(*this, "nodeSummary", false);
    for (int key :
         {EventType::RefreshPlayerInfo, EventType::RefreshPlayerItems, EventType::PrepareRefreshPlayerItems})
        registerEvent(key, this, [this](const EventParams&) { refreshNumbers(); });

    // Comes after rates, costs and board are loaded, because it draws the boxes from them.
    resetRun();
    startTick(&UIMenkeXiulian::update);
}

void UIMenkeXiulian::onClear() {
    // Whatever ends the window also ends a draw: the held power push and the deferred bag
    // refresh reach the player rather than being dropped with the flags.
    dealBroadcastPowerInfo();
    dealBroadcastItemInfo();
    playerGlobals->xiulianRunning = false;
    playerGlobals->xiulianRunning2 = false;
}

void UIMenkeXiulian::refreshNumbers() {
    if (!isOpen()) return;
    setText(*this, "nodeWindow/txtCoupon", std::to_string(itemData->getCount(kCoupon)));
    setText(*this, "nodeWindow/txtGold", std::to_string(gameDataManager->playerInfo.gold));
}

void UIMenkeXiulian::refreshBoxes() {
    const Menke* m = menke();
    for (const practice::Box& b : board) {
        // Without a retainer each box still gets its kind's name, with the value 0.
        const std::int64_t value = m ? practice::shownValue(*m, b.kind, b.grade, rates) : 0;
        setText(*this, boxPath(b.place, "txtValue"),
                lang(practice::kindNameId(b.kind)) + std::to_string(value));
        if (auto* icon = getCom<engine::Image>(boxPath(b.place, "imgIcon")))
            icon->sprite = menkePanels::itemIcon(35 + b.kind);
    }
}

// The yellow and red frames can appear only on the lamp's place, while the drawn mark depends on
// the box alone and stays visible as the lamp moves on.
void UIMenkeXiulian::refreshFrames(bool lampShown, bool redShown) {
    for (const practice::Box& b : board) {
        setShown(*this, boxPath(b.place, "imgYellow"), lampShown && b.place == lamp);
        setShown(*this, boxPath(b.place, "imgRed"), redShown && b.place == lamp);
        setShown(*this, boxPath(b.place, "imgDrawn"), b.drawn);
    }
}

void UIMenkeXiulian::setPracticeButton(bool enabled, std::int64_t label) {
    setButtonGray(getObj(kPractice), !enabled);
    setText(*this, std::string(kPractice) + "/txtPractice", lang(label));
}

// Puts the run back to its first draw but leaves gains, over and the box layout alone. With over
// set, the button stays disabled.
void UIMenkeXiulian::resetRun() {
    lamp = 1;
    for (practice::Box& b : board) b.drawn = false;
    // At 0 the next startDraw sends the first-draw request with the retainer's sid; any other
    // count sends the continue request.
    draws = 0;
    running = false;
    run = {};
    setPracticeButton(!over, 36037);
    refreshBoxes();
    refreshNumbers();
    refreshFrames(false);
}

void UIMenkeXiulian::onClose(engine::GameObject&) {
    // running is set by the reply and cleared by collect, so this button is dead through the
    // lamp's walk, the blinking and the continue prompt. It still works between request and reply,
    // which is why the reply handlers must cope with a closed window.
    if (running) return;
    closeSelf();
}

void UIMenkeXiulian::onPractice(engine::GameObject&) {
    const Menke* m = menke();
    if (!m || !m->red_xiulian) return alert(lang(36032));
    // Gains add up over the draws of one run, so they are cleared here and not in startDraw, which
    // also serves the paid draws.
    gains = {};
    // With a coupon in the bag the player is asked first and the draw starts from the dialog's
    // callback; without one it starts at once.
    if (itemData->getCount(kCoupon) >= 1) {
        uiPopupTwoButtons::show(lang(36047), [w = weak_from_this()](const std::any&, const std::any&) {
            if (auto self = std::static_pointer_cast<UIMenkeXiulian>(w.lock()); self && self->isOpen())
                self->startDraw();
        });
        return;
    }
    startDraw();
}

void UIMenkeXiulian::startDraw() {
    run = {};
    setButtonGray(getObj(kPractice), true);
    // Set before the request goes out, so they are already in force when the reply and its pushes
    // arrive.
    playerGlobals->xiulianRunning = true;
    playerGlobals->xiulianRunning2 = true;
    auto onReply = [w = weak_from_this()](const MsgData& d) {
        auto self = std::static_pointer_cast<UIMenkeXiulian>(w.lock());
        const auto* r = msgAs<sc_GuestPracticeh>(d);
        if (self && self->isOpen() && r) return self->onDrawReply(*r);
        // The window is gone: nothing will collect this draw.
        dealBroadcastPowerInfo();
        dealBroadcastItemInfo();
    };
    auto onRefused = [w = weak_from_this()](const MsgData& d) {
        // The common failure handling runs whether or not the window still exists; only what
        // follows depends on it.
        ProtocolManager::failedFuncCommon(d);
        auto self = std::static_pointer_cast<UIMenkeXiulian>(w.lock());
        if (self && self->isOpen()) return self->onDrawRefused();
        dealBroadcastPowerInfo();
        dealBroadcastItemInfo();
    };
    // draws grows only when a reply arrives, so a refused first draw is followed by another
    // first-draw request.
    if (draws == 0)
        gameTools::sendMsg(cs_GuestPracticeh(8, sid), onReply, onRefused);
    else
        gameTools::sendMsg(cs_GuestPracticehContinue(9), onReply, onRefused);
}

void UIMenkeXiulian::onDrawRefused() {
    // Nothing was drawn: the held pushes are released and the button offered again, so the
    // window is neither stuck nor hiding a power change.
    running = false;
    collect();
}

int UIMenkeXiulian::targetPlace() const {
    return target_;
}

// Turns the server's type and grade into a box on the board and starts the lamp towards it. The
// draw is counted even if no box matches.
void UIMenkeXiulian::onDrawReply(const sc_GuestPracticeh& reply) {
    lastReply = reply;
    ++draws;
    running = true;
    const int kind = reply.type - practice::kAwardKindBase;
    const int grade = practice::gradeFromServer(reply.grade);
    target_ = 0;
    for (const practice::Box& b : board)
        if (b.kind == kind && b.grade == grade) target_ = b.place;
    // 0 means that no box has this kind and grade. The draw then ends without a lamp run, and
    // leaving here also keeps a kind that is not on the board from indexing gains below.
    if (target_ == 0) {
        alert(lang(30842));
        running = false;
        collect();
        return;
    }
    gains[static_cast<std::size_t>(kind - 1)] += reply.value;
    // All four lines are rewritten on each matched reply, so the summary is up to date whenever it
    // is shown later.
    for (int k = 1; k <= 4; ++k)
        setText(*this, "nodeSummary/nodeWindow/txtLine" + std::to_string(k),
                practice::summaryLine(lang(practice::kindNameId(k)), gains[static_cast<std::size_t>(k - 1)]));
    // The walk starts from where the lamp stopped last time, not from the first box.
    run = practice::LampRun(lamp, target_);
}

void UIMenkeXiulian::update() {
    // Both tests are needed: running stays true after the lamp has stopped, until collect, while
    // run covers only the walk itself.
    if (!running || !run.running()) return;
    switch (run.update(engine::frameClock->realtimeSinceStartup())) {
        case practice::LampRun::Step::None:
            return;
        case practice::LampRun::Step::Moved:
            lamp = run.lamp();
            refreshFrames(true);
            audioMgr->playSound("xiulian_go");
            return;
        case practice::LampRun::Step::Stopped:
            audioMgr->playSound("xiulian_stop");
            audioMgr->playSound("xiulian_go");
            stopSequence();
            return;
    }
}

// Blinks the final box: off at 0.5 s, red at 1.0, off at 1.5, red at 2.0, then afterStop at 2.1.
// Each step holds the window weakly and checks that it is open, so closing it in between does no
// more than skip the rest.
void UIMenkeXiulian::stopSequence() {
    auto step = [w = weak_from_this()](bool yellow, bool red) {
        return [w, yellow, red] {
            if (auto self = std::static_pointer_cast<UIMenkeXiulian>(w.lock()); self && self->isOpen())
                self->refreshFrames(yellow, red);
        };
    };
    engine::tweens->sequence()
        .delay(0.5)
        .call(step(false, false))
        .delay(0.5)
        .call(step(false, true))
        .delay(0.5)
        .call(step(false, false))
        .delay(0.5)
        .call(step(false, true))
        .delay(0.1)
        .onComplete([w = weak_from_this()] {
            if (auto self = std::static_pointer_cast<UIMenkeXiulian>(w.lock()); self && self->isOpen())
                self->afterStop();
        })
        .play();
}

void UIMenkeXiulian::afterStop() {
    // Marked before refreshFrames below, which would otherwise not show the mark on this box yet.
    for (practice::Box& b : board)
        if (b.place == lamp) b.drawn = true;
    // Changes the label only; the button stays grey as startDraw left it. If the run is over,
    // collect puts the usual label back.
    setText(*this, std::string(kPractice) + "/txtPractice", lang(36046));
    refreshFrames(true);
    const bool runOver = lastReply && lastReply->over;
    if (runOver) {
        over = true;
        collect();
    } else if (lastReply) {
        const practice::Box* box = nullptr;
        for (const practice::Box& b : board)
            if (b.place == lamp) box = &b;
        const std::string name = box ? lang(practice::kindNameId(box->kind)) : std::string();
        setText(*this, "nodeContinue/nodeWindow/txtResult",
                "<color=#FFDD56>" + name + "+" + std::to_string(lastReply->value) + "</color>");
        setText(*this, "nodeContinue/nodeWindow/txtGrade", lang(kGradeNames + (box ? box->grade : 0)));
        // draws already includes the draw just finished, so this is the price of the next one.
        // onContinue computes it from the same inputs, so the price shown and the price checked
        // agree.
        setText(*this, "nodeContinue/nodeWindow/txtCost", lang(36045, practice::continueCost(costs, draws)));
        setShown(*this, "nodeContinue", true);
    }
    // Opens by itself once there have been as many draws as boxes; onStop is the other place that
    // shows it.
    if (draws == practice::kBoxes) setShown(*this, "nodeSummary", true);
}

// Ends one draw, not the run: lamp, draws and the drawn marks survive, which lets onContinue go on
// from them. The numbers are redrawn last, after the held bag refresh has been released.
void UIMenkeXiulian::collect() {
    running = false;
    run = {};
    setPracticeButton(!over, 36037);
    dealBroadcastPowerInfo();
    dealBroadcastItemInfo();
    refreshNumbers();
}

void UIMenkeXiulian::onStop(engine::GameObject&) {
    setShown(*this, "nodeContinue", false);
    collect();
    // Clears the marks and the draw count, so the next click starts a new run. The summary shown
    // next still has its lines from the last reply.
    resetRun();
    setShown(*this, "nodeSummary", true);
}

void UIMenkeXiulian::onContinue(engine::GameObject&) {
    const std::int64_t cost = practice::continueCost(costs, draws);
    // Too little gold offers the recharge window and returns with the prompt still open, so the
    // player can press continue again afterwards.
    if (gameDataManager->playerInfo.gold < cost) {
        uiPopupTwoButtons::show(lang(36048),
                                [](const std::any&, const std::any&) { uiMgr->openUI("UIRecharge", true); });
        return;
    }
    setShown(*this, "nodeContinue", false);
    // Must come before startDraw: it releases the previous draw's pushes and enables the button,
    // and startDraw then greys the button and sets the flags for the new draw. In the other order
    // the button would be enabled while a request is pending.
    collect();
    startDraw();
}

}  // namespace game
