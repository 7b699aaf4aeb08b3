/*
 * Shows a caught failure's message in an error box over the owner.
 */
#include "ui/ErrorBoundary.h"

#include "platform/UserDialogs.h"

namespace sorvanta {

void ErrorBoundary::report(const QString& message) noexcept
{
    dialogs_.error(&owner_, message);
}

}  // namespace sorvanta
