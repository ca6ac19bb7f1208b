/*
 * Checks how the inspector helpers turn values, engine objects and lists into short texts, add
 * counts to labels and find an entry by name. The small types at the top each offer a different
 * mix of name, display name, count or text form, so that each leads the helpers to a different
 * answer. Most tests build a table of results and expected texts and compare them in a loop; the
 * results are computed while the table is built, so anything they depend on must be set up before
 * it. The engine object test needs a live engine and a frame step instead.
 */
#include "tools/inspector/TESK_Extensions.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/level/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Glavinor::TESK_Extensions;

namespace displaytest {

// Mood is registered with its names inside the first test, while Unlisted is left unregistered to
// reach the fallback to the number.
enum class Mood { Calm = 0, Angry = 1 };
enum class Unlisted { First = 0 };

// Neither a display name nor a name: shown by its type name.
struct PlainThing {
    int value = 0;
};
// Its own text form, shortened like a type name.
struct Described {
    std::string text;
    std::string ToString() const { return text; }
};

// Carries both a name and a display name, so one type can walk the whole order of preference. The
// display name is empty unless given, which makes the plain name the one shown.
class Named : public Glavinor::IGotName, public Glavinor::IGotDisplayName {
public:
    Named(std::string n, std::string d = "") : name(std::move(n)), display(std::move(d)) {}
    std::string NameForTESK() const override { return name; }
    void SetNameForTESK(const std::string& n) override { name = n; }
    std::string NameForDisplayTESK() const override { return display; }
    std::string name, display;
};

class Counted : public Glavinor::IGotCount {
public:
    explicit Counted(int c) : count(c) {}
    int CountForInspector() const override { return count; }
    int count;
};

// A component with no name of its own, described by its type and the object it sits on.
class Plain : public engine::Behaviour {};

// The label starts empty, so the same component can be checked first without a usable name and
// then with one.
class NamedPart : public engine::Behaviour, public Glavinor::IGotName {
public:
    std::string NameForTESK() const override { return label; }
    void SetNameForTESK(const std::string& n) override { label = n; }
    std::string label;
};

} // namespace displaytest

using namespace displaytest;

TEST(DisplayText, TextsEnumsNumbersAndPlainObjects) {
    // This has to come before the table: its entries call ToTeskString at once, and without the
    // registration Angry would come out as a number.
    engine::TypeRegistry::Enum<Mood>("DisplayTestMood", {{"Calm", 0}, {"Angry", 1}});
    const std::optional<std::string> absent;
    const char* nullText = nullptr;
    const PlainThing* noThing = nullptr;
    // An object is shown by its display name, then its name, then its type name, with empty ones
    // passed over. A type's own text is cut to its last part at a plus sign or when it has two
    // dots, so "My.Value.Text" becomes "Text", but "Foo.Bar" with a single dot stays whole.
    struct Case {
        std::string got, expected;
    } cases[] = {
        {TESK_Extensions::ToTeskString("abc"), "abc"},
        {TESK_Extensions::ToTeskString(std::string("a.b.cdef")), "a.b.cdef"}, // a text is never shortened
        {TESK_Extensions::ToTeskString(absent), "NULL"},
        {TESK_Extensions::ToTeskString(nullText), "NULL"},
        {TESK_Extensions::ToTeskString(Mood::Angry), "Angry"},
        {TESK_Extensions::ToTeskString(Unlisted::First), "0"}, // no registered name: the number
        {TESK_Extensions::ToTeskString(42), "42"},
        {TESK_Extensions::ToTeskString(3.14159), "3.14159"},
        {TESK_Extensions::ToTeskString(PlainThing{}), "PlainThing"},
        {TESK_Extensions::ToTeskString(noThing), "NULL"},
        {TESK_Extensions::ToTeskString(std::make_shared<PlainThing>()), "PlainThing"},
        {TESK_Extensions::ToTeskString(std::shared_ptr<PlainThing>()), "NULL"},
        {TESK_Extensions::ToTeskString(Described{"My.Value.Text"}), "Text"},
        {TESK_Extensions::ToTeskString(Described{"Outer+Inner"}), "Inner"},
        {TESK_Extensions::ToTeskString(Described{"Foo.Bar"}), "Foo.Bar"},
        {TESK_Extensions::ToTeskString(Named("name", "Shown")), "Shown"},
        {TESK_Extensions::ToTeskString(Named("name", "")), "name"},
        {TESK_Extensions::ToTeskString(Named("", "")), "Named"},
        {TESK_Extensions::ToTeskStringType(&typeid(TESK_Extensions)), "TESK_Extensions"},
        {TESK_Extensions::ToTeskStringType(&typeid(TessalyUtilities::CoreUtils)), "CoreUtils"},
        {TESK_Extensions::ToTeskStringType(nullptr), "null type"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(DisplayText, EngineObjects) {
    // The engine is created first and therefore destroyed last, after the reference declared below
    // it.
    engine::Engine engine;
    engine::GameObject& door = engine::GameObject::Create("Door");
    Plain& plain = door.AddComponent<Plain>();
    NamedPart& part = door.AddComponent<NamedPart>();
    engine::Ref<Plain> ref(plain);
    const Plain* noPlain = nullptr;

    EXPECT_EQ(TESK_Extensions::ToTeskString(&door), "Door");
    EXPECT_EQ(TESK_Extensions::ToTeskString(&plain), "Plain on Door");
    EXPECT_EQ(TESK_Extensions::ToTeskString(ref), "Plain on Door");
    // The UObj form adds the type to its null text. There is no object to ask, so the type comes
    // from the pointer's declared type.
    EXPECT_EQ(TESK_Extensions::ToTeskStringUObj(noPlain), "NULL UObj Plain");
    EXPECT_EQ(TESK_Extensions::ToTeskString(noPlain), "NULL");
    EXPECT_EQ(TESK_Extensions::ToTeskString(&part), "NamedPart on Door") << "an empty name does not count";
    part.label = "Front door";
    EXPECT_EQ(TESK_Extensions::ToTeskString(&part), "Front door");
    // A reference held through the interface must still reach the name of the component behind it.
    engine::Ref<Glavinor::IGotName> asInterface(&part);
    EXPECT_EQ(TESK_Extensions::ToTeskString(asInterface), "Front door");

    engine::Object::Destroy(&plain);
    // The destruction is given one frame to take effect before the reference is read again; from
    // then on it has to count as null.
    engine.Step(1 / 60.f);
    EXPECT_EQ(TESK_Extensions::ToTeskString(ref), "NULL");
    EXPECT_EQ(TESK_Extensions::ToTeskStringUObj(ref), "NULL UObj Plain");
    // The list still has one element, but a reference to a destroyed object is treated like an
    // empty one.
    EXPECT_EQ(TESK_Extensions::AddCount("Parts", std::vector<engine::Ref<Plain>>{ref}),
              "Parts one Null Element");
}

TEST(DisplayText, ListCaptions) {
    Named a("a", "Alpha"), b("b");
    const std::vector<Named*> none;
    const std::vector<Named*> one{&a};
    const std::vector<Named*> oneAbsent{nullptr};
    const std::vector<Named*> two{&a, &b};
    const std::vector<Named*>* absentList = nullptr;
    const std::vector<std::optional<std::string>> oneText{std::string("x")};
    struct Case {
        std::string got, expected;
    } cases[] = {
        {TESK_Extensions::AddCount("Items", one), "Items: Alpha"},
        {TESK_Extensions::AddCount("Items", one, true), "Items [1]"},
        {TESK_Extensions::AddCount("Items", oneAbsent), "Items one Null Element"},
        {TESK_Extensions::AddCount("Items", none), "NO Items"},
        {TESK_Extensions::AddCount("Items", two), "Items [2]"},
        {TESK_Extensions::AddCount("Items", absentList), "Items is NULL"},
        {TESK_Extensions::AddCount("Texts", oneText), "Texts: x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(DisplayText, CountsBesideLabels) {
    Counted five(5), one(1), zero(0);
    const Counted* absent = nullptr;
    // One is drawn as a bar and larger counts in brackets, while zero leaves just the label and a
    // trailing space. TryAddCount returns the label unchanged, without that space, when the value
    // is null or has no count to give.
    struct Case {
        std::string got, expected;
    } cases[] = {
        {TESK_Extensions::AddCount("Stack", &one), "Stack |"},
        {TESK_Extensions::AddCount("Stack", &five), "Stack [5]"},
        {TESK_Extensions::AddCount("Stack", &zero), "Stack "},
        {TESK_Extensions::AddCount("Stack", absent), "Stack null"},
        {TESK_Extensions::TryAddCount("Stack", &five), "Stack [5]"},
        {TESK_Extensions::TryAddCount("Stack", absent), "Stack"},
        {TESK_Extensions::TryAddCount("Stack", PlainThing{}), "Stack"},
        {TESK_Extensions::TryAddCount("Stack", Named("n")), "Stack"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // The counts of the elements are added, not the elements themselves: 5 + 1 + 0 = 6 from four
    // entries, with the null adding nothing.
    EXPECT_EQ(TESK_Extensions::CountForInspector(std::vector<Counted*>{&five, nullptr, &one, &zero}), 6);
    EXPECT_EQ(TESK_Extensions::CountForInspector(std::vector<Counted*>{}), 0);
}

TEST(DisplayText, FindByName) {
    Named a("a"), b("b"), b2("b");
    // The null at the front has to be stepped over before any name is read. The two entries named
    // "b" differ only by address, so the result is compared as a pointer.
    const std::vector<Named*> list{nullptr, &a, &b, &b2};
    EXPECT_EQ(TESK_Extensions::GetByIGotName(list, "b"), &b) << "the first of equal names";
    EXPECT_EQ(TESK_Extensions::GetByIGotName(list, "B"), nullptr) << "ordinal";
    EXPECT_EQ(TESK_Extensions::GetByIGotName(list, std::nullopt), nullptr);
    const std::vector<Named> values{Named("x"), Named("y")};
    const Named* found = TESK_Extensions::GetByIGotName(values, "y");
    ASSERT_NE(found, nullptr);
    // For a list of values the result points into the list itself and is no copy, so it is valid
    // only as long as the list lives and is not reallocated.
    EXPECT_EQ(found, &values[1]);
}
