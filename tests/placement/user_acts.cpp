#include "user_acts.h"

#include "app/overloaded.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const UserAct& act)
{
    std::visit(Overloaded{
                   [&](const UserDrags& a) { out << "UserDrags{" << a.frame << "}"; },
                   [&](const UserMoves& a) { out << "UserMoves{" << a.frame << "}"; },
                   [&](const UserMinimises&) { out << "UserMinimises{}"; },
                   [&](const UserRestores&) { out << "UserRestores{}"; },
                   [&](const UserAsksMaximised&) { out << "UserAsksMaximised{}"; },
                   [&](const UserAsksFullScreen&) { out << "UserAsksFullScreen{}"; },
                   [&](const UserLeavesFullScreen&) { out << "UserLeavesFullScreen{}"; },
                   [&](const UserSwitchesWorkspace&) { out << "UserSwitchesWorkspace{}"; },
                   [&](const UserChangesTheme& a) { out << "UserChangesTheme{" << a.frame << "}"; },
               },
               act);
    return out;
}
