// The data pump's part of the XML import: networks and faults that the
// client parsed arrive one record per call and go to the database only; a
// later read brings them into memory. A fault is written only with the
// session's write right on the network it is stored under and on the one
// it goes to; its creator stays the stored one.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/datapump_hilfen.h"

#include "users/rechte/caclright.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netznachricht.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include <QDebug>

using datapump::utf8;

bool CDataPump::importXMLNetz(const o2_zevav::MImportXMLNetzAnfrage& anfrage,
                              o2_zevav::MImportXMLNetzAntwort& antwort)
{
    const auto netz = datapump::baue_netz(anfrage.netz().b(), anfrage.netz().gg(), true);
    const CQString fehler = CImport::o2_server_SchreibeNetzPrivat(netz, false, false);
    if (!fehler.isEmpty()) {
        antwort.set_errmsg(utf8(fehler));
        qDebug().noquote() << "CDataPump::importXMLNetz():" << fehler;
    }
    return true;
}

bool CDataPump::importXMLInitStoer(const o2_zevav::MImportXMLInitStoerAnfrage& anfrage,
                                   o2_zevav::MImportXMLInitStoerAntwort& antwort)
{
    // Rows the description here does not take: refused, nothing written.
    const CQString zeilenfehler = pruefe_stoerungszeilen(anfrage.stoer().st());
    if (!zeilenfehler.isEmpty()) {
        antwort.set_errmsg(utf8(zeilenfehler));
        antwort.set_dbid(-1);
        return true;
    }
    const auto st = datapump::baue_stoerung(anfrage.stoer().b(), anfrage.stoer().st());
    st->setze_iddatenbank(-1);
    datapump::stemple_neue_stoerung(*st);
    // The write right is that of the fault's network.
    if (const auto netz = netz_fuer_stoerung(*st))
        st->setze_gg(netz);
    const CQString fehler = CImport::o2_server_neueStoerung(*st, false);
    if (fehler.isEmpty()) {
        antwort.set_dbid(st->gib_iddatenbank());
    } else {
        antwort.set_errmsg(utf8(fehler));
        antwort.set_dbid(-1);
        qDebug().noquote() << "CDataPump::importXMLInitStoer():" << fehler;
    }
    return true;
}

bool CDataPump::importXMLStoer(const o2_zevav::MImportXMLStoerAnfrage& anfrage,
                               o2_zevav::MImportXMLStoerAntwort& antwort)
{
    const CQString zeilenfehler = pruefe_stoerungszeilen(anfrage.stoer().st());
    if (!zeilenfehler.isEmpty()) {
        antwort.set_errmsg(utf8(zeilenfehler));
        return true;
    }
    const auto st = datapump::baue_stoerung(anfrage.stoer().b(), anfrage.stoer().st());
    // The row of the first step, whatever id the fault part carries.
    st->setze_iddatenbank(anfrage.dbid());
    auto netz = std::make_shared<CGGDatensatzBasis>();
    basis_aus_message(*netz, anfrage.ggb());
    st->setze_netz(netz);
    CQString fehler;
    CImport::SStoerungszeile zeile;
    if (!CImport::lies_stoerungszeile(anfrage.dbid(), zeile)) {
        fehler = CQString(QStringLiteral("Stoerungsdatensatz mit id %1 nicht gefunden").arg(anfrage.dbid()));
    } else if (!o2_server_bdarf_sschreiben(zeile.netz_id) || !o2_server_bdarf_sschreiben(netz->fiddatenbank)) {
        fehler = datapump::keine_schreibberechtigung(*st);
    } else {
        st->setze_userersteaenderung(zeile.ersteller);
        st->setze_zeitersteaenderung(zeile.erstellt);
        fehler = CImport::o2_server_SchreibeStoerung(*st, false, anfrage.dbid(), true);
    }
    if (!fehler.isEmpty()) {
        antwort.set_errmsg(utf8(fehler));
        qDebug().noquote() << "CDataPump::importXMLStoer():" << fehler;
    }
    return true;
}
