#pragma once
// The background of the login and loading windows: the app's local image on iOS, else the large
// image that belongs to the product name; any other product keeps the prefab's own background.

namespace engine {
class Image;
}

namespace game {
class UIBase;

void setLoginBackground(UIBase& window, engine::Image& bg);

}  // namespace game
