#pragma once
// The configuration lookups the store and its records need, behind one small interface so they
// can be written and tested before the table loader offers every lookup itself. The default
// object reads the loaded tables; tests install a subclass with fixture rows.
//
// Confidante images: the confidante reader and the dress-up action point a confidante's images at
// her worn skin. The loaded tables are read-only, so the current images are kept here as an
// overlay over the row; `confidante()` answers with the overlay applied.

#include "platform/engine/Context.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The four pictures of a confidante or of one of her skins (`img` is the half-length picture:
// bsxImg of a confidante row, fashionImage of a skin row).
struct ConfidanteImages {
    std::string head;
    std::string img;
    std::string stripImg;
    std::string bgImg;
    bool operator==(const ConfidanteImages&) const = default;
};

struct ConfidanteRowInfo {
    ConfidanteImages images;  // current images (the overlay when one was set)
    std::vector<int> skin;    // her skin ids, in display order
    int isShow = 0;
};

struct ConfidanteSkinRowInfo {
    ConfidanteImages images;
    std::int64_t name = 0;           // text id of the skin's name
    std::vector<std::int64_t> attr;  // kind, value, kind, value, ...
};

// The promotion requirements of one office grade (t_government).
struct GovernmentRowInfo {
    std::int64_t newLevel = 0;
    std::int64_t totalPower = 0;
    std::int64_t totalWifeIntimacy = 0;
    std::int64_t guanQiaChapterSid = 0;
    std::int64_t totalWifeCount = 0;
    std::int64_t totalGuestCount = 0;
    std::vector<std::int64_t> totalGuestTitleCount;  // title sid, count; empty: no requirement
    std::int64_t totalChildrenCount = 0;
    std::int64_t totalMarriageCount = 0;
    std::int64_t totalXunFangCount = 0;
    std::int64_t totalYaMenFightCount = 0;
};

struct AchievementRowInfo {
    int sid = 0;
    int kind = 0;
    std::int64_t need = 0;
};

class StoreConfig {
public:
    virtual ~StoreConfig();

    // t_confidante: no row, nothing (not logged here; callers decide).
    virtual std::optional<ConfidanteRowInfo> confidante(int id) const;
    // Points her row's images at a skin (or back at the defaults) for the rest of the run.
    virtual void setConfidanteImages(int id, const ConfidanteImages& images);
    virtual std::optional<ConfidanteSkinRowInfo> confidanteSkin(int id) const;
    // t_menke has a row for the retainer sid.
    virtual bool hasMenke(int sid) const;
    // governmentCount of t_newLevel's row of a player level.
    virtual std::optional<std::int64_t> levelGovernmentCount(int level) const;
    // t_government's row of an office grade.
    virtual std::optional<GovernmentRowInfo> government(int grade) const;
    // Every t_achievement row.
    virtual std::vector<AchievementRowInfo> achievements() const;
    // The text of a t_language id (dataConfigMgr.getLanguage).
    virtual std::string language(std::int64_t id) const;

protected:
    std::map<int, ConfidanteImages> confidanteImages_;
};

inline constexpr engine::Singleton<StoreConfig> storeConfig{};

}  // namespace game
