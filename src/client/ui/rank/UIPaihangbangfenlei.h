#pragma once
// The ranking chooser: two gates, the own server's and the cross-server zone's, each behind a
// pair of doors. A gate's ranking request, once answered, slides its doors apart over openTime
// and then opens that ranking window with the reply; when the ranking window has closed it calls
// back and the doors slide shut over closeTime. The gates ignore taps from the start of a door
// animation until the ranking window has scaled in, and again while the doors close.
//
// Open argument: bool, whether the cross-server rankings are open (the gate is masked when not).
// The door tweens live on the chooser's prefab: a chooser closed while its doors open stops them,
// so no ranking window opens behind it; the ranking windows call back only into an open chooser.

#include "client/ui/UIBase.h"

#include <any>
#include <string>

namespace game {

class UIPaihangbangfenlei final : public UIBase {
public:
    static constexpr std::string_view kKey = "UIPaihangbangfenlei";
    static constexpr double openTime = 2.0;
    static constexpr double closeTime = 1.0;

    void start(const OpenArgs& args) override;

    void onBenfuClicked();
    void onKuafuClicked();
    // Called by the ranking windows once they have closed.
    void returnFromPaihangbang();
    void returnFromKuafu();
    // Called by the ranking windows once they have scaled in; a closed chooser is left alone.
    static void rankingShown();
    static void rankingClosed(bool kuafu);

    bool isKuafuOpen = false;
    bool animating = false;

private:
    // Slides the gate's doors apart; the first door to arrive opens the window with data.
    void playOpenAnimation(const std::string& gate, std::string_view window);
    void playCloseAnimation(const std::string& gate);
    engine::Vec3 closedPlace(const std::string& door) const;

    std::any data;
};

}  // namespace game
