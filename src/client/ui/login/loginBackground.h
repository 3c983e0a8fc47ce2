#pragma once
// The background of the login and loading windows: the app's local image on iOS, else the large
// image that belongs to the product name; any other product takes the image "bg" that comes
// with the app (assets/app/bg.texture.json), and without it keeps the prefab's own background.

#include <memory>

namespace engine {
class Asset;
class Image;
}  // namespace engine

namespace game {
class UIBase;

// The app's own background image, under the app directory of the assets.
inline constexpr const char* kAppBackgroundFile = "bg.texture.json";

// The app's "bg" image; nullptr when the app has none.
std::shared_ptr<engine::Asset> appBackgroundImage();
void setLoginBackground(UIBase& window, engine::Image& bg);

}  // namespace game
