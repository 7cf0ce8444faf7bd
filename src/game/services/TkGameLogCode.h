// The analytics vocabulary: every event name the game sends (letter for letter, abbreviations included),
// the attribution token of the events that may go to the attribution service, and their allow-list.
#pragma once

#include <string>
#include <vector>

#include "game/database/OrderedMap.h"

// Holds the event texts as plain C strings and decides which of them may reach the attribution
// service. The typed logging methods pass a constant, or a prefix joined to a name, to Send or
// LogEvent. GetAdjustToken takes the finished text and answers with a token just when the text is
// on the enableAdjustEvent list and AdjustEventToken maps it to one. Both tables go by the text,
// not by the constant's name, so a changed text must still match there. Comparing two constants
// with == compares addresses; convert to std::string first.
struct TkGameLogCode {
    // Battle rooms and runs
    static constexpr const char* room_start = "room_start";
    // LogRoomClear sends this with run_time, the four health values and the perk keys.
    static constexpr const char* room_clear = "room_clear";
    // Carries the same data as room_clear, since both go through logRoomTimed; the event text
    // alone tells a cleared room from an ended one.
    static constexpr const char* room_end = "room_end";
    static constexpr const char* room_restart_ask = "room_restart_ask";
    static constexpr const char* room_restart_ok = "room_restart_ok";
    static constexpr const char* room_restart_cancel = "room_restart_cancel";
    static constexpr const char* room_event_refund = "room_event_refund";
    // Sent with the world number alone; unlike room_start it carries no perk keys.
    static constexpr const char* run_start = "run_start";
    // Has only the perk keys as data, so quitting before a perk is held sends the event with an
    // empty set.
    static constexpr const char* run_quit = "run_quit";
    static constexpr const char* run_continue = "run_continue";
    // Covers won and lost runs alike: the win value, 1 or 0, separates them.
    static constexpr const char* run_complete = "run_complete";
    // The trailing underscore belongs to the constant and not to the text. TkGameLogHero.cpp sends
    // the same event with the literal hero_die, so a change of this text has to be made there too.
    static constexpr const char* hero_die_ = "hero_die";
    static constexpr const char* show_treasure = "show_treasure";
    // Marks the spin, sent by LogSpinTreasure, while show_treasure marks the display; the data of
    // both has the same shape.
    static constexpr const char* treasure = "treasure";
    // Goes out through LogEvent and not through the Send helper, with time, world and best_room as
    // its data.
    static constexpr const char* change_best_room = "change_best_room";
    // A pattern and not a finished event text: the {0} has to be replaced before sending, so stage
    // 3 gives stage_3_start.
    static constexpr const char* room_stage = "stage_{0}_start";
    static constexpr const char* level_up_in_game = "level_up_in_game";
    static constexpr const char* ingame_item_drop = "ingame_item_drop";
    static constexpr const char* ingame_item_collect = "ingame_item_collect";
    static constexpr const char* run_process = "run_process";
    static constexpr const char* round_complete = "round_complete";
    static constexpr const char* run_wave_start = "run_wave_start";
    static constexpr const char* event_reach_pos = "RP";
    // The text has no adjust_ in front; a token lookup needs level_complete, not the constant's
    // name.
    static constexpr const char* adjust_level_complete = "level_complete";
    // Revive, speed-up and in-run bonuses
    static constexpr const char* speed_up_show = "speedup_show";
    static constexpr const char* revive_show = "revive_show";
    static constexpr const char* revive_free = "revive_free";
    static constexpr const char* revive_ads = "revive_ads";
    static constexpr const char* revive_gem = "revive_gem";
    static constexpr const char* revive_gem_to_shop = "revive_gem_to_shop";
    static constexpr const char* revive_cancel = "revive_cancel";
    // The save_me texts from here run As1 to As6, then Asa and Asb. The last character is the sole
    // difference between them, so a mistyped one silently counts as another step.
    static constexpr const char* save_me_ad_click = "As1";
    static constexpr const char* save_me_ad_success = "As2";
    static constexpr const char* save_me_ad_skip = "As3";
    static constexpr const char* save_me_ad_no_fill = "As4";
    static constexpr const char* save_me_ruby_click = "As5";
    static constexpr const char* save_me_revive = "As6";
    static constexpr const char* show_save_me = "Asa";
    static constexpr const char* save_me_skip = "Asb";
    // Has a capital S, unlike the As codes above, so a case-sensitive filter on As leaves it out
    // and one that ignores case takes it in.
    static constexpr const char* speed_up_ad_click = "ASX2";
    static constexpr const char* gold_mission_x2 = "gold_mission_x2";
    // The three weapon reward codes are sent by ShowBonusWeapon, BonusWeaponCancel and
    // BonusWeaponOk with an empty data set, so the code is all they report.
    static constexpr const char* weapon_reward_show = "Wrs";
    static constexpr const char* weapon_reward_cancel = "Wrc";
    static constexpr const char* weapon_reward_ok = "Wro";
    // Perks, rerolls and the in-run merchant
    static constexpr const char* reroll_ruby = "reroll_ruby";
    static constexpr const char* reroll_ad = "reroll_ad";
    static constexpr const char* claim_all_ad = "claim_all_ad";
    static constexpr const char* claim_all_ruby = "claim_all_ruby";
    static constexpr const char* perk_ad = "perk_ad";
    static constexpr const char* show_perk = "show_perk";
    static constexpr const char* reroll_perk = "reroll_perk";
    static constexpr const char* select_perk = "select_perk";
    static constexpr const char* merchant_buy = "merchant_buy";
    // Sessions, start-up and home
    static constexpr const char* session_resume = "session_resume";
    // Sent by LogPauseGame, with session_resume from LogResumeGame as its counterpart. Neither
    // event carries a duration.
    static constexpr const char* session_pause = "session_pause";
    static constexpr const char* session_quit = "session_quit";
    static constexpr const char* button_play_click = "button_play_click";
    static constexpr const char* button_play_event_story = "button_play_event_story";
    // The integer handed to LogClickEventEndless is not sent, so this event arrives without data.
    static constexpr const char* button_play_event_endless = "button_play_event_endless";
    static constexpr const char* click_home_start = "ch";
    // shn and chn both carry notice_id, which lets clicks be set against displays of the same
    // notice.
    static constexpr const char* show_home_notice = "shn";
    static constexpr const char* click_home_notice = "chn";
    static constexpr const char* show_ask_internet = "aski";
    static constexpr const char* tk_first_open = "FO";
    static constexpr const char* accept_term = "term";
    // Starts with the whole text of accept_term, so a filter on the prefix term catches both;
    // match the full text to keep them apart.
    static constexpr const char* accept_term_fail = "termf";
    static constexpr const char* retry_term = "rtt";
    static constexpr const char* feature_unlock = "feature_unlock";
    // LogErrorCode sends this with the number as error_code and filters nothing, so a zero is
    // reported as well.
    static constexpr const char* show_error = "Pe";
    // Tutorial (prefixes)
    static constexpr const char* tutorial_start_ = "tutorial_start_";
    // The constant says complete but the text says end: a tutorial called intro is sent as
    // tutorial_end_intro, while its TUT_STATUS property reads complete_intro.
    static constexpr const char* tutorial_complete_ = "tutorial_end_";
    // Has no underscore at the end, so the tutorial's name follows directly: intro becomes
    // t5intro. The separate tutorial_name value spares a reader from splitting the text.
    static constexpr const char* tutorial_skip_ = "t5";
    // Heroes, gear and skins
    static constexpr const char* level_up_hero = "Hl";
    // Differs from auto_equip just by case, He against HE. A comparison or report that ignores
    // case would merge the two events.
    static constexpr const char* evolve_hero = "He";
    static constexpr const char* unlock_hero = "Hu";
    static constexpr const char* auto_equip = "HE";
    static constexpr const char* talent_upgrade = "talent_upgrade";
    static constexpr const char* item_upgrade = "item_upgrade";
    // Its data describes the player's progress at the unlock and does not name the skin.
    static constexpr const char* unlock_skin = "unlock_skin";
    // Adds a price to the three skin texts built by skinData.
    static constexpr const char* buy_skin = "buy_skin";
    static constexpr const char* play_skin = "play_skin";
    static constexpr const char* choose_skin = "choose_skin";
    // Shop, offers and purchases
    static constexpr const char* scene_shop = "scene_shop";
    static constexpr const char* shop_item_click = "shop_item_click";
    // Not the same event as show_offer, whose text is O1; likewise offer_click differs from
    // click_offer, sent as cl0. Swapping them compiles and moves the counts to another event.
    static constexpr const char* offer_show = "offer_show";
    static constexpr const char* offer_click = "offer_click";
    // shop_buy_item and shop_purchase_item are separate codes, S2 and S4, so one can't stand in
    // for the other.
    static constexpr const char* shop_buy_item = "S2";
    static constexpr const char* shop_get_free_item = "S3";
    static constexpr const char* shop_purchase_item = "S4";
    static constexpr const char* show_offer = "O1";
    static constexpr const char* purchase_offer = "O2";
    static constexpr const char* offer_facebook = "Ofb";
    static constexpr const char* event_shop_purchase = "Ep";
    static constexpr const char* click_offer = "cl0";
    static constexpr const char* click_shop = "cl1";
    static constexpr const char* arena_purchase_item = "api";
    static constexpr const char* show_buy_gold = "sbg";
    static constexpr const char* click_ads_buy_gold = "abg";
    static constexpr const char* click_ruby_buy_gold = "rbg";
    // The text iap is also part of first_iap and iap_validate, so reports should match it whole.
    static constexpr const char* in_app_purchase = "iap";
    // The text ends in validate, without the d of the constant's name.
    static constexpr const char* in_app_purchase_validated = "iap_validate";
    static constexpr const char* first_iap = "first_iap";
    static constexpr const char* chest_collect = "chest_collect";
    // The three chest_shop texts start with an underscore, unlike the chest events around them.
    // LogChestOpen adds nothing to the event text it gets, so joining one of these to another text
    // has to happen before that call.
    static constexpr const char* chest_shop_ads = "_shop_ads";
    static constexpr const char* chest_shop_ruby = "_shop_ruby";
    static constexpr const char* chest_shop_key = "_shop_key";
    // The text drops receive_, so start_chest is what to search for; the display has its own
    // event, show_start_chest.
    static constexpr const char* receive_start_chest = "start_chest";
    static constexpr const char* show_start_chest = "show_start_chest";
    static constexpr const char* receive_weekly_gift = "receive_weekly_gift";
    static constexpr const char* piggy_click_home = "piggy_click_home";
    static constexpr const char* piggy_click_buy = "piggy_click_buy";
    static constexpr const char* piggy_buy_success = "piggy_buy_success";
    static constexpr const char* piggy_add_score = "piggy_add_score";
    static constexpr const char* remove_ads_click_home = "remove_ads_click_home";
    static constexpr const char* remove_ads_click_purchase = "remove_ads_click_purchase";
    static constexpr const char* remove_ads_purchase_success = "remove_ads_purchase_success";
    // Ads
    static constexpr const char* ad_boost_show = "ad_boost_show";
    static constexpr const char* ad_boost = "ad_boost";
    static constexpr const char* ad_boost_cancel = "ad_boost_cancel";
    // Ak is the question itself, Ak1 the yes and Ak2 the no, so the answers can be counted against
    // the times asked.
    static constexpr const char* ask_watch_reward = "Ak";
    static constexpr const char* ask_watch_reward_ok = "Ak1";
    static constexpr const char* ask_watch_reward_cancel = "Ak2";
    static constexpr const char* watch_ad_reward = "Ad";
    static constexpr const char* ad_button_click = "Ad1";
    static constexpr const char* ad_click = "Ad2";
    static constexpr const char* ad_fail = "Ad3";
    // The codes in this group don't follow one running number: Ad4 is a skip, AdA a granted reward
    // and AdB a success. Go by the constant and not by the place in the sequence.
    static constexpr const char* ad_got_reward = "AdA";
    static constexpr const char* ad_skip = "Ad4";
    static constexpr const char* ad_success = "AdB";
    // The interstitial texts shorten the word to inter_, and receive_inter_reward further down
    // does so too, as inter_reward.
    static constexpr const char* ad_interstitial_show = "inter_show";
    static constexpr const char* ad_interstitial_fail = "inter_fail";
    static constexpr const char* ad_interstitial_success = "inter_success";
    static constexpr const char* retry_ad = "Rd";
    static constexpr const char* show_ad_network = "Sa";
    static constexpr const char* ads_banner_show = "abs";
    static constexpr const char* show_home_ads_ruby = "har";
    static constexpr const char* watch_home_ads_ruby = "whar";
    static constexpr const char* receive_inter_reward = "inter_reward";
    static constexpr const char* ad_rewards_click_home = "ad_rewards_click_home";
    static constexpr const char* ad_rewards_watch = "ad_rewards_click_home";
    // Stamina
    static constexpr const char* stamina_show = "stamina_show";
    static constexpr const char* stamina_buy = "stamina_buy";
    static constexpr const char* stamina_ruby = "stamina_ruby";
    static constexpr const char* stamina_ads = "stamina_ads";
    // Configuration, downloads and timing
    static constexpr const char* load_config_success = "load_config_success";
    // LogLoadConfig picks between this and load_config_success from its one flag, so a call
    // reports exactly one of the two.
    static constexpr const char* load_config_fail = "load_config_fail";
    // The text has FB where the constant has firebase, while the fb in link_fb_success belongs to
    // the Facebook sign-in.
    static constexpr const char* load_firebase_remote_success = "load_FB_remote_success";
    static constexpr const char* load_firebase_remote_fail = "load_FB_remote_fail";
    static constexpr const char* start_check_bundle = "CBs";
    static constexpr const char* finish_check_bundle = "CBf";
    static constexpr const char* error_check_bundle = "CBe";
    // The codes ending in 2 are events of their own: a count of finished checks that looks for CBf
    // alone leaves out CBf2.
    static constexpr const char* finish_check_bundle_2 = "CBf2";
    static constexpr const char* error_check_bundle_2 = "CBe2";
    static constexpr const char* retry_check_bundle = "CBr";
    static constexpr const char* msg_update_bundle = "CBm";
    static constexpr const char* msg_update_bundle_ok = "CBmo";
    static constexpr const char* log_time = "lt";
    // Social sign-in, mail and deep links
    static constexpr const char* click_login_facebook = "cfb";
    // Carries a location, the same key that click_login_facebook has, so clicks and successes can
    // be compared by place.
    static constexpr const char* link_fb_success = "Lfb";
    static constexpr const char* view_email = "ve";
    static constexpr const char* click_email = "ce";
    static constexpr const char* active_deeplink = "active_deeplink";
    static constexpr const char* active_deeplink_seasonevent = "active_deeplink_seasonevent";
    // Currencies and assets
    static constexpr const char* asset_change = "asset_change";
    // Begins with the whole text of asset_change, so prefix matching would count both events
    // together.
    static constexpr const char* asset_change_new = "asset_change_new";
    // Battle pass and growth fund
    static constexpr const char* battle_pass_claim_task = "bpct";
    // The battle pass has two sets of names: short codes such as bpcr and bpp, and full texts such
    // as battle_pass_claim and battle_pass_purchase_success further down. They are different
    // events to a report, which has to name the right set.
    static constexpr const char* battle_pass_claim_reward = "bpcr";
    static constexpr const char* battle_pass_purchase = "bpp";
    static constexpr const char* battle_pass_open_popup_purchase = "bpop";
    // Sent as bp_pass, not as the constant is written. A search for battle_pass_ misses it.
    static constexpr const char* bp_bypass = "bp_pass";
    static constexpr const char* battle_pass_click_home = "battle_pass_click_home";
    static constexpr const char* battle_pass_add_score = "battle_pass_add_score";
    static constexpr const char* battle_pass_level_up = "battle_pass_level_up";
    static constexpr const char* battle_pass_claim = "battle_pass_claim";
    static constexpr const char* battle_pass_purchase_click = "battle_pass_purchase_click";
    static constexpr const char* battle_pass_purchase_success = "battle_pass_purchase_success";
    static constexpr const char* battle_pass_unlock_now_click = "battle_pass_unlock_now_click";
    static constexpr const char* battle_pass_unlock_now_success = "battle_pass_unlock_now_success";
    static constexpr const char* growth_fund_click_home = "growth_fund_click_home";
    static constexpr const char* growth_fund_claim = "growth_fund_claim";
    static constexpr const char* growth_fund_click_purchase = "growth_fund_click_purchase";
    static constexpr const char* growth_fund_purchase_success = "growth_fund_purchase_success";
    // Events, daily rewards, season events and patrol
    static constexpr const char* event_start = "event_start";
    static constexpr const char* event_recharge = "event_recharge";
    static constexpr const char* receive_endess_reward = "endress_reward";
    static constexpr const char* daily_reward_click_home = "daily_reward_click_home";
    static constexpr const char* daily_reward_claim_daily = "daily_reward_claim_daily";
    static constexpr const char* daily_reward_claim_chest = "daily_reward_claim_chest";
    static constexpr const char* season_event_click_home = "season_event_click_home";
    static constexpr const char* season_event_add_score = "season_event_add_score";
    static constexpr const char* season_event_spin = "season_event_spin";
    static constexpr const char* season_event_purchase_click = "season_event_purchase_click";
    static constexpr const char* season_event_purchase_sucess = "season_event_purchase_sucess";
    static constexpr const char* season_event_claim_quest = "season_event_claim_quest";
    static constexpr const char* season_event_claim_chest = "season_event_claim_chest";
    static constexpr const char* season_event_click_offer = "season_event_click_offer";
    // Begins with buy_, so a filter on texts that start with season_event_ leaves this event out.
    static constexpr const char* buy_season_event_token = "buy_season_event_token";
    static constexpr const char* patrol_click_home = "patrol_click_home";
    static constexpr const char* patrol_claim = "patrol_claim";
    static constexpr const char* patrol_quick_claim_click = "patrol_quick_claim_click";
    static constexpr const char* patrol_quick_claim_success = "patrol_quick_claim_success";
    static constexpr const char* patrol_quick_open = "patrol_quick_open";
    // Quests, achievements and challenges
    static constexpr const char* challenge7_claim_quest = "challenge7_claim_quest";
    static constexpr const char* challenge7_claim_chest = "challenge7_claim_chest";
    static constexpr const char* challenge7_click_home = "challenge7_click_home";
    static constexpr const char* challenge7_add_score = "challenge7_add_score";
    static constexpr const char* challenge7_start = "challenge7_start";
    static constexpr const char* challenge7_end = "challenge7_end";
    // The daily, weekly and achievement groups each pair an add_score text with a claim text;
    // quest_queue has an add_score alone.
    static constexpr const char* daily_add_score = "daily_add_score";
    static constexpr const char* daily_claim = "daily_claim";
    static constexpr const char* weekly_add_score = "weekly_add_score";
    static constexpr const char* weekly_claim = "weekly_claim";
    static constexpr const char* achievement_add_score = "achievement_add_score";
    static constexpr const char* achievement_claim = "achievement_claim";
    static constexpr const char* chapter_chest_complete = "chapter_chest_complete";
    static constexpr const char* chapter_chest_claim = "chapter_chest_claim";
    static constexpr const char* quest_queue_add_score = "quest_queue_add_score";
    // A filter on daily_ catches this as well as daily_add_score and the daily_reward_ texts, so
    // it is too wide for a single feature.
    static constexpr const char* daily_event_click_home = "daily_event_click_home";
    static constexpr const char* daily_event_start = "daily_event_start";
    static constexpr const char* daily_event_end = "daily_event_end";
    // Mini-events
    static constexpr const char* mini_event_claim_daily_quest = "mini_event_claim_daily_quest";
    static constexpr const char* mini_event_claim_daily_special_quest =
        "mini_event_claim_daily_special_quest";
    static constexpr const char* mini_event_progress_claim_chest = "mini_event_progress_claim_chest";
    static constexpr const char* mini_event_whack_a_mole_timesup = "mini_event_whack_a_mole_timesup";
    static constexpr const char* mini_event_x2_offer_open = "mini_event_x2_offer_open";
    static constexpr const char* mini_event_buy_x2_offer_click = "mini_event_buy_x2_offer_click";
    static constexpr const char* mini_event_buy_x2_offer_success = "mini_event_buy_x2_offer_success";
    static constexpr const char* mini_event_purchase_click = "mini_event_purchase_click";
    static constexpr const char* mini_event_monopoly_open = "mini_event_monopoly_open";
    static constexpr const char* mini_event_monopoly_play = "mini_event_monopoly_play";
    static constexpr const char* mini_event_monopoly_select_dice_play =
        "mini_event_monopoly_select_dice_play";
    // monopoly_event, whack_event and pun_ball_event lack the mini_event_ prefix of their
    // neighbours, so a filter on that prefix leaves these three out.
    static constexpr const char* monopoly_event = "monopoly_event";
    static constexpr const char* mini_event_whack_a_mole_open = "mini_event_whack_a_mole_open";
    static constexpr const char* mini_event_whack_a_mole_play = "mini_event_whack_a_mole_play";
    static constexpr const char* whack_event = "whack_event";
    static constexpr const char* mini_event_pun_ball_open = "mini_event_pun_ball_open";
    static constexpr const char* mini_event_pun_ball_play = "mini_event_pun_ball_play";
    static constexpr const char* pun_ball_event = "pun_ball_event";

    // Event text to attribution token, read from the build settings at first use. An empty token keeps
    // the event from being forwarded.
    static const OrderedMap<std::string, std::string>& AdjustEventToken();
    // The events that may be forwarded to the attribution service, in order.
    static const std::vector<std::string>& enableAdjustEvent();
    // The token of an allowed event; "" when the event is not allowed or has no token.
    static std::string GetAdjustToken(const std::string& eventName);
};
