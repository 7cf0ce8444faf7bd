// Covers the analytics logger's unsent store: events keep their parameters in order, the newest are kept,
// and user properties keep their last value.
#include <gtest/gtest.h>

#include "game/services/TkGameLog.h"

namespace {

TEST(TkGameLogTest, EventsAreKeptUnsentNewestLast) {
    TkGameLog::ClearUnsent();
    TkGameLog::LogEvent("mission_start", AnalyticsParams{{"b", "2"}, {"a", "1"}});
    TkGameLog::FirebaseLogEvent("feature_unlock", AnalyticsParams{{"feature_name", "Shop"}});
    ASSERT_EQ(TkGameLog::UnsentEvents().size(), 2u);
    EXPECT_EQ(TkGameLog::UnsentEvents()[0].parameters.begin()->first, "b");
    EXPECT_FALSE(TkGameLog::UnsentEvents()[0].firebase);
    EXPECT_TRUE(TkGameLog::UnsentEvents()[1].firebase);

    for (size_t i = 0; i < TkGameLog::kMaxUnsentEvents + 5; ++i)
        TkGameLog::LogEvent("e" + std::to_string(i));
    EXPECT_EQ(TkGameLog::UnsentEvents().size(), TkGameLog::kMaxUnsentEvents);
    EXPECT_EQ(TkGameLog::UnsentEvents().back().name, "e" + std::to_string(TkGameLog::kMaxUnsentEvents + 4));

    TkGameLog::SetFirebaseUserProperty("ruby", "1");
    TkGameLog::SetFirebaseUserProperty("ruby", "2");
    EXPECT_EQ(*TkGameLog::UserProperties().get("ruby"), "2");
    TkGameLog::ClearUnsent();
    EXPECT_TRUE(TkGameLog::UnsentEvents().empty());
    EXPECT_TRUE(TkGameLog::UserProperties().empty());
}

}  // namespace
