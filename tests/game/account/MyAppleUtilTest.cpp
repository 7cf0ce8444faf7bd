// Covers the Apple sign-in records and stored user: the "Unknow" rule of AppleUserInfo, its clone and copy,
// the stored id and name in the preferences, and the raw nonce with its hash.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "game/account/MyAppleUtil.h"
#include "game/account/RawNonce.h"
#include "game/database/SavedStateFixture.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

TEST(AppleUserInfoTest, AnEmptyNameReadsUnknowAlsoThroughClone) {
    // The default constructor leaves an empty name empty. Only the two-argument constructor puts
    // "Unknow" in its place, so the two ways of making a record without a name read differently.
    AppleUserInfo empty;
    EXPECT_EQ(empty.m_AppleID, "");
    EXPECT_EQ(empty.m_AppleName, "");
    AppleUserInfo named("a-1", "");
    EXPECT_EQ(named.m_AppleName, "Unknow");
    empty.m_AppleID = "a-2";
    // The source still has its empty name here; the clone gets "Unknow" because the rule is
    // applied while cloning, so a clone need not equal its source.
    AppleUserInfo clone = empty.Clone();
    EXPECT_EQ(clone.m_AppleID, "a-2");
    EXPECT_EQ(clone.m_AppleName, "Unknow");
    AppleUserInfo copy;
    copy.CopyValue(AppleUserInfo("a-3", "Ann"));
    EXPECT_EQ(copy.m_AppleID, "a-3");
    EXPECT_EQ(copy.m_AppleName, "Ann");
    EXPECT_EQ(copy.getAvatarURL(128), "");
}

using MyAppleUtilPrefsTest = savedstate::SavedStateTest;

TEST_F(MyAppleUtilPrefsTest, TheUserInfoIsKeptInTheStoredPreferences) {
    // These two checks need preferences without a stored Apple user, so they must come before the
    // save below.
    EXPECT_FALSE(MyAppleUtil::IsLoginApple());
    EXPECT_EQ(MyAppleUtil::GetAppleUserInfo().m_AppleName, "");
    MyAppleUtil::SaveAppleUserInfo(AppleUserInfo("apple-7", "Ann"));
    EXPECT_TRUE(MyAppleUtil::IsLoginApple());
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_APPLE_ID, ""), "apple-7");
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_APPLE_NAME, ""), "Ann");
    const AppleUserInfo read = MyAppleUtil::GetAppleUserInfo();
    EXPECT_EQ(read.m_AppleID, "apple-7");
    EXPECT_EQ(read.m_AppleName, "Ann");
}

TEST(RawNonceTest, ARandomStringHasExactlyTheAlphabetsCharacters) {
    const std::string alphabet = RawNonce::CHARSET;
    // The size is pinned together with the missing 'W', so adding that letter or dropping another
    // one fails here.
    ASSERT_EQ(alphabet.size(), 64u);
    EXPECT_EQ(alphabet.find('W'), std::string::npos);
    std::set<char> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string nonce = RawNonce::GenerateRandomString(32);
        ASSERT_EQ(nonce.size(), 32u);
        for (char c : nonce) {
            EXPECT_NE(alphabet.find(c), std::string::npos) << c;
            seen.insert(c);
        }
    }
    // 50 rounds of 32 characters give the 1600 draws, about 25 for each of the 64 characters. The
    // bound of 50 leaves room for chance while still catching a generator stuck in part of the
    // alphabet.
    EXPECT_GT(seen.size(), 50u) << "1600 draws reach nearly every character";
    EXPECT_EQ(RawNonce::GenerateRandomString(1).size(), 1u);
    // Six batches would give only 96 bytes, so a length of 100 also ends inside a batch.
    EXPECT_EQ(RawNonce::GenerateRandomString(100).size(), 100u) << "more than one batch of 16 bytes";
}

TEST(RawNonceTest, ALengthBelowOneFailsWithTheNonceMessage) {
    for (int32_t length : {0, -1}) {
        try {
            RawNonce::GenerateRandomString(length);
            // Reached only when no exception came, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << length;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Expected nonce to have positive length") << length;
        }
    }
}

TEST(RawNonceTest, TheHashIsLowerCaseHexSha256) {
    EXPECT_EQ(RawNonce::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(RawNonce::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // What comes back is a hash, not the random string: a SHA-256 digest is 32 bytes, hence 64 hex
    // digits, while a raw string of length 32 would have 32 characters.
    const std::string hash = RawNonce::GetRawNonce(32);
    ASSERT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
