#pragma once
// A surviving hook object of the analytics service: the first copy of a run survives every level
// change and later copies destroy themselves. Its hooks send nothing; the game's analytics go
// through AnalyticController alone.

#include "platform/core/Component.h"

class FirebaseManager : public engine::Behaviour {
public:
    static inline engine::Ref<FirebaseManager> instance;

    // ---- state ----
    bool firebaseInitialized = false; // read by nothing

    void Awake() override;

    void InitializeFirebase() { firebaseInitialized = true; }
    // Stores 1 under "cheater" and flushes, the first time only.
    void Cheater();

    // Hooks that do nothing.
    void Step(int /*i*/) {}
    void WatchInterstitial() {}
    void WatchRewarded() {}
    void EarnedRewards() {}
    void InAppReviewPopedUp() {}
    void OneStar() {}
    void TwoStar() {}
    void ThreeStar() {}
    void FourStar() {}
    void FiveStar() {}
};
