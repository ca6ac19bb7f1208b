#pragma once
// Where the game sends the player outside: the store page, the publisher's privacy-policy and
// terms pages, and the address that takes feedback mail. Configuration (data/assets/GameLinks.json),
// shared by the settings screen and the rate-us flow.

#include "platform/level/Asset.h"

#include <string>

class GameLinks : public engine::Asset {
public:
    std::string storePageUrl;
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    std::string feedbackEmail;
};
