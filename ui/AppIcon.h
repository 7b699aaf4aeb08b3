#pragma once

#include <QIcon>

namespace sorvanta {

// The program's icon, drawn ahead at the sizes that window managers and tray
// areas ask for: the scalable picture would load the SVG renderer before the
// window could show. Needs the windows' pictures registered.
QIcon appIcon();

}  // namespace sorvanta
