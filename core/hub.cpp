/*
 * Stores an unowned hub pointer; SetHub must run before Hub.
 */
#include "core/hub.h"

#include <QtGlobal>

namespace {
MainHub *theHub = nullptr;
} // namespace

MainHub &Hub() {
    Q_ASSERT(theHub);
    return *theHub;
}

void SetHub(MainHub *hub) {
    theHub = hub;
}
