/*
 * Translates product ids to store product strings and back through one table, which is also handed
 * to the type registry. Both directions scan the table from the top and stop at the first match,
 * so a string or number entered twice would only ever resolve to its first row.
 */
#include "game/ui/IdIAP.h"

#include "platform/level/TypeRegistry.h"

#include <initializer_list>
#include <utility>

namespace {

// The numbers are cast straight to and from IdIAP, so each must equal the enumerator's value; a
// number changed on one side only would turn one product into another. Row order doesn't matter to
// the lookups, because they compare values and not positions.
constexpr std::initializer_list<std::pair<const char*, int32_t>> kProducts = {
    {"mq_remove_ads", 0},
    {"mq_crystals_pack_1", 1},
    {"mq_crystals_pack_2", 2},
    {"mq_crystals_pack_3", 3},
    {"mq_crystals_pack_4", 4},
    {"mq_crystals_pack_5", 5},
    {"mq_crystals_pack_6", 6},
    {"mq_speed_pack", 7},
    {"mq_premium_pack", 8},
    {"mq_premium_pack_discounted", 9},
    {"mq_cash_collector_helper_discounted", 10},
    {"mq_income_increase", 11},
    {"mq_cash_collector_helper", 12},
    {"mq_player_skin_1", 13},
    {"mq_player_skin_2", 14},
    {"mq_player_skin_3", 15},
    {"mq_tickets_skipping_rvs_1", 16},
    {"mq_tickets_skipping_rvs_2", 17},
    {"mq_tickets_skipping_rvs_3", 18},
    {"mq_helpers_capacity_x2", 19},
    {"mq_helpers_speed_x2", 20},
    {"mq_lazy_pack", 21},
    {"mq_offline_income_collection_time", 22},
    {"mq_remove_ads_discounted", 23},
    {"mq_no_ads_only", 24},
    {"mq_season_pass_pack", 25},
    {"mq_season_pass_pack_discounted", 26},
    {"mq_season_pass_pack_plus", 27},
    {"mq_season_pass_pack_plus_discounted", 28},
    {"mq_collectibles_event_offer_1", 29},
    {"mq_collectibles_event_offer_1_discounted", 30},
    {"mq_collectibles_event_offer_2", 31},
    {"mq_collectibles_event_offer_2_discounted", 32},
    {"mq_collectibles_event_offer_3", 33},
    {"mq_collectibles_event_offer_3_discounted", 34},
    {"mq_collectibles_event_offer_4", 35},
    {"mq_collectibles_event_offer_4_discounted", 36},
    {"mq_collectibles_event_offer_vid_1", 37},
    {"mq_collectibles_event_offer_vid_1_discounted", 38},
    {"mq_collectibles_event_offer_vid_2", 39},
    {"mq_collectibles_event_offer_vid_2_discounted", 40},
    {"mq_collectibles_event_offer_vid_3", 41},
    {"mq_collectibles_event_offer_vid_3_discounted", 42},
    {"mq_collectibles_event_offer_vid_4", 43},
    {"mq_collectibles_event_offer_vid_4_discounted", 44},
    {"None", 45},
    {"mq_festival_starter_pack", 46},
    {"mq_festival_small_pack", 47},
    {"mq_festival_medium_pack", 48},
    {"mq_festival_ultimate_pack", 49},
    {"mq_festival_ultimate_special", 50},
    {"mq_starter_pack", 51},
    {"mq_billionaire_pack_plus", 52},
};

} // namespace

// "None" is a row like the others, so value 45 gives the text "None" and not an empty string.
std::string TypeIAPExtensions::ToStringValue(IdIAP id) {
    const int32_t value = static_cast<int32_t>(id);
    for (const auto& entry : kProducts) {
        if (entry.second == value) return entry.first;
    }
    // A value without a row, such as 53, ends up here.
    return {};
}

// The whole text must match, case included: "mq_lazy_pack" gives the id with value 21,
// "MQ_lazy_pack" gives None.
IdIAP TypeIAPExtensions::FromStringValue(std::string_view text) {
    for (const auto& entry : kProducts) {
        if (text == entry.first) return static_cast<IdIAP>(entry.second);
    }
    // Unknown text is not reported as an error, so a caller has to test for None itself.
    return IdIAP::None;
}

void RegisterIdIAP() {
    engine::TypeRegistry::Enum<IdIAP>("IdIAP", kProducts);
}
