// The customer-version check against the base version and the database
// mode, and the settings defaults of the current customer version.
#include "einstellungen_testhilfen.h"

#include "foundation/db/dbdienste.h"

#include <map>

namespace {

using orvesta::test::CKnopfAntwort;
using orvesta::test::CLogMitschnitt;
using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::setze_wert;

// Database services that answer settings queries from a map. An object registers itself when
// constructed and puts the previous services back when destroyed, so nested objects must end in
// reverse order, as local variables do.
class CKonfiguration : public CDBDienste {
public:
    // The member initialiser fetches the previous services before the body registers this object.
    // The other way round it would remember itself, and the destructor would restore a dead
    // object.
    CKonfiguration() : fvorher(&gib_db_dienste()) { setze_db_dienste(this); }
    ~CKonfiguration() override { setze_db_dienste(fvorher); }
    QVariant gib_settings_wert(const CQString& schluessel) override
    {
        auto it = werte.find(QString(schluessel));
        // A missing key gives an invalid QVariant, which callers can tell apart from a stored
        // false.
        return it == werte.end() ? QVariant() : it->second;
    }
    std::map<QString, QVariant> werte;

private:
    // Borrowed, not owned: the previous services have to outlive this object.
    CDBDienste* fvorher;
};

// Saves the process-wide FNN and Schema-I switches around each test and replaces the building of
// the actions by a probe that counts the calls and notes the version in force.
class Kundenversion : public EinstellungenTest {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        ffnn = ist_fnn_auswertung(false);
        fschema_i = ist_schema_i();
        setze_fnn_auswertung(false);
        gib_zevav_einstellungsdienste().baue_aktionen = [this]() {
            ++faktionen;
            // Read at the time of the call, so a build that ran before the version was corrected
            // would show the old number.
            fversion_beim_bau = gib_ovmisc_kundenversion();
        };
    }
    void TearDown() override
    {
        // Own switches are put back first, while the environment of the base fixture still exists.
        setze_fnn_auswertung(ffnn);
        setze_schema_i(fschema_i);
        EinstellungenTest::TearDown();
    }
    static void versionen(unsigned basis, unsigned aktuell)
    {
        setze_kundenversion_basis(basis);
        setze_kundenversion(aktuell);
    }
    bool ffnn = false;
    bool fschema_i = false;
    int faktionen = 0;
    unsigned fversion_beim_bau = 0;
};

// With a database, 3/7 falls back to the base version 3, while 7/9 keeps 9 and says nothing.
// Without one, 24 is switched to 14 and 1 to 0. The base version itself must never change.
TEST_F(Kundenversion, PruefungGegenBasisUndDatenbankmodus)
{
    const struct {
        unsigned basis, aktuell;
        bool mit_db;
        unsigned danach;
        const char* letzte_zeile;  // "" = no message
    } faelle[] = {
        {3, 3, true, 3, ""},
        {3, 7, true, 3, "Ihre Version '%1' wird reaktiviert."},
        {24, 24, false, 14, "wird umgeschaltet auf die Version '%1'."},
        {1, 1, false, 0, "wird umgeschaltet auf die 'Standardversion'."},
        {7, 9, true, 9, ""},
        {7, 9, false, 9, ""},
        {88, 0, true, 88, "Ihre Version '%1' wird reaktiviert."},
    };
    for (const auto& f : faelle) {
        versionen(f.basis, f.aktuell);
        setze_mit_datenbank(f.mit_db);
        // Counter, answers and log start anew in each row, so a message from one row cannot
        // satisfy the next.
        faktionen = 0;
        CKnopfAntwort antwort;
        CLogMitschnitt log;
        pruefe_kundenversion();
        EXPECT_EQ(gib_ovmisc_kundenversion(), f.danach) << f.basis << "/" << f.aktuell;
        EXPECT_EQ(gib_kundenversion_basis(), f.basis) << f.basis;
        // The actions are built exactly once even if no switch takes place, and only after the
        // final version is set.
        EXPECT_EQ(faktionen, 1) << f.basis;
        EXPECT_EQ(fversion_beim_bau, f.danach) << f.basis;
        if (*f.letzte_zeile == 0) {
            EXPECT_TRUE(antwort.gesehen.isEmpty()) << f.basis << antwort.gesehen.join(",").toStdString();
            continue;
        }
        ASSERT_EQ(antwort.gesehen.size(), 1) << f.basis;
        // An entry holds a part before the first '|' and the message text after it. section('|',
        // 1) keeps everything behind that first separator, including further ones.
        const QStringList zeilen = antwort.gesehen.at(0).section('|', 1).split('\n');
        // With a database the message names the reactivated base version, without one the version
        // switched to. In the row of version 1 the text has no %1, so the name is simply not used.
        const unsigned genannt = f.mit_db ? f.basis : 14;
        EXPECT_EQ(zeilen.last(), QString::fromUtf8(f.letzte_zeile).replace("%1", gib_kundenname(genannt)))
            << f.basis;
        // The switch without a database is a warning of four lines, the reactivation only an
        // information. In both cases the log must hold the same text as the box.
        if (!f.mit_db) {
            ASSERT_EQ(zeilen.size(), 4);
            EXPECT_EQ(zeilen.at(0), QString("ACHTUNG"));
            EXPECT_EQ(zeilen.at(2), QString("Ihre Version '%1'").arg(gib_kundenname(f.basis)));
            EXPECT_TRUE(log.zeilen.contains("WARN|" + zeilen.join('\n')));
        } else {
            EXPECT_TRUE(log.zeilen.contains("INFO|" + zeilen.join('\n')));
        }
    }
}

// Modes a version cannot use are moved to one it can. For 22 a stored 1 becomes 3 while 2 and 3
// stay; for 13 a stored 3 becomes 2 and 1 becomes 0; version 3 leaves 1 alone.
TEST_F(Kundenversion, Erfassungsmodus)
{
    const struct {
        unsigned version;
        unsigned vorher, nachher;
    } faelle[] = {
        {22, 1, 3}, {22, 2, 2}, {22, 3, 3}, {5, 0, 3}, {29, 4, 3},
        {13, 3, 2}, {13, 1, 0}, {4, 2, 2},  {27, 5, 0}, {3, 1, 1},
    };
    for (const auto& f : faelle) {
        versionen(f.version, f.version);
        setze_wert("/Orvesta/Erfassungsmodus", std::to_string(f.vorher).c_str());
        setze_kundenversion_vorgaben();
        EXPECT_EQ(gib_uint_einstellung("/Orvesta/Erfassungsmodus"), f.nachher) << f.version << " " << f.vorher;
    }
}

// Version 23 forces the setting to yes against a stored "0". Version 20 then starts from that yes
// and must turn it back to no.
TEST_F(Kundenversion, KundengenaueErfassungUndSchemaI)
{
    versionen(23, 23);
    setze_wert("/Orvesta/Kundengenaueerfassung", "0");
    setze_kundenversion_vorgaben();
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/Kundengenaueerfassung"));
    versionen(20, 20);
    setze_kundenversion_vorgaben();
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/Kundengenaueerfassung"));

    for (unsigned v : {36u, 37u, 39u}) {
        // Reset in every round, since the yes that version 37 leaves behind would otherwise reach
        // the next one.
        setze_schema_i(false);
        versionen(v, v);
        setze_kundenversion_vorgaben();
        EXPECT_EQ(ist_schema_i(), v != 36) << v;
    }
}

// The FNN switch overrides the 3/3 set before and makes both versions 91. That alone logs one
// rejection; the setting for running without a database adds a second, identical line.
TEST_F(Kundenversion, FnnAuswertungWirdVersion91UndOhneDatenbankAbgelehnt)
{
    const char* ablehnung = "CRIT|CZevavEinstellungen::setze_mitDBinterface(): Orvesta kann nicht ohne DB laufen. "
                            "Argument ignoriert.";
    for (bool ohne_db : {false, true}) {
        versionen(3, 3);
        CKonfiguration konfiguration;
        if (ohne_db) konfiguration.werte["Zevav/ohneDatenbank"] = true;
        setze_fnn_auswertung(true);
        CLogMitschnitt log;
        setze_kundenversion_vorgaben();
        EXPECT_EQ(gib_kundenversion_basis(), 91u);
        EXPECT_EQ(gib_ovmisc_kundenversion(), 91u);
        EXPECT_EQ(log.zeilen.count(ablehnung), ohne_db ? 2 : 1) << ohne_db;
        // Cleared before the next round so that its versions are set without the switch in force.
        setze_fnn_auswertung(false);
    }
}

// The current version decides, not the base alone: with base 3, the versions 12, 14 and 91 are
// rejected but 3 is accepted.
TEST_F(Kundenversion, OhneDatenbankNurFuerDieVersionenDieOhneGehen)
{
    const struct {
        unsigned basis, aktuell;
        bool abgelehnt;
    } faelle[] = {{4, 0, true}, {3, 12, true}, {3, 14, true}, {3, 91, true}, {3, 3, false}, {14, 13, false}};
    for (const auto& f : faelle) {
        versionen(f.basis, f.aktuell);
        // After the versions: the shell may register its services on first use.
        CKonfiguration konfiguration;
        konfiguration.werte["Zevav/ohneDatenbank"] = true;
        CLogMitschnitt log;
        setze_kundenversion_vorgaben();
        EXPECT_EQ(log.zeilen.size() == 1 && log.zeilen.at(0).startsWith("CRIT|"), f.abgelehnt)
            << f.aktuell << " " << log.zeilen.join(",").toStdString();
    }
}

}  // namespace
