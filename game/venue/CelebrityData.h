#pragma once
// One celebrity of the card catalogue, a configuration asset. So far its name, which is also the
// name of its card and of its pooled character; the catalogue's fields grow here.

#include "platform/level/Asset.h"

#include <string>

class CelebrityData : public engine::Asset {
public:
    std::string name;
};
