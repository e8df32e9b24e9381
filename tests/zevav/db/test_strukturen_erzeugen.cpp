// Creation of imported structure-data records and damages: which records
// are created, what stays in memory, and the widget work of the damages.
#include "tests/users/db/bv_logsammler.h"

#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/struktur.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace orvesta::test;

namespace {

// Keys differ only in year and network number, while operator and voltage group stay fixed.
// schluessel(2024, "N1") is therefore the record that the log names as "2024 0815 N1".
CSchluessel schluessel(uint32_t jahr, const char* nr)
{
    CSchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString("0815");
    k.netz_nr = CQString(nr);
    k.spgruppe = static_cast<ESpannungsgruppe>(20);
    return k;
}

// The record store and both service tables are global, so each test starts with an empty store and
// gives everything back. The services have to be reset in TearDown because the tests install
// lambdas that capture local variables by reference, and those are gone once the test body ends.
class StrukturenErzeugen : public ::testing::Test {
protected:
    void SetUp() override { CStrukturen::loesche_alle(); }
    void TearDown() override
    {
        setze_struktur_dienste({});
        setze_schaden_dienste({});
        CStrukturen::loesche_alle();
    }
    CBVLogSammler fsammler;
};

// Four records are made, but just "N1" qualifies for creation: one has year 0, one has an empty
// network number and one already carries database id 7. The first run has no service installed and
// must fail without losing a record.
TEST_F(StrukturenErzeugen, NeueStrukturBleibtOhneDatenbankImSpeicher)
{
    CStruktur* neu = CStrukturen::neueStruktur(schluessel(2024, "N1"));
    CStruktur* ohne_jahr = CStrukturen::neueStruktur(schluessel(0, "N2"));
    CStruktur* ohne_nummer = CStrukturen::neueStruktur(schluessel(2024, ""));
    CStruktur* gespeichert = CStrukturen::neueStruktur(schluessel(2024, "N3"));
    gespeichert->setze_iddatenbank(7);

    CImport::erzeugeNeueStrukturen(nullptr);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 4);
    EXPECT_TRUE(neu->ist_ungesichert());
    EXPECT_TRUE(fsammler.enthaelt(
        QStringLiteral("Fehler beim Erzeugen von Strukturdatensatz 2024 0815 N1 in Datenbank: nicht implementiert"),
        300));
    // Exactly one line about a record shows that the other three were passed over, not tried and
    // failed.
    EXPECT_EQ(fsammler.zeilen(300).filter(QStringLiteral("Strukturdatensatz")).size(), 1);

    // A creation that works marks only that record saved.
    std::vector<CStruktur*> erzeugt;
    // The service answers with an error text, and an empty string means success. Since the failed
    // first run left "N1" unsaved, the second run offers the same object again.
    setze_struktur_dienste({[&](CStruktur& s) {
        erzeugt.push_back(&s);
        return CQString();
    }});
    CImport::erzeugeNeueStrukturen(nullptr);
    EXPECT_EQ(erzeugt, (std::vector<CStruktur*>{neu}));
    EXPECT_FALSE(neu->ist_ungesichert());
    (void)ohne_jahr;
    (void)ohne_nummer;
}

// Five damages cover the outcomes: 1 succeeds, 2 has no network, 3 fails on creation, 4 fails on
// saving and 5 already has database id 9.
TEST_F(StrukturenErzeugen, SchaedenNachIhremErgebnis)
{
    auto schaden = [](int nr, bool netz, int id) {
        SSchaden s;
        // The number is stored in the pointer itself as a mere tag. It points to nothing and must
        // not be dereferenced; nr() turns it back into text.
        s.datensatz = reinterpret_cast<const void*>(static_cast<uintptr_t>(nr));
        s.schluessel = schluessel(2024, "N1");
        s.eigener_text = CQString(QString::number(nr));
        s.text = CQString(QStringLiteral("S%1").arg(nr));
        s.hat_netz = netz;
        s.iddatenbank = id;
        return s;
    };
    QStringList ablauf;
    auto nr = [](const SSchaden& s) { return QString::number(reinterpret_cast<uintptr_t>(s.datensatz)); };
    SSchadenDienste d;
    d.gib_schaeden = [&] {
        return std::vector<SSchaden>{schaden(1, true, -1), schaden(2, false, -1), schaden(3, true, -1),
                                     schaden(4, true, -1), schaden(5, true, 9)};
    };
    d.erzeuge_schaden = [&](const SSchaden& s) {
        ablauf << QStringLiteral("erzeuge ") + nr(s);
        return nr(s) == QLatin1String("3") ? CQString("kaputt") : CQString();
    };
    d.setze_schreibstatus = [&](const SSchaden& s, bool wert) {
        ablauf << QStringLiteral("status %1 %2").arg(nr(s)).arg(wert);
    };
    d.save_in_db = [&](const SSchaden& s, bool) {
        ablauf << QStringLiteral("sichere ") + nr(s);
        return nr(s) == QLatin1String("4") ? CQString("voll") : CQString();
    };
    d.entferne_schaden = [&](const SSchaden& s) { ablauf << QStringLiteral("entferne ") + nr(s); };
    d.aktualisiere_baumeintrag = [&](const SSchaden& s) { ablauf << QStringLiteral("eintrag ") + nr(s); };
    d.baue_schadenbaum = [&] { ablauf << QStringLiteral("baum"); };
    setze_schaden_dienste(d);

    CImport::erzeugeNeueSchaeden(nullptr);
    // Damages 2 and 5 cause no step at all. Damage 3 is removed right after its failed creation,
    // whereas 4 keeps its tree entry although saving failed. The tree is built once, after the
    // last damage.
    EXPECT_EQ(ablauf, (QStringList{"erzeuge 1", "status 1 0", "sichere 1", "eintrag 1", "erzeuge 3",
                                   "entferne 3", "erzeuge 4", "status 4 0", "sichere 4", "eintrag 4",
                                   "baum"}));
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("Fehler beim Erzeugen von Schaden S3 in Datenbank: kaputt"), 300));
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("Fehler beim Sichern von Schaden S4 in Datenbank: voll"), 300));

    // Nothing new: the tree is rebuilt all the same.
    ablauf.clear();
    d.gib_schaeden = [&] { return std::vector<SSchaden>{}; };
    setze_schaden_dienste(d);
    CImport::erzeugeNeueSchaeden(nullptr);
    EXPECT_EQ(ablauf, QStringList{"baum"});

    // Without the damage module: told, nothing else.
    setze_schaden_dienste({});
    CImport::erzeugeNeueSchaeden(nullptr);
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("keine Schäden zu erzeugen")));
}

}  // namespace
