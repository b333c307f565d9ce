/*
 * Writes a user's act as its type's name with its value, if it has one, in braces. std::visit
 * picks the lambda for the act held, so a type added to UserAct needs a lambda here before this
 * compiles. The replay test compares recorded and replayed acts by this text, and drops a line
 * equal to the one before it, so acts that differ must not be written alike.
 */
#include "user_acts.h"

#include "app/overloaded.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const UserAct& act)
{
    std::visit(Overloaded{
                   [&](const UserDrags& a) { out << "UserDrags{" << a.frame << "}"; },
                   [&](const UserMoves& a) { out << "UserMoves{" << a.frame << "}"; },
                   [&](const UserMovesThroughTheWindowManager& a) {
                       out << "UserMovesThroughTheWindowManager{" << a.frame << "}";
                   },
                   [&](const UserMinimises&) { out << "UserMinimises{}"; },
                   [&](const UserRestores&) { out << "UserRestores{}"; },
                   [&](const UserAsksMaximised&) { out << "UserAsksMaximised{}"; },
                   [&](const UserLeavesMaximised&) { out << "UserLeavesMaximised{}"; },
                   [&](const UserAsksFullScreen&) { out << "UserAsksFullScreen{}"; },
                   [&](const UserLeavesFullScreen&) { out << "UserLeavesFullScreen{}"; },
                   [&](const UserSwitchesWorkspace&) { out << "UserSwitchesWorkspace{}"; },
                   [&](const UserChangesTheme& a) { out << "UserChangesTheme{" << a.frame << "}"; },
                   [&](const UserResizesTheScreen& a) { out << "UserResizesTheScreen{" << a.screen << "}"; },
                   [&](const UserStopsTheProgram&) { out << "UserStopsTheProgram{}"; },
                   [&](const UserLetsTheProgramGoOn&) { out << "UserLetsTheProgramGoOn{}"; },
               },
               act);
    return out;
}
