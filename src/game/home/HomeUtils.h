// The timing rule of the home screen's ruby-for-ads button.
#pragma once

class HomeUtils {
public:
    // Remote "home_ads_ruby" minutes (0 or less: never). Available when the popup was never used (an
    // unreadable stored time counts as never), else once that many minutes have passed since its last use.
    static bool CanShowBtnRuby();
    // Stores the local time now in "pref_last_show_ads_ruby", as the decimal text of its binary form.
    static void TrackRubyAdsOpen();
};
