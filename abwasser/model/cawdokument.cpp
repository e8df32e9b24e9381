/*
 * Ties the document names and descriptions of a fault to the files in the upload folder and to the
 * rows in the database. The lists live twice, in the value store and in a pair of equal length,
 * and setting one does not change the other. File names are built from the owner's document name,
 * so the owner must outlive this object.
 */
#include "abwasser/model/cawdokument.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"

#include "evaluations/documents/cdocupload.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cxmlschreiber.h"

ORV_KLASSE_DEF(CAWDokument, CObjekt)

CAWDokument::CAWDokument(CAWStoerung* stoerung)
    : CSektorDatensatz(gib_aw_tabelle(e_t_AWdocuments)), fstoerung(stoerung)
{
}

CAWDokument::~CAWDokument() = default;

void CAWDokument::ausgabe(std::ostream&) const {}

// Changes the pair only; XML output and copying read the value store. Three names with one
// description gain two empty descriptions, so an index valid in one list is valid in the other.
void CAWDokument::setze_dokumente(Dokumentpaar paar)
{
    const int anzahl = static_cast<int>(std::max(paar.first.size(), paar.second.size()));
    while (paar.first.size() < anzahl)
        paar.first << QString();
    while (paar.second.size() < anzahl)
        paar.second << QString();
    fpaar = std::move(paar);
}

CQString CAWDokument::gib_dokumentenordner() { return gib_sv_abwasser_docuploadfolder().gib_qwert(); }

CQString CAWDokument::gib_dokumentpfad(const CQString& name) const
{
    // The leading :: is needed because the member of the same name hides the free function.
    // Document name "S1" and stored name "plan.pdf" ask for "S1_plan.pdf".
    return ::gib_dokumentpfad(gib_dokumentenordner(), CQString(fstoerung->gib_dokumentname() + "_" + name));
}

bool CAWDokument::schreibe_dokumente_xml(CXmlSchreiber& schreiber) const
{
    const QStringList namen = gib_stringlist(e_ad_l_document);
    // Names decide alone: without any, the writer is not called, even if descriptions exist.
    if (!namen.isEmpty())
        schreiber.schreibe_dokumente(gib_dokumentenordner(), fstoerung->gib_dokumentname(), namen,
                                     gib_stringlist(e_ad_l_docdesc));
    return true;
}

bool CAWDokument::schreibe_dokumente_xml() const
{
    CXmlSchreiber* schreiber = CXmlSchreiber::gib_aktuellen();
    return schreiber ? schreibe_dokumente_xml(*schreiber) : true;
}

CQString CAWDokument::kopiere_dokumente(CAWStoerung& ziel)
{
    const QString quell_prefix = fstoerung->gib_dokumentname() + "_";
    const QString ziel_prefix = ziel.gib_dokumentname() + "_";
    QString meldungen = ::kopiere_dokumente(gib_dokumentenordner(), CQString(quell_prefix), CQString(ziel_prefix),
                                            CQString());
    QStringList namen = gib_stringlist(e_ad_l_document);
    // Names that do not contain the source prefix pass through unchanged.
    for (QString& name : namen)
        name.replace(quell_prefix, ziel_prefix);
    const QStringList beschreibungen = gib_stringlist(e_ad_l_docdesc);
    CAWDokument& dokumente = ziel.gib_dokumente();
    // Pair and value store are both set before the save, which receives only the target fault. The
    // store gets the lists as they are, without the filling up done for the pair.
    dokumente.setze_dokumente({namen, beschreibungen});
    dokumente.setze_stringlist(e_ad_l_document, namen);
    dokumente.setze_stringlist(e_ad_l_docdesc, beschreibungen);
    // Without a database object the files and the target's lists are still copied, but no rows are
    // written.
    if (CAWDatenbankZugriff* zugriff = gib_aw_datenbank_zugriff())
        meldungen += zugriff->save_documents_db(ziel, true);
    return CQString(meldungen);
}

CQString CAWDokument::loesche_dokumente()
{
    QString meldungen = ::loesche_dokumente(gib_dokumentenordner(), CQString(fstoerung->gib_dokumentname() + "_"));
    if (CAWDatenbankZugriff* zugriff = gib_aw_datenbank_zugriff())
        meldungen += zugriff->delete_table_db(*fstoerung, e_t_AWdocuments);
    // File and row errors end up in one log entry. The returned text is empty even then, so
    // callers cannot detect a failure from it.
    if (!meldungen.isEmpty())
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("loesche_dokumente"), CQString(meldungen));
    return CQString();
}
