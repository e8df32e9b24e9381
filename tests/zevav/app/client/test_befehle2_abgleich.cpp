// Re-reading the data, the later control-system takeover and the
// reconciliation commands of the customer systems.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "foundation/core/fangen.h"
#include "zevav/app/befehle1_dienste.h"
#include "zevav/db/importthread.h"
#include "zevav/model/registrierung_strom.h"

using namespace orvesta::test;

namespace {

// Checks the commands that re-read the data, take over control-system data later, and reconcile
// with customer systems. The tests call the module's slots directly, while a CMeldungsFaenger
// answers and records the message boxes and a CLogSammler records log lines. Hooks for the dock
// rebuild, the takeover, the file choice and the import are replaced by lambdas that count calls
// or note their arguments. These hooks are shared state, so they must be set before the slot runs.
// What a test replaces outside the fixture's reach, it puts back at its end.
class Abgleichbefehle : public Befehle2Test {
protected:
    Abgleichbefehle()
    {
        // The dock is only handed to the rebuild.
        fmodul.fdock = reinterpret_cast<CDockAuswahl*>(&fhaupt);
        // The argument is ignored on purpose: the pointer set above is no real dock, so this hook
        // must not use it. It just counts the rebuilds.
        gib_zevav_anbindung().aktualisiere_datendock = [this](CDockAuswahl*) { ++fneu_gebaut; };
    }
    // This runs before the base destructor and the members' destructors, so the module no longer
    // holds the borrowed pointer when it is destroyed.
    ~Abgleichbefehle() override { fmodul.fdock = nullptr; }
    int fneu_gebaut = 0;
};

// With no window open there is nothing to close, so no question appears and the dock is rebuilt
// once.
TEST_F(Abgleichbefehle, OhneFensterSofortNeuGebaut)
{
    CMeldungsFaenger boxen;
    fmodul.SlotDatenabgleich();
    EXPECT_TRUE(boxen.fmeldungen.empty());
    EXPECT_EQ(fneu_gebaut, 1);
}

// The same command is run twice on the same state. The refusal must leave windows, records and
// dock alone, since the second run needs them all still in place.
TEST_F(Abgleichbefehle, NeinLaesstAllesJaVerwirftUndSchliesst)
{
    auto* geladen = new CStoerung;
    gib_alle_stoerungen().push_back(geladen);
    CTestformen::stoerungsform(fhaupt.fmdi, geladen);
    // A list window is closed too: it would show discarded records.
    fhaupt.fmdi->addSubWindow(new QWidget)->show();
    {
        // The block ends this catcher before the one with the other answer is created, so the
        // message count starts anew.
        CMeldungsFaenger boxen({QStringLiteral("&No")});
        fmodul.SlotDatenabgleich();
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_EQ(boxen.fmeldungen[0].titel, "Daten neu lesen");
        EXPECT_EQ(boxen.fmeldungen[0].text, "Alle Fenster schliessen?");
    }
    // The two windows are the fault form and the plain list widget opened above.
    EXPECT_EQ(fhaupt.fmdi->subWindowList().size(), 2);
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    EXPECT_EQ(fneu_gebaut, 0);

    CMeldungsFaenger boxen({QStringLiteral("&Yes")});
    fmodul.SlotDatenabgleich();
    // After the consent just the containers are checked. The local pointer to the fault is not
    // used again, because its record has been discarded.
    EXPECT_TRUE(fhaupt.fmdi->subWindowList().isEmpty());
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_EQ(fneu_gebaut, 1);
}

TEST_F(Abgleichbefehle, LeitsystemuebernahmeVerlangtEineBearbeiteteStoerung)
{
    // A null title stands for the program name, which is looked up at the time of the comparison.
    struct SFall {
        bool mit_db;
        bool form;
        bool rechte;
        bool bearbeitet;
        const char* titel;
        const char* text;
    };
    // Each row breaks exactly one condition and fulfils the others, so the message shows which
    // check stopped the command. In the third row, for example, database, form and edit state are
    // in order and just the rights are missing.
    const std::vector<SFall> faelle = {
        {false, true, true, true, nullptr,
         "Funktion 'Datenübernahme vom Leitsystem' nur verfügbar, wenn Datenbank verbunden ist."},
        {true, false, true, true, "Datenübernahme Leitsystem", "Es ist keine Störung geöffnet"},
        {true, true, false, true, "Datenübernahme Leitsystem", "Keine Rechte zum Modifizieren der Störung !"},
        {true, true, true, false, "Datenübernahme Leitsystem",
         "Die Störung ist schreibgeschützt und kann daher nicht modifiziert werden !"},
    };
    verbinde();
    int uebernommen = 0;
    gib_datenbefehl_anbindung().uebernimm_leitsystemdaten = [&](CStoerung&) { ++uebernommen; };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.text);
        // verbinde() switched the flag on once for all cases; here each case sets its own value.
        setze_mit_datenbank(f.mit_db);
        // Windows of the case before are removed first. The first case opens a form, and without
        // this the second would not find the state "no fault open" that it tests.
        for (QMdiSubWindow* w : fhaupt.fmdi->subWindowList()) delete w;
        CStoerung* s = stoerung("L1");
        s->setze_schreibrechte(f.rechte);
        s->setze_schreibstatus(f.bearbeitet);
        if (f.form) CTestformen::stoerungsform(fhaupt.fmdi, s);
        CMeldungsFaenger boxen;
        fmodul.SlotUpdateDROENMELAbgleich();
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_EQ(boxen.fmeldungen[0].titel, f.titel ? QString(f.titel) : gib_programmname());
        EXPECT_EQ(boxen.fmeldungen[0].text.toStdString(), f.text);
    }
    // The counter runs over all four cases, so a single takeover in one of them would show here.
    EXPECT_EQ(uebernommen, 0);
}

// First the question is declined, then accepted, on the same open fault. Declining must keep the
// very same form, while accepting hands over the fault and opens a new form for it.
TEST_F(Abgleichbefehle, JaUebernimmtUndOeffnetNeu)
{
    verbinde();
    std::vector<CStoerung*> uebernommen;
    gib_datenbefehl_anbindung().uebernimm_leitsystemdaten = [&](CStoerung& s) { uebernommen.push_back(&s); };
    CStoerung* s = stoerung("L2");
    // Without the write state the command would stop at the message about the write-protected
    // fault and never reach the question.
    s->setze_schreibstatus(true);
    auto* form = CTestformen::stoerungsform(fhaupt.fmdi, s);
    {
        CMeldungsFaenger boxen({QStringLiteral("Nein")});
        fmodul.SlotUpdateDROENMELAbgleich();
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_EQ(boxen.fmeldungen[0].text, "Nachträgliche Datenübernahme vom Leitsystem?");
    }
    EXPECT_TRUE(uebernommen.empty());
    ASSERT_EQ(fhaupt.fmdi->subWindowList().size(), 1);
    EXPECT_EQ(fhaupt.fmdi->subWindowList()[0]->widget(), form);

    CMeldungsFaenger boxen({QStringLiteral("Ja")});
    fmodul.SlotUpdateDROENMELAbgleich();
    EXPECT_EQ(uebernommen, std::vector<CStoerung*>{s});
    ASSERT_EQ(fhaupt.fmdi->subWindowList().size(), 1);
    // The old form may be gone by now, so its pointer is compared but not followed.
    EXPECT_NE(fhaupt.fmdi->subWindowList()[0]->widget(), form);
    // The steps are not cleared between the two runs, so this list covers both. The new form
    // appears once, at its end.
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"werte", "werte", "stoerungsform 1"}));
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
}

// The slots are held as member pointers next to the name expected in the log, so one loop covers
// them all.
TEST_F(Abgleichbefehle, KundensystemeMeldenIhrFehlen)
{
    const std::vector<std::pair<void (CUX_Zevav::*)(), const char*>> faelle = {
        {&CUX_Zevav::SlotMORBRINAbgleich, "SlotMORBRINAbgleich()"},
        {&CUX_Zevav::SlotPRAMOKAbgleich, "SlotPRAMOKAbgleich()"},
        {&CUX_Zevav::SlotVADROAbgleich, "SlotVADROAbgleich()"},
        {&CUX_Zevav::SlotUmbriskAbgleich, "SlotUmbriskAbgleich()"},
        {&CUX_Zevav::SlotVadroGrevtalAbgleich, "SlotVadroGrevtalAbgleich()"},
        {&CUX_Zevav::SlotSULDRAKAbgleich, "SlotSULDRAKAbgleich()"},
        {&CUX_Zevav::SlotKalvendraAbgleich, "SlotKalvendraAbgleich()"},
        {&CUX_Zevav::SlotSAP_DROENMEL_Import, "SlotSAP_DROENMEL_Import()"},
    };
    CZugriffsmodus zugriff(1);
    for (const auto& [slot, name] : faelle) {
        SCOPED_TRACE(name);
        // A new collector for each slot lets the count of one line hold for that slot alone.
        CLogSammler log("befehle2_kunden");
        (fmodul.*slot)();
        ASSERT_EQ(log.zeilen().size(), 1u);
        EXPECT_EQ(log.zeilen()[0].second, std::string("NOT_IMPLEMENTED ") + name + " noch nicht implementiert");
    }
    CLogSammler log("befehle2_nie");
    CMeldungsFaenger boxen;
    // This command must leave no log line at all. The same collector then serves the next command,
    // so the one line found afterwards can only come from SlotDBeinlesen.
    fmodul.SlotSWTrevlunAbgleich();
    EXPECT_TRUE(log.zeilen().empty());
    EXPECT_FALSE(fmodul.SlotDBeinlesen());
    ASSERT_EQ(log.zeilen().size(), 1u);
    EXPECT_EQ(log.zeilen()[0].second, "NEVER_IMPLEMENTED SlotDBeinlesen()  nicht implementiert und nicht geplant");
    EXPECT_TRUE(boxen.fmeldungen.empty());
}

}  // namespace

namespace {

// With the SAP import registered the command asks for the CSV file in the
// SAP folder; a cancelled choice starts nothing and says nothing.
TEST_F(Abgleichbefehle, SapImportFragtNachDerDatei)
{
    // The registered operation is global, so the former one is kept and registered again at the
    // end.
    const CVorgangsFunktion vorher = CImport::gib_vorgang(VORGANG_SAP_NS_STOERUNGEN);
    int gelaufen = 0;
    CImport::registriere_vorgang(VORGANG_SAP_NS_STOERUNGEN, [&gelaufen](SVorgangsAufruf&) { ++gelaufen; });
    SBefehlsDienste dienste;
    // The database check is answered by the stub, which is why this test gets by without
    // verbinde().
    dienste.pruefe_datenbank = [] { return true; };
    CQStringSteuer* gefragt = nullptr;
    dienste.waehle_datei_lesen = [&gefragt](QWidget*, CQStringSteuer* verzeichnis, const QString&, const QString&) {
        gefragt = verzeichnis;
        return QString();
    };
    setze_befehlsdienste(dienste);
    CLogSammler log("befehle2_sap");
    CMeldungsFaenger boxen;
    fmodul.SlotSAP_DROENMEL_Import();
    // The addresses are compared, so the command must have passed this very setting object and not
    // just one with an equal path.
    EXPECT_EQ(gefragt, &gib_sv_privat_dirs_impstoesapcsv());
    EXPECT_EQ(gelaufen, 0);
    EXPECT_TRUE(log.zeilen().empty());
    EXPECT_TRUE(boxen.fmeldungen.empty());
    // The stubs refer to local variables of this test. They must be taken out before those
    // variables go out of scope.
    setze_befehlsdienste({});
    CImport::registriere_vorgang(VORGANG_SAP_NS_STOERUNGEN, vorher);
}

}  // namespace
