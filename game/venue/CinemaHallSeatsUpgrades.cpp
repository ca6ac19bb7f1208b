/*
 * Fits a hall to a new seat layout in one pass when the component is switched on. The n-th child
 * named as a seat gives its place to the hall's marker n and to the visitor at list position n, so
 * the order of the children decides who moves where. The recount comes last because it depends on
 * which markers were left active.
 */
#include "game/venue/CinemaHallSeatsUpgrades.h"

#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {
bool IsSeatName(const std::string& name) {
    std::string lower = name;
    // The character goes through unsigned char because tolower is undefined for negative values.
    // "VIP_Seat03" becomes "vip_seat03" and matches.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("seat") != std::string::npos;
}
} // namespace

void CinemaHallSeatsUpgrades::OnEnable() {
    CinemaHallController* hall = cinemaHallController.get();
    if (!hall || !seats) return;
    int n = 0;
    for (engine::Transform* child : seats->transform().children()) {
        // Skipped children do not advance n, so other objects among the seats leave no gap in the
        // numbering.
        if (!IsSeatName(child->gameObject().name())) continue;
        const engine::Vector3 target = child->position();
        if (engine::Transform* marker = hall->GetSeatPosition(n)) {
            const engine::Vector3 old = marker->position();
            marker->SetPosition(engine::Vector3(target.x, old.y, target.z));
            marker->gameObject().SetActive(true);
        }
        if (engine::GameObject* client = hall->GetClient(n)) {
            auto* ai = client->GetComponent<ClientAIController>();
            const engine::Vector3 here = client->transform().position();
            const engine::NavMeshAgent* agent = ai ? ai->Agent() : nullptr;
            // A visitor with an enabled agent walks to the new place; otherwise it is set down
            // there directly, at its own height.
            if (ai && agent && agent->enabled()) {
                ai->SetClientDestination(engine::Vector3(target.x, here.y, target.z), 0.0f,
                                         ai->DestinationAngleCurrent());
            } else if (engine::Transform* marker = hall->GetSeatPosition(n)) {
                const engine::Vector3 m = marker->position();
                client->transform().SetPosition(engine::Vector3(m.x, here.y, m.z));
            }
        }
        ++n;
    }
    // With 5 markers and 3 seats, markers 3 and 4 are switched off; the first null marker ends the
    // loop.
    for (int i = n; engine::Transform* marker = hall->GetSeatPosition(i); ++i)
        marker->gameObject().SetActive(false);
    // Must follow the switching above, and the panel must follow the count, which it reads.
    hall->RefreshSeatCount();
    hall->UpdateCapacityView();
}
