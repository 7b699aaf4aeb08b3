#pragma once

#include <QStringList>

namespace sorvanta {

// Where the browser plugin may be, in the order to try: beside the program (its
// build tree), where an installation puts it, then where it was built, for a
// copy of the program run from elsewhere.
QStringList browserPluginFiles();

}  // namespace sorvanta
