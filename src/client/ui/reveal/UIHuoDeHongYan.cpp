#include "client/ui/reveal/UIHuoDeHongYan.h"

#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/ConfigTable.h"

namespace game {

GAME_REGISTER_UI(UIHuoDeHongYan, .resName = "uiHuoDeHongYan", .uiLayerType = UILayerType::Popup);

void UIHuoDeHongYan::start(const OpenArgs& args) {
    revealFlags->getHongyanWindowClosed = false;
    const config::Row* row = nullptr;
    if (!args.empty())
        if (const auto* r = std::any_cast<const config::Row*>(&args.front())) row = *r;
    addClickByPath("imgMask", &UIHuoDeHongYan::onMaskClicked);
    refreshShader(getObj("nodeJiemian/effect"));
    delay.start(getObj("imgLight"));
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

void UIHuoDeHongYan::onMaskClicked(engine::GameObject& /*object*/) {
    const auto& queue = revealQueues->newWifeList;
    if (delay.dismiss(!queue.empty() && queue.front().sid == sid_, [] {
            gameTools::removeShowedWifeItem();
            gameTools::checkShowNewWife();
        }))
        closeSelf();
}

void UIHuoDeHongYan::onClear() {
    delay.stop();
    revealFlags->getHongyanWindowClosed = true;
}

}  // namespace game
