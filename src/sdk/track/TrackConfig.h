/*
 * Fixes the text of each analytics event name as a compile-time constant, so the code that sends
 * an event refers to one spelling. A constant can be given directly as the name argument of Track
 * or the SdkTrack shorthands, which take it as a std::string. Each value repeats its identifier
 * exactly, so a search for the event text also finds the constant.
 */
#pragma once
// The names of the analytics events. The "adc_" events are the native SDK's own reports.

namespace Quarn {

// Static constexpr members are implicitly inline, so many source files can include this header
// without a separate definition.
struct TrackConfig {
    static constexpr const char* s_index = "s_index";
    static constexpr const char* game_start = "game_start";
    static constexpr const char* game_lose = "game_lose";
    static constexpr const char* c_emission = "c_emission";
    static constexpr const char* create_cube = "create_cube";
    static constexpr const char* merge_upgrade = "merge_upgrade";
    static constexpr const char* merge_remove = "merge_remove";
    static constexpr const char* merge_wild = "merge_wild";
    static constexpr const char* rule_s = "rule_s";
    static constexpr const char* c_index = "c_index";
    static constexpr const char* get_diamond = "get_diamond";
    static constexpr const char* get_coin = "get_coin";
    // The capital F is part of the text that is sent; a spelling in lower case would be a
    // different name.
    static constexpr const char* get_skin_Fragments = "get_skin_Fragments";
    static constexpr const char* c_setting = "c_setting";
    static constexpr const char* rate_show = "rate_show";
    static constexpr const char* rate_rate = "rate_rate";
    static constexpr const char* rate_close = "rate_close";
    static constexpr const char* rate_feedback = "rate_feedback";
    static constexpr const char* rate_evaluation = "rate_evaluation";
    static constexpr const char* free_spin = "free_spin";
    static constexpr const char* adc_page_show = "adc_page_show";
    static constexpr const char* adc_page_click = "adc_page_click";
    static constexpr const char* adc_trigger = "adc_trigger";
    static constexpr const char* adc_show = "adc_show";
    static constexpr const char* adc_fail = "adc_fail";
    static constexpr const char* adc_showload = "adc_showload";
    static constexpr const char* adc_hideload = "adc_hideload";
    static constexpr const char* adc_click = "adc_click";
    static constexpr const char* adc_reward = "adc_reward";
};

}  // namespace Quarn
