// Exports through the export wizard (networks, faults, structure data) and
// the CSV export of faults by capture scheme.
#include "tests/zevav/app/menues_testhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"

using namespace orvesta::test;

namespace {

struct SAuftrag {
    int aufrufe = 0;
    CQString datei;
    unsigned jahr = 0;
    unsigned format = 99;
    CQString auswahl;
};

class ExportTest : public MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        gib_zevav_anbindung().fuehre_exportassistent_aus = [this](QWidget*, int art, unsigned& jahr, CQString& datei,
                                                                  CQString& auswahl) {
            fassistentenarten << art;
            if (!fbestaetigt) return false;
            jahr = 2023;
            datei = CQString("/daten/export 1.xml");
            auswahl = CQString("Netz=1");
            return true;
        };
        const auto merke = [](SAuftrag& a) {
            return [&a](const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl) {
                ++a.aufrufe;
                a.datei = datei;
                a.jahr = jahr;
                a.format = format;
                a.auswahl = auswahl;
            };
        };
        SMenueDienste d;
        d.netzexport = merke(fnetz);
        d.stoerungsexport = merke(fstoerung);
        d.strukturexport = merke(fstruktur);
        setze_menue_dienste(d);
    }

    bool fbestaetigt = true;
    QList<int> fassistentenarten;
    SAuftrag fnetz, fstoerung, fstruktur;
};

struct SExportfall {
    const char* name;
    int art;
    int assistentenart;  // handed to the wizard
    unsigned format;     // handed to the job
    const char* logzeile;
};

std::ostream& operator<<(std::ostream& os, const SExportfall& f) { return os << f.name << " " << f.art; }

class Exportformat : public ExportTest, public ::testing::WithParamInterface<SExportfall> {
protected:
    void starte(const SExportfall& f)
    {
        const std::string name = f.name;
        if (name == "netz") fmodul->starte_netzexport(f.art);
        if (name == "stoerung") fmodul->starte_stoerungsexport(f.art);
        if (name == "struktur") fmodul->exportiere_strukturdaten(f.art);
    }
    SAuftrag& auftrag(const SExportfall& f)
    {
        const std::string name = f.name;
        return name == "netz" ? fnetz : name == "stoerung" ? fstoerung : fstruktur;
    }
};

}  // namespace

TEST_P(Exportformat, AssistentenartFormatUndLogzeile)
{
    const SExportfall& f = GetParam();
    CBVLogSammler log;
    starte(f);
    EXPECT_EQ(fassistentenarten, QList<int>{f.assistentenart});
    const SAuftrag& a = auftrag(f);
    EXPECT_EQ(a.aufrufe, 1);
    EXPECT_EQ(a.format, f.format);
    EXPECT_EQ(a.jahr, 2023u);
    EXPECT_EQ(a.datei, "/daten/export 1.xml");
    EXPECT_EQ(a.auswahl, "Netz=1");
    EXPECT_TRUE(log.zeilen(600).contains(QString::fromUtf8(f.logzeile))) << log.alles().toStdString();
    EXPECT_EQ(fnetz.aufrufe + fstoerung.aufrufe + fstruktur.aufrufe, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Exportformat,
    ::testing::Values(SExportfall{"netz", 1, 1, 0, "Exportiere Netz 2023 in /daten/export 1.xml"},
                      SExportfall{"netz", 9, 9, 1, "Exportiere Netz 2023 in /daten/export 1.xml"},
                      SExportfall{"stoerung", 2, 2, 0, "Exportiere Störungen 2023 in /daten/export 1.xml"},
                      SExportfall{"stoerung", 10, 10, 1, "Exportiere Störungen 2023 in /daten/export 1.xml"},
                      SExportfall{"struktur", 1, 12, 0, "Exportiere Strukturdaten 2023 in /daten/export 1.xml"},
                      SExportfall{"struktur", 0, 12, 1, "Exportiere Strukturdaten 2023 in /daten/export 1.xml"}));

TEST_F(ExportTest, AbgebrochenerAssistentSchreibtUndProtokolliertNichts)
{
    fbestaetigt = false;
    CBVLogSammler log;
    fmodul->starte_netzexport(1);
    fmodul->starte_stoerungsexport(2);
    fmodul->exportiere_strukturdaten(1);
    EXPECT_EQ(fassistentenarten, (QList<int>{1, 2, 12}));
    EXPECT_EQ(fnetz.aufrufe + fstoerung.aufrufe + fstruktur.aufrufe, 0);
    EXPECT_FALSE(log.enthaelt("Exportiere")) << log.alles().toStdString();
}

TEST_F(ExportTest, OhneAssistentKommtDerHinweis)
{
    gib_zevav_anbindung().fuehre_exportassistent_aus = nullptr;
    CBVLogSammler log;
    fmodul->starte_netzexport(1);
    EXPECT_TRUE(log.zeilen(600).contains("NOT_IMPLEMENTED starte_netzexport() noch nicht implementiert"))
        << log.alles().toStdString();
    EXPECT_EQ(fnetz.aufrufe, 0);
}

TEST_F(ExportTest, ProgrammfehlerDesAuftragsWirdProtokolliertUndGemeldet)
{
    int gemeldet = 0;
    SMenueDienste d;
    d.netzexport = [&gemeldet](const CQString&, unsigned, unsigned, const CQString&) { throw CTestFehler(&gemeldet); };
    d.strukturexport = d.netzexport;
    d.stoerungsexport = d.netzexport;
    setze_menue_dienste(d);
    const struct {
        std::function<void()> start;
        const char* fehler;
    } faelle[] = {
        {[this] { fmodul->starte_netzexport(1); }, "Fehler beim Export der Netzdaten"},
        {[this] { fmodul->starte_stoerungsexport(10); }, "Fehler beim Export der Störungsdaten"},
        {[this] { fmodul->exportiere_strukturdaten(1); }, "Fehler beim Export der Strukturdaten"},
    };
    for (const auto& f : faelle) {
        gemeldet = 0;
        CBVLogSammler log;
        EXPECT_NO_THROW(f.start());
        EXPECT_TRUE(log.zeilen(300).contains(QString::fromUtf8(f.fehler))) << log.alles().toStdString();
        EXPECT_EQ(gemeldet, 1) << f.fehler;
    }
}

namespace {

struct SDialog {
    QString titel, name, text, endung;
    CQStringSteuer* verzeichnis;
};

class CsvExport : public MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        SMenueDienste d;
        d.waehle_datei = [this](QWidget*, CQStringSteuer* verzeichnis, const QString& titel, const QString& name,
                                const QString& text, const QString& endung) {
            fdialoge.push_back({titel, name, text, endung, verzeichnis});
            const int nr = static_cast<int>(fdialoge.size());
            return nr == fabbruch_bei ? QString() : QStringLiteral("/ablage/%1%2").arg(name, endung);
        };
        d.csv_export = [this](const CQString& dateien, int art) {
            ++faufrufe;
            fdateien = dateien;
            fart = art;
        };
        setze_menue_dienste(d);
    }

    std::vector<SDialog> fdialoge;
    int fabbruch_bei = 0;
    int faufrufe = 0;
    QString fdateien;
    int fart = -1;
};

}  // namespace

TEST_F(CsvExport, SchemaAFragtNachZweiDateien)
{
    CBVLogSammler log;
    fmodul->exportiere_stoerungen_csv(0);
    ASSERT_EQ(fdialoge.size(), 2u);
    EXPECT_EQ(fdialoge[0].titel, "Dateiname zum Speichern vorgeben");
    EXPECT_EQ(fdialoge[0].name, "stoerungen_a");
    EXPECT_EQ(fdialoge[0].text, "Störungsdaten für Störungen Schema A");
    EXPECT_EQ(fdialoge[0].endung, ".csv");
    EXPECT_EQ(fdialoge[0].verzeichnis, &gib_sv_privat_dirs_expcvs());
    EXPECT_EQ(fdialoge[1].name, "versorgungsstufen_a");
    EXPECT_EQ(fdialoge[1].text, "Störungsdaten für Versorgungsstufen Schema A");
    EXPECT_EQ(faufrufe, 1);
    EXPECT_EQ(fdateien, "/ablage/stoerungen_a.csv\t\t/ablage/versorgungsstufen_a.csv");
    EXPECT_EQ(fart, 0);
    EXPECT_EQ(log.zeilen(600), (QStringList{"Exportiere in /ablage/stoerungen_a.csv",
                                            "Exportiere in /ablage/versorgungsstufen_a.csv"}));
}

TEST_F(CsvExport, SchemaBFragtNachDreiDateien)
{
    for (int art : {1, 3}) {
        fdialoge.clear();
        fmodul->exportiere_stoerungen_csv(art);
        ASSERT_EQ(fdialoge.size(), 3u);
        EXPECT_EQ(fdialoge[0].name, "stoerungen_b");
        EXPECT_EQ(fdialoge[1].name, "fehlerorte_b");
        EXPECT_EQ(fdialoge[1].text, "Störungsdaten für Fehlerorte Schema B");
        EXPECT_EQ(fdialoge[2].name, "versorgungsstufen_b");
        EXPECT_EQ(fdateien, "/ablage/stoerungen_b.csv\t/ablage/fehlerorte_b.csv\t/ablage/versorgungsstufen_b.csv");
        EXPECT_EQ(fart, art);
    }
}

TEST_F(CsvExport, AbbruchEinesDialogsBeendetOhneSpur)
{
    const struct {
        int art;
        int abbruch_bei;
    } faelle[] = {{0, 1}, {0, 2}, {3, 2}, {3, 3}};
    for (const auto& f : faelle) {
        fdialoge.clear();
        fabbruch_bei = f.abbruch_bei;
        CBVLogSammler log;
        fmodul->exportiere_stoerungen_csv(f.art);
        EXPECT_EQ(static_cast<int>(fdialoge.size()), f.abbruch_bei);
        EXPECT_EQ(faufrufe, 0);
        EXPECT_TRUE(log.zeilen().isEmpty()) << log.alles().toStdString();
    }
}

TEST_F(CsvExport, ProgrammfehlerWirdProtokolliertUndGemeldet)
{
    int gemeldet = 0;
    SMenueDienste d = gib_menue_dienste();
    d.csv_export = [&gemeldet](const CQString&, int) { throw CTestFehler(&gemeldet); };
    setze_menue_dienste(d);
    CBVLogSammler log;
    EXPECT_NO_THROW(fmodul->exportiere_stoerungen_csv(0));
    EXPECT_TRUE(log.zeilen(300).contains("Fehler beim Export der Störungsdaten"));
    EXPECT_EQ(gemeldet, 1);
}
