#pragma once
// Halls built in code on the venue fixture's floor: a hall with its seat markers, visitors with a
// walking agent and an animator, the hall registry, a projector with its receivers and a bin.

#include "game/events/DailyEventTracker.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/Trashbin.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/CinemaHallsManager.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/Projector.h"
#include "game/venue/ShowTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "tests/game/venue/VenueFixture.h"

#include <string>
#include <vector>

namespace venue_test {

class HallFixture : public VenueFixture {
protected:
    HallFixture() {
        RegisterShowTypes();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
    }

    // A hall whose seat markers stand at `seats` (yaw 180: facing the screen at -Z). The first
    // `inactive` markers from the end are switched off.
    CinemaHallController& Hall(const std::string& name, const std::vector<Vector3>& seats,
                               bool purchased = true, bool cleaned = true, int inactive = 0) {
        GameObject& go = GameObject::Create(name);
        auto& hall = go.AddComponent<CinemaHallController>();
        hall.purchased = purchased;
        hall.cleaned = cleaned;
        for (size_t i = 0; i < seats.size(); ++i) {
            GameObject& seat = GameObject::Create(name + "_Seat" + std::to_string(i), &go.transform());
            seat.transform().SetPosition(seats[i]);
            seat.transform().SetEulerAngles(Vector3(0, 180, 0));
            if (static_cast<int>(i) >= static_cast<int>(seats.size()) - inactive) seat.SetActive(false);
            hall.clientSeatingPositions.emplace_back(&seat.transform());
        }
        return hall;
    }

    // `count` seats in a row along +X at z.
    static std::vector<Vector3> Row(int count, float z = 6.0f, float x0 = -3.0f) {
        std::vector<Vector3> seats;
        for (int i = 0; i < count; ++i)
            seats.emplace_back(x0 + 1.5f * static_cast<float>(i), 0.0f, z);
        return seats;
    }

    CinemaHallsManager& Halls(std::initializer_list<CinemaHallController*> halls) {
        auto& manager = GameObject::Create("CinemaHallsManager").AddComponent<CinemaHallsManager>();
        for (CinemaHallController* h : halls)
            manager.cinemaHallControllers.emplace_back(h);
        return manager;
    }

    ClientAIController& Visitor(const std::string& name, const Vector3& at, NPCType type = NPCType::Client) {
        return WalkingVisitor(name, at, type);
    }

    // What a counter's hall strategy does with a served visitor: a seat from the registry, the
    // walk there and the seat state.
    static bool SendToSeat(CinemaHallsManager& halls, ClientAIController& visitor) {
        engine::Transform* seat = halls.GetFreeSeatPosition(&visitor.gameObject());
        if (!seat) return false;
        visitor.SetClientDestination(seat->position(), 0.0f, seat->eulerAngles().y);
        visitor.SetClientState(ClientState::WalkToCinemaHall);
        return true;
    }

    // An item receiver object of `capacity`, switched on.
    ItemReceiver& Receiver(const std::string& name, ItemType type, int capacity) {
        GameObject& go = GameObject::Create(name);
        auto& r = go.AddComponent<ItemReceiver>();
        r.itemType = type;
        r.maxAmount = capacity;
        return r;
    }

    // A projector for `hall` wired as level data wires it: the hall's ready notice and show end go
    // to the projector, the receivers' full notices to its handlers.
    Projector& ProjectorFor(CinemaHallController& hall, ScreenType type, int level, bool withGlasses,
                            bool withChampagne) {
        GameObject& go = GameObject::Create(hall.gameObject().name() + "_Projector");
        auto& p = go.AddComponent<Projector>();
        p.screenType = type;
        p.level = level;
        p.cinemaController = &hall;
        reels_ = &Receiver(go.name() + "_Reels", ItemType::FilmReel, 2);
        p.FilmReelsReceiver = &reels_->gameObject();
        engine::Ref<Projector> ref(&p);
        reels_->OnFullLoaded.AddListener([ref] {
            if (ref) ref->_ReelsReady();
        });
        if (withGlasses) {
            glasses_ = &Receiver(go.name() + "_Glasses", ItemType::Glasses, 4);
            p.GlassesReceiver = &glasses_->gameObject();
            glasses_->OnFullLoaded.AddListener([ref] {
                if (ref) ref->_GlassesReady();
            });
        }
        if (withChampagne) {
            champagne_ = &Receiver(go.name() + "_Champagne", ItemType::Champagne, 4);
            p.ChampagneReceiver = &champagne_->gameObject();
            champagne_->OnFullLoaded.AddListener([ref] {
                if (ref) ref->_ChampagneReady();
            });
        }
        hall.OnReadyToStartSession.AddListener([ref] {
            if (ref) ref->_ClientsReady();
        });
        hall.OnEndSession.AddListener([ref] {
            if (ref) ref->_SessionEnd();
        });
        return p;
    }

    // A bin with its own giver of `capacity` trash pieces, linked to the hall.
    Trashbin& Bin(CinemaHallController& hall, int capacity) {
        GameObject& go = GameObject::Create(hall.gameObject().name() + "_Bin");
        go.SetActive(false); // the giver first, then Awake links it
        auto& giver = go.AddComponent<ItemGiver>();
        giver.itemType = ItemType::Trash;
        giver.maxAmount = capacity;
        auto& bin = go.AddComponent<Trashbin>();
        bin.cinemaHallController = &hall;
        go.SetActive(true);
        hall.myTrashBin = &bin;
        return bin;
    }

    static void Fill(ItemReceiver* receiver) {
        if (receiver) receiver->TryReceiveAmount(receiver->maxAmount - receiver->curAmount);
    }

    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            engine_.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_.Step(kFrame);
    }

    ItemReceiver* reels_ = nullptr;
    ItemReceiver* glasses_ = nullptr;
    ItemReceiver* champagne_ = nullptr;
};

} // namespace venue_test
