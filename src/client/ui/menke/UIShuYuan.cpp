/*
 * Runs the school window on a local copy of the server's list. The building's entry asks for the
 * list and opens the window with the reply; after that, a confirmed collect, enrolment or purchase
 * edits the copy and redraws from it instead of asking for the list again. A clock that starts at
 * zero on opening drives the countdowns and the plates of free seats. A seat click either opens
 * the picker, whose choice uses the seat remembered from that click, or collects a finished study.
 * Replies to these actions hold the window weakly and do nothing once it has closed.
 */
#include "client/ui/menke/UIShuYuan.h"

#include "client/common/EAwardType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <cmath>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIShuYuan, .resName = "uiShuYuan", .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiShuYuan",
                   {{"nodeWindow/txtTitle", 36303},
                    {"nodeWindow/btnAdd/txtAdd", 39512},
                    {"nodeWindow/btnOneKey/txtOneKey", 39511},
                    {"nodeWindow/txtOneKeyHint", 39513},
                    {"nodePicker/nodeWindow/txtTitle", 35574},
                    {"nodePicker/nodeWindow/listMenke/View/Content/nodePrefab/btnChoose/txtChoose", 30049}});

namespace {

constexpr const char* kSeats = "nodeWindow/listSeat";
constexpr const char* kPicker = "nodePicker";
constexpr const char* kPickerWindow = "nodePicker/nodeWindow";
constexpr const char* kPickerList = "nodePicker/nodeWindow/listMenke";
constexpr float kBob = 10.0f;     // units the plate of a free seat rises
constexpr double kBobHalf = 2.0;  // seconds up, then as long down
constexpr double kRedDotEvery = 2.0;

const engine::Color kGreen{0.30f, 0.85f, 0.35f, 1.0f};

// The plate's height `t` seconds into its loop: up over two seconds, down over two.
float bobOffset(double t) {
    // One loop lasts four seconds. At t = 1 the fraction is 0.5 and the plate stands at 5 units,
    // at t = 2 it peaks at 10, and at t = 3 it is back at 5. The two branches meet at the peak, so
    // the motion has no jump.
    const double phase = std::fmod(t, 2 * kBobHalf);
    const double f = phase < kBobHalf ? phase / kBobHalf : (2 * kBobHalf - phase) / kBobHalf;
    return static_cast<float>(f) * kBob;
}

}  // namespace

void UIShuYuan::open() {
    gameTools::sendMsg(cs_School_GetList(1), [](const MsgData& d) {
        if (const auto* reply = msgAs<sc_School_GetList>(d)) uiMgr->openUIWith("UIShuYuan", true, *reply);
    });
}

void UIShuYuan::start(const OpenArgs& args) {
    if (uiMgr->findWindow("UIZhuxianrenwu")) uiMgr->closeUIConfig("UIZhuxianrenwu");
    audioMgr->playMusic("college", true);
    // The pointer form of any_cast yields null for an argument of another type instead of
    // throwing, so a wrong argument ends in the log line and an empty school.
    const auto* reply = args.empty() ? nullptr : std::any_cast<sc_School_GetList>(&args[0]);
    if (!reply) gameTools::logError("UIShuYuan opened without the school list");
    xueyuanData = reply ? school::fromReply(*reply) : school::SchoolCopy{};
    timePassed = 0;
    updateAcc = 0;
    selectedPos = 0;
    selectedSID = 0;

    addClickByPath("nodeWindow/btnClose", &UIShuYuan::onCloseClicked);
    addClickByPath("nodeWindow/btnAdd", &UIShuYuan::onAddXiweiClicked);
    addClickByPath("nodeWindow/btnOneKey", &UIShuYuan::shortcutClicked);
    addClickByPath("nodePicker/nodeWindow/btnClose", &UIShuYuan::onChooseCloseClicked);
    setShown(*this, kPicker, false);

    // A row with fewer than two numbers shows 0 in the missing places.
    const std::vector<std::int64_t> gain = dataConfigMgr::getGlobalInts(262);
    setText(*this, "nodePicker/nodeWindow/txtGain",
            lang(40112, gain.size() > 0 ? gain[0] : 0, gain.size() > 1 ? gain[1] : 0));
    startTick(&UIShuYuan::update);
    // The rows must exist before the scroll below, because it looks the seat up in the list that
    // this call fills.
    refresh();

    // Bring the first occupied seat into view when it lies below the first two.
    const auto seats = school::seats(xueyuanData);
    // The search stops at the first occupied seat whether or not it scrolls. With seats 1 and 2
    // free and seat 3 taken, i is 2 and the list moves; with seat 2 taken it stays where it is.
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (!seats[i]) continue;
        if (i >= 2)
            if (auto* list = getCom<host::UIList>(kSeats))
                if (host::UIListItem* item = list->getItem(i)) list->moveTo(*item);
        break;
    }
}

void UIShuYuan::onCloseClicked(engine::GameObject&) {
    audioMgr->playMusic("map", true);
    stopTick();
    closeSelf();
}

// Redraws everything that depends on the copy, so handlers change xueyuanData first and call this
// afterwards. The hint takes the place of the collect-all button until enough seats are owned.
void UIShuYuan::refresh() {
    if (!isOpen()) return;
    setShown(*this, "nodeWindow/btnAdd", xueyuanData.seatcount < school::kMaxSeats);
    const bool oneKey = xueyuanData.seatcount >= school::kOneKeySeats;
    setShown(*this, "nodeWindow/btnOneKey", oneKey);
    setShown(*this, "nodeWindow/txtOneKeyHint", !oneKey);
    setText(*this, "nodeWindow/txtSeat",
            lang(30504) + std::to_string(xueyuanData.students.size()) + "/" +
                std::to_string(xueyuanData.seatcount));
    refreshSeatList();
    refreshPicker();
}

void UIShuYuan::refreshSeatList() {
    auto* list = getCom<host::UIList>(kSeats);
    if (!list) return;
    list->clear();
    const auto seats = school::seats(xueyuanData);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // Seats are numbered from 1 in the list and in clicks, but from 0 in the vector and in the
        // message that adds a student.
        const int seat = static_cast<int>(i) + 1;
        host::UIListItem* item = list->addItem(seat);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        addClick(go->find("btnSeat"), [this, seat](engine::GameObject&) { onListXiweiItemClicked(seat); });
        // A student whose retainer is not found leaves m null, and the row is then drawn with the
        // arrow and no portrait, like a free seat.
        const Menke* m = seats[i] ? menkeData->get(seats[i]->sid) : nullptr;
        if (engine::GameObject* portrait = go->find("btnSeat/imgPortrait")) {
            portrait->setActive(m != nullptr);
            if (auto* img = portrait->getComponent<engine::Image>()) img->sprite = m ? m->bsxImg : "";
        }
        if (engine::GameObject* arrow = go->find("btnSeat/imgArrow")) arrow->setActive(m == nullptr);
        // The text of a free seat is written once here, since the per-tick pass skips such seats
        // after moving their plate.
        if (!m)
            if (auto* t = getCom<engine::Text>("btnSeat/txtStatus", go)) {
                t->text = lang(30586);
                t->color = engine::Color::white();
            }
    }
    // Fills in the countdowns at once, so rebuilt rows don't wait for the next tick.
    listXiweiRefresh();
}

void UIShuYuan::listXiweiRefresh() {
    auto* list = getCom<host::UIList>(kSeats);
    if (!list) return;
    const auto seats = school::seats(xueyuanData);
    // Bounded by both the copy and the list, because this runs on every tick and indexes the two
    // side by side.
    for (std::size_t i = 0; i < seats.size() && i < list->getItemCount(); ++i) {
        engine::GameObject* go = list->getItem(i)->go.get();
        if (!go) continue;
        if (engine::GameObject* plate = go->find("btnSeat/imgPlate"))
            plate->setPosition({0, seats[i] ? 0.0f : bobOffset(timePassed), 0});
        if (!seats[i]) continue;
        auto* t = go->find("btnSeat/txtStatus") ? go->find("btnSeat/txtStatus")->getComponent<engine::Text>()
                                                : nullptr;
        if (!t) continue;
        const double left = school::timeLeft(*seats[i], timePassed);
        if (left > 0) {
            t->text = gameTools::transHMS(left);
            t->color = engine::Color::white();
        } else {
            t->text = lang(30025);
            t->color = kGreen;
        }
    }
}

// Rebuilds the picker from the copy, so an enrolled or collected retainer is reflected the next
// time it is shown. The button captures the sid rather than the retainer pointer.
void UIShuYuan::refreshPicker() {
    auto* list = getCom<host::UIList>(kPickerList);
    if (!list) return;
    list->clear();
    for (const Menke* m : school::pickerList(xueyuanData)) {
        host::UIListItem* item = list->addItem(m->sid);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        if (auto* t = getCom<engine::Text>("txtName", go)) t->text = m->name;
        if (auto* t = getCom<engine::Text>("txtSkillExp", go))
            t->text = lang(30587) + toJoinText(std::floor(m->exp_skill));
        if (auto* i = getCom<engine::Image>("imgIcon", go)) i->sprite = m->icon;
        if (auto* i = getCom<engine::Image>("imgHeadBg", go)) i->sprite = m->headBg;
        if (auto* i = getCom<engine::Image>("imgHeadBorder", go)) i->sprite = m->headBorder;
        addClick(go->find("btnChoose"),
                 [this, sid = m->sid](engine::GameObject&) { onListMenkeItemClick(sid); });
    }
}

// The countdown text and the plates move on every tick, while the red dot is worked out again only
// after more than two seconds have built up.
void UIShuYuan::update() {
    const double dt = engine::frameClock->deltaTime();
    timePassed += dt;
    listXiweiRefresh();
    updateAcc += dt;
    if (updateAcc > kRedDotEvery) {
        updateAcc = 0;
        isFreeSeat();
    }
}

// Returns nothing despite its name: it stores the answer in the building's red dot.
void UIShuYuan::isFreeSeat() {
    gameDataManager->buildRedDot.shuyuan = school::isFreeSeat(xueyuanData, timePassed);
}

// Three outcomes: a free seat opens the picker, a study still running does nothing, and a finished
// one is collected from the server.
void UIShuYuan::onListXiweiItemClicked(int seat) {
    const auto seats = school::seats(xueyuanData);
    if (seat < 1 || seat > static_cast<int>(seats.size())) return;
    const auto& student = seats[static_cast<std::size_t>(seat - 1)];
    if (!student) {
        // Kept for onListMenkeItemClick, which needs to know the seat the picker was opened for.
        selectedPos = seat;
        menkePanels::show(*this, kPicker, kPickerWindow);
        return;
    }
    if (school::timeLeft(*student, timePassed) > 0) return;
    selectedSID = student->sid;
    gameTools::sendMsg(cs_School_StudyFinish(4, selectedSID), [w = weak_from_this()](const MsgData& d) {
        const auto* r = msgAs<sc_School_StudyFinish>(d);
        auto self = std::static_pointer_cast<UIShuYuan>(w.lock());
        if (!r || !self || !self->isOpen()) return;
        audioMgr->playSound("get");
        uiPopupIconAward::showWithSIDAndNum(EAwardType::Menke_BookExp, -1, r->bookexp);
        uiPopupIconAward::showWithSIDAndNum(EAwardType::Menke_SkillExp, -1, r->skillexp);
        // The student leaves the copy before the redraw, otherwise the seat would still be drawn
        // as taken.
        school::removeStudent(self->xueyuanData, self->selectedSID);
        self->refresh();
        self->isFreeSeat();
        gameDataManager->buildRedDot.shuyuan = true;  // a seat has just been freed
    });
}

void UIShuYuan::onListMenkeItemClick(std::int32_t sid) {
    selectedSID = sid;
    // The server counts seats from 0, so a click on seat 3 is sent as 2. The copy stores the same
    // zero-based place.
    gameTools::sendMsg(cs_School_AddStudent(3, sid, static_cast<std::int16_t>(selectedPos - 1)),
                       [w = weak_from_this()](const MsgData& d) {
                           auto self = std::static_pointer_cast<UIShuYuan>(w.lock());
                           if (!msgAs<sc_School_AddStudent>(d) || !self || !self->isOpen()) return;
                           // The finish time lies on the window's own clock. With 3600 in the
                           // table and the window open for 30 seconds it becomes 3630; without
                           // timePassed the countdown would start 30 seconds short.
                           self->xueyuanData.students.push_back(school::Student{
                               self->selectedSID, self->selectedPos - 1,
                               static_cast<double>(dataConfigMgr::getGlobalInt(42)) + self->timePassed});
                           self->refresh();
                           self->isFreeSeat();
                           setShown(*self, kPicker, false);
                       });
}

void UIShuYuan::onChooseCloseClicked(engine::GameObject&) {
    menkePanels::hideAnimated(*this, kPicker, kPickerWindow);
}

void UIShuYuan::shortcutClicked(engine::GameObject&) {
    gameTools::sendMsg(cs_School_OneKeyFinish(5), [w = weak_from_this()](const MsgData& d) {
        const auto* r = msgAs<sc_School_OneKeyFinish>(d);
        auto self = std::static_pointer_cast<UIShuYuan>(w.lock());
        if (!r || !self || !self->isOpen()) return;
        audioMgr->playSound("get");
        if (r->studentids.empty()) alert(lang(30295));
        const auto seats = school::seats(self->xueyuanData);
        auto* list = self->getCom<host::UIList>(kSeats);
        for (const p_student_exp& e : r->studentids) {
            // The rows are still those drawn before the reply, so the portrait positions have to
            // be read before refresh() clears the list. Without a list the popups are skipped, but
            // the students are still removed below.
            for (std::size_t i = 0; list && i < seats.size() && i < list->getItemCount(); ++i) {
                if (!seats[i] || seats[i]->sid != e.sid) continue;
                engine::GameObject* portrait = list->getItem(i)->go->find("btnSeat/imgPortrait");
                const engine::Vec3 at = portrait ? portrait->position() : engine::Vec3{};
                uiPopupTextAward::showWithStr(lang(30525) + std::to_string(e.bookexp), at);
                // The second text follows half a second later at the same spot, so the two don't
                // cover each other. It captures its text and position by value, because it runs
                // after this handler has returned.
                engine::tweens->delay(0.5, [text = lang(30526) + std::to_string(e.skillexp), at] {
                    uiPopupTextAward::showWithStr(text, at);
                });
                break;
            }
            if (!school::removeStudent(self->xueyuanData, e.sid))
                gameTools::logWarning("school: collected retainer " + std::to_string(e.sid) +
                                      " sat in no seat");
        }
        self->refresh();
        self->isFreeSeat();
    });
}

// Buying takes two round trips: the first reply gives the multiplier for the price shown in the
// confirmation, and the purchase goes out once the player agrees. Without a base price for the
// present seat count the click does nothing.
void UIShuYuan::onAddXiweiClicked(engine::GameObject&) {
    const std::optional<std::int64_t> base = school::seatPrice(xueyuanData.seatcount);
    if (!base) return;
    gameTools::sendMsg(cs_Activity_GetParameterInfo(56, activityParameter::kSchoolSeat),
                       [w = weak_from_this(), base](const MsgData& d) {
                           const auto* r = msgAs<sc_Activity_GetParameterInfo>(d);
                           auto self = std::static_pointer_cast<UIShuYuan>(w.lock());
                           if (!r || !self || !self->isOpen()) return;
                           const std::int64_t price = activityParameter::applyMultiplier(*base, *r);
                           const std::string text =
                               getCostTextWithColor(true, lang(30506, price) + lang(7220));
                           uiPopupUse::show(3, gameDataManager->getGold(), text, [w, price] {
                               // Gold is read again at the moment of confirming, since it can have
                               // changed while the popup was open.
                               if (gameDataManager->playerInfo.gold < price) return alert(lang(30050));
                               gameTools::sendMsg(cs_School_BuySeat(2), [w](const MsgData& reply) {
                                   auto self = std::static_pointer_cast<UIShuYuan>(w.lock());
                                   if (!msgAs<sc_School_BuySeat>(reply) || !self || !self->isOpen()) return;
                                   ++self->xueyuanData.seatcount;
                                   self->refresh();
                                   self->isFreeSeat();
                               });
                           });
                       });
}

}  // namespace game
