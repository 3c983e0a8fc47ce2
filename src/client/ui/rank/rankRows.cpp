/*
 * Draws the parts that ranking rows have in common and scales the ranking windows in and out. Both
 * animations end by reporting to the chooser: scaling in makes its gates accept taps again,
 * closing shuts the doors. A window without "nodeWindow" skips the animation but still reports, or
 * the chooser would go on waiting.
 */
#include "client/ui/rank/rankRows.h"

#include "client/common/gameTools.h"
#include "client/ui/rank/UIPaihangbangfenlei.h"
#include "platform/engine/Tween.h"

namespace game::rankRows {

namespace {
constexpr double kScaleTime = 0.25;
}

// Sets both the badge and the number on each call, because a row may have shown another place
// before. Place 2 shows "com_paihang002" and an empty number; place 4 hides the badge and writes
// "4".
void drawPlace(UIBase& window, engine::GameObject& row, int place) {
    const bool badge = place >= 1 && place <= 3;
    if (engine::GameObject* img = row.find("imgRank")) {
        img->setActive(badge);
        if (badge) {
            const std::string sprite = "com_paihang00" + std::to_string(place);
            window.loadSprite("atlas_common", sprite);
            if (auto* i = img->getComponent<engine::Image>()) i->sprite = sprite;
        }
    }
    setRowText(window, row, "txtRank", badge ? std::string() : std::to_string(place));
}

// Place 1 takes the first format, 30135, and place 3 the last, 30137; from place 4 on the text
// comes back unchanged.
std::string atPlace(int place, const std::string& text) {
    constexpr std::int64_t kFormats[] = {30135, 30136, 30137};
    return place >= 1 && place <= 3 ? lang(kFormats[place - 1], text) : text;
}

// The search starts at the row, so the same path finds each row's own node.
void setRowText(UIBase& window, engine::GameObject& row, const char* path, const std::string& text) {
    if (auto* t = window.getCom<engine::Text>(path, &row)) t->text = text;
}

void scaleInRanking(UIBase& window, std::vector<std::string> lists) {
    // The lists hold still while the window scales in.
    const auto scrolling = [](UIBase& w, const std::vector<std::string>& paths, bool on) {
        for (const std::string& path : paths)
            if (auto* list = w.getCom<host::UIList>(path)) list->scrollable = on;
    };
    engine::GameObject* node = window.getObj("nodeWindow");
    if (!node) return UIPaihangbangfenlei::rankingShown();
    // Must come before the sequence is built, since its callback takes the lists over by move.
    scrolling(window, lists, false);
    node->setScale({0, 0, 1});
    std::weak_ptr<UIBase> weak = window.weak_from_this();
    engine::tweens->sequence()
        .scale(*node, engine::Vec3::one(), kScaleTime, engine::Ease::Linear)
        .target(*node)
        .onComplete([weak, scrolling, lists = std::move(lists)] {
            auto self = weak.lock();
            // A window closed while it was scaling in must not report itself as shown.
            if (!self || !self->isOpen()) return;
            scrolling(*self, lists, true);
            UIPaihangbangfenlei::rankingShown();
        })
        .play();
}

// closing refers to the window's own flag. It is set here and not cleared, so the window has to
// reset it when it starts.
void closeRanking(UIBase& window, bool& closing, bool kuafu) {
    if (closing) return;
    closing = true;
    engine::GameObject* node = window.getObj("nodeWindow");
    // Captures the window by reference, which holds because it is called at once or not at all;
    // the delayed callback below uses a weak pointer instead.
    auto done = [&window, kuafu] {
        window.closeSelf();
        UIPaihangbangfenlei::rankingClosed(kuafu);
    };
    if (!node) return done();
    std::weak_ptr<UIBase> weak = window.weak_from_this();
    engine::tweens->sequence()
        .scale(*node, {0, 0, 1}, kScaleTime, engine::Ease::Linear)
        .target(*node)
        .onComplete([weak, kuafu] {
            auto self = weak.lock();
            if (!self || !self->isOpen()) return;
            // The window closes before the chooser is told, so the doors start to shut once it is
            // gone. self keeps the object alive through both calls.
            self->closeSelf();
            UIPaihangbangfenlei::rankingClosed(kuafu);
        })
        .play();
}

}  // namespace game::rankRows
