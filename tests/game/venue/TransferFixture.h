#pragma once
// A venue for the transfer strategies: counters with busy signs, halls of a few seats, bars,
// photobooths and a celebrity, all built in code. Visitors are bare visitor brains placed by hand.

#include "game/ui/BusyUI.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/CinemaHallsManager.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueNavigator.h"
#include "game/venue/QueueTransferType.h"
#include "game/venue/TransferTypes.h"
#include "tests/game/venue/VenueFixture.h"

#include <memory>
#include <vector>

namespace venue_test {

// Every reason, in enumeration order; a busy sign gets one entry per reason.
inline const BusyTypes kAllReasons[] = {BusyTypes::BarBusy,
                                        BusyTypes::CinemaHallNotReady,
                                        BusyTypes::CinemaHallBusy,
                                        BusyTypes::CelebrityNotArrived,
                                        BusyTypes::CelebrityWait,
                                        BusyTypes::CinemaHallNotCleaned,
                                        BusyTypes::None};

class TransferFixture : public VenueFixture {
public:
    TransferFixture() { RegisterTransferTypes(); }

    // A bare visitor brain standing at `at`.
    GameObject& Visitor(const std::string& name, const Vector3& at) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<ClientAIController>();
        return go;
    }

    // A hall with `seats` seat markers of which `taken` are held by visitors.
    CinemaHallController& Hall(const std::string& name, int seats, int taken, bool cleaned = true,
                               bool purchased = true) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(Vector3(0, 0, 12));
        auto& hall = go.AddComponent<CinemaHallController>();
        for (int i = 0; i < seats; ++i) {
            GameObject& seat = GameObject::Create(name + "_Seat" + std::to_string(i), &go.transform());
            seat.transform().SetPosition(Vector3(static_cast<float>(i), 0, 12));
            hall.clientSeatingPositions.emplace_back(&seat.transform());
        }
        hall.purchased = purchased;
        hall.cleaned = cleaned;
        for (int i = 0; i < taken; ++i)
            hall.AddClients(&Visitor(name + "_Guest" + std::to_string(i), Vector3(0, 0, 12)));
        return hall;
    }

    template <class M> M& Halls(std::initializer_list<CinemaHallController*> halls) {
        auto& m = GameObject::Create("Halls").AddComponent<M>();
        for (CinemaHallController* h : halls)
            m.cinemaHallControllers.emplace_back(h);
        return m;
    }

    // A counter with one slot free or none, in a bar group of its own kind.
    template <class M> QueueController& BarGroup(bool purchased, bool full) {
        QueueController& bar = Counter("Bar", Vector3(6, 0, 5), 1, true);
        if (full) bar.AddClientsToQueue(&GameObject::Create("BarGuest"));
        bar.purchased = purchased;
        Manager<M>({&bar});
        return bar;
    }

    // A busy sign under the counter with one entry per reason (entry i for kAllReasons[i]).
    BusyUI& Sign(QueueController& counter) {
        GameObject& go = GameObject::Create(counter.gameObject().name() + "_Busy", &counter.transform());
        auto& sign = go.AddComponent<BusyUI>();
        for (BusyTypes reason : kAllReasons) {
            GameObject& entry =
                GameObject::Create("Entry" + std::to_string(static_cast<int>(reason)), &go.transform());
            sign.busyObjects.emplace_back(&entry);
            sign.busyTypes.push_back(reason);
        }
        counter.busyUI = &sign;
        return sign;
    }

    QueueTransferType& Transfer(TransferType type) {
        assets_.push_back(std::make_unique<QueueTransferType>());
        assets_.back()->transferType = type;
        return *assets_.back();
    }

    // The entry shown by a sign (-1: none; -2: more than one).
    static int ShownEntry(const BusyUI& sign) {
        int shown = -1;
        for (size_t i = 0; i < sign.busyObjects.size(); ++i) {
            if (!sign.busyObjects[i]->activeSelf()) continue;
            shown = shown == -1 ? static_cast<int>(i) : -2;
        }
        return shown;
    }

    // A celebrity that sits (or walks) in the level's celebrity controller.
    CelebrityAIController& Celebrity(bool present, CelebrityState state) {
        GameObject& go = GameObject::Create("CelebrityArrivals");
        auto& controller = go.AddComponent<CelebrityAIController>();
        GameObject& exit = GameObject::Create("CelebrityExit");
        exit.transform().SetPosition(Vector3(-10, 0, -10));
        controller.celebrityExitPosition = &exit.transform();
        if (present) {
            GameObject& star = GameObject::Create("Celebrity");
            star.AddComponent<CelebrityAI>().curCelebrityState = state;
            controller.celebrityCurrent = &star;
        }
        return controller;
    }

    std::vector<std::unique_ptr<QueueTransferType>> assets_;
};

} // namespace venue_test
