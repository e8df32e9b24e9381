// Export commands: the DSO guard and the filter question before the wizard,
// the wizard kind and format of each command, the Zel exports' log lines,
// and the choice of the anonymised evaluation year.
#include "tests/zevav/app/menues_testhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/model/registrierung_strom.h"

using namespace orvesta::test;

namespace {

// One row describes one export command, and the parameterised tests below run against it. The
// flags dso and filter split a test into a refusing or asking branch and a plain run, while netze,
// format and assistentenart feed the expected values.
struct SExportbefehl {
    const char* slot;
    bool dso;     // refused under the DSO setting
    bool filter;  // asks while a filter is active
    int assistentenart;
    unsigned format;
    bool netze;
    // Both placeholders are filled in by the test. A row may leave out %1, because replacing a
    // missing placeholder changes nothing.
    const char* logzeile;  // %1 year, %2 file
    int prioritaet;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its slot name.
std::ostream& operator<<(std::ostream& os, const SExportbefehl& f) { return os << f.slot; }

const SExportbefehl BEFEHLE[] = {
    {"SlotExpNetzVDN", true, true, 1, 0, true, "Exportiere Netz %1 in %2", 600},
    {"SlotExpNetzXUEV", false, true, 9, 1, true, "Exportiere Netz %1 in %2", 600},
    {"SlotExpNetzZEL", false, false, 13, 19, true, "Exportiere Netz %1 in %2", 600},
    {"SlotExpStoerungenVDN", true, true, 2, 0, false, "Exportiere Störungen %1 in %2", 600},
    {"SlotExpStoerungenXUEV", false, true, 10, 1, false, "Exportiere Störungen %1 in %2", 600},
    {"SlotExpStoerungenZEL", false, false, 14, 19, false, "Exportiere in %2", 700},
};

class Exportbefehl : public MenueModulTest, public ::testing::WithParamInterface<SExportbefehl> {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        // Takes the place of the wizard. The kind and the parent are noted before the confirmation
        // is checked, so a cancelled run still shows which wizard was asked for. Year, file and
        // selection are outputs through references and stay untouched on cancel.
        gib_zevav_anbindung().fuehre_exportassistent_aus = [this](QWidget* eltern, int art, unsigned& jahr,
                                                                  CQString& datei, CQString& auswahl) {
            fassistenten << art;
            feltern = eltern;
            if (!fbestaetigt) return false;
            jahr = 2023;
            datei = CQString("/daten/export.xml");
            auswahl = CQString("10001");
            return true;
        };
        // Builds one recorder per export service. The inner lambda keeps the pointer art by value,
        // which stays valid after SetUp because string literals are passed in.
        const auto merke = [this](const char* art) {
            return [this, art](const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl) {
                fauftraege << QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(QString::fromLatin1(art), datei, QString::number(jahr),
                                       QString::number(format), auswahl);
                // The order is noted before the throw, and fgemeldet is handed over so that the
                // test can see how often the error was reported.
                if (fwerfen) throw CTestFehler(&fgemeldet);
            };
        };
        SMenueDienste d;
        d.netzexport = merke("netz");
        d.stoerungsexport = merke("stoerung");
        setze_menue_dienste(d);
    }
    void TearDown() override
    {
        // Two tests switch these settings on, and they live outside the fixture object. Without
        // the reset the next case would run into the guard or the question.
        setze_einstellung_wert("/Orvesta/DSO Auswertung", E_NEIN);
        gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(E_NEIN);
        MenueModulTest::TearDown();
    }
    // Calls the slot by name, which lets the table hold plain strings. Qt returns false for an
    // unknown name and calls nothing, so a wrong name shows up as missing records.
    void starte(const char* slot) { QMetaObject::invokeMethod(fmodul.get(), slot); }
    // Builds the line that the recorder in SetUp writes for this row. For SlotExpStoerungenXUEV
    // that is "stoerung /daten/export.xml 2023 1 10001".
    QString auftrag(const SExportbefehl& f) const
    {
        return QStringLiteral("%1 /daten/export.xml 2023 %2 10001")
            .arg(f.netze ? QStringLiteral("netz") : QStringLiteral("stoerung"), QString::number(f.format));
    }

    bool fbestaetigt = true;
    bool fwerfen = false;
    int fgemeldet = 0;
    QList<int> fassistenten;
    QWidget* feltern = nullptr;
    QStringList fauftraege;
};

}  // namespace

TEST_P(Exportbefehl, AssistentenartFormatUndLogzeile)
{
    const SExportbefehl& f = GetParam();
    CBVLogSammler log;
    starte(f.slot);
    EXPECT_EQ(fassistenten, QList<int>{f.assistentenart});
    EXPECT_EQ(feltern, &ffenster);
    EXPECT_EQ(fauftraege, QStringList{auftrag(f)});
    // For SlotExpNetzVDN this gives "Exportiere Netz 2023 in /daten/export.xml". The text goes
    // through fromUtf8 because other rows contain umlauts.
    const QString zeile = QString::fromUtf8(f.logzeile).replace("%1", "2023").replace("%2", "/daten/export.xml");
    EXPECT_EQ(log.zeilen(f.prioritaet), QStringList{zeile}) << log.alles().toStdString();
    // A row with its own priority, such as 700, must not log a second line at the usual 600.
    if (f.prioritaet != 600) EXPECT_TRUE(log.zeilen(600).isEmpty());
}

TEST_P(Exportbefehl, DsoEinstellungSperrtNurDieFnnExporte)
{
    const SExportbefehl& f = GetParam();
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/DSO Auswertung", E_JA));
    if (!f.dso) {
        starte(f.slot);
        EXPECT_EQ(fauftraege, QStringList{auftrag(f)});
        return;
    }
    // The answer has to exist before the slot runs, because the box opens during the call.
    CBoxAntwort antwort(Qt::Key_Return);
    starte(f.slot);
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_TRUE(antwort.text().startsWith("Abbruch\n"));
    EXPECT_TRUE(fassistenten.isEmpty());
    EXPECT_TRUE(fauftraege.isEmpty());
}

TEST_P(Exportbefehl, AktiverNetzfilterFragtBeiFnnUndOe)
{
    const SExportbefehl& f = GetParam();
    gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(E_JA);
    if (!f.filter) {
        starte(f.slot);
        EXPECT_EQ(fauftraege, QStringList{auftrag(f)});
        return;
    }
    {
        // The inner scope ends this answer before the next one is set up. Escape declines, so the
        // command must stop before the wizard.
        CBoxAntwort nein(Qt::Key_Escape);
        starte(f.slot);
        ASSERT_TRUE(nein.gekommen());
        EXPECT_TRUE(nein.text().startsWith("Achtung: Netzfilter bzw. Störungsfilter sind aktiv."));
        EXPECT_TRUE(fassistenten.isEmpty());
    }
    CBoxAntwort ja(Qt::Key_Return);
    starte(f.slot);
    ASSERT_TRUE(ja.gekommen());
    EXPECT_EQ(fauftraege, QStringList{auftrag(f)});
}

TEST_P(Exportbefehl, AbgebrochenerAssistentExportiertNichts)
{
    const SExportbefehl& f = GetParam();
    fbestaetigt = false;
    CBVLogSammler log;
    starte(f.slot);
    // The wizard was opened once and then cancelled, so its kind is recorded while order and log
    // stay empty.
    EXPECT_EQ(fassistenten, QList<int>{f.assistentenart});
    EXPECT_TRUE(fauftraege.isEmpty());
    EXPECT_TRUE(log.zeilen().isEmpty()) << log.alles().toStdString();
}

TEST_P(Exportbefehl, FehlerDesExportsWirdProtokolliertUndGemeldet)
{
    const SExportbefehl& f = GetParam();
    fwerfen = true;
    CBVLogSammler log;
    starte(f.slot);
    EXPECT_EQ(fgemeldet, 1);
    EXPECT_EQ(log.zeilen(300), QStringList{f.netze ? QString("Fehler beim Export der Netzdaten")
                                                   : QString::fromUtf8("Fehler beim Export der Störungsdaten")});
}

// Five tests times six rows give 30 cases. A new row in BEFEHLE is picked up by all five.
INSTANTIATE_TEST_SUITE_P(Alle, Exportbefehl, ::testing::ValuesIn(BEFEHLE));

TEST_F(MenueModulTest, AnonymesJahrOhneElternfenster)
{
    int aufrufe = 0;
    // Starts as a non-null pointer, so the final check for nullptr proves that the command itself
    // passed no parent.
    QWidget* eltern = &ffenster;
    gib_zevav_anbindung().waehle_anonymes_jahr = [&](QWidget* w) {
        ++aufrufe;
        eltern = w;
        return true;
    };
    fmodul->SlotAuswahlAnonymJahr();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(eltern, nullptr);
}
