/*
 * Defines only the out-of-line destructor of the abstract shortcut interface.
 */
#include "platform/GlobalShortcuts.h"

namespace sorvanta {

GlobalShortcuts::~GlobalShortcuts() = default;

}  // namespace sorvanta
