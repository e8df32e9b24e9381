// The concession workbook read back cell by cell: the overview, the three
// key-figure sheets on a hand-computed example, the fault sheet, the file
// name and its place, the question before an existing file is replaced and
// the clean-up after a failed run.
#include "konzession_testhilfe.h"

#include "tests/support/boxantworten.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace konzession_test;

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?fehlt?");
}

void schreibe(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

// A back end that fails at one step: adding the named sheet, or saving
// after it has left a partial file behind.
class CFehlerBackend : public CQExcelDatei {
public:
    CFehlerBackend(const QString& blatt, bool speichern) : CQExcelDatei(true), fblatt(blatt), fspeichern(speichern) {}
    bool neues_blatt(const CQString& blatt) override
    {
        if (QString(blatt) == fblatt) {
            ffehler = true;
            return false;
        }
        return CQExcelDatei::neues_blatt(blatt);
    }
    bool speichern_unter(const CQString& datei) override
    {
        if (!fspeichern) return CQExcelDatei::speichern_unter(datei);
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly)) f.write("PK halb");
        ffehler = true;
        return false;
    }
    bool hat_fehler() override { return ffehler; }
    CQString gib_fehlertext() override { return CQString(ffehler ? "Testfehler" : ""); }

private:
    QString fblatt;
    bool fspeichern;
    bool ffehler = false;
};

void setze_fehler(const QString& blatt, bool speichern)
{
    setze_excel_backend_fabrik([blatt, speichern](int, bool, bool, bool) -> CQExcelBackend* {
        return new CFehlerBackend(blatt, speichern);
    });
}

class Konzessionsbericht : public KonzessionTest {};

TEST_F(Konzessionsbericht, DateinameAusJahrenBetreiberGemeindeUndSchaltern)
{
    const struct {
        int von, bis;
        bool hg, pl;
        const char* name;
        const char* tp;
        const char* erwartet;
    } faelle[] = {
        {2019, 2021, false, false, "Adorf", "TP1", "2019-2021_0100_Adorf_TP1_oHG_oPL.xlsx"},
        {2023, 2023, true, true, "Adorf", "TP1", "2023_0100_Adorf_TP1_mHG_mPL.xlsx"},
        // Path and reserved characters of the parts never leave the folder.
        {2023, 2023, false, true, "../Ober/dorf:X", "T\\P*1", "2023_0100_.._Ober_dorf_X_T_P_1_oHG_mPL.xlsx"},
    };
    for (const auto& f : faelle) {
        SKonzessionsauftrag a = auftrag(f.von, f.bis, f.hg, f.pl);
        EXPECT_EQ(QString(bilde_konzessionsdateiname(a, satz(f.von, f.tp, f.name, 0, 0, 0))),
                  QString::fromUtf8(f.erwartet));
    }
}

// The hand-computed figures of Adorf in 2023 (see beispiel): low voltage
// over 100 customers, medium voltage over ON + LV = 3 MVA.
TEST_F(Konzessionsbericht, KennzahlenblaetterZelleFuerZelle)
{
    beispiel();
    const QString pfad = erstelle_konzessionsbericht(auftrag(2023, 2023), adorf());
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_EQ(pfad, QDir(fverzeichnis.path()).absoluteFilePath(QStringLiteral("2023_0100_Adorf_TP1_oHG_oPL.xlsx")));
    const auto mappe = lies(pfad);
    QStringList namen;
    for (const auto& b : mappe) namen << b.name;
    EXPECT_EQ(namen, (QStringList{"Übersicht", "SAIDI NS", "SAIDI MS", "SAIDI Gesamt", "2023"}));

    const auto* ueb = blatt(mappe, QStringLiteral("Übersicht"));
    EXPECT_EQ(zelle(ueb, 1, 1).toString(), QStringLiteral("Netzbetreibernummer"));
    EXPECT_EQ(zelle(ueb, 1, 3).toString(), QStringLiteral("Gemeinde"));
    EXPECT_EQ(zelle(ueb, 2, 1).toString(), QStringLiteral("0100"));
    EXPECT_EQ(zelle(ueb, 2, 2).toString(), QStringLiteral("Betreiber 0100"));
    EXPECT_EQ(zelle(ueb, 2, 3).toString(), QStringLiteral("Adorf (TP1)"));

    // Rows 4 to 10: planned, unplanned, atmospheric, third parties,
    // reaction, operator, force majeure; the average of one year equals it.
    const struct {
        const char* blatt;
        const char* spannung;
        double werte[7];
        QVariant kunden, leistung;
    } soll[] = {
        {"SAIDI NS", "Niederspannung", {6, 6, 6, 0, 0, 0, 3}, 100.0, QVariant()},
        {"SAIDI MS", "Mittelspannung", {0, 12, 0, 0, 12, 0, 0}, QVariant(), 3.0},
        {"SAIDI Gesamt", "NS + MS", {6, 18, 6, 0, 12, 0, 3}, 100.0, 3.0},
    };
    for (const auto& s : soll) {
        SCOPED_TRACE(s.blatt);
        const auto* b = blatt(mappe, QString::fromUtf8(s.blatt));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(zelle(b, 1, 1).toString(), QStringLiteral("Adorf (TP1)"));
        EXPECT_EQ(zelle(b, 1, 2).toString(), QString::fromUtf8(s.spannung));
        EXPECT_EQ(zelle(b, 1, 3).toString(), QStringLiteral("Nichtverfügbarkeit nach §52"));
        EXPECT_EQ(zelle(b, 3, 2).toInt(), 2023);
        EXPECT_EQ(zelle(b, 3, 3).toString(), QStringLiteral("Durchschn."));
        EXPECT_EQ(zelle(b, 4, 1).toString(), QStringLiteral("Geplante Ausfallzeiten:"));
        EXPECT_EQ(zelle(b, 10, 1).toString(), QStringLiteral("Anteil Höhere Gewalt:"));
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(zelle(b, 4 + i, 2).toDouble(), s.werte[i], 1e-9) << "row " << 4 + i;
            EXPECT_NEAR(zelle(b, 4 + i, 3).toDouble(), s.werte[i], 1e-9) << "average row " << 4 + i;
        }
        EXPECT_FALSE(zelle(b, 2, 1).isValid());
        EXPECT_EQ(zelle(b, 13, 1).toString(), QStringLiteral("Herangezogene Netzdaten zur Berechnung der Ausfallzeiten:"));
        EXPECT_EQ(zelle(b, 14, 2), s.kunden);
        EXPECT_EQ(zelle(b, 15, 2), s.leistung);
        EXPECT_FALSE(zelle(b, 14, 3).isValid());
    }
}

// Force majeure counts as unplanned only with HG; pseudo loads change only
// the medium voltage (36 MVA min over 4 MVA).
TEST_F(Konzessionsbericht, HoehereGewaltUndPseudolasten)
{
    beispiel();
    const auto mappe = lies(erstelle_konzessionsbericht(auftrag(2023, 2023, true, true), adorf()));
    const auto* ns = blatt(mappe, QStringLiteral("SAIDI NS"));
    EXPECT_NEAR(zelle(ns, 5, 2).toDouble(), 9.0, 1e-9);
    EXPECT_NEAR(zelle(ns, 4, 2).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(zelle(ns, 10, 2).toDouble(), 3.0, 1e-9);
    const auto* ms = blatt(mappe, QStringLiteral("SAIDI MS"));
    EXPECT_NEAR(zelle(ms, 8, 2).toDouble(), 9.0, 1e-9);
    EXPECT_NEAR(zelle(ms, 15, 2).toDouble(), 4.0, 1e-9);
    const auto* ges = blatt(mappe, QStringLiteral("SAIDI Gesamt"));
    EXPECT_NEAR(zelle(ges, 5, 2).toDouble(), 18.0, 1e-9);
}

// A year without a record of the municipality: zeros, no customers or
// power shown, its fault sheet only the headings; the average halves.
TEST_F(Konzessionsbericht, JahrOhneDatensatzZaehltNull)
{
    beispiel();
    const auto mappe = lies(erstelle_konzessionsbericht(auftrag(2022, 2023), adorf()));
    const auto* ns = blatt(mappe, QStringLiteral("SAIDI NS"));
    EXPECT_EQ(zelle(ns, 3, 2).toInt(), 2022);
    EXPECT_EQ(zelle(ns, 3, 3).toInt(), 2023);
    EXPECT_EQ(zelle(ns, 3, 4).toString(), QStringLiteral("Durchschn."));
    EXPECT_NEAR(zelle(ns, 6, 2).toDouble(), 0.0, 1e-12);
    EXPECT_NEAR(zelle(ns, 6, 3).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(zelle(ns, 6, 4).toDouble(), 3.0, 1e-9);
    EXPECT_FALSE(zelle(ns, 14, 2).isValid());
    EXPECT_EQ(zelle(ns, 14, 3).toDouble(), 100.0);
    const auto* jahr = blatt(mappe, QStringLiteral("2022"));
    ASSERT_NE(jahr, nullptr);
    EXPECT_EQ(zelle(jahr, 1, 1).toString(), QStringLiteral("Störungsnummer"));
    EXPECT_TRUE(zelle(jahr, 1, 39).isValid());
    EXPECT_FALSE(zelle(jahr, 1, 40).isValid());
    EXPECT_FALSE(zelle(jahr, 2, 1).isValid());
    ASSERT_NE(blatt(mappe, QStringLiteral("2023")), nullptr);
}

// Unset customer count: shown empty, and the low-voltage figures 0 instead
// of a division by it.
TEST_F(Konzessionsbericht, UngesetzteKundenzahlBleibtLeer)
{
    beispiel();
    fsaetze[EListe::gemeinden][0].anz_lv = NICHT_GESETZT_U;
    const auto mappe = lies(erstelle_konzessionsbericht(auftrag(2023, 2023), adorf()));
    const auto* ns = blatt(mappe, QStringLiteral("SAIDI NS"));
    EXPECT_FALSE(zelle(ns, 14, 2).isValid());
    for (int z = 4; z <= 10; ++z) EXPECT_EQ(zelle(ns, z, 2).toDouble(), 0.0) << z;
    EXPECT_FALSE(zelle(blatt(mappe, QStringLiteral("SAIDI Gesamt")), 14, 2).isValid());
}

TEST_F(Konzessionsbericht, StoerungsblattZelleFuerZelle)
{
    beispiel();
    const auto mappe = lies(erstelle_konzessionsbericht(auftrag(2023, 2023), adorf()));
    const auto* b = blatt(mappe, QStringLiteral("2023"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(zelle(b, 1, 1).toString(), QStringLiteral("Störungsnummer"));
    EXPECT_EQ(zelle(b, 1, 17).toString(), QStringLiteral("Anteil Qu [min/a]"));
    EXPECT_EQ(zelle(b, 1, 6).toString(), QStringLiteral("Störungsbeginn\nWochentag"));
    EXPECT_TRUE(zelle(b, 1, 14).toString().startsWith(QStringLiteral("Unterbr.-\ndauer ["))) << zelle(b, 1, 14).toString().toStdString();
    EXPECT_TRUE(zelle(b, 1, 33).toString().startsWith(QStringLiteral("Min. VU-Dauer\n["))) << zelle(b, 1, 33).toString().toStdString();
    EXPECT_EQ(zelle(b, 1, 39).toString(), QStringLiteral("Netzservice\nSG"));
    EXPECT_EQ(zelle(b, 1, 40).toString(), QStringLiteral("1. Fehlerort"));
    EXPECT_EQ(zelle(b, 1, 43).toString(), QStringLiteral("Schaden zum 2. Fehlerort"));
    EXPECT_FALSE(zelle(b, 1, 44).isValid());
    // Rows in list order, one per fault touching Adorf.
    QStringList nummern;
    for (int z = 2; zelle(b, z, 1).isValid(); ++z) nummern << zelle(b, z, 1).toString();
    EXPECT_EQ(nummern, (QStringList{"F1", "F2", "F3", "F4", "M1"}));

    // F1: low voltage, only its Adorf stage (60 min, 10 customers).
    EXPECT_EQ(zelle(b, 2, 2).toString(), QStringLiteral("NS1"));
    EXPECT_EQ(zelle(b, 2, 11).toString(), QStringLiteral("N"));
    EXPECT_EQ(zelle(b, 2, 13).toString(), QStringLiteral("N"));
    EXPECT_NEAR(zelle(b, 2, 15).toDouble(), 1.0, 1e-9);
    EXPECT_NEAR(zelle(b, 2, 16).toDouble(), 60.0, 1e-9);
    EXPECT_NEAR(zelle(b, 2, 17).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(zelle(b, 2, 18).toDouble(), 0.1, 1e-9);
    EXPECT_EQ(zelle(b, 2, 23).toDouble(), 10.0);
    for (int s = 19; s <= 22; ++s) EXPECT_FALSE(zelle(b, 2, s).isValid()) << s;
    for (int s = 26; s <= 29; ++s) EXPECT_FALSE(zelle(b, 2, s).isValid()) << s;
    // Damage only in entry 2: the text begins with the separator; the
    // second location has none.
    EXPECT_TRUE(zelle(b, 2, 41).toString().startsWith(QStringLiteral(" | 3 X "))) << zelle(b, 2, 41).toString().toStdString();
    EXPECT_FALSE(zelle(b, 2, 43).isValid());
    // F2 planned.
    EXPECT_EQ(zelle(b, 3, 11).toString(), QStringLiteral("J"));
    // F3 force majeure with HG off: its row, but no shares.
    EXPECT_FALSE(zelle(b, 4, 17).isValid());
    EXPECT_FALSE(zelle(b, 4, 18).isValid());
    EXPECT_NEAR(zelle(b, 4, 16).toDouble(), 10.0, 1e-9);
    // F4 below the 3-minute rule still listed, its share 0.
    EXPECT_NEAR(zelle(b, 5, 17).toDouble(), 0.0, 1e-12);
    // M1 medium voltage: 0.6 MVA, 36 MVA min, share 36 / 3 MVA (selector 7).
    EXPECT_EQ(zelle(b, 6, 2).toString(), QStringLiteral("MS1"));
    EXPECT_NEAR(zelle(b, 6, 19).toDouble(), 0.6, 1e-9);
    EXPECT_NEAR(zelle(b, 6, 26).toDouble(), 36.0, 1e-9);
    EXPECT_NEAR(zelle(b, 6, 17).toDouble(), 12.0, 1e-9);
    for (int s = 23; s <= 25; ++s) EXPECT_FALSE(zelle(b, 6, s).isValid()) << s;
    for (int s = 30; s <= 32; ++s) EXPECT_FALSE(zelle(b, 6, s).isValid()) << s;
}

// An existing file is replaced only when the user says so.
TEST_F(Konzessionsbericht, VorhandeneDateiNurNachRueckfrageErsetzt)
{
    beispiel();
    const QString pfad = QDir(fverzeichnis.path()).absoluteFilePath(QStringLiteral("2023_0100_Adorf_TP1_oHG_oPL.xlsx"));
    schreibe(pfad, "alt");
    {
        orvesta::test::CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Nein"));
        EXPECT_TRUE(QString(erstelle_konzessionsbericht(auftrag(2023, 2023), adorf())).isEmpty());
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte()[0].contains(QStringLiteral("existiert bereits")));
    }
    EXPECT_EQ(inhalt(pfad), QByteArray("alt"));
    EXPECT_EQ(dateien(), QStringList{QFileInfo(pfad).fileName()});
    {
        orvesta::test::CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        EXPECT_EQ(QString(erstelle_konzessionsbericht(auftrag(2023, 2023), adorf())), pfad);
    }
    EXPECT_NE(blatt(lies(pfad), QStringLiteral("SAIDI NS")), nullptr);
    EXPECT_EQ(dateien(), QStringList{QFileInfo(pfad).fileName()});
}

// A failed run tells the user, leaves no partial file and keeps an earlier
// file as it was.
TEST_F(Konzessionsbericht, FehlschlagGemeldetOhneTeildatei)
{
    beispiel();
    const QString name = QStringLiteral("2023_0100_Adorf_TP1_oHG_oPL.xlsx");
    const QString pfad = QDir(fverzeichnis.path()).absoluteFilePath(name);
    const struct {
        const char* blatt;
        bool speichern;
        bool alte_datei;
        const char* meldung;
    } faelle[] = {
        {"SAIDI MS", false, false, "Fehler beim Erzeugen des Blattnamens SAIDI MS von Exceltabelle"},
        {"2023", false, true, "Fehler beim Erzeugen des Blattnamens 2023 von Exceltabelle"},
        {"", true, false, "Fehler beim Abspeichen der Exceltabelle"},
        {"", true, true, "Fehler beim Abspeichen der Exceltabelle"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.blatt) + (f.speichern ? " save" : "") + (f.alte_datei ? " old" : ""));
        QFile::remove(pfad);
        if (f.alte_datei) schreibe(pfad, "alt");
        setze_fehler(QString::fromUtf8(f.blatt), f.speichern);
        orvesta::test::CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        EXPECT_TRUE(QString(erstelle_konzessionsbericht(auftrag(2023, 2023), adorf())).isEmpty());
        const QString letzte = boxen.texte().isEmpty() ? QString() : boxen.texte().last();
        EXPECT_TRUE(letzte.contains(QString::fromUtf8(f.meldung))) << letzte.toStdString();
        EXPECT_TRUE(letzte.startsWith(QStringLiteral("Testfehler"))) << letzte.toStdString();
        if (f.alte_datei) {
            EXPECT_EQ(inhalt(pfad), QByteArray("alt"));
            EXPECT_EQ(dateien(), QStringList{name});
        } else {
            EXPECT_TRUE(dateien().isEmpty()) << dateien().join(QLatin1Char(' ')).toStdString();
        }
    }
}

}  // namespace

namespace {

// A municipality name with path parts still writes into the working
// directory and nowhere else.
TEST_F(Konzessionsbericht, PfadteileDesNamensBleibenImArbeitsverzeichnis)
{
    beispiel();
    const QString unter = QDir(fverzeichnis.path()).absoluteFilePath(QStringLiteral("unter"));
    ASSERT_TRUE(QDir().mkpath(unter));
    setze_arbeitsverzeichnis(CQString(unter));
    SRegionalsatz g = adorf();
    g.bezeichnung = CQString("../x");
    const QString pfad = erstelle_konzessionsbericht(auftrag(2023, 2023), g);
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_EQ(QFileInfo(pfad).absolutePath(), unter);
    EXPECT_EQ(QFileInfo(pfad).fileName(), QStringLiteral("2023_0100_.._x_TP1_oHG_oPL.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(pfad));
    EXPECT_TRUE(dateien().isEmpty()) << dateien().join(QLatin1Char(' ')).toStdString();
}

// Without an Excel interface the run tells the user and writes nothing.
TEST_F(Konzessionsbericht, OhneExcelSchnittstelleGemeldet)
{
    beispiel();
    const int alt = CQExcel::gib_schnittstelle();
    CQExcel::setze_schnittstelle(99);
    orvesta::test::CBoxAntworten boxen;
    EXPECT_TRUE(QString(erstelle_konzessionsbericht(auftrag(2023, 2023), adorf())).isEmpty());
    CQExcel::setze_schnittstelle(alt);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Fehler beim Verbinden mit Excel: ")));
    EXPECT_TRUE(dateien().isEmpty());
}

}  // namespace
