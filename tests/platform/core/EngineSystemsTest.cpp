// The engine's systems: found by type, made on first use, replaced by an installed stand-in, and
// freed newest first when the engine goes.

#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Counting : public engine::EngineSystem {
public:
    explicit Counting(std::string name = "plain") : name_(std::move(name)) {}
    ~Counting() override { Calls().push_back("free " + name_); }
    void BeginFrame() override { Calls().push_back("frame " + name_); }

private:
    std::string name_;
};

class Other : public engine::EngineSystem {
public:
    ~Other() override { Calls().push_back("free other"); }
    void BeginFrame() override { Calls().push_back("frame other"); }
};

TEST(EngineSystems, FoundMadeReplacedAndFreedInOrder) {
    Calls().clear();
    {
        engine::Engine engine;
        EXPECT_EQ(engine.FindSystem<Counting>(), nullptr);
        Counting& made = engine.System<Counting>();
        EXPECT_EQ(engine.FindSystem<Counting>(), &made);
        EXPECT_EQ(&engine.System<Counting>(), &made);
        EXPECT_EQ(engine.FindSystem<Other>(), nullptr);
        engine.System<Other>();

        // A stand-in replaces the system of its type, in the frame too.
        engine.InstallSystem<Counting>(std::make_unique<Counting>("stand-in"));
        EXPECT_NE(engine.FindSystem<Counting>(), nullptr);
        EXPECT_EQ((std::vector<std::string>{"free plain"}), Calls());
        Calls().clear();
        engine.Step(0.01f);
        EXPECT_EQ((std::vector<std::string>{"frame other", "frame stand-in"}), Calls());
        Calls().clear();
    }
    EXPECT_EQ((std::vector<std::string>{"free stand-in", "free other"}), Calls());

    // A new engine starts without them.
    engine::Engine next;
    EXPECT_EQ(next.FindSystem<Counting>(), nullptr);
    EXPECT_EQ(next.FindSystem<Other>(), nullptr);
}

} // namespace
