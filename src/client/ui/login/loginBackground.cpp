#include "client/ui/login/loginBackground.h"

#include "client/common/gameTools.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Components.h"
#include "platform/host/CGameUtil.h"

#include <string>

namespace game {

void setLoginBackground(UIBase& window, engine::Image& bg) {
    host::CGameUtil& util = host::gameUtil.get();
    if (util.GetPlatform() == host::CGameUtil::kPlatformIos) {
        if (auto sprite = util.LoadLocalTexture("/../bg.jpg")) bg.sprite = sprite->name();
        return;
    }
    const std::string product = util.getStringFromMetaData("productName");
    std::string image;
    if (product == lang(30620))
        image = "lag_denglu_bg_pemvo";
    else if (product == lang(30621))
        image = "lag_denglu_bg_test";
    else if (product == lang(30622))
        image = "lag_jiulou_bg004";
    if (image.empty()) return;
    if (auto sprite = window.loadLargeImg(image)) bg.sprite = sprite->name();
}

}  // namespace game
