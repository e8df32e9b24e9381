// One network read from the table into the loaded networks in the server,
// with its mother network first, optionally locked. The statement is that of
// gib_netz_select (netz_persistenz.h), which keeps the column positions.
#pragma once

#include "foundation/steuer/cqstring.h"

class CSchluessel;
class CZeitVDN;

namespace CImport {

// A key with year 0 asks for the id in its operator number; a key without
// network number takes every network of the year and operator. islocked:
// another user holds the lock of the first network taken; modified: its
// change time differs from zeit. With setlock a free network is locked.
// Networks the session may not read are not taken. The counters are
// incremented when given.
CQString o2_server_LeseNetz(const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock,
                            bool& islocked, bool& modified, int* fehler_db_netze = nullptr,
                            int* zahl_netze = nullptr);
// With dbid other than -1 that id is read and the key only names it in
// messages.
CQString o2_server_LeseNetz(int dbid, const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock,
                            bool& islocked, bool& modified, int* fehler_db_netze = nullptr,
                            int* zahl_netze = nullptr);

}  // namespace CImport

namespace CImport {
// The electricity connection's driver reports result sizes.
bool treiber_kennt_zeilenzahl();
}  // namespace CImport
