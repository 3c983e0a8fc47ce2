/*
 * Pairs award kinds with the ids of their display texts, and keeps the resolved texts in a map in
 * the current engine context's ConfigStore. build() fills that map through
 * dataConfigMgr::getLanguage, while find() and operator[] just read it, so build() has to run
 * first in the same context. textId() works from the constant table alone.
 */
#include "client/dataConfig/EAwardString.h"

#include "client/common/EAwardType.h"
#include "client/dataConfig/ConfigStore.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "platform/engine/Context.h"

#include <utility>

namespace game::config {

namespace {
struct Named {
    int kind;
    std::int64_t textId;
};
namespace A = game::EAwardType;
constexpr Named kNames[] = {
    {A::Exp, 7223},
    {A::Money, 7219},
    {A::Gold, 7220},
    {A::Food, 7222},
    {A::Soldier, 7221},
    {A::Energy, 6003},
    {A::Business_Count, 30353},
    {A::Agriculture_Count, 30354},
    {A::Recruit_Count, 30355},
    {A::Item, 13101},
    {A::Yamen_Currency, 7224},
    {A::VipExp, 30356},
    {A::Prestige_Max, 30357},
    {A::Prestige, 30358},
    {A::Wife, 6202},
    {A::Menke_WL, 10013},
    {A::Menke_ZL, 10014},
    {A::Menke_ZZ, 10015},
    {A::Menke_ML, 10016},
    {A::Menke_BookExp, 13150},
    {A::Menke_SkillExp, 13151},
    {A::Wife_SkillExp, 7545},
    {A::Wife_ML, 7234},
    {A::Wife_Intimacy, 13153},
    {A::Xunfang_Energy, 7241},
    {A::Zisi_Energy, 7242},
    {A::Gift, 30359},
    {A::Fashion, 13103},
    {A::NPC_Fashion, 30360},
    {A::Menke_Attr_Random, 30361},
    {A::GovernmentCount, 30362},
    {A::Menke, 30363},
    {A::ActivityLeveMoney, 30364},
    {A::ActivityLeveFood, 30365},
    {A::ActivityLeveSoldier, 30366},
    {A::MenkeLevel, 30367},
    {A::ChildExp, 30368},
    {A::TreasureBag, 30369},
    {A::GMLevelExp, 40115},
};
// Adding or removing a row stops compilation until this count is changed to match.
static_assert(std::size(kNames) == 39);

std::map<int, std::string>& names() {
    return engine::Context::current().get<ConfigStore>().awardNames;
}
}  // namespace

// The first match wins here but the last would win in build(), so a kind must appear once in
// kNames; 0 means no entry.
std::int64_t AwardStrings::textId(int kind) {
    for (const Named& n : kNames)
        if (n.kind == kind) return n.textId;
    return 0;
}

void AwardStrings::build() const {
    auto& out = names();
    out.clear();
    for (const Named& n : kNames) out[n.kind] = dataConfigMgr::getLanguage(n.textId);
}

// The pointer aims into the shared map, so the next build() leaves it dangling.
const std::string* AwardStrings::find(int kind) const {
    auto& m = names();
    auto it = m.find(kind);
    return it == m.end() ? nullptr : &it->second;
}

// A missing kind and an empty text look alike here; find() tells them apart.
std::string_view AwardStrings::operator[](int kind) const {
    const std::string* s = find(kind);
    return s ? std::string_view(*s) : std::string_view();
}

}  // namespace game::config
