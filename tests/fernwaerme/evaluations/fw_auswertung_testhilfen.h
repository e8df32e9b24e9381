// What the tests of the district-heating evaluations share: a database
// access without database (the shipped table description, reads that fail
// for one chosen record), and one fixture set of networks and faults of two
// years and two operators in memory, removed again after each test.
#pragma once

#include "fernwaerme/evaluations/cfwauswertungen.h"
#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "tests/support/testhilfen.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace orvesta::test {

// Gives the table description its numbers from the same identifier list the program uses, so names
// in the file and the e_ constants in the tests agree. The text output is left empty because the
// interface demands it but nothing here needs it.
class CFWTestEnums : public CEnumInterface {
public:
    unsigned int gib_enumerator(const CQString& name) override { return gib_fw_bezeichner_nummer(name); }
    void ausgabe(std::ostream&) const override {}
};

// A fixed answer, so that reading the description does not depend on a setting from outside the
// test.
class CFWTestMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// The shipped description (copied into the working folder); records read
// from it at once, but for the network or fault number flesefehler_bei.
class CFWTestZugriff : public CFWDatenbankZugriff {
public:
    // Both registrations in force are remembered before the body replaces them, so the destructor
    // can put them back.
    CFWTestZugriff() : fvorher(gib_fw_datenbank_zugriff()), fmisc_vorher(gib_db_misc_daten())
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("fernwaerme_data.inf"));
        // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/fernwaerme_data.inf"), ziel);
        // A description that cannot be read leaves fstruktur null and its message in ffehler. The
        // constructor still completes, and SetUp reports the text as a test failure.
        try {
            fstruktur =
                std::make_unique<CDBDatenstruktur>(CQString("fernwaerme_data.inf"), CQString("001"), &fenums);
        } catch (const CQFehler& fehler) {
            ffehler = fehler.gib_text();
        }
        setze_fw_datenbank_zugriff(this);
    }
    ~CFWTestZugriff() override
    {
        // Put back only if this object is still the registered one; an access set later by someone
        // else stays in force.
        if (gib_fw_datenbank_zugriff() == this) setze_fw_datenbank_zugriff(fvorher);
        // The structure goes while fmisc is still registered and fenums, whose address it was
        // given, still exists.
        fstruktur.reset();
        setze_db_misc_daten(fmisc_vorher);
    }
    // The addresses of this object and of fmisc are registered globally, so a copy would undo
    // registrations that it never made.
    CFWTestZugriff(const CFWTestZugriff&) = delete;
    CFWTestZugriff& operator=(const CFWTestZugriff&) = delete;

    CDBDatenstruktur* gib_datenstruktur() const override { return fstruktur.get(); }
    bool fw_datenbank_verfuegbar(bool) override { return true; }
    // An empty text means success; an error text leaves the loaded mark as it was. Only the
    // network number is compared, so "001" fails for operator 7 in both years and for operator 12
    // alike.
    CQString read_from_db(CFWNetz& netz) override
    {
        if (netz.gib_netznummer() == flesefehler_bei)
            return CQString("Fehler beim Lesen der Netzdaten aus der Datenbank");
        netz.setze_geladen(true);
        return CQString();
    }
    CQString lese_stoerung(CFWStoerung& stoerung) override
    {
        if (stoerung.gib_nummer() == flesefehler_bei)
            return CQString("Fehler beim Lesen der Fernwärmedaten aus der Datenbank");
        stoerung.setze_geladen(true);
        return CQString();
    }

    CQString ffehler;
    // One field serves networks and faults. In the fixture set their numbers differ in form
    // ("001", "F-1"), so a value hits only one kind.
    QString flesefehler_bei;

private:
    CFWDatenbankZugriff* fvorher;
    CDBMiscDaten* fmisc_vorher;
    CFWTestMisc fmisc;
    CFWTestEnums fenums;
    // Declared after fenums, so it is also destroyed before it.
    std::unique_ptr<CDBDatenstruktur> fstruktur;
};

// The fixture set: in 2021 operator 7 with the networks 001 ("Nord") and
// 002 ("Sued"), operator 12 with 001 ("Hafen"); in 2020 operator 7 with 001
// ("Nord alt"). Five faults; F-2 failed its check.
class FWAuswertungTest : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The base class comes first because the access object copies the description into the
        // current folder, which must be the temporary one by then.
        ImTempVerzeichnis::SetUp();
        fzugriff = std::make_unique<CFWTestZugriff>();
        ASSERT_TRUE(fzugriff->ffehler.isEmpty()) << fzugriff->ffehler.toStdString();
        ASSERT_NE(fzugriff->gib_datenstruktur(), nullptr);
        // The setting outlives a single test, so its value is kept here and written back in
        // TearDown.
        fplausi = gib_sv_fernwaerme_plausi_classes().gib_qwert();
        leere();
    }
    void TearDown() override
    {
        // The objects are deleted while the access is still registered; only then is it released,
        // and the base class comes last.
        leere();
        gib_sv_fernwaerme_plausi_classes().setze_qwert(fplausi);
        fzugriff.reset();
        ImTempVerzeichnis::TearDown();
    }
    static void leere()
    {
        // Faults go first because each one built by stoerung points to its network.
        CFWStoerung::loesche_alle();
        CFWNetze::loesche_alle();
    }

    // The object is handed to the global list and not deleted here; leere clears that list, so the
    // reference is good only until then.
    CFWNetz& netz(const char* evu, const char* nr, int jahr, int id, const char* name)
    {
        auto* n = new CFWNetz(CFWSchluessel(CQString(evu), CQString(nr), static_cast<unsigned int>(jahr)));
        n->setze_id(id);
        n->setze_netzname(CQString(name));
        n->setze_geladen(true);
        haenge_netz_an(n);
        CFWNetze::aktualisiere_felder();
        return *n;
    }
    // The fault takes over the key of its network. The reporting time is set twice, as the member
    // and as the column value e_fs_v_meld_zeit, so that both ways of reading it give the same
    // time.
    CFWStoerung& stoerung(CFWNetz& n, const char* nummer, int id, const CZeitVDN& meldezeit, const char* inhalt,
                          int pruefstatus)
    {
        auto* s = new CFWStoerung(n.gib_schluessel());
        s->setze_netz(&n);
        s->setze_nummer(CQString(nummer));
        s->setze_id(id);
        s->setze_meldezeit(meldezeit);
        s->setze_zeit(e_fs_v_meld_zeit, meldezeit);
        s->setze_string(e_fs_s_meld_inhalt, CQString(inhalt));
        s->setze_pruefstatus(pruefstatus, true);
        s->setze_geladen(true);
        s->setze_schreibrecht(true);
        haenge_stoerung_an(s);
        return *s;
    }
    // Number 001 occurs under two operators and in two years, so only the full key tells the
    // networks apart. "Leck" occurs three times and "Kein Druck" twice, the latter in both years,
    // which gives groupings and year filters something to separate.
    void baue_bestand()
    {
        CFWNetz& nord = netz("7", "001", 2021, 1, "Nord");
        CFWNetz& sued = netz("7", "002", 2021, 2, "Sued");
        CFWNetz& hafen = netz("12", "001", 2021, 3, "Hafen");
        CFWNetz& alt = netz("7", "001", 2020, 4, "Nord alt");
        stoerung(nord, "F-1", 11, CZeitVDN(3, 2, 2021, 10, 0, 0, 0), "Leck", 1);
        stoerung(nord, "F-2", 12, CZeitVDN(20, 6, 2021, 8, 30, 0, 0), "Kein Druck", 2);
        stoerung(sued, "F-3", 13, CZeitVDN(1, 12, 2021, 23, 0, 0, 0), "Leck", 1);
        stoerung(hafen, "F-4", 14, CZeitVDN(15, 3, 2021, 7, 15, 0, 0), "Leck", 1);
        stoerung(alt, "F-9", 15, CZeitVDN(5, 5, 2020, 12, 0, 0, 0), "Kein Druck", 1);
    }

    std::unique_ptr<CFWTestZugriff> fzugriff;
    CQString fplausi;
};

// The rows of an evaluation as texts, one line per row with the cells
// separated by "|" (dates as dd.MM.yyyy hh:mm).
inline std::vector<std::string> zeilen_von(CBasisAuswertungen& a)
{
    std::vector<std::string> zeilen;
    // The evaluation holds one row at a time in value_vector, so the cells are copied before
    // naechste_zeile moves on. An evaluation without rows gives an empty list.
    for (bool weiter = a.erste_zeile(); weiter; weiter = a.naechste_zeile()) {
        QStringList zellen;
        for (const QVariant& v : a.value_vector) {
            if (v.type() == QVariant::DateTime)
                zellen << v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
            else
                zellen << v.toString();
        }
        zeilen.push_back(zellen.join(QLatin1Char('|')).toStdString());
    }
    return zeilen;
}

// Shows exactly these columns, appending those not offered.
inline void zeige_spalten(CBasisAuswertungen& a, std::initializer_list<int> kennungen)
{
    for (auto& e : a.ergall) e.second = false;
    for (int k : kennungen) {
        bool gefunden = false;
        // The loop does not stop at the first hit, so an identifier offered more than once is
        // shown at each place.
        for (auto& e : a.ergall)
            if (e.first == k) e.second = gefunden = true;
        // Columns already offered keep their place and new ones go to the end: with 3 and 5
        // offered, asking for 5, 9, 3 shows 3, 5, 9.
        if (!gefunden) a.ergall.append(CBasisAuswertungen::Ergebnis(k, true));
    }
    // The separate count must match the list again before the active variants are rebuilt from it.
    a.erg_all = a.ergall.size();
    a.baue_aktive_varianten();
}

// Selects exactly the given variations and clears the others; an empty list clears them all.
// Unlike in zeige_spalten, an identifier that is not offered is ignored.
inline void waehle_variationen(CBasisAuswertungen& a, std::initializer_list<unsigned int> kennungen)
{
    for (int v = 0; v < a.num_of_variation; ++v) {
        const unsigned int k = a.gib_variationskennung(v);
        a.setze_variation_gewaehlt(v, std::find(kennungen.begin(), kennungen.end(), k) != kennungen.end());
    }
}

}  // namespace orvesta::test
