#pragma once
// The server's notice, on top when the player enters the main city. The first notice's content is
// shown with every "#" as a line break, or the anti-fraud text when that leaves nothing. Closing
// it opens the day's first-login popup (firstLoginPopups.h) once the window has closed, unless a
// guide step then runs (the close itself may start one), sending the activity detail request
// first where its window needs one.

#include "client/gameData/gameDataManager.h"
#include "client/ui/UIBase.h"

#include <string>

namespace game {

class UIGonggao final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The notice text of the first record: its content with "#" turned into "\n"; empty without one.
    static std::string noticeText();
    // Runs the chain and opens what it picked (the close button's second half).
    static void openFirstLoginPopup();

private:
    void onCloseClicked(engine::GameObject& object);

    bool closeAsked_ = false;  // by the close button: the chain runs once the window has closed
};

}  // namespace game
