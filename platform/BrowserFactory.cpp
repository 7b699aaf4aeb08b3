/*
 * Gives the browser factory interface its out-of-line destructor definition.
 */
#include "platform/BrowserFactory.h"

namespace sorvanta {

BrowserFactory::~BrowserFactory() = default;

}  // namespace sorvanta
