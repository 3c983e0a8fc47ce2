#pragma once
// The exile cages: the owned cages with their exiled retainers and countdowns, speech bubbles
// over the occupied ones, buying a cage, exiling a retainer into an empty cage (picker, then
// confirmation, then a short story) and recalling one, free once the time is over, for a price
// before (the recall's doubling event asked first). Every successful change asks for the list
// again and rebuilds the window from it.

#include "client/message/menke/menkeMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Menke;

class UILiufangMenke final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The building's entry: the exile list through the retainer model, then the window.
    static void open();

    struct Cage {
        std::int32_t position = 0;
        std::optional<p_liufangmenke_menke> info;
        // The exiled retainer (sid, name, portrait) as the list was built; sid 0 for an empty cage
        // or one naming a retainer not held. Kept by value: a reconnect rebuilds the model.
        std::int32_t menke = 0;
        std::string name;
        std::string bsxImg;
        double timeDialogEnd = 0;
        bool dialogShown = false;  // a bubble since the list was built
        bool dialogFaded = true;
    };

    sc_LiufangMenke_GetList data;
    std::vector<Cage> cages;
    std::int32_t confirmPosition = 0;
    std::int32_t confirmMenke = 0;  // sid of the retainer chosen in the picker
    bool animating = false;
    bool animateClosing = false;

    void load(const sc_LiufangMenke_GetList& reply);
    void reload();

private:
    void update();
    void onItemRefresh(std::size_t index);
    void onClickCage(std::size_t index);
    void doCage(std::int32_t sid, const std::string& name);
    void onClickSize(engine::GameObject&);
    void onClickCloseMenke(engine::GameObject&);
    void onClickLiufang(const Menke& m);
    void onClickLiufangOK(engine::GameObject&);
    void closeLiufangConfirm(engine::GameObject&);
    void onClickLiufangAnimationClose(engine::GameObject&);
    void showDialog(Cage& cage, engine::GameObject* bubble);
    void rebuildPicker();

    std::vector<engine::GameObjectRef> effects_;
};

}  // namespace game
