#pragma once

#include <QStringList>

namespace sorvanta {

// Where the browser plugin may be, in the order to try: beside the program (its
// build tree, or a portable copy), then where an installation puts it, relative
// to the program, wherever the installed tree was moved.
QStringList browserPluginFiles();

}  // namespace sorvanta
