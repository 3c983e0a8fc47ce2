#pragma once
// The window layers, window states and widget kinds.

#include <string_view>

namespace game {

// Layer name -> the name of its layer node under the canvas.
namespace UILayerType {
inline constexpr std::string_view Normal = "NormalLayer";
inline constexpr std::string_view Popup = "PopupLayer";
inline constexpr std::string_view Guide = "GuideLayer";
inline constexpr std::string_view Dialog = "DialogLayer";
inline constexpr std::string_view Fixed = "FixedLayer";
// In creation (and drawing) order.
inline constexpr std::string_view kAll[] = {Normal, Popup, Guide, Dialog, Fixed};
}  // namespace UILayerType

namespace EUIState {
inline constexpr int Close = 1;
inline constexpr int Open = 2;
inline constexpr int Loading = 3;
}  // namespace EUIState

// Widget kinds for getCom: the type name under which a node's component is found.
namespace UICom {
inline constexpr std::string_view Image = "Image";
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view Text = "Text";
inline constexpr std::string_view InputField = "InputField";
inline constexpr std::string_view Toggle = "Toggle";
inline constexpr std::string_view Slider = "Slider";
inline constexpr std::string_view UIList = "UIList";
inline constexpr std::string_view UITabs = "UITabs";
inline constexpr std::string_view CanvasGroup = "CanvasGroup";
inline constexpr std::string_view RichText = "UIRichText";
// A node is its own layout rectangle: getCom with this kind gives no component; use getObj.
inline constexpr std::string_view RectTransform = "RectTransform";
inline constexpr std::string_view Skeleton = "Skeleton";
}  // namespace UICom

}  // namespace game
