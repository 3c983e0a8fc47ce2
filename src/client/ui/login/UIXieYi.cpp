/*
 * Fills two text windows from their opening arguments: the agreement viewer, and a notice that
 * sizes its scrolling content to the text.
 */
#include "client/ui/login/UIXieYi.h"

#include "client/common/shieldWord.h"

#include <string>

namespace game {

GAME_REGISTER_UI(UIXieYi, .resName = "uiXieYi");
GAME_REGISTER_UI(UIHuanYingGongGao, .resName = "uiHuanYingGongGao", .uiLayerType = UILayerType::Popup);

namespace {
// Reads an argument held as a std::string or a C string. The pointer form of any_cast gives null
// instead of throwing, so an absent argument, another type or a null C string all end as empty
// text.
std::string argText(const OpenArgs& args, std::size_t i) {
    if (i >= args.size()) return {};
    if (const auto* s = std::any_cast<std::string>(&args[i])) return *s;
    if (const auto* c = std::any_cast<const char*>(&args[i])) return *c ? *c : "";
    return {};
}
}  // namespace

void UIXieYi::start(const OpenArgs& args) {
    const std::string title = argText(args, 0);
    std::string shown = kTitleTemplate;
    shown.replace(shown.find("%s"), 2, title);  // the title is text, never a format
    if (auto* t = getCom<engine::Text>("txtTitle")) t->text = shown;
    if (auto* t = getCom<engine::Text>("scroll/View/Content/txtBody")) t->text = argText(args, 1);
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
}

void UIHuanYingGongGao::start(const OpenArgs& args) {
    std::string text = argText(args, 0);
    if (text.empty()) text = kAntiFraudText;
    if (auto* t = getCom<engine::Text>("scroll/View/Content/txtContent")) t->text = text;
    // The content is as tall as the text needs, so a long text scrolls.
    if (auto* content = getObj("scroll/View/Content")) {
        std::size_t lines = 0;
        std::size_t start = 0;
        // The bound includes text.size() so that a final newline still counts the empty line after
        // it: "abc\n" gives 2 lines, a height of 64.
        while (start <= text.size()) {
            const auto end = text.find('\n', start);
            const std::string line =
                text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const std::size_t chars = gameTools::getStringWordNum(line);
            // Rounds up to whole rows: 20 characters take 1 row, 21 take 2 and 45 take 3. An empty
            // line still takes one.
            lines += chars == 0 ? 1 : (chars + kCharsPerLine - 1) / kCharsPerLine;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        const auto size = content->size();
        // Only the height changes; the width stays as laid out.
        content->setSize({size.x, static_cast<float>(lines) * kLineHeight});
    }
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
}

}  // namespace game
