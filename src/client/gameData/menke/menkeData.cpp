/*
 * Builds the retainer objects from server records and config rows and keeps them by sid.
 * Menke::create copies the record, then refresh derives caps, texts, power and dots, going through
 * each book and skill; refreshRed repeats only the dots, for instance after the bag has changed.
 * MenkeData owns the objects, sums their dots into one and marks the exiled ones from a separate
 * list reply. Books and skills point back to their retainer for caps and experience, so the
 * retainer's title values must be set before they are refreshed.
 */
#include "client/gameData/menke/menkeData.h"

#include "client/common/TextFormat.h"
#include "client/common/retainerPower.h"
#include "client/common/retainerPrices.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace game {

namespace {

// Book treasures by star count (2 to 6 stars).
constexpr std::int32_t kFirstBookTreasure = 5411;
// Practice items and the attribute whose aptitude each must cover.
constexpr std::pair<std::int32_t, int> kPracticeItems[] = {{5262, 1}, {5263, 2}, {5264, 4}, {5265, 3}};
constexpr std::int32_t kPracticeLevel = 150;

bool bagLoaded() {
    return itemData->loaded;
}
std::int64_t bagCount(std::int64_t sid) {
    return itemData->getCount(static_cast<std::int32_t>(sid));
}

// Reads the leading number of a text. from_chars leaves v alone when it fails, so "12abc" gives
// 12, while an empty text, a word or a number too large for 64 bits gives 0. It does not skip
// spaces itself, hence the loop.
std::int64_t toInt(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    std::int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}
double toNumber(std::string_view s) {
    return static_cast<double>(toInt(s));
}

// The i-th element (from 0) of a t_global row's text list, or "".
std::string globalText(std::int64_t row, std::size_t i) {
    const std::vector<std::string_view> texts = dataConfigMgr::getGlobalTexts(row);
    return i < texts.size() ? std::string(texts[i]) : std::string();
}
// The row's element is itself a text id, which lang turns into the shown words; a missing element
// gives an empty string.
std::string globalLang(std::int64_t row, std::size_t i) {
    const std::string id = globalText(row, i);
    return id.empty() ? std::string() : lang(toInt(id));
}

const config::Row* titleRow(std::int64_t id) {
    return t_menkeTitle[id];
}

// A title without a row counts as the last one, just like a nexttitle of 0 or below.
bool lastTitle(const Menke& m) {
    const config::Row* row = titleRow(m.title);
    return !row || row->getInt("nexttitle") <= 0;
}

}  // namespace

// ---- Book ---------------------------------------------------------------------------------------

std::int64_t Book::getHanlinLevel() const {
    const std::int64_t academy = gameDataManager->playerInfo.hanlinlevel;
    std::int64_t sum = 0;
    for (const config::Row& row : t_hanlinBook->rows()) {
        // Rows with a key up to the academy's level all add up, they do not replace each other: at
        // level 3 the rows 1, 2 and 3 can each contribute.
        if (row.key() > academy) continue;
        const std::int64_t guest = row.getInt("guestSid");
        const std::int64_t book = row.getInt("guestBookSid");
        // A 0 in guestSid or guestBookSid matches every retainer or every book.
        if ((guest == 0 || guest == menke->sid) && (book == 0 || book == sid))
            sum += row.getInt("guestBookLv");
    }
    return sum;
}

// Needs the retainer's maxlevel_book, so Menke::refresh sets the title values first. A book of 3
// stars at level 10 with an academy bonus of 2 has the effective level 12 and the value 36; its
// next value is shown as 39.
void Book::refresh() {
    const double effective = static_cast<double>(level + getHanlinLevel());
    value = star * effective;
    text = "《" + name + "》" + lang(10001) + numberToText(effective);
    text_nohanlin = "《" + name + "》" + lang(10001) + std::to_string(level);
    currentValue = lang(4908, typeName, numberToText(star * effective));
    // The cap applies to the book's own level; the academy bonus may lift the effective level past
    // it.
    if (level >= menke->maxlevel_book) {
        nextValue = costValue = lang(4907);
        isMax = true;
        // isMax means the cap of the present title, isFull that no further title can raise it.
        isFull = lastTitle(*menke);
        if (isFull) nextValue = lang(4927);
    } else {
        nextValue = lang(4909, typeName, numberToText(star * (effective + 1)));
        costValue = numberToText(costExp);
        isMax = isFull = false;
    }
}

void Book::refreshRed() {
    if (level >= menke->maxlevel_book) {
        red = false;
        return;
    }
    // Either enough experience or one matching treasure is enough. The treasure's sid follows the
    // stars: 2 stars need 5411, 6 stars 5415. Until the bag is loaded only the experience counts.
    red = menke->exp_book >= costExp ||
          (star >= 2 && star <= 6 && bagLoaded() && bagCount(kFirstBookTreasure + star - 2) >= 1);
}

// ---- Skill --------------------------------------------------------------------------------------

double Skill::calcValue(std::int64_t lv, int kind) const {
    // The second term stops growing at level 200: level 100 gives 15 + 20 = 35, level 300 gives 45
    // + 40 = 85.
    if (kind == 1)
        return 0.15 * static_cast<double>(lv) + 0.2 * static_cast<double>(std::min<std::int64_t>(200, lv));
    // Other kinds use the two numbers create() took from the retainer's row, and a skill missing
    // there counts as 0. A start of 500 and 20 a level give (500 + 200) / 100 = 7 at level 10.
    const auto init = menke->bornSkillInit.find(sid);
    const auto per = menke->bornSkill.find(sid);
    const double a = init == menke->bornSkillInit.end() ? 0 : init->second;
    const double b = per == menke->bornSkill.end() ? 0 : per->second;
    return (a + b * static_cast<double>(lv)) / 100;
}

void Skill::refresh() {
    text = name + lang(10001) + std::to_string(level);
    // The cost belongs to the present level and must be set before the dot is decided below.
    // refreshRed reuses it, so a level change calls for a full refresh.
    const config::Row* expRow = t_skillExp[level];
    costExp = expRow ? expRow->getNumber("exp_skill") : 0;
    const std::string typeName = globalLang(1, static_cast<std::size_t>(type - 1));
    currentValue = numberToText(calcValue(level, type)) + "%" + typeName;
    if (level >= menke->maxlevel_skill) {
        nextValue = costValue = lang(4903);
        red = false;
        isMax = true;
        isFull = lastTitle(*menke);
    } else {
        isMax = isFull = false;
        nextValue = numberToText(calcValue(level + 1, type)) + "%" + typeName;
        costValue = lang(4902, numberToText(costExp));
        red = menke->exp_skill >= costExp;
    }
}

void Skill::refreshRed() {
    red = level < menke->maxlevel_skill && menke->exp_skill >= costExp;
}

// ---- Menke --------------------------------------------------------------------------------------

double Menke::costMoneyAt(std::int64_t L) {
    return retainerLevelCost(L);
}

// Returns null, and thereby drops the whole retainer, when its own row or the row of one of its
// books or skills is missing. The result holds only copied and looked-up values; the caller must
// run refresh() before using caps, texts, power or dots.
std::shared_ptr<Menke> Menke::create(const p_guest& r) {
    const config::Row* row = t_menke[r.sid];
    if (!row) {
        gameTools::logError(lang(30519) + std::to_string(r.sid) + " (t_menke): the retainer is dropped");
        return nullptr;
    }
    std::shared_ptr<Menke> m(new Menke());
    m->sid = r.sid;
    m->name = lang(row->getInt("nameid"));
    m->level = r.level;
    m->exp = static_cast<double>(r.moneyexp);
    m->exp_book = static_cast<double>(r.bookexp);
    m->exp_skill = static_cast<double>(r.skillexp);
    m->title = r.title;
    m->star = r.star;
    m->curskin = r.curskin;
    m->WL = static_cast<double>(r.fight);
    m->ZL = static_cast<double>(r.intelligence);
    m->ZZ = static_cast<double>(r.politics);
    m->ML = static_cast<double>(r.charm);
    m->WL_base = static_cast<double>(r.fight_base);
    m->ZL_base = static_cast<double>(r.intelligence_base);
    m->ZZ_base = static_cast<double>(r.politics_base);
    m->ML_base = static_cast<double>(r.charm_base);
    m->totalBookValue = static_cast<double>(r.totalBookValue);
    m->icon_atlas = std::string(row->getText("head_atlas"));
    m->sounds = std::string(row->getText("sounds"));

    // Skins: the row's own images are the default look; the worn skin's images go on the object.
    const std::string originHead(row->getText("head"));
    const std::string originBsx(row->getText("bsxImg"));
    m->icon = originHead;
    m->bsxImg = originBsx;
    // The default look goes in first under id 0 and is always enabled, so dressSkin(0) can bring
    // the row's own images back.
    m->skins.push_back(
        {0, "默认皮肤", r.curskin == 0, true, originHead, originBsx, {1, 0, 2, 0, 3, 0, 4, 0}});
    for (double id : row->getNumList("skin")) {
        const auto skinId = static_cast<std::int32_t>(id);
        const config::Row* skin = t_menkeSkin[skinId];
        if (!skin) {
            gameTools::logError("retainer " + std::to_string(r.sid) + ": no t_menkeSkin row " +
                                std::to_string(skinId));
            continue;
        }
        MenkeSkin entry;
        entry.id = skinId;
        entry.name = lang(skin->getInt("name"));
        entry.active = r.curskin == skinId;
        // enable tells whether the record lists the skin as held; active tells whether it is worn.
        entry.enable = std::any_of(r.skinlist.begin(), r.skinlist.end(),
                                   [&](const p_guestskin& s) { return s.skinid == skinId; });
        entry.head = std::string(skin->getText("head"));
        entry.img = std::string(skin->getText("fashionImage"));
        for (double v : skin->getNumList("attr")) entry.attr.push_back(v);
        // The worn skin replaces the images set above. If its row is missing, the loop has skipped
        // it and the default images stay.
        if (entry.active) {
            m->icon = entry.head;
            m->bsxImg = entry.img;
        }
        m->skins.push_back(std::move(entry));
    }

    for (const std::string& part : splitToString(row->getText("skill"), ";")) {
        const std::vector<std::string> v = splitToString(part, ",");
        // Each part reads "skill,start,per level": "7,500,20" stores 500 and 20 under skill 7 for
        // Skill::calcValue. A shorter part is skipped.
        if (v.size() < 3) continue;
        m->bornSkillInit[toInt(v[0])] = toNumber(v[1]);
        m->bornSkill[toInt(v[0])] = toNumber(v[2]);
    }

    const std::string special(row->getText("special"));
    std::vector<std::string> names;
    for (const std::string& part : splitToString(special, ",")) {
        // An empty text can still yield an empty part, which would otherwise be stored as
        // specialty 0.
        if (part.empty()) continue;
        const std::int64_t id = toInt(part);
        m->specialsID.push_back(id);
        // Specialties count from 1; a number below names none (and 1 less would overflow).
        names.push_back(id >= 1 ? globalLang(2, static_cast<std::size_t>(id - 1)) : std::string());
    }
    for (std::size_t i = 0; i < names.size(); ++i) m->specialsName += (i ? "," : "") + names[i];

    m->books.reserve(r.aptitudeList.size());
    for (const p_guestaptitude& a : r.aptitudeList) {
        const config::Row* br = t_book[a.aptitudeid];
        if (!br) {
            gameTools::logError(lang(30386) + std::to_string(a.aptitudeid) + " (t_book, retainer " +
                                std::to_string(r.sid) + "): the retainer is dropped");
            return nullptr;
        }
        Book b;
        // A plain pointer back to the owner. It holds because the retainer stays at one address
        // under its shared_ptr; a copied Menke would have books that still point to the first
        // object.
        b.menke = m.get();
        b.sid = a.aptitudeid;
        b.level = a.level;
        b.name = lang(br->getInt("nameid"));
        b.type = static_cast<int>(br->getInt("type"));
        b.typeName = b.type >= 1 ? globalLang(3, static_cast<std::size_t>(b.type - 1)) : std::string();
        b.icon_atlas = globalText(4, 0);
        // Element 0 of row 4 is the atlas, so the icons start at 1 and the type is used without
        // subtracting 1.
        b.icon = globalText(4, static_cast<std::size_t>(b.type));
        b.star = static_cast<int>(br->getInt("star"));
        b.costExp = br->getNumber("exp");
        b.bookid = br->getInt("bookid");
        b.bookodds = br->getInt("bookodds");
        m->books.push_back(std::move(b));
    }
    m->skills.reserve(r.skillList.size());
    for (const p_guestskill& s : r.skillList) {
        const config::Row* sr = t_skill[s.skillid];
        if (!sr) {
            gameTools::logError(lang(30387) + std::to_string(s.skillid) + " (t_skill, retainer " +
                                std::to_string(r.sid) + "): the retainer is dropped");
            return nullptr;
        }
        Skill k;
        k.menke = m.get();
        k.sid = s.skillid;
        k.level = s.level;
        k.name = lang(sr->getInt("nameid"));
        k.type = static_cast<int>(sr->getInt("skillType"));
        k.icon_atlas = std::string(sr->getText("icon_atlas"));
        k.icon = std::string(sr->getText("icon"));
        m->skills.push_back(std::move(k));
    }
    // The halo list is flat, two numbers for each halo; an odd number at the end is ignored.
    for (std::size_t i = 0; i + 1 < r.haloLevels.size(); i += 2)
        m->halos.push_back({r.haloLevels[i], r.haloLevels[i + 1]});
    return m;
}

// The order matters: the title's caps come first, because books and skills compare their levels
// with them, and the dots come last, because they use the caps and costs set before. An unknown
// title is logged and leaves the earlier caps in place.
void Menke::refresh() {
    if (const config::Row* row = titleRow(title)) {
        titleName = titleNameCurrent = lang(row->getInt("nameid"));
        maxlevel = titleValueCurrent = row->getInt("maxlevel_menke");
        maxlevel_book = row->getInt("maxlevel_book");
        maxlevel_skill = row->getInt("maxlevel_skill");
        titleIcon_atlas = std::string(row->getText("icon_atlas"));
        titleIcon = std::string(row->getText("icon"));
        titleBg_atlas = std::string(row->getText("image_atlas"));
        titleBg = std::string(row->getText("image"));
        titleReward = row->getInt("award_bookexp");
        headBg = std::string(row->getText("head_bg_image"));
        headBorder = std::string(row->getText("head_frame_image"));
        // Cleared first, so a repeated refresh does not add the promotion costs a second time.
        costItems.clear();
        for (const std::string& part : splitToString(row->getText("cost"), ";")) {
            const std::vector<std::string> v = splitToString(part, ",");
            if (v.size() >= 2) costItems.push_back({toInt(v[0]), toInt(v[1])});
        }
    } else {
        gameTools::logError("retainer " + std::to_string(sid) + ": no t_menkeTitle row " +
                            std::to_string(title));
    }
    costMoney = costMoneyAt(level);
    // The neighbours are the ids one below and one above, not the row's nexttitle; a missing
    // neighbour gets an empty name or a fixed text.
    const config::Row* last = titleRow(static_cast<std::int64_t>(title) - 1);
    const config::Row* next = titleRow(static_cast<std::int64_t>(title) + 1);
    titleNameLast = last ? lang(last->getInt("nameid")) : std::string();
    titleNameNext = next ? lang(next->getInt("nameid")) : lang(4910);
    titleValueNext = next ? std::to_string(next->getInt("maxlevel_menke")) : lang(4911);
    for (Book& b : books) b.refresh();
    for (Skill& s : skills) s.refresh();
    ALL = WL + ZL + ZZ + ML;
    fightPower = getFightPower();
    refreshRed();
}

// Sets every dot anew from the present experience and bag, without rebuilding texts. Checks that
// count items are skipped until the bag is loaded, so until then only the experience of books and
// skills can light a dot.
void Menke::refreshRed() {
    const bool loaded = bagLoaded();
    red = red_book = red_skill = false;
    // Starts as true above level 150; the loop over the practice items below takes it back when
    // one of them is short.
    red_xiulian = loaded && level > kPracticeLevel;
    for (Book& b : books) {
        b.refreshRed();
        red_book = red_book || b.red;
    }
    for (Skill& s : skills) {
        s.refreshRed();
        red_skill = red_skill || s.red;
    }
    if (loaded) {
        // All four items must cover their own attribute: with an aptitude of 120 for type 4, at
        // least 120 of item 5264 are needed.
        for (const auto& [item, type] : kPracticeItems)
            if (static_cast<double>(bagCount(item)) < getZZ(type)) red_xiulian = false;
    }
    red = red_book || red_skill || red_xiulian;

    const config::Row* row = titleRow(title);
    const bool canPromote = row && level >= maxlevel && row->getInt("nexttitle") != 0;
    red_promote = false;
    if (loaded && canPromote) {
        red_promote = true;
        // Only the first three cost entries are checked, and each must be covered in full. With no
        // entries the dot stays lit.
        for (std::size_t i = 0; i < costItems.size() && i < 3; ++i)
            if (bagCount(costItems[i].sid) < costItems[i].cost) red_promote = false;
        red = red || red_promote;
    }

    red_halo = false;
    if (loaded) {
        for (const MenkeHalo& h : halos) {
            const config::Row* hr = t_menkehalo[h.sid];
            // Only conditionType 2 is paid with an item: cond[0] is the level at which the halo
            // stops growing, cond[1] the item's sid. The needs stand at every second place of
            // param, so level 0 reads param[0] and level 1 param[2]; past the end there is no dot.
            if (!hr || hr->getInt("conditionType") != 2) continue;
            const config::NumList cond = hr->getNumList("condition");
            const config::NumList param = hr->getNumList("parameter");
            if (cond.size() < 2 || h.level >= cond[0] || h.level < 0) continue;
            const std::size_t at = 2 * static_cast<std::size_t>(h.level);  // position 2L + 1, from 1
            if (at < param.size() &&
                static_cast<double>(bagCount(static_cast<std::int64_t>(cond[1]))) >= param[at])
                red_halo = true;
        }
    }
    red = red || red_halo;
}

// Works from the books' levels and the academy bonus directly, so it is right even before the
// books are refreshed. Two books of the type with 3 stars at level 10 and 2 stars at level 5 give
// 40 without a bonus.
double Menke::getZZ(int type) const {
    double sum = 0;
    for (const Book& b : books)
        if (b.type == type) sum += b.star * static_cast<double>(b.level + b.getHanlinLevel());
    return sum;
}

double Menke::getAllTypeZZ() const {
    double sum = 0;
    // Unlike getZZ this adds the stored values, so it shows the state of the last refresh.
    for (const Book& b : books) sum += b.value;
    return sum;
}

std::optional<double> Menke::getAttribute(int type) const {
    switch (type) {
        case 1:
            return WL;
        case 2:
            return ZL;
        // Type 3 is ML and type 4 is ZZ, the reverse of the order in which create() fills them;
        // swapping the two would mix up the attributes.
        case 3:
            return ML;
        case 4:
            return ZZ;
        default:
            return std::nullopt;
    }
}

double Menke::getFightPower() const {
    return game::retainerFightPower(getZZ(1), level, WL);
}

bool Menke::getSpecialExist(std::int64_t id) const {
    // Specialty 5 or 6 matches whatever id is asked for.
    return std::any_of(specialsID.begin(), specialsID.end(),
                       [id](std::int64_t s) { return s == id || s == 5 || s == 6; });
}

// Changes the local object only. An unknown skin is logged and leaves the present look untouched;
// enable is not consulted, so whether the skin is held is for the caller to settle.
bool Menke::dressSkin(std::int32_t skinId) {
    const auto it =
        std::find_if(skins.begin(), skins.end(), [&](const MenkeSkin& s) { return s.id == skinId; });
    if (it == skins.end()) {
        gameTools::logError("retainer " + std::to_string(sid) + " has no skin " + std::to_string(skinId));
        return false;
    }
    for (MenkeSkin& s : skins) s.active = s.id == skinId;
    curskin = skinId;
    icon = it->head;
    bsxImg = it->img;
    return true;
}

// ---- menkeData ----------------------------------------------------------------------------------

void MenkeData::setMenkeList(const std::vector<p_guest>& list) {
    // The new map is built in full before it replaces the old one. The swap lets go of the old
    // objects, so Menke pointers obtained earlier must not be used afterwards.
    std::map<std::int32_t, std::shared_ptr<Menke>> fresh;
    for (const p_guest& record : list) {
        std::shared_ptr<Menke> m = Menke::create(record);
        if (!m) continue;
        m->refresh();
        // If a sid occurs twice, the later record wins.
        fresh[m->sid] = std::move(m);
    }
    menkes = std::move(fresh);
    refreshRed();
    // The objects are new and carry no exile marks from the old ones, so the exile list is asked
    // for again.
    reloadLiufangStatus();
}

bool MenkeData::addMenke(const p_guest& record) {
    std::shared_ptr<Menke> m = Menke::create(record);
    // A rejected record leaves the list, the dots and the level-up data as they were.
    if (!m) return false;
    m->refresh();
    menkes[m->sid] = std::move(m);
    refreshRed();
    gameDataManager->initLevelUpData();
    return true;
}

void MenkeData::refreshRed() {
    red = false;
    for (auto& [sid, m] : menkes) {
        // No early stop at the first lit dot: each retainer's own dot has to be brought up to date
        // as well.
        m->refreshRed();
        red = red || m->red;
    }
}

// Returns before the reply is there, so the marks change later. A reply of another type changes
// nothing and the callback is not run.
void MenkeData::reloadLiufangStatus(std::function<void(const sc_LiufangMenke_GetList&)> callback) {
    gameTools::sendMsg(cs_LiufangMenke_GetList(1), [callback = std::move(callback)](const MsgData& d) {
        const auto* reply = msgAs<sc_LiufangMenke_GetList>(d);
        if (!reply) return;
        menkeData->applyLiufangList(*reply);
        // The callback gets the stored reply, whose endTime values are already filled in, and not
        // the raw message.
        if (callback) callback(menkeData->lastLiufangReply);
    });
}

void MenkeData::applyLiufangList(sc_LiufangMenke_GetList reply) {
    // All marks are cleared first, so a retainer who has left the cages loses the mark.
    for (auto& [sid, m] : menkes) m->isLiufang = false;
    const double now = engine::frameClock->realtimeSinceStartup();
    for (p_liufangmenke_menke& e : reply.menkes) {
        // The remaining time becomes a moment on the clock since startup: 600 seconds left at 100
        // gives 700. A countdown can then subtract the current clock value.
        e.endTime = now + e.time;
        const auto it = menkes.find(e.menkeID);
        if (it != menkes.end())
            it->second->isLiufang = true;
        else
            gameTools::logWarning("exile list: cage " + std::to_string(e.position) + " names retainer " +
                                  std::to_string(e.menkeID) + ", who is not held; no mark set");
    }
    // Must come before the next line, which moves the reply and its list away.
    liufangList = reply.menkes;
    lastLiufangReply = std::move(reply);
}

// An empty filter keeps every retainer, and without a sorter the order is by sid. The sorter must
// be a strict ordering, as std::sort requires. The pointers still belong to the model and are
// valid only while it keeps those retainers.
std::vector<Menke*> MenkeData::getMenkeList(
    const std::function<bool(const Menke&)>& filter,
    const std::function<bool(const Menke&, const Menke&)>& sorter) const {
    std::vector<Menke*> out;
    for (const auto& [sid, m] : menkes)
        if (!filter || filter(*m)) out.push_back(m.get());
    if (sorter)
        std::sort(out.begin(), out.end(), [&](const Menke* a, const Menke* b) { return sorter(*a, *b); });
    return out;
}

bool MenkeData::exist(std::int32_t sid) const {
    return menkes.count(sid) != 0;
}

Menke* MenkeData::get(std::int32_t sid) const {
    const auto it = menkes.find(sid);
    // A miss is logged as an error; where not holding the retainer is normal, ask exist() first.
    if (it == menkes.end()) {
        gameTools::logError(lang(30385) + std::to_string(sid));
        return nullptr;
    }
    return it->second.get();
}

MenkeLook MenkeData::lookOf(std::int32_t sid) const {
    const auto it = menkes.find(sid);
    // A held retainer shows the worn skin; for one not held the images of the t_menke row serve.
    // Without a row both names are empty, and nothing is logged.
    if (it != menkes.end() && it->second) return {it->second->icon, it->second->bsxImg};
    const config::Row* row = t_menke[sid];
    if (!row) return {};
    return {std::string(row->getText("head")), std::string(row->getText("bsxImg"))};
}

}  // namespace game
