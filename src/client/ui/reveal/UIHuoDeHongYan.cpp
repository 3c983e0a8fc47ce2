/*
 * Presents a newly won confidante and hands over to the next one when the player taps the mask.
 * start wires the tap, begins the animation and the shared close delay, then fills the texts from
 * the row. The tap asks RevealDelay whether it may close, and sid_ tells whether the queue's head
 * is the one on show.
 */
#include "client/ui/reveal/UIHuoDeHongYan.h"

#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/ui/guide/GuideData.h"
#include "platform/engine/Tween.h"

namespace game {

GAME_REGISTER_UI(UIHuoDeHongYan, .resName = "uiHuoDeHongYan", .uiLayerType = UILayerType::Popup);

void UIHuoDeHongYan::start(const OpenArgs& args) {
    // Cleared here and set in onClear, so a true left by an earlier close is not taken for this
    // one.
    guideFlags->getHongyanWindowClosed = false;
    const config::Row* row = nullptr;
    if (!args.empty())
        if (const auto* r = std::any_cast<const config::Row*>(&args.front())) row = *r;
    // The tap and the delay are set up before the row is checked, so a popup opened without a row
    // can still be closed.
    addClickByPath("imgMask", &UIHuoDeHongYan::onMaskClicked);
    refreshShader(getObj("nodeJiemian/effect"));
    showIn();
    delay.start(getObj("nodeJiemian/imgBgTexiao"));
    sid_ = row ? row->key() : 0;
    if (!row) {
        gameTools::logError("UIHuoDeHongYan: opened without a t_confidante row");
        return;
    }
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(path)) t->text = text;
    };
    set("nodeJiemian/txtName", lang(row->getInt("name")));
    set("nodeJiemian/imgQipaokuang/txtDialogue", lang(row->getInt("unlockDialogue")));
    set("nodeJiemian/txtIdentity", lang(row->getInt("identityDes")));
    set("nodeJiemian/txtGlamour", std::to_string(row->getInt("Glamour")));
    set("nodeJiemian/txtIntroduce", lang(row->getInt("introduce")));
    const std::string picture(row->getText("bsxImg"));
    if (auto* img = getCom<engine::Image>("nodeJiemian/imgBsx"); img && !picture.empty())
        if (loadLargeImg(picture)) img->sprite = picture;
}

void UIHuoDeHongYan::showIn() {
    engine::GameObject* content = getObj("nodeJiemian");
    engine::GameObject* bubble = getObj("nodeJiemian/imgQipaokuang");
    // If either node is missing, alpha and scale stay untouched and the content shows without an
    // animation.
    if (!content || !bubble) return;
    auto* fade = content->getComponent<engine::CanvasGroup>();
    if (!fade) fade = &content->addComponent<engine::CanvasGroup>();
    // Both start values are set before the sequence plays. The bubble starts to grow at 2.0 s and
    // is full size at 2.2 s.
    fade->alpha = 0.0f;
    bubble->setScale(engine::Vec3::zero());
    // The content fades in over 2 s, then her speech bubble grows in 0.2 s.
    engine::tweens->sequence()
        .fade(*content, 1.0f, kFadeIn, engine::Ease::Linear)
        .scale(*bubble, engine::Vec3::one(), kBubbleGrowth)
        .play();
}

void UIHuoDeHongYan::onMaskClicked(engine::GameObject& /*object*/) {
    const auto& queue = revealQueues->newWifeList;
    // The shown entry has to leave the queue before the next check, which would otherwise meet the
    // same head again.
    if (delay.dismiss(!queue.empty() && queue.front().sid == sid_, [] {
            gameTools::removeShowedWifeItem();
            gameTools::checkShowNewWife();
        }))
        closeSelf();
}

void UIHuoDeHongYan::onClear() {
    delay.stop();
    guideFlags->getHongyanWindowClosed = true;
}

}  // namespace game
