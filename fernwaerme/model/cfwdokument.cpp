/*
 * Takes the documents of a fault through XML output, copying and deletion. Copying and deletion
 * handle the files first and the database rows second, and gather the texts of both steps, so a
 * file error does not keep the rows from being processed. Without a registered database object the
 * row step is left out and adds no error text.
 */
#include "fernwaerme/model/cfwdokument.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "evaluations/documents/cdocupload.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cxmlschreiber.h"

ORV_KLASSE_DEF(CFWDokument, CObjekt)

CFWDokument::CFWDokument(CFWStoerung* stoerung)
    : CSektorDatensatz(gib_fw_tabelle(e_t_FWdocuments)), fstoerung(stoerung)
{
}

CFWDokument::~CFWDokument() = default;

void CFWDokument::ausgabe(std::ostream&) const {}

// Makes both lists equally long: names {a, b} with descriptions {x} become {a, b} and {x, ""},
// while surplus descriptions are dropped. Building a local pair first also allows the object's own
// gib_liste() as argument.
void CFWDokument::setze_dokumente(const Dokumentpaar& paar)
{
    Dokumentpaar neu;
    for (int i = 0; i < paar.first.size(); ++i) {
        neu.first << paar.first.at(i);
        neu.second << (i < paar.second.size() ? paar.second.at(i) : QString());
    }
    fliste = std::move(neu);
}

CQString CFWDokument::gib_dokumentenordner() { return gib_sv_fernwaerme_docuploadfolder().gib_qwert(); }

QString CFWDokument::praefix(const CFWStoerung& stoerung) { return stoerung.gib_dateiname() + QLatin1Char('_'); }

bool CFWDokument::schreibe_xml() const
{
    const QStringList namen = gib_stringlist(e_fd_l_document);
    CXmlSchreiber* schreiber = CXmlSchreiber::gib_aktuellen();
    // No block is written without names or without a current writer; neither counts as an error.
    if (!namen.isEmpty() && schreiber)
        schreiber->schreibe_dokumente(gib_dokumentenordner(), fstoerung->gib_dateiname(), namen,
                                      gib_stringlist(e_fd_l_docdesc));
    return true;
}

CQString CFWDokument::kopiere_dokumente(CFWStoerung& ziel)
{
    const QString quelle = praefix(*fstoerung);
    const QString zielpraefix = praefix(ziel);
    QString meldungen =
        ::kopiere_dokumente(gib_dokumentenordner(), CQString(quelle), CQString(zielpraefix), CQString());
    // The names follow the copied files: with prefixes "A_" and "B_", "A_plan.pdf" becomes
    // "B_plan.pdf". A name without the source prefix stays as it is.
    QStringList namen = gib_stringlist(e_fd_l_document);
    for (QString& name : namen)
        name.replace(quelle, zielpraefix);
    const QStringList beschreibungen = gib_stringlist(e_fd_l_docdesc);
    // The pair list and the value store are separate, so both are filled. This comes before
    // save_documents_db, which is handed only the target and must find the new names there.
    CFWDokument* dokumente = ziel.gib_dokumente();
    dokumente->setze_dokumente({namen, beschreibungen});
    dokumente->setze_stringlist(e_fd_l_document, namen);
    dokumente->setze_stringlist(e_fd_l_docdesc, beschreibungen);
    if (CFWDatenbankZugriff* zugriff = gib_fw_datenbank_zugriff())
        meldungen += zugriff->save_documents_db(ziel, true);
    return CQString(meldungen);
}

CQString CFWDokument::loesche_dokumente()
{
    QString meldungen = ::loesche_dokumente(gib_dokumentenordner(), CQString(praefix(*fstoerung)));
    if (CFWDatenbankZugriff* zugriff = gib_fw_datenbank_zugriff())
        meldungen += zugriff->delete_table_db(*fstoerung, e_t_FWdocuments);
    if (!meldungen.isEmpty())
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("loesche_dokumente"), CQString(meldungen));
    return CQString();
}
