/*
 * Chooses the login background by platform first and product name second, and changes the sprite
 * only when an image was really loaded.
 */
#include "client/ui/login/loginBackground.h"

#include "client/common/gameTools.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Components.h"
#include "platform/host/CGameUtil.h"

#include <filesystem>
#include <string>

namespace game {

std::shared_ptr<engine::Asset> appBackgroundImage() {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so it ends as
    // "no image".
    if (!std::filesystem::is_regular_file(engine::bundles->appDir() + kAppBackgroundFile, ec)) return nullptr;
    return std::make_shared<engine::Texture>(engine::AssetKind::Texture, "bg", std::string());
}

void setLoginBackground(UIBase& window, engine::Image& bg) {
    host::CGameUtil& util = host::gameUtil.get();
    if (util.GetPlatform() == host::CGameUtil::kPlatformIos) {
        // A failed load keeps the present sprite, and the return below still skips the product
        // images.
        if (auto sprite = util.LoadLocalTexture("/../bg.jpg")) bg.sprite = sprite->name();
        return;
    }
    const std::string product = util.getStringFromMetaData("productName");
    std::string image;
    // The product name is compared with language texts, so a change to texts 30620 to 30622 also
    // changes which image is chosen.
    if (product == lang(30620))
        image = "lag_denglu_bg_pemvo";
    else if (product == lang(30621))
        image = "lag_denglu_bg_test";
    else if (product == lang(30622))
        image = "lag_jiulou_bg004";
    if (image.empty()) {
        // Other products: the app's own image; without one the prefab's background stays.
        if (auto own = appBackgroundImage())
            if (auto sprite = util.TransToSprite(own)) bg.sprite = sprite->name();
        return;
    }
    if (auto sprite = window.loadLargeImg(image)) bg.sprite = sprite->name();
}

}  // namespace game
