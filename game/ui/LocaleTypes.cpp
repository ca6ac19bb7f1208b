/*
 * Gives the type registry the string names through which level data reaches the language enum, the
 * localized labels and the station label. Each entry ties a string to a C++ type or member, and
 * the label types are chained to their bases by name. The strings are therefore part of the data
 * format: a member can be renamed in C++ as long as its string stays.
 */
#include "game/ui/LocaleTypes.h"

#include "game/ui/LocalizeBase.h"
#include "game/ui/StationLabel.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

void RegisterLocaleTypes() {
    // The languages the game offers; the stored "locale" number may name any device language.
    TypeRegistry::Enum<Language>("Language", {
                                                 {"Dutch", 9},
                                                 {"English", 10},
                                                 {"French", 14},
                                                 {"German", 15},
                                                 {"Indonesian", 20},
                                                 {"Italian", 21},
                                                 {"Norwegian", 26},
                                                 {"Polish", 27},
                                                 {"Portuguese", 28},
                                                 {"Russian", 30},
                                                 {"Slovak", 32},
                                                 {"Spanish", 34},
                                                 {"Swedish", 35},
                                                 {"Turkish", 37},
                                                 {"Ukrainian", 38},
                                             });

    // The key and UpdateLocale are registered on the base alone; the label types below name their
    // base instead of listing them again.
    TypeRegistry::Component<LocalizeBase>("LocalizeBase")
        .Field("localizationKey", &LocalizeBase::localizationKey)
        .Method("UpdateLocale", &LocalizeBase::UpdateLocale);
    TypeRegistry::Component<Localize>("Localize").Base<LocalizeBase>("LocalizeBase");
    TypeRegistry::Component<LocalizeMeshText>("LocalizeMeshText").Base<LocalizeBase>("LocalizeBase");
    // Two steps from LocalizeBase: its registered base is LocalizeMeshText, which in turn names
    // LocalizeBase.
    TypeRegistry::Component<LocalizeRichText>("LocalizeRichText").Base<LocalizeMeshText>("LocalizeMeshText");

    TypeRegistry::Component<StationLabel>("StationLabel")
        .Field("displayName", &StationLabel::displayName)
        .Field("icon", &StationLabel::icon)
        .Field("size", &StationLabel::size)
        .Field("center", &StationLabel::center)
        .Field("color", &StationLabel::color);
}
