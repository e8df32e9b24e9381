/*
 * Answers the login check's questions about users, passwords, session and rights, taking user
 * lists and password facts from the login service on a client and from the local user table
 * elsewhere. On a client pruefe_kennwort_am_server must succeed before erzeuge_session, because
 * the two share the name kept in geprufter_anwender. lade_benutzerdaten then puts group and right
 * into CUserMan, where gib_rechte_stufe finds the right, and verwirf_anmeldung resets that state.
 */
#include "users/anmeldung/anmeldedienste_bv.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/gui/covmisc.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/benutzertabelle.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/anmeldung/serverdienst.h"
#include "users/anmeldung/sitzungsrechte.h"
#include "users/db/cbvdatabase.h"

#include <QSysInfo>

namespace {

// The user whose password was checked last (server or local table).
CQString& geprufter_anwender()
{
    static CQString name;
    return name;
}

// Built on first use, so a factory can be set at any point of start-up, whatever the order in
// which static objects are constructed.
FAnmeldeDialogFabrik& dialog_fabrik()
{
    static FAnmeldeDialogFabrik fabrik;
    return fabrik;
}

}  // namespace

CQString gib_geprueften_anwender() { return geprufter_anwender(); }

void setze_anmeldedialog_fabrik(FAnmeldeDialogFabrik fabrik) { dialog_fabrik() = std::move(fabrik); }

bool ist_anmeldedialog_fabrik_gesetzt()
{
    return static_cast<bool>(dialog_fabrik());
}

bool CAnmeldeDiensteBV::ist_bv_datenbank_offen() { return ::ist_bv_datenbank_offen(); }

QStringList CAnmeldeDiensteBV::gib_anwenderliste(bool filter, int)
{
    return ist_client() ? frage_anwenderliste(filter, false) : ::gib_anwenderliste(filter, false);
}

CQString CAnmeldeDiensteBV::gib_anzeigename(const CQString& anwender) { return gib_anwender_langname(anwender); }

bool CAnmeldeDiensteBV::anwender_vorhanden(const CQString& anwender)
{
    return ist_client() ? frage_ist_anwender(anwender) : ist_anwender(anwender);
}

bool CAnmeldeDiensteBV::hat_kennwort(const CQString& anwender)
{
    return ist_client() ? hat_anwender_kennwort(anwender) : !gib_anwender_kennwort(anwender).isEmpty();
}

CQString CAnmeldeDiensteBV::gib_gespeichertes_kennwort(const CQString& anwender)
{
    // Never from a server: a client gets no password material.
    if (ist_client()) return CQString();
    const CQString gespeichert = gib_anwender_kennwort(anwender);
    // The local check compares the older reversible codings in clear; the
    // hexadecimal one whatever the hash setting says.
    if (gespeichert.isEmpty() || gespeichert.startsWith(QLatin1String("pbkdf2-sha256$"))) return gespeichert;
    // A hexadecimal form goes on to decoding even with the setting on; another non-PBKDF2 form is
    // handed out unchanged with the setting on and decoded with it off.
    if (!CQKrypt::ist_hex_kodiert(gespeichert.toStdString()) && einstellung_ist_ja("/Orvesta/Hash_verschluesselung"))
        return gespeichert;
    try {
        return entschluessele_passwort(gespeichert);
    } catch (CFehlerBasis&) {
        // An unreadable form is reported like a missing password instead of letting the exception
        // reach the login check.
        return CQString();
    }
}

void CAnmeldeDiensteBV::ersetze_gespeichertes_kennwort(const CQString& anwender, const CQString& neue_form)
{
    if (ist_client()) return;
    ersetze_kennwortform(anwender, neue_form);
}

bool CAnmeldeDiensteBV::pruefe_kennwort_am_server(const CQString& anwender, const CQString& kennwort, bool)
{
    // Cleared before the call, so a failed check cannot leave an earlier user's name behind for
    // erzeuge_session to accept.
    geprufter_anwender().clear();
    const bool ok = gib_anmelde_serverdienst().makeSession(anwender, gib_meine_user_id(),
                                                           CQString(QSysInfo::machineHostName()), kennwort);
    if (ok) {
        CSessionVars::gib_instanz().setze_session_aktiv(true);
        geprufter_anwender() = anwender;
    }
    return ok;
}

bool CAnmeldeDiensteBV::erzeuge_session(const CQString& anwender, int32_t, const CQString&)
{
    // Client: the server made the session with its password check.
    if (ist_client()) return !anwender.isEmpty() && geprufter_anwender() == anwender;
    geprufter_anwender() = anwender;
    return true;
}

int32_t CAnmeldeDiensteBV::meine_user_id() { return gib_meine_user_id(); }

bool CAnmeldeDiensteBV::lade_benutzerdaten(const CQString& anwender)
{
    // The current user must be switched first, because gib_meine_daten_id takes no name.
    if (anwender != gib_anwender()) setze_anwender(anwender);
    int gruppe = -1;
    int recht = KEIN_RECHT;
    // A non-empty text is an error message; group and right in CUserMan then keep their previous
    // values.
    if (!gib_meine_daten_id(gruppe, recht).isEmpty()) return false;
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(gruppe));
    CUserMan::setze_my_right(recht);
    return ist_client() ? gib_meine_user_id() >= 0 : recht != KEIN_RECHT;
}

int CAnmeldeDiensteBV::gib_rechte_stufe()
{
    const int recht = CUserMan::gib_my_right();
    // Values outside 0 to 7 become -1: 5 stays 5, while 8 gives -1.
    return recht >= 0 && recht <= 7 ? recht : -1;
}

bool CAnmeldeDiensteBV::hat_modulrecht(unsigned modul) { return ::hat_modulrecht(modul); }

bool CAnmeldeDiensteBV::ist_administrator() { return ::ist_administrator(); }

void CAnmeldeDiensteBV::verwirf_anmeldung()
{
    geprufter_anwender().clear();
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(-1));
    CUserMan::setze_my_right(KEIN_RECHT);
    setze_meine_user_id(-1);
    leere_modulrechte();
}

std::unique_ptr<CAnmeldeDialog> CAnmeldeDiensteBV::erzeuge_anmeldedialog(QWidget* eltern)
{
    // Without a factory the result is a null pointer, which the caller has to expect.
    return dialog_fabrik() ? dialog_fabrik()(eltern) : nullptr;
}

void registriere_anmeldedienste_bv(FAnmeldeDialogFabrik fabrik)
{
    // An empty argument keeps a factory set earlier, so registering again without one does not
    // remove the dialog.
    if (fabrik) setze_anmeldedialog_fabrik(std::move(fabrik));
    // Static because setze_anmeldedienste receives its address; the object has to outlive this
    // call.
    static CAnmeldeDiensteBV dienste;
    setze_anmeldedienste(&dienste);
}
