// Copying the networks of the year before into a report year (the job of
// the command "Kopieren"): one transaction on the server, every step to the
// job's log, the closing counts as information entries.
#pragma once

#include "zevav/db/netze_kopieren.h"

class CQLogBase;
class QWidget;

// log may be null: the error and information entries are written anyway.
SNetzKopie CopyNetz(CQLogBase* log, unsigned zieljahr, bool ueberschreiben);

// The command: target year chosen from the years after those with networks,
// the overwrite question, then the copy.
void kopiere_netze_befehl(QWidget* eltern);
