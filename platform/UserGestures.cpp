/*
 * Grants at most one privileged action per gesture, and only within LifetimeMs after note.
 */
#include "platform/UserGestures.h"

namespace sorvanta {

void UserGestures::note(qint64 atMs)
{
    unspent_ = atMs;
}

bool UserGestures::take(qint64 atMs)
{
    const bool fresh = unspent_ && atMs >= *unspent_ && atMs - *unspent_ <= LifetimeMs;
    unspent_.reset();
    return fresh;
}

}  // namespace sorvanta
