#pragma once
// The player's icon on the screens: one sprite per body (by gender id), following the choice.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

class CharacterReferences;

class PlayerIconSkin : public engine::Behaviour {
public:
    std::vector<std::string> playerIconSkins; // sprites by gender id
    engine::Ref<engine::Image> playerIconImage;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows playerIconSkins[index]; an index outside the list is logged and changes nothing.
    void ChooseIcon(int index);

private:
    void ShowStored();
    engine::Ref<CharacterReferences> avatar_;
    engine::ListenerId listener_ = 0;
};
