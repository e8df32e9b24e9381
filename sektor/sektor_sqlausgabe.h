// The worker's body of the sectors' SQL listing jobs: the creation
// statements are written on a copy of the current connection opened on the
// worker thread (an open connection belongs to the thread that opened it;
// an unopened one only names the database kind); a failure marks the log.
#pragma once

#include <functional>

class CCBaseLog;
class CSektorVerbindung;

// schreibe writes the statements into the log.
void schreibe_sektor_sql(CSektorVerbindung& verbindung, CCBaseLog* log, const std::function<void()>& schreibe);
