#pragma once
// Generated rival names: one of eight patterns of fixed word lists, every choice drawn from
// engine::Random.

#include <string>

class NickNameGenerator {
public:
    static std::string GenerateNickname();
};
