/*
 * Holds the single out-of-line, defaulted destructor of UserDialogs.
 */
#include "platform/UserDialogs.h"

namespace sorvanta {

UserDialogs::~UserDialogs() = default;

}  // namespace sorvanta
