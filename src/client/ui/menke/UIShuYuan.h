#pragma once
// The school: the owned seats with their students and countdowns, the retainer picker for a free
// seat, collecting one finished study or all of them, and buying the next seat (its price asked
// of the doubling event first). Opened with the list reply by the main city's school building;
// works on its own copy of that reply and keeps the school's red dot current while open.

#include "client/gameData/school/schoolData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>

namespace game {

class UIShuYuan final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    // The building's entry: asks for the list, then opens the window with the reply.
    static void open();

    school::SchoolCopy xueyuanData;
    double timePassed = 0;
    double updateAcc = 0;
    int selectedPos = 0;  // from 1
    std::int32_t selectedSID = 0;

private:
    void refresh();
    void refreshSeatList();
    void listXiweiRefresh();
    void refreshPicker();
    void update();
    void isFreeSeat();
    void onCloseClicked(engine::GameObject&);
    void onAddXiweiClicked(engine::GameObject&);
    void shortcutClicked(engine::GameObject&);
    void onListXiweiItemClicked(int seat);
    void onListMenkeItemClick(std::int32_t sid);
    void onChooseCloseClicked(engine::GameObject&);
};

}  // namespace game
