/*
 * Brings faults from the sewage database into the program-wide fault list and keeps the texts of
 * the check rules in a table. Loading runs in two passes: records are fetched and appended to the
 * list that CAWStoerung manages, then listed faults still unread get their data. The rule table is
 * filled from a file and read by number. Both list and table are shared by the whole program.
 */
#include "abwasser/model/cawstoerungen.h"

#include "abwasser/model/cawdatenbankzugriff.h"
#include "sektor/sektor_regeln.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/model/regeldatei.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <set>

ORV_KLASSE_DEF(CAWStoerungen, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWStoerungen", text); }

CRegeltabelle& regeln()
{
    // Built at the first call and never deleted, so rule texts can still be fetched while other
    // static objects are destroyed at program end.
    static auto* r = new CRegeltabelle();
    return *r;
}

}  // namespace

CAWStoerungen::CAWStoerungen(const CAWStoerungen& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

CAWStoerungen::~CAWStoerungen() = default;

void CAWStoerungen::ausgabe(std::ostream&) const {}

void CAWStoerungen::lade_stoerungen(const CAWSchluessel* schluessel, const CQString& nummer)
{
    if (!ist_aw_datenbank_bereit())
        return;
    CAWDatenbankZugriff* db = gib_aw_datenbank_zugriff();
    std::vector<CAWStoerung*> gelesen = db->gib_dbstoerungen(schluessel, nummer);
    std::vector<CAWStoerung*>& liste = CAWStoerung::gib_stoerungsliste();
    // Declared outside the try because the handler goes on from it: if entry 2 of 5 throws, the
    // cleanup starts at entry 3. The exception ends there, and the second pass still runs.
    size_t i = 0;
    try {
        for (; i < gelesen.size(); ++i) {
            CAWStoerung* stoerung = gelesen[i];
            if (!stoerung)
                continue;
            const CAWSchluessel& k = stoerung->gib_schluessel();
            // Looked for only when both key and number were given. The listed object then wins and
            // the new one is deleted, so pointers to the listed one stay valid. As liste is a
            // reference, the search also sees entries appended earlier in this loop.
            const bool schon_da = schluessel && !nummer.isEmpty() && k.ist_vollstaendig() &&
                                  std::any_of(liste.begin(), liste.end(), [&](CAWStoerung* s) {
                                      return s && s != stoerung && k.passt_zu(s->gib_schluessel());
                                  });
            if (schon_da)
                delete stoerung;
            else if (!CAWStoerung::ist_in_stoerungsliste(stoerung))
                CAWStoerung::fuege_stoerung_an(stoerung);
        }
    } catch (CFehlerBasis&) {
        // The faults not handled yet are not taken over.
        for (++i; i < gelesen.size(); ++i)
            if (!CAWStoerung::ist_in_stoerungsliste(gelesen[i]))
                delete gelesen[i];
    }

    // This pass covers the whole list, so faults left unread by an earlier load are completed too.
    // The error texts are joined into one message.
    QString fehler;
    // The read may not change the list; a copy is walked.
    const std::vector<CAWStoerung*> kopie = liste;
    for (CAWStoerung* stoerung : kopie)
        if (stoerung && !stoerung->ist_daten_gelesen())
            fehler += db->lies_stoerungsdaten(*stoerung);
    if (!fehler.isEmpty())
        CQCat::gib_instanz()->error(CQString(fehler));
}

std::vector<CAWStoerung*> CAWStoerungen::gib_stoerungen_der_netze(const CAWNetze::Netzliste& netze)
{
    std::vector<CAWStoerung*> ergebnis;
    // Keeps the order of first appearance: networks with the faults A, B and B, C give A, B, C.
    std::set<CAWStoerung*> gesehen;
    for (const CAWNetz* netz : netze) {
        if (!netz)
            continue;
        for (CAWStoerung* stoerung : netz->gib_stoerungen())
            if (gesehen.insert(stoerung).second)
                ergebnis.push_back(stoerung);
    }
    return ergebnis;
}

void CAWStoerungen::importiere_regeln(const CQString& datei)
{
    // Opened before the clear, because a failure to open throws and must not cost the rules
    // already loaded.
    const std::unique_ptr<CQIODatei> d = oeffne_regeldatei(datei, kurzausgabe_klasse(), "importiere_regeln");
    regeln().clear();
    lies_regeldatei(d.get(), regeln(), kurzausgabe_klasse(), "importiere_regeln");
}

CQString CAWStoerungen::gib_regel(const CQString& nummer, bool mit_nummer, bool mit_absatz)
{
    bool gefunden = false;
    const CQString text = gib_sektor_regeltext(regeln(), nummer, mit_nummer, mit_absatz, gefunden);
    if (!gefunden)
        protokolliere_meldung(E_EINGABEFEHLER, klassen_id(), CQString("gib_regel"),
                              CQString(tr("Störungsprüfregel B mit Nummer %1 nicht vorhanden! ").arg(nummer)));
    return text;
}

CQString CAWStoerungen::gib_regel(int nummer) { return gib_regel(CQString(QString::number(nummer)), true, true); }

CAWStoerungen& gib_abwasser_stoerungen()
{
    static auto* stoerungen = new CAWStoerungen();
    return *stoerungen;
}

CAWStoerung* finde_abwasser_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                     const CQString& nummer)
{
    return CAWStoerung::suche_stoerung(netz_nr, evunr, jahr, nummer);
}

CAWNetz* finde_abwasser_netz(unsigned int jahr, const CQString& evunr, const CQString& netz_nr)
{
    return CAWNetze::suche_netz(jahr, evunr, netz_nr);
}

bool lade_aw_pruefregeln(const CQString& datei)
{
    return lade_sektor_regeldatei(datei, [](const CQString& name) { CAWStoerungen::importiere_regeln(name); });
}

bool lade_aw_pruefregeln()
{
    // The callback returns nothing, so its result comes out through this variable. It starts as
    // false, so a callback that is not run counts as a failed load.
    bool gelesen = false;
    const bool gefunden = lade_installierte_sektor_regeldatei(
        QStringLiteral("abwasser_regelwerk.inf"), CAWStoerungen::klassen_id(), "lade_aw_pruefregeln",
        [&gelesen](const CQString& name) { gelesen = lade_aw_pruefregeln(name); });
    return gefunden && gelesen;
}
