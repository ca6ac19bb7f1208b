/*
 * Pins down the texts made for prices and times, and the rules for drawing random elements without
 * repeats. Most checks are tables of an input and its exact result. The time tests need unit names
 * from a language file, so their fixture writes a small data folder and points the static data
 * path at it.
 */
#include "game/state/Formatting.h"
#include "game/state/RandomSelector.h"
#include "game/ui/Locale.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A data folder whose English texts name the time units "m" and "s".
class TimeUnits : public ::testing::Test {
protected:
    // The process number in the folder name keeps test programs running side by side apart. The
    // data path is set before the language is chosen, so the texts come from this folder. The two
    // lines use different separators, "=" and a tab, and both must be read.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("cinema-formatting-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "localization");
        std::ofstream(dir / "localization" / "English.txt") << "340=m\n341\ts\n";
        engine::Files::SetDataPath(dir.string());
        Locale::SetCurrentLanguage("English");
    }
    void TearDown() override {
        engine::Files::SetDataPath("");
        // With an error code, a failed removal is ignored instead of throwing out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

} // namespace

TEST(FormatPrice, WritesThousandsWithOneDecimalRoundedHalfAwayFromZero) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {-20, "-20"},    {-5000, "-5000"},  {999, "999"},       {1000, "1K"},
        {1049, "1K"},     {1050, "1.1K"},  {1250, "1.3K"},    {1999, "2K"},       {2500, "2.5K"},
        {12345, "12.3K"}, {99950, "100K"}, {999999, "1000K"}, {1500000, "1500K"},
    };
    // 1049 rounds to 1.0 and loses its ".0", while 1050 rounds up to 1.1K. Negative prices stay
    // unshortened, and there is no unit above K, so 999999 gives 1000K.
    for (auto [price, text] : cases)
        EXPECT_EQ(Formatting::FormatPrice(price), text) << price;
}

TEST_F(TimeUnits, WritesSecondsOrMinutesAndSeconds) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00s"},     {5.0f, "05s"},        {59.9f, "59s"},  {60.0f, "1m 00s"},
        {75.0f, "1m 15s"}, {3600.0f, "60m 00s"}, {-5.0f, "-05s"},
    };
    // Fractions are cut, not rounded, so 59.9 stays 59s. Minutes run on past an hour: 3600 gives
    // 60m 00s.
    for (auto [seconds, text] : cases)
        EXPECT_EQ(Formatting::FormatTime(seconds), text) << seconds;
    EXPECT_EQ(Formatting::FormatTime(75), "1m 15s");
}

TEST(RandomSelector, PicksDistinctPositionsInDrawOrder) {
    // Equal values at different positions are different elements.
    const std::vector<int> same = {7, 7, 7, 7, 7};
    EXPECT_EQ(RandomSelector::GetRandomUniqueElements(same, 4), (std::vector<int>{7, 7, 7, 7}));

    const std::vector<int> source = {10, 11, 12, 13, 14};
    std::set<int> everSeen;
    // Each round draws 3 of 5 values. Over 200 rounds, an even draw would practically never miss
    // one of them.
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> picked = RandomSelector::GetRandomUniqueElements(source, 3);
        ASSERT_EQ(picked.size(), 3u);
        // The source values all differ, so three distinct values prove that no position was drawn
        // twice.
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
        everSeen.insert(picked.begin(), picked.end());
    }
    EXPECT_EQ(everSeen.size(), 5u) << "every position can be drawn";
}

TEST(RandomSelector, CountOfTheSizeOrMoreGivesTheSourceAndNoneGivesNothing) {
    const std::vector<std::string> source = {"a", "b", "c", "d", "e"};
    // Asking for the whole list or more keeps the source order, with no shuffle.
    EXPECT_EQ(RandomSelector::GetRandomUniqueElements(source, 5), source);
    EXPECT_EQ(RandomSelector::GetRandomUniqueElements(source, 7), source);
    EXPECT_TRUE(RandomSelector::GetRandomUniqueElements(source, 0).empty());
    EXPECT_TRUE(RandomSelector::GetRandomUniqueElements(source, -2).empty());
    EXPECT_TRUE(RandomSelector::GetRandomUniqueElements(std::vector<int>{}, 3).empty());
}
