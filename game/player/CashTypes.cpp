/*
 * Gives the type registry the names under which level data reaches the mood enum, CashStack and
 * CashGenerator. The component entries pair a string with a member pointer, so renaming a C++
 * member does not rename it for the data.
 */
#include "game/player/CashTypes.h"

#include "game/player/CashGenerator.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/CashStack.h"
#include "game/venue/Emotions.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

// In the generator's entries, _AddCash needs its static_cast because the method is overloaded: the
// bare member pointer would be ambiguous, and the cast picks the version without arguments.
void RegisterCashTypes() {
    RegisterAnalyticsEnums(); // TransactionSources
    // These numbers are written out by hand and have to stay equal to the Emotions enumerators.
    TypeRegistry::Enum<Emotions>("Emotions",
                                 {{"none", 0}, {"happy", 1}, {"upset", 2}, {"angry", 3}, {"goToExit", 4}});

    TypeRegistry::Component<CashStack>("CashStack")
        .Field("cashAmount", &CashStack::cashAmount)
        .Field("cashPerObject", &CashStack::cashPerObject)
        .Field("updateDuration", &CashStack::updateDuration)
        .Field("transactionSource", &CashStack::transactionSource)
        .Method("_AddCash", &CashStack::_AddCash)
        .Method("_AddCashSlowly", &CashStack::_AddCashSlowly)
        .Method("ClearCash", &CashStack::ClearCash)
        .Method("_TakeCash", &CashStack::_TakeCash)
        .Method("_TakeCashAI", &CashStack::_TakeCashAI);

    // `_AddCash` is the plain payment; mood payments come from code.
    TypeRegistry::Component<CashGenerator>("CashGenerator")
        .Field("multiplier", &CashGenerator::multiplier)
        .Field("bonus", &CashGenerator::bonus)
        .Field("reward", &CashGenerator::reward)
        .Field("cashStack", &CashGenerator::cashStack)
        .Field("cachedWait", &CashGenerator::cachedWait)
        .Field("OnCashAdd", &CashGenerator::OnCashAdd)
        .Field("bonusAnimator", &CashGenerator::bonusAnimator)
        .Field("bonusText", &CashGenerator::bonusText)
        .Method("_AddCash", static_cast<void (CashGenerator::*)()>(&CashGenerator::_AddCash))
        .Method("_AddCashAmount", &CashGenerator::_AddCashAmount)
        .Method("_AddCashAmountSlowly", &CashGenerator::_AddCashAmountSlowly)
        .Method("AddRewardBonus", &CashGenerator::AddRewardBonus);
}
