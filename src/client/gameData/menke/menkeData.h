#pragma once
// The retainer model (menkeData): the client's copy of the player's retainers, filled from the
// player record at login and at every reconnect, grown by the new-retainer push. It keeps what
// the windows show and the server does not send: the title's caps and texts, the silver cost of
// the next level, the books' aptitude with the academy bonus, the skills' values, the fighting
// power and the red flags. Objects are shared and changed in place: every list it hands out holds
// the model's own objects. After a successful reply a window writes the change into the object,
// then calls refresh() of that retainer and refreshRed() of the model.
//
// Skins: the retainer's current images live on the object (icon, bsxImg); the t_menke row is
// never rewritten, so another player's retainer of the same sid, drawn from the row, keeps the
// default look. docs/retainers.md.

#include "client/gameData/ModelFields.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/menke/menkePushes.h"
#include "client/message/records/guestRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Menke;

class Book {
public:
    Menke* menke = nullptr;  // the owner
    std::int16_t sid = 0;    // t_book
    std::int32_t level = 0;  // own level, without the academy bonus
    std::string name;
    int type = 0;  // attribute number 1 force, 2 intelligence, 3 charm, 4 politics
    std::string typeName, icon_atlas, icon;
    int star = 0;
    double costExp = 0;  // book experience per level
    std::int64_t bookid = 0;
    std::int64_t bookodds = 0;  // in 1/10000
    double value = 0;           // star x effective level at the last refresh
    std::string text, text_nohanlin;
    std::string currentValue, nextValue, costValue;
    bool isMax = false, isFull = false, red = false;

    void refresh();
    void refreshRed();
    // Levels the academy adds to this book, computed afresh.
    std::int64_t getHanlinLevel() const;

    GAME_MODEL_FIELDS(sid, level, name, type, typeName, icon_atlas, icon, star, costExp, bookid, bookodds, value,
                      text, text_nohanlin, currentValue, nextValue, costValue, isMax, isFull, red)
};

class Skill {
public:
    Menke* menke = nullptr;
    std::int16_t sid = 0;  // t_skill
    std::int32_t level = 0;
    std::string name;
    int type = 0;  // 1 or 2
    std::string icon_atlas, icon;
    double costExp = 0;  // skill experience of the next level
    std::string text, currentValue, nextValue, costValue;
    bool isMax = false, isFull = false, red = false;

    void refresh();
    void refreshRed();
    // The effect in percent at `level`.
    double calcValue(std::int64_t level, int type) const;

    GAME_MODEL_FIELDS(sid, level, name, type, icon_atlas, icon, costExp, text, currentValue, nextValue, costValue,
                      isMax, isFull, red)
};

struct MenkeHalo {
    std::int32_t sid = 0;  // t_menkehalo
    std::int32_t level = 0;
    GAME_MODEL_FIELDS(sid, level)
};

struct MenkeSkin {
    std::int32_t id = 0;  // 0: the default look
    std::string name;
    bool active = false;
    bool enable = false;  // owned
    std::string head, img;
    std::vector<double> attr;  // attribute number, bonus in 1/100 %, ...
    GAME_MODEL_FIELDS(id, name, active, enable, head, img, attr)
};

struct MenkeCostItem {
    std::int64_t sid = 0;
    std::int64_t cost = 0;
    GAME_MODEL_FIELDS(sid, cost)
};

class Menke {
public:
    // Builds the retainer from its record, or nothing (logged) when its t_menke row, or the row
    // of one of its books or skills, is missing. refresh() has not run yet.
    static std::shared_ptr<Menke> create(const p_guest& record);
    Menke(const Menke&) = delete;
    Menke& operator=(const Menke&) = delete;

    std::int32_t sid = 0;
    std::string name;
    std::int32_t level = 0;
    double exp = 0;  // silver paid towards the next level
    double exp_book = 0, exp_skill = 0;
    std::int32_t title = 0;
    std::int32_t star = 0;  // awakening level
    std::int32_t curskin = 0;
    double WL = 0, ZL = 0, ZZ = 0, ML = 0;  // force, intelligence, politics, charm
    double WL_base = 0, ZL_base = 0, ZZ_base = 0, ML_base = 0;
    double totalBookValue = 0;
    std::string icon_atlas, icon, bsxImg, sounds;
    std::vector<std::int64_t> specialsID;
    std::string specialsName;
    std::map<std::int64_t, double> bornSkillInit, bornSkill;
    std::vector<Book> books;
    std::vector<Skill> skills;
    std::vector<MenkeHalo> halos;
    std::vector<MenkeSkin> skins;
    bool red_skin = false;
    bool isLiufang = false;

    // Derived by refresh().
    std::string titleName, titleNameCurrent, titleNameLast, titleNameNext, titleValueNext;
    std::int64_t maxlevel = 0, maxlevel_book = 0, maxlevel_skill = 0, titleValueCurrent = 0;
    std::string titleIcon_atlas, titleIcon, titleBg_atlas, titleBg, headBg, headBorder;
    std::int64_t titleReward = 0;
    std::vector<MenkeCostItem> costItems;
    double costMoney = 0;
    double ALL = 0;
    double fightPower = 0;
    bool red = false, red_book = false, red_skill = false, red_xiulian = false, red_promote = false,
         red_halo = false;

    void refresh();
    void refreshRed();
    double getZZ(int type) const;
    double getAllTypeZZ() const;
    // 1 WL, 2 ZL, 3 ML, 4 ZZ; any other number: none.
    std::optional<double> getAttribute(int type) const;
    double getFightPower() const;
    bool getSpecialExist(std::int64_t id) const;
    // Wears skin `skinId` (0: the default look): moves `active`, sets curskin, icon and bsxImg. A
    // skin the retainer does not list is logged and changes nothing; returns whether it applied.
    bool dressSkin(std::int32_t skinId);

    // The silver that the next level costs at level L.
    static double costMoneyAt(std::int64_t level);

    // Every field above, in that order (the console's `state retainers`).
    GAME_MODEL_FIELDS(sid, name, level, exp, exp_book, exp_skill, title, star, curskin, WL, ZL, ZZ, ML, WL_base,
                      ZL_base, ZZ_base, ML_base, totalBookValue, icon_atlas, icon, bsxImg, sounds, specialsID,
                      specialsName, bornSkillInit, bornSkill, books, skills, halos, skins, red_skin, isLiufang,
                      titleName, titleNameCurrent, titleNameLast, titleNameNext, titleValueNext, maxlevel,
                      maxlevel_book, maxlevel_skill, titleValueCurrent, titleIcon_atlas, titleIcon, titleBg_atlas,
                      titleBg, headBg, headBorder, titleReward, costItems, costMoney, ALL, fightPower, red,
                      red_book, red_skill, red_xiulian, red_promote, red_halo)

private:
    Menke() = default;
};

struct MenkeLook {
    std::string head, bsxImg;
};

class MenkeData {
public:
    std::map<std::int32_t, std::shared_ptr<Menke>> menkes;
    bool red = false;
    // The last exile list, entries stamped with endTime.
    std::vector<p_liufangmenke_menke> liufangList;
    sc_LiufangMenke_GetList lastLiufangReply;

    void setMenkeList(const std::vector<p_guest>& list);
    // Adds or replaces the retainer; false (logged) when it cannot be built.
    bool addMenke(const p_guest& record);
    void refreshRed();
    void reloadLiufangStatus(std::function<void(const sc_LiufangMenke_GetList&)> callback = {});
    // Renews the exile marks from a reply (the request's success handler).
    void applyLiufangList(sc_LiufangMenke_GetList reply);
    std::vector<Menke*> getMenkeList(
        const std::function<bool(const Menke&)>& filter = {},
        const std::function<bool(const Menke&, const Menke&)>& sorter = {}) const;
    bool exist(std::int32_t sid) const;
    // The retainer, or null with a logged error (lang(30385) and the sid) for one not held.
    Menke* get(std::int32_t sid) const;
    // The head and half-length portrait a retainer of `sid` shows: the player's own in his worn
    // skin (the object's images), any other in the t_menke row's own look; empty without a row.
    MenkeLook lookOf(std::int32_t sid) const;
    std::int64_t getCount() const { return static_cast<std::int64_t>(menkes.size()); }
};
inline constexpr engine::Singleton<MenkeData> menkeData{};

// The retainer pushes (menkePushes.cpp). The attributes push is dropped while the player is not
// logged in; the other two are applied whether or not the player is logged in.
void message_sc_broadcast_guestattr_callBack(const sc_broadcast_guestattr& push);
void message_sc_broadcast_resetGuestBookSkill_callBack(const sc_broadcast_resetGuestBookSkill& push);
void message_sc_broadcast_sendNewGuest_callBack(const sc_broadcast_sendNewGuest& push);

}  // namespace game
