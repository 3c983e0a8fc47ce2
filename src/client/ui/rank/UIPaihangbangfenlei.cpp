/*
 * Leads from a gate tap to a ranking window and back. The reply waits in data while the doors
 * slide, and the left door's arrival opens the window with it. The animating flag spans that whole
 * way: playOpenAnimation sets it and rankingShown clears it, then playCloseAnimation sets it again
 * until the doors have shut. The ranking windows report back through the two static calls, which
 * find the chooser through the window manager.
 */
#include "client/ui/rank/UIPaihangbangfenlei.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/message/rank/rankMsgs.h"
#include "platform/engine/Tween.h"

namespace game {

GAME_REGISTER_UI(UIPaihangbangfenlei, .resName = "uiPaihangbangfenlei");

namespace {
constexpr std::string_view kBenfu = "nodeBenfu";
constexpr std::string_view kKuafu = "nodeKuafu";
// How far each door slides out of the gate.
constexpr float kDoorTravel = 180.0f;
constexpr double kButtonPop = 0.15;

// Gives null both when there is no chooser and when it is not open, so callers need a single test.
std::shared_ptr<UIPaihangbangfenlei> openChooser() {
    auto chooser = uiMgr->getUIAs<UIPaihangbangfenlei>(UIPaihangbangfenlei::kKey);
    return chooser && chooser->isOpen() ? chooser : nullptr;
}
}  // namespace

void UIPaihangbangfenlei::start(const OpenArgs& args) {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath(std::string(kBenfu) + "/btnGate", [this](engine::GameObject&) { onBenfuClicked(); });
    addClickByPath(std::string(kKuafu) + "/btnGate", [this](engine::GameObject&) { onKuafuClicked(); });
    // A missing argument, or one that is not a bool, counts as the cross-server rankings being
    // closed.
    const bool* open = args.empty() ? nullptr : std::any_cast<bool>(&args.front());
    isKuafuOpen = open && *open;
    if (engine::GameObject* mask = getObj(std::string(kKuafu) + "/imgMask")) mask->setActive(!isKuafuOpen);
    // A chooser closed during a door animation leaves this set, because the completion callbacks
    // return early once it is closed.
    animating = false;
    data.reset();
    // An interrupted slide can leave the doors part of the way, so both gates are put back to
    // their shut positions.
    for (std::string_view gate : {kBenfu, kKuafu})
        for (const char* door : {"imgDoorLeft", "imgDoorRight"})
            if (engine::GameObject* o = getObj(std::string(gate) + "/" + door))
                o->setPosition(closedPlace(door));
}

// Sending the request does not set animating, so a second tap, or a tap on the other gate, can
// send another one before the first is answered.
void UIPaihangbangfenlei::onBenfuClicked() {
    if (animating) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Rank_GetRank(1, 0), [weak](const MsgData& reply) {
        auto self = std::static_pointer_cast<UIPaihangbangfenlei>(weak.lock());
        const auto* rank = msgAs<sc_Rank_GetRank>(reply);
        // animating is tested again because another reply may have started the doors since the
        // tap. The first reply wins and later ones are dropped.
        if (!self || !self->isOpen() || !rank || self->animating) return;
        // Must be stored before the animation starts, since its completion reads data to open the
        // window.
        self->data = *rank;
        self->playOpenAnimation(std::string(kBenfu), "UIPaihangbang");
    });
}

void UIPaihangbangfenlei::onKuafuClicked() {
    if (animating) return;
    // A masked gate still answers a tap, with a message. The test comes after animating, so the
    // gate stays silent while doors move.
    if (!isKuafuOpen) return alert(lang(30491));
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Rank_GetCrossRankPlayer(3), [weak](const MsgData& reply) {
        auto self = std::static_pointer_cast<UIPaihangbangfenlei>(weak.lock());
        const auto* rank = msgAs<sc_Rank_GetCrossRankPlayer>(reply);
        if (!self || !self->isOpen() || !rank || self->animating) return;
        // The same field serves both gates; its type must be the one that the window named below
        // expects.
        self->data = *rank;
        self->playOpenAnimation(std::string(kKuafu), "UIKuafuPaihangbang");
    });
}

engine::Vec3 UIPaihangbangfenlei::closedPlace(const std::string& door) const {
    // The doors meet in the gate's middle, one door width to each side of it.
    const float side = door.ends_with("Left") ? -1.0f : 1.0f;
    // Half of the travel of 180 puts the left door at x = -90 and the right one at 90. Any name
    // that does not end in "Left" counts as the right door.
    return {side * kDoorTravel / 2, 0, 0};
}

// Both doors move for the same time, but only the left one's sequence has a completion, so the
// window is opened once. From -90 and 90 the doors go to -270 and 270.
void UIPaihangbangfenlei::playOpenAnimation(const std::string& gate, std::string_view window) {
    // Stays set after the doors have opened. The ranking window still has to scale in, and
    // rankingShown clears the flag after that.
    animating = true;
    if (engine::GameObject* button = getObj(gate + "/btnGate")) button->setActive(false);
    engine::GameObject* left = getObj(gate + "/imgDoorLeft");
    engine::GameObject* right = getObj(gate + "/imgDoorRight");
    if (!left || !right || !root()) {
        animating = false;
        return;
    }
    // The targets are worked out from the shut positions, not from where the doors stand, so
    // repeated openings do not add up.
    const engine::Vec3 l = closedPlace("imgDoorLeft");
    const engine::Vec3 r = closedPlace("imgDoorRight");
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::tweens->sequence()
        .move(*left, {l.x - kDoorTravel, l.y, l.z}, openTime)
        .target(*root())
        .onComplete([weak, key = std::string(window), gate] {
            auto self = std::static_pointer_cast<UIPaihangbangfenlei>(weak.lock());
            if (!self || !self->isOpen()) return;
            // A ranking that cannot open (logged by the window manager) shuts the doors again.
            if (!uiMgr->openUI(key, true, makeArgs(self->data))) self->playCloseAnimation(gate);
        })
        .play();
    engine::tweens->sequence().move(*right, {r.x + kDoorTravel, r.y, r.z}, openTime).target(*root()).play();
}

// Also runs when the ranking window fails to open. It sets animating itself because rankingShown
// has usually cleared it by now, and the left door's completion ends the animation.
void UIPaihangbangfenlei::playCloseAnimation(const std::string& gate) {
    animating = true;
    engine::GameObject* left = getObj(gate + "/imgDoorLeft");
    engine::GameObject* right = getObj(gate + "/imgDoorRight");
    if (!left || !right || !root()) {
        animating = false;
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::tweens->sequence()
        .move(*left, closedPlace("imgDoorLeft"), closeTime)
        .target(*root())
        .onComplete([weak, gate] {
            auto self = std::static_pointer_cast<UIPaihangbangfenlei>(weak.lock());
            if (!self || !self->isOpen()) return;
            // Cleared before the button is looked up, so a gate without a button does not leave
            // both gates ignoring taps.
            self->animating = false;
            engine::GameObject* button = self->getObj(gate + "/btnGate");
            if (!button) return;
            button->setActive(true);
            // The button returns at three times its size and shrinks to normal over kButtonPop.
            button->setScale(engine::Vec3::uniform(3));
            engine::tweens->scale(*button, engine::Vec3::one(), kButtonPop, engine::Ease::Linear);
        })
        .play();
    engine::tweens->sequence().move(*right, closedPlace("imgDoorRight"), closeTime).target(*root()).play();
}

void UIPaihangbangfenlei::returnFromPaihangbang() {
    playCloseAnimation(std::string(kBenfu));
}

void UIPaihangbangfenlei::returnFromKuafu() {
    playCloseAnimation(std::string(kKuafu));
}

// Static, so that a ranking window needs no pointer to the chooser. With no open chooser it does
// nothing.
void UIPaihangbangfenlei::rankingShown() {
    if (auto chooser = openChooser()) chooser->animating = false;
}

// kuafu must name the gate the window was opened from; otherwise the animation runs on the other
// gate and the open doors stay open.
void UIPaihangbangfenlei::rankingClosed(bool kuafu) {
    auto chooser = openChooser();
    if (!chooser) return;
    if (kuafu)
        chooser->returnFromKuafu();
    else
        chooser->returnFromPaihangbang();
}

}  // namespace game
