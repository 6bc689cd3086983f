// The advert offer picker through the frame loop: what its draw table shows, and what it hides.
#include <gtest/gtest.h>

#include "ads/AdsScenes.hpp"
#include "ads/adsType.hpp"

using namespace ads_testing;

namespace {

// Both arguments are pasted in as JSON text, so a test can also pass a table that is too short, a
// missing offer or a null. Offer 0 starts hidden and the other four start shown, which lets a test
// see them being hidden.
std::string pickerScene(const std::string& table,
                        const std::string& offers = R"("/M/O0", "/M/O1", "/M/O2", "/M/O3", "/M/O4")") {
    return R"({"objects": [
      {"name": "M", "children": [{"name": "O0", "active": false}, {"name": "O1"}, {"name": "O2"}, {"name": "O3"},
                                  {"name": "O4"}]},
      {"name": "Picker", "components": {"adsType": {"adsMenu": "/M", "ads": [)" +
           offers + R"(], "rondsNum": )" + table + R"(}}}
    ]})";
}

// Reads the object's own flag, not whether its parent is shown. An offer left on under a hidden
// menu therefore still counts, and the checks after closing mean something.
bool shown(platform::Stage& s, const std::string& path) { return s.object(path).activeSelf(); }

/// Which offers (1 to 4) are shown, as a bit set.
int shownOffers(platform::Stage& s) {
    // Bit k stands for offer k, so offers 1 and 2 together give 2 + 4 = 6. Offer 0 is left out
    // because the picker does not touch it; tests look at it separately.
    int bits = 0;
    for (int k = 1; k <= 4; ++k)
        if (shown(s, "/M/O" + std::to_string(k))) bits |= 1 << k;
    return bits;
}

void pick(platform::Stage& s) {
    call(s, "/Picker", "adsType", "adsGenrat");
    s.step();
}

void closeMenu(platform::Stage& s) {
    call(s, "/Picker", "adsType", "clousAdsMenu");
    s.step();
}

}  // namespace

TEST(AdsType, BeginHidesTheMenuAndTheFourOffersButNotOfferZero) {
    platform::Stage s(pickerScene("[0, 3]"));
    // The scene has offer 0 off, so it must be turned on before the first frame to tell being left
    // alone from being hidden.
    s.object("/M/O0").setActive(true);
    s.step();
    EXPECT_FALSE(shown(s, "/M"));
    EXPECT_EQ(shownOffers(s), 0);
    EXPECT_TRUE(shown(s, "/M/O0"));
}

TEST(AdsType, ATableOfTwoEntriesShowsItsOneOfferEveryTime) {
    // Entry 0 is never drawn, which leaves entry 1, and its value 3 shows "/M/O3".
    platform::Stage s(pickerScene("[1, 3]"));
    s.step();
    for (int i = 0; i < 20; ++i) {
        pick(s);
        EXPECT_EQ(shownOffers(s), 1 << 3);
        EXPECT_TRUE(shown(s, "/M"));
        // The field holds the place drawn in the table, 1, and not the offer found there, 3.
        EXPECT_EQ(s.get<arcwood::adsType>("/Picker").number, 1);
        closeMenu(s);
    }
}

TEST(AdsType, AnOfferListedTwiceComesInTwoDrawsOfThree) {
    // The draw is among the last three entries, 1, 1 and 2, so offer 1 should come two times in
    // three. If entry 0 counted as well the share would be one half, far outside the 0.03 allowed.
    platform::Stage s(pickerScene("[2, 1, 1, 2]"));
    // A fixed seed makes the 3000 draws the same on each run, so the tolerance cannot fail by
    // chance.
    s.engine.random.seed(20261224);
    s.step();
    int ones = 0, twos = 0;
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        pick(s);
        const int offers = shownOffers(s);
        ones += offers == 1 << 1;
        twos += offers == 1 << 2;
        // Offers stay shown until closed, so without this a later draw would show both and match
        // neither count.
        closeMenu(s);
    }
    EXPECT_EQ(ones + twos, draws);  // entry 0 never decides
    EXPECT_NEAR(static_cast<double>(ones) / draws, 2.0 / 3.0, 0.03);
}

TEST(AdsType, CloseHidesTheMenuAndEveryOfferAndLeavesOfferZeroAlone) {
    platform::Stage s(pickerScene("[0, 1, 2]"));
    s.step();
    s.object("/M/O0").setActive(true);
    // With two equally likely offers, the chance that 30 draws miss one of them is about one in
    // 500 million, so no seed is needed.
    for (int i = 0; i < 30; ++i) pick(s);  // offers stay until closed: both show by now
    EXPECT_EQ(shownOffers(s), (1 << 1) | (1 << 2));
    closeMenu(s);
    EXPECT_FALSE(shown(s, "/M"));
    EXPECT_EQ(shownOffers(s), 0);
    EXPECT_TRUE(shown(s, "/M/O0"));
}

TEST(AdsType, AnEntryOutsideOneToFourShowsNothingNew) {
    // Entry 1 is the only one that can be drawn, and 7 matches no offer. The menu must stay hidden
    // too, or the player would see it empty.
    platform::Stage s(pickerScene("[0, 7]"));
    s.step();
    pick(s);
    EXPECT_FALSE(shown(s, "/M"));
    EXPECT_EQ(shownOffers(s), 0);
    EXPECT_TRUE(s.engine.log.lines().empty());
}

TEST(AdsType, ShortTablesAndOfferListsAreContentErrorsNamingTheField) {
    struct Case {
        std::string scene;
        const char* field;
    };
    // One entry leaves nothing to draw once entry 0 is set aside, and four offers leave no object
    // for offer 4.
    const Case cases[] = {
        {pickerScene("[3]"), "rondsNum"},
        {pickerScene("[0, 1]", R"("/M/O0", "/M/O1", "/M/O2", "/M/O3")"), "ads"},
    };
    for (const Case& c : cases) {
        try {
            platform::Stage s(c.scene);
            // Records the failure without leaving the test, so the other case is still checked.
            ADD_FAILURE() << c.field << ": loaded";
        } catch (const platform::ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("/Picker"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

TEST(AdsType, AMissingOfferFailsAloneAndTheRestAreStillHidden) {
    // The null keeps its place in the list, so offers 3 and 4 keep their numbers.
    platform::Stage s(pickerScene("[0, 2]", R"("/M/O0", "/M/O1", null, "/M/O3", "/M/O4")"));
    s.step();
    EXPECT_FALSE(shown(s, "/M"));
    EXPECT_EQ(shownOffers(s), 1 << 2);  // the offer no reference reaches stays as the scene gave it
    // Exactly one line is expected: the missing reference is reported once, and hiding goes on
    // with the offers after it.
    ASSERT_EQ(s.engine.log.lines().size(), 1u);
    EXPECT_NE(s.engine.log.lines()[0].text.find("adsType.begin"), std::string::npos) << s.engine.log.lines()[0].text;
}
