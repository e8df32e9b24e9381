#include "zevav/master/imports/cidocument.h"

#include "evaluations/documents/cdocupload.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/cqcat.h"

#include <ostream>

ORV_KLASSE_DEF(CIDocument, CDocument)

namespace {

void melde(const CQString& text)
{
    if (!text.isEmpty()) CQCat::gib_instanz()->error(text);
}

}  // namespace

CIDocument::CIDocument(QWidget* parent, const CQString& name, Qt::WindowFlags flags) : CDocument(parent, name)
{
    if (flags) setWindowFlags(flags);
    CDocument::setze_dokumentenordner(gib_dokumentenordner());
}

CIDocument::~CIDocument() = default;

void CIDocument::ausgabe(std::ostream& os) const { os << "CIDocument"; }

CQString CIDocument::gib_prefix(CStoerung& stoerung) { return stoerung.gib_schluessel_kennung() + CQString("_"); }

// The folder is kept once, beside the other unit values of the electricity
// data; the settings hand it over there.
void CIDocument::setze_dokumentenordner(const CQString& ordner) { CInfoBasis::setze_dokumentenordner(ordner); }

CQString CIDocument::gib_dokumentenordner() { return CInfoBasis::gib_dokumentenordner(); }

void CIDocument::setze_stoerung(CStoerung* stoerung)
{
    fstoerung = stoerung;
    if (!stoerung) return;
    if (CIDataBase* db = gib_zevav_datenbank()) melde(db->read_from_db(stoerung));
    const auto& liste = stoerung->gib_dokumente();
    zeige_dokumente(gib_prefix(*stoerung), qMakePair(liste.first, liste.second));
}

void CIDocument::speichere_dokumente()
{
    if (!fstoerung) return;
    const QPair<QStringList, QStringList> liste = gib_dokumente();
    fstoerung->setze_dokumente({liste.first, liste.second});
    if (CIDataBase* db = gib_zevav_datenbank()) melde(db->save_documents_db(fstoerung, true));
}

CQString CIDocument::kopiere_dokumente(CStoerung& quelle, CStoerung& ziel)
{
    CQString ergebnis =
        CDocument::kopiere_dokumentdateien(gib_dokumentenordner(), gib_prefix(quelle), gib_prefix(ziel), CQString());
    ziel.setze_dokumente(quelle.gib_dokumente());
    CIDataBase* db = gib_zevav_datenbank();
    if (ziel.hat_dokumente() && db) ergebnis += db->save_documents_db(&ziel, true);
    return ergebnis;
}

CQString CIDocument::loesche_dokumente(CStoerung& stoerung)
{
    CQString text = ::loesche_dokumente(gib_dokumentenordner(), gib_prefix(stoerung));
    if (CIDataBase* db = gib_zevav_datenbank()) text += db->delete_table_db(&stoerung, ei_t_documents);
    if (!text.isEmpty()) protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("loesche_dokumente"), text);
    return CQString();
}

bool CIDocument::hat_dokumente(const CStoerung* stoerung)
{
    CIDataBase* db = stoerung ? gib_zevav_datenbank() : nullptr;
    if (!db) return false;
    bool gefunden = false;
    melde(db->read_from_db(stoerung, gefunden));
    return gefunden;
}
