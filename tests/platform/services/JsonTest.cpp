/*
 * Checks the JSON helpers around nlohmann::json: parsing and dumping documents, and turning
 * records into text and back. Records plug in through their own to_json and from_json functions,
 * which may throw; the helpers turn that into false with a message, or into a logged error. A
 * failed read leaves the target as it was, so the tests fill it with known values first.
 */
#include "platform/services/Json.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace cinema_json_test {

struct HallRecord {
    std::string name;
    int seats = 0;
    std::vector<int> rows;
    bool open = true; // optional in the text
};

// nlohmann::json finds this by argument-dependent lookup, so it must stay in the namespace of
// HallRecord.
void to_json(nlohmann::json& j, const HallRecord& r) {
    j = {{"name", r.name}, {"seats", r.seats}, {"rows", r.rows}, {"open", r.open}};
}

// at() throws when a key is missing and get_to() when the type is wrong, so fields read earlier
// are already written by then. value() falls back to the current r.open for a missing key but
// still throws on a wrong type.
void from_json(const nlohmann::json& j, HallRecord& r) {
    j.at("name").get_to(r.name);
    j.at("seats").get_to(r.seats);
    j.at("rows").get_to(r.rows);
    r.open = j.value("open", r.open);
}

struct Unwritable {};
// Throws on purpose, to drive the error path of ToJson.
void to_json(nlohmann::json&, const Unwritable&) {
    throw std::runtime_error("no way to write this");
}

} // namespace cinema_json_test

namespace engine {
namespace {

using cinema_json_test::HallRecord;

TEST(JsonTest, ParseReadsADocumentAndDumpWritesIt) {
    nlohmann::json value;
    std::string error;
    ASSERT_TRUE(Json::Parse(" {\"b\": [1, 2.5, \"x\"], \"a\": null} ", value, &error));
    EXPECT_EQ(value["b"][1].get<double>(), 2.5);
    // nlohmann::json keeps object keys sorted, so a comes out before b whatever the order in the
    // text.
    EXPECT_EQ(Json::Dump(value, false), "{\"a\":null,\"b\":[1,2.5,\"x\"]}");
    EXPECT_EQ(Json::Dump(nlohmann::json{{"a", 1}}, true), "{\n  \"a\": 1\n}");
}

TEST(JsonTest, ParseFailureExplainsAndKeepsTheTarget) {
    // Among the rows are a byte that is not UTF-8 and a zero byte inside an array; the latter
    // needs the explicit length to get into the string.
    const std::string bad[] = {"",    "{",        "[1,]",      "{\"a\":1} trailing",
                               "nul", "\"\xff\"", "{\"a\" 1}", std::string("[1\0]", 4)};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        nlohmann::json value = {{"kept", true}};
        std::string error;
        EXPECT_FALSE(Json::Parse(text, value, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(value, (nlohmann::json{{"kept", true}}));
        // The error text is optional: a null pointer gives the same result without it.
        EXPECT_FALSE(Json::Parse(text, value, nullptr));
    }
}

TEST(JsonTest, DumpNeverFailsOnBadUtf8) {
    const nlohmann::json value = std::string("caf\xe9");
    // A lone E9 byte is not valid UTF-8, so it is replaced by U+FFFD, whose bytes are EF BF BD.
    EXPECT_EQ(Json::Dump(value, false), "\"caf\xef\xbf\xbd\"");
}

TEST(JsonTest, RecordRoundTrip) {
    const HallRecord hall{"Hall 1", 120, {10, 12, 14}, false};
    const std::string text = Json::ToJson(hall);
    EXPECT_EQ(text, "{\"name\":\"Hall 1\",\"open\":false,\"rows\":[10,12,14],\"seats\":120}");
    HallRecord back;
    std::string error;
    ASSERT_TRUE(Json::FromJson(text, back, &error)) << error;
    EXPECT_EQ(back.name, "Hall 1");
    EXPECT_EQ(back.seats, 120);
    EXPECT_EQ(back.rows, (std::vector<int>{10, 12, 14}));
    EXPECT_FALSE(back.open);

    // An optional field left out keeps what the target had.
    HallRecord closed;
    closed.open = false;
    ASSERT_TRUE(Json::FromJson("{\"name\":\"B\",\"seats\":1,\"rows\":[]}", closed, &error)) << error;
    EXPECT_FALSE(closed.open);
}

TEST(JsonTest, FromJsonLeavesTheTargetUnchangedOnAnyError) {
    // The last row fails at open, after three fields have been read, so decoding straight into the
    // target would leave Other and 9 in it.
    const char* bad[] = {
        "garbage",
        "[]",
        "{}",
        "{\"name\": 5, \"seats\": 1, \"rows\": []}",
        // name and seats would be written before rows fails: nothing may show through.
        "{\"name\": \"Other\", \"seats\": 9, \"rows\": [1, \"two\"]}",
        "{\"name\": \"Other\", \"seats\": 9, \"rows\": [1], \"open\": \"yes\"}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        HallRecord hall{"Hall 1", 120, {10}, true};
        std::string error;
        EXPECT_FALSE(Json::FromJson(text, hall, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(hall.name, "Hall 1");
        EXPECT_EQ(hall.seats, 120);
        EXPECT_EQ(hall.rows, (std::vector<int>{10}));
        EXPECT_TRUE(hall.open);
    }
}

TEST(JsonTest, ToJsonReportsARecordThatCannotBeWritten) {
    LogCapture log;
    // With no error parameter to fill, ToJson returns the valid text null and puts the exception's
    // message in the log.
    EXPECT_EQ(Json::ToJson(cinema_json_test::Unwritable{}), "null");
    EXPECT_TRUE(log.ContainsFragment("no way to write this"));
    EXPECT_EQ(log.CountOfType(LogType::Error), 1);
}

} // namespace
} // namespace engine
