#pragma once
// The configuration lookups the store and its records need, behind one small interface so they
// can be written and tested before the table loader offers every lookup itself. The default
// object reads the loaded tables; tests install a subclass with fixture rows.
//
// A confidante's row always answers with its configured images: the images of the skin she wears
// live on her record (p_wife), so another player's confidante of the same sid keeps her own look.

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
    ConfidanteImages images;  // the configured (default) images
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
};

inline constexpr engine::Singleton<StoreConfig> storeConfig{};

}  // namespace game
