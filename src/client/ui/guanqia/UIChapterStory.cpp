/*
 * Fills the card once from the stored wave's chapter row, then lets a fade and a click lock run
 * side by side for the same kHold.
 */
#include "client/ui/guanqia/UIChapterStory.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/guanqia/guanqiaData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Tween.h"

namespace game {

GAME_REGISTER_UI(UIChapterStory, .resName = "uiChapterStory");

namespace {

void text(UIBase& w, std::string_view path, const std::string& value) {
    if (auto* t = w.getCom<engine::Text>(path)) t->text = value;
}

}  // namespace

void UIChapterStory::start(const OpenArgs& /*args*/) {
    countdown = kHold;
    // Nothing stops the count at zero, so it runs on into negative values; onClick therefore tests
    // for above zero.
    startTick([this] { countdown -= engine::frameClock->deltaTime(); });
    addClickByPath("mask", [this](engine::GameObject&) { onClick(); });
    const guanqia::StageRows rows = guanqia::rowsOf(gameDataManager->getGuanqiaData().guanQiaSid);
    text(*this, "nodeContent/txtTitle",
         rows.chapter ? lang(rows.chapter->getInt("chapterName")) : std::string());
    text(*this, "nodeContent/txtDes",
         rows.chapter ? lang(rows.chapter->getInt("chapterDes")) : std::string());
    text(*this, "nodeContent/txtHint", lang(30173));
    // Without a chapter row both texts are blanked above and the picture is left as it was.
    if (rows.chapter)
        if (auto* pic = getCom<engine::Image>("nodeContent/imgPicture")) {
            pic->sprite = std::string(rows.chapter->getText("chapterBg"));
            loadLargeImg(pic->sprite);
        }
    if (engine::GameObject* content = getObj("nodeContent")) {
        // Alpha must be zero before the tween starts, or there would be nothing to fade in.
        if (auto* group = content->getComponent<engine::CanvasGroup>()) group->alpha = 0.0f;
        engine::tweens->fade(*content, 1.0f, kHold, engine::Ease::Linear);
    }
}

void UIChapterStory::onClick() {
    if (countdown > 0.0) return;
    uiMgr->closeUIConfig("UIChapterStory");
}

}  // namespace game
