/*
 * Ties the shared document handling to one water fault: the base class does the file work with the
 * folder and the fault's file stem, and the registered database object, if there is one, handles
 * the rows. The fault is used without a null test, so it must exist and outlive this object.
 */
#include "wasser/model/cwasserdokument.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"

ORV_KLASSE_DEF(CWasserDokument, CObjekt)

CWasserDokument::CWasserDokument(CWasserStoerung* stoerung)
    : CSektorDokument(gib_wasser_tabelle(e_t_wasserdocuments), e_wd_l_document, e_wd_l_docdesc),
      fstoerung(stoerung)
{
}

CWasserDokument::~CWasserDokument() = default;

void CWasserDokument::ausgabe(std::ostream&) const {}

CQString CWasserDokument::gib_dokumentenordner() { return gib_sv_wasser_docuploadfolder().gib_qwert(); }

bool CWasserDokument::schreibe_xml(bool) const
{
    schreibe_dokumente_xml(gib_dokumentenordner(), fstoerung->gib_dateiid());
    return true;
}

CQString CWasserDokument::kopiere_dokumente(CWasserStoerung& ziel)
{
    QString meldungen =
        kopiere_dokumente_nach(gib_dokumentenordner(), fstoerung->gib_dateiid(), ziel.gib_dateiid(), ziel.gib_dokumente());
    // True makes the target's old rows go before the new ones are written. Without a database
    // object only the file messages are returned.
    if (CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff())
        meldungen += zugriff->save_documents_db(ziel, true);
    return CQString(meldungen);
}

CQString CWasserDokument::loesche_dokumente()
{
    QString meldungen = loesche_dokumentdateien(gib_dokumentenordner(), fstoerung->gib_dateiid());
    if (CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff())
        meldungen += zugriff->delete_table_db(*fstoerung, e_t_wasserdocuments);
    // File and row errors end up in one log entry; the caller gets an empty text even then.
    if (!meldungen.isEmpty())
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("loesche_dokumente"), CQString(meldungen));
    return CQString();
}
