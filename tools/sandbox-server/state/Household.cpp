/*
 * Turns a stored child into the record sent to the client, with the vitality countdown worked out
 * for the moment of the reply.
 */
#include "Household.h"

namespace sandbox {

std::int32_t vitalityCdOf(const SandboxChild& c, std::int64_t nowMs) {
    if (c.energy >= kVitalityCap) return 0;
    // Rounded up: 799,500 ms left gives 800. The stamp must already be brought up to nowMs, since
    // one over a period old gives zero or less.
    return static_cast<std::int32_t>((c.energyStampMs + kVitalityPeriodMs - nowMs + 999) / 1000);
}

game::p_children childRecord(const SandboxChild& c, std::int64_t father, std::int64_t nowMs) {
    game::p_children rec;
    rec.id = c.id;
    rec.name = c.name;
    rec.sex = c.sex;
    rec.fatherid = father;
    rec.motherid = c.motherid;
    rec.grownstage = c.grownstage;
    rec.aptitude = c.aptitude;
    rec.identity = c.identity;
    rec.level = c.level;
    rec.exp = c.exp;
    rec.fight = c.fight;
    rec.intelligence = c.intelligence;
    rec.politics = c.politics;
    rec.charm = c.charm;
    rec.energy = c.energy;
    rec.energytime = c.energyStampMs;
    rec.marriagetime = c.marriagetime;
    rec.energyCd = vitalityCdOf(c, nowMs);
    rec.bsx = c.bsx;
    return rec;
}

}  // namespace sandbox
