// A fingerprint taken against the kept one only compares until a word differs; from there it
// must hold exactly the words a fresh one would, wherever the difference sits.

#include "platform/ui/LayoutFingerprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes a sequence like a layout pass does: a count, floats, a text, a block of floats, a
// short text whose last word is padded. `edit` changes one value on its way.
struct Values {
    int64_t count = 7;
    float scale = 1.5f;
    std::string label = "score 12"; // two whole words
    bool on = true;
    float block[3] = {1.0f, 2.0f, 3.0f};
    std::string tail = "abc"; // one padded word
    bool extra = false;       // one more word at the end
};

void Write(const Values& v, LayoutFingerprint& out, std::vector<size_t>* sizes = nullptr) {
    const auto mark = [&] {
        if (sizes) sizes->push_back(out.size());
    };
    out.AddInt(v.count);
    mark();
    out.AddFloat(v.scale);
    out.AddText(v.label);
    mark();
    out.AddBool(v.on);
    out.AddFloats(v.block, 3);
    mark();
    out.AddText(v.tail);
    mark();
    if (v.extra) out.AddBool(true);
}

struct Edit {
    const char* name;
    std::function<void(Values&)> change;
};

TEST(LayoutFingerprint, TakenAgainstTheKeptOneItEndsAsTheWordsOfAFreshOne) {
    LayoutFingerprint kept;
    Write(Values{}, kept);
    const Edit edits[] = {
        {"the first word", [](Values& v) { v.count = 8; }},
        {"the high half of the first value", [](Values& v) { v.count += int64_t{1} << 40; }},
        {"a text edited in place to the same length", [](Values& v) { v.label[6] = '9'; }},
        {"a text's last byte", [](Values& v) { v.label.back() = '3'; }},
        {"a text made longer", [](Values& v) { v.label += "0"; }},
        {"a float in a block", [](Values& v) { v.block[2] = 4.0f; }},
        {"a float's sign only",
         [](Values& v) {
             v.scale = -0.0f;
             v.block[0] = -1.0f;
         }},
        {"the last word: a padded text's last byte", [](Values& v) { v.tail = "abd"; }},
        {"a padded text cut by one byte", [](Values& v) { v.tail = "ab"; }},
        {"a padded text grown to a whole word", [](Values& v) { v.tail = "abcd"; }},
        {"a text emptied", [](Values& v) { v.tail.clear(); }},
        {"one word more at the end", [](Values& v) { v.extra = true; }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        Values v;
        e.change(v);
        LayoutFingerprint fresh, taken;
        std::vector<size_t> freshSizes, takenSizes;
        Write(v, fresh, &freshSizes);
        taken.BeginAgainst(kept);
        Write(v, taken, &takenSizes);
        EXPECT_FALSE(taken.EndAgainst());
        EXPECT_TRUE(taken == fresh);
        EXPECT_EQ(takenSizes, freshSizes) << "positions the walk records while taking";
        EXPECT_FALSE(taken == kept);
    }
}

TEST(LayoutFingerprint, EqualWordsOnlyCompareAndAShorterRunIsADifference) {
    LayoutFingerprint kept;
    Write(Values{}, kept);

    LayoutFingerprint taken;
    std::vector<size_t> sizes, keptSizes;
    LayoutFingerprint again;
    Write(Values{}, again, &keptSizes);
    taken.BeginAgainst(kept);
    Write(Values{}, taken, &sizes);
    EXPECT_TRUE(taken.EndAgainst());
    EXPECT_EQ(taken.size(), 0u) << "the kept one stands for it";
    EXPECT_EQ(sizes, keptSizes);

    // Stopping early (a walk that gave up half way) is not the kept run: the words so far remain.
    taken.BeginAgainst(kept);
    taken.AddInt(7);
    EXPECT_FALSE(taken.EndAgainst());
    LayoutFingerprint prefix;
    prefix.AddInt(7);
    EXPECT_TRUE(taken == prefix);

    // After a difference it writes on: later equal words are kept too.
    Values v;
    v.scale = 2.0f;
    taken.BeginAgainst(kept);
    Write(v, taken);
    taken.AddBool(false);
    EXPECT_FALSE(taken.EndAgainst());
    LayoutFingerprint fresh;
    Write(v, fresh);
    fresh.AddBool(false);
    EXPECT_TRUE(taken == fresh);
}

} // namespace
