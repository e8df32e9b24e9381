// The running automatic evaluation job as the framework sees it: the job's
// log (null when none runs) and its continue flag. The job sets the log
// when it starts and clears it when it ends; an evaluation that has
// finished sets the flag; the job's poll clears it and starts the next
// stored configuration.
#pragma once

class CCBaseLog;

CCBaseLog* gib_auswertejob_log();
void setze_auswertejob_log(CCBaseLog* log);

bool gib_auswertejob_weiter();
void setze_auswertejob_weiter(bool weiter);
