// The start's data load in its own window ("... - Initialisierung"), run
// to its end on the calling GUI thread.
#pragma once

#include <QString>

namespace orvesta::test {

struct SStartfenster {
    QString protokoll;
    // The window stays open only when the load reported an error.
    bool offen = false;
};

SStartfenster lade_im_startfenster();

}  // namespace orvesta::test
