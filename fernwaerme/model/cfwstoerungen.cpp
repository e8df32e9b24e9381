/*
 * Fills the class-wide fault list from the database and keeps the rule table from which gib_regel
 * takes its texts. lese_aus_db works in two passes: the records handed out by the database are
 * first appended to the list or deleted, then the listed faults still lacking their data are read.
 * The rule table is filled by importiere_regeln, which both forms of lade_fw_pruefregeln reach
 * after the network rules have been read from the same file name.
 */
#include "fernwaerme/model/cfwstoerungen.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "sektor/sektor_regeln.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

ORV_KLASSE_DEF(CFWStoerungen, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CFWStoerungen", text); }

// The table is created on first use and never deleted, so it stays usable while other static
// objects are destroyed at program end.
CRegeltabelle& regeln()
{
    static auto* r = new CRegeltabelle();
    return *r;
}

}  // namespace

CFWStoerungen::CFWStoerungen(const CFWStoerungen& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

CFWStoerungen::~CFWStoerungen() = default;

void CFWStoerungen::ausgabe(std::ostream&) const {}

void CFWStoerungen::lese_aus_db(const CFWSchluessel* schluessel, const CQString& auswahl)
{
    // Without a ready database the list stays as it is; the access object fetched below is used on
    // the strength of this check.
    if (!ist_fw_datenbank_bereit())
        return;
    CFWDatenbankZugriff* db = gib_fw_datenbank_zugriff();
    const std::vector<CFWStoerung*> gelesen = db->gib_dbstoerungen(schluessel, auswahl);
    std::vector<CFWStoerung*>& liste = CFWStoerung::gib_stoerungsliste();
    // Compares addresses, not keys: an object that is already in the list must be neither appended
    // a second time nor deleted.
    const auto gelistet = [&](const CFWStoerung* s) { return std::find(liste.begin(), liste.end(), s) != liste.end(); };
    // Declared outside the try block so that the handler knows at which record the loop stopped.
    size_t i = 0;
    try {
        for (; i < gelesen.size(); ++i) {
            CFWStoerung* stoerung = gelesen[i];
            if (!stoerung || gelistet(stoerung))
                continue;
            const CFWSchluessel& k = stoerung->gib_schluessel();
            // Twins are looked for only when both a key and a selection are given and the record's
            // own key is complete. In every other case the record goes to haenge_stoerung_an
            // without this test.
            const bool schon_da = schluessel && !auswahl.isEmpty() && k.ist_vollstaendig() &&
                                  std::any_of(liste.begin(), liste.end(), [&](const CFWStoerung* s) {
                                      return s && k.passt_zu(s->gib_schluessel());
                                  });
            if (schon_da)
                delete stoerung;
            else
                haenge_stoerung_an(stoerung);
        }
    } catch (CFehlerBasis& fehler) {
        // The faults not handled yet are not taken over.
        for (++i; i < gelesen.size(); ++i)
            if (!gelistet(gelesen[i]))
                delete gelesen[i];
        // The error ends here, so the second pass still runs for the faults listed up to then.
        fehler.melde(false);
    }

    QString fehler;
    // A read may not change the list; a copy is walked.
    const std::vector<CFWStoerung*> kopie = liste;
    // Covers the whole list, not just the records added above. Error texts are collected and
    // reported together after the loop, so an error text for one fault does not keep the others
    // from being read.
    for (CFWStoerung* stoerung : kopie)
        if (stoerung && !stoerung->ist_aus_db_gelesen())
            fehler += db->lese_stoerung(*stoerung);
    if (!fehler.isEmpty())
        CQCat::gib_instanz()->error(CQString(fehler));
}

// The set is ordered by address, not by number or year, so its order can differ between runs. Null
// networks are skipped.
std::set<CFWStoerung*> CFWStoerungen::gib_stoerungen_der_netze(const CFWNetze::Netzliste& netze)
{
    std::set<CFWStoerung*> ergebnis;
    for (const CFWNetz* netz : netze)
        if (netz)
            for (CFWStoerung* stoerung : netz->gib_stoerungen())
                ergebnis.insert(stoerung);
    return ergebnis;
}

void CFWStoerungen::importiere_regeln(const CQString& datei)
{
    const std::unique_ptr<CQIODatei> d = oeffne_regeldatei(datei, klassen_id(), "importiere_regeln");
    regeln().clear();
    lies_regeldatei(d.get(), regeln(), klassen_id(), "importiere_regeln");
}

CQString CFWStoerungen::gib_regel(const CQString& nummer, bool mit_marke, bool mit_nummer)
{
    bool gefunden = false;
    // The two flags change places here: the helper takes the number flag before the marker flag,
    // gib_regel the other way round.
    const CQString text = gib_sektor_regeltext(regeln(), nummer, mit_nummer, mit_marke, gefunden);
    if (!gefunden)
        protokolliere_meldung(E_EINGABEFEHLER, klassen_id(), CQString("gib_regel"),
                              CQString(tr("Störungsprüfregel B mit Nummer %1 nicht vorhanden! ").arg(nummer)));
    return text;
}

// Short form with marker and number both on: 12 is looked up as "12" and its text begins with "12
// : ".
CQString CFWStoerungen::gib_regel(int nummer) { return gib_regel(CQString(QString::number(nummer)), true, true); }

bool lade_fw_pruefregeln(const CQString& datei)
{
    // The order matters on failure: if the network rules throw, the fault rules are not touched.
    return lade_sektor_regeldatei(datei, [](const CQString& name) {
        CFWNetze::importiere_netzregel(name);
        CFWStoerungen::importiere_regeln(name);
    });
}

bool lade_fw_pruefregeln()
{
    // Stays false when the callback is not run, so the result is true only if the file was found
    // and also read.
    bool gelesen = false;
    const bool gefunden = lade_installierte_sektor_regeldatei(
        QStringLiteral("fernwaerme_regelwerk.inf"), CFWStoerungen::klassen_id(), "lade_fw_pruefregeln",
        [&gelesen](const CQString& name) { gelesen = lade_fw_pruefregeln(name); });
    return gefunden && gelesen;
}
