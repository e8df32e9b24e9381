/*
 * Answers a client's questions about its rights on a network and about a group. Each handler
 * passes the ids from the request to a server function and puts the result into the reply. A
 * refusal therefore travels in the reply, while the return value stays true for yes and no alike.
 */
#include "O2_server_Zevav/cdatapump.h"

#include "users/rechte/caclright.h"

#include <QDebug>

namespace {

// Logs the question, the network id and the answer. The id is unsigned here, so -1 appears in the
// log as 4294967295.
void melde(const char* frage, uint32_t netz_id, bool darf)
{
    qDebug() << frage << netz_id << "->" << (darf ? "ja" : "nein");
}

}  // namespace

// The questions are answered for the calling session's user as the server
// knows him from its own tables (the session check selected the session).

bool CDataPump::gib_netz_recht(const o2_session::MGibNetzRechtAnfrage& anfrage,
                               o2_session::MGibNetzRechtAntwort& antwort)
{
    antwort.set_aclright(o2_server_gib_netz_recht(static_cast<int32_t>(anfrage.netz_id()),
                                                  static_cast<int32_t>(anfrage.grp_id())));
    return true;
}

bool CDataPump::bdarf_lesen(const o2_session::MDarfAnfrage& anfrage, o2_session::MDarfAntwort& antwort)
{
    // The answer is kept in a local, so that the log line and the reply show the same result of
    // one single check.
    const bool darf = o2_server_bdarf_lesen(static_cast<int32_t>(anfrage.netz_id()));
    melde("bdarf_lesen id", anfrage.netz_id(), darf);
    antwort.set_ret(darf);
    return true;
}

bool CDataPump::bdarf_nschreiben(const o2_session::MDarfAnfrage& anfrage, o2_session::MDarfAntwort& antwort)
{
    const bool darf = o2_server_bdarf_nschreiben(static_cast<int32_t>(anfrage.netz_id()));
    melde("bdarf_nschreiben id", anfrage.netz_id(), darf);
    antwort.set_ret(darf);
    return true;
}

bool CDataPump::bdarf_sschreiben(const o2_session::MDarfAnfrage& anfrage, o2_session::MDarfAntwort& antwort)
{
    const bool darf = o2_server_bdarf_sschreiben(static_cast<int32_t>(anfrage.netz_id()));
    melde("bdarf_sschreiben id", anfrage.netz_id(), darf);
    antwort.set_ret(darf);
    return true;
}

bool CDataPump::aclright_ngruppe_vorhanden(const o2_session::MGruppeVorAnfrage& anfrage,
                                           o2_session::MGruppeVorAntwort& antwort)
{
    // This reply carries a number and not a yes or no, and it is not logged.
    antwort.set_ncount(o2_server_aclright_ngruppe_vorhanden(static_cast<int32_t>(anfrage.grp_id())));
    return true;
}
