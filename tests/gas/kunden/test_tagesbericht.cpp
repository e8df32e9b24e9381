// The gas daily and monthly report: the records of the report window, the
// cells of both tables, the read right, and the workbook written from the
// table as it is shown.
#include "gas/kunden/cgastagesbericht.h"

#include "gas/gas_formular_dienste.h"
#include "gas/kunden/gas_tagesbericht_registrierung.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include "tests/support/formpruefung.h"
#include "tests/support/excel_fehlspeicherung.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orvesta::test;

namespace {

const QDate TAG(2024, 3, 5);

class GasTagesbericht : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(1);
        lies_gas_kataloge();
        auto& d = CGasTagesBericht::gib_dienste();
        d.waehle_datei = [this](QWidget*, const QString& typ, const QString& vorschlag, const QString& endung,
                                const QString& titel) {
            fvorschlag = vorschlag + "|" + typ + "|" + titel;
            return fdatei.isEmpty() ? QString() : fdatei + endung;
        };
        d.melde_fehler = [this](QWidget*, const QString& titel, const QString& text) {
            fmeldungen << titel + QLatin1Char('|') + text;
        };
        d.darf_lesen = [this](const CGasStoerung& st) { return !fgesperrt.count(&st); };
    }
    void TearDown() override
    {
        CGasTagesBericht::gib_dienste() = {};
        setze_excel_backend_fabrik({});
        CGasStoerung::loesche_alle_stoerungen();
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // A loaded record: a fault of the pressure stage when netz, else a
    // message; begin "" leaves e_gs_v_ta unset.
    CGasStoerung& satz(const char* nummer, const char* beginn, bool netz = true, int stufe = 2, int jahr = 2024)
    {
        auto* st = new CGasStoerung(CGasSchluessel(netz ? stufe : 99, "4711", "02", jahr));
        st->setze_nummer(CQString(nummer));
        if (*beginn) st->setze_zeit(e_gs_v_ta, CZeitVDN(beginn));
        if (netz) {
            auto n = std::make_unique<CGasNetz>(CGasSchluessel(stufe, "4711", "02", jahr));
            st->setze_netz(n.get());
            fnetze.push_back(std::move(n));
        }
        CGasStoerung::fuege_geladene_stoerung_hinzu(st);
        return *st;
    }

    std::unique_ptr<CGasTagesBericht> tagesbericht(const QDate& tag, bool bereich = false, const QDate& bis = {})
    {
        auto b = std::make_unique<CGasTagesBericht>(0, nullptr, CQString("Tagesbericht"));
        b->gib_form().fvondatum->setDate(tag);
        b->gib_form().fZeitbereich->setChecked(bereich);
        if (bereich) b->gib_form().fbisdatum->setDate(bis);
        b->refresh();
        return b;
    }

    std::unique_ptr<CGasTagesBericht> monatsbericht(int jahr, int monat)
    {
        auto b = std::make_unique<CGasTagesBericht>(1, nullptr, CQString("Monatsbericht"));
        b->gib_form().JahrcB->setze_aktuellen_text(CQString(QString::number(jahr)));
        if (b->gib_form().JahrcB->currentText() != QString::number(jahr)) {
            b->gib_form().JahrcB->addItem(QString::number(jahr));
            b->gib_form().JahrcB->setCurrentIndex(b->gib_form().JahrcB->count() - 1);
        }
        b->gib_form().MonatcB->setCurrentIndex(monat - 1);
        b->refresh();
        return b;
    }

    static QString zelle(const CGasTagesBericht& b, int zeile, int spalte)
    {
        return b.gib_form().listView->model()->index(zeile, spalte).data().toString();
    }
    static QStringList spalte(const CGasTagesBericht& b, int k)
    {
        QStringList texte;
        for (int j = 0; j < b.gib_form().listView->model()->rowCount(); ++j) texte << zelle(b, j, k);
        return texte;
    }

    CGasTestZugriff fzugriff;
    unsigned fversion = 0;
    int fmodus = 0;
    std::vector<std::unique_ptr<CGasNetz>> fnetze;
    std::set<const CGasStoerung*> fgesperrt;
    QString fdatei;
    QString fvorschlag;
    QStringList fmeldungen;
};

}  // namespace

// Both ends of the report window are included: 06:00 belongs to this day
// and to the day before; a record without begin goes by its creation time;
// one without either time, or without read right, is never listed; rows
// come by time, equal times in load order.
TEST_F(GasTagesbericht, BerichtsfensterUndReihenfolge)
{
    satz("spaet", "05.03.2024 23:00:00");
    satz("grenze_vorn", "05.03.2024 06:00:00");
    satz("grenze_hinten", "06.03.2024 06:00:00");
    satz("davor", "05.03.2024 05:59:59");
    satz("danach", "06.03.2024 06:00:01");
    satz("ohne_zeit", "");
    satz("erstellt", "").setze_zeit(e_gs_v_erstelldatum, CZeitVDN("05.03.2024 12:00:00"));
    satz("gleich_1", "05.03.2024 10:00:00", false);
    satz("gleich_2", "05.03.2024 10:00:00");
    fgesperrt.insert(&satz("gesperrt", "05.03.2024 11:00:00"));
    auto b = tagesbericht(TAG);
    EXPECT_EQ(spalte(*b, 1), QStringList({"grenze_vorn", "gleich_1", "gleich_2", "erstellt", "spaet",
                                          "grenze_hinten"}));
    EXPECT_EQ(spalte(*b, 0), QStringList({"S", "M", "S", "S", "S", "S"}));
    EXPECT_EQ(spalte(*b, 17), QStringList({"00001", "00002", "00003", "00004", "00005", "00006"}));

    // The day before also lists the record at exactly 06:00 of this day.
    auto vortag = tagesbericht(TAG.addDays(-1));
    EXPECT_EQ(spalte(*vortag, 1), QStringList({"davor", "grenze_vorn"}));

    // A range whose last day lies one day before the first: only 06:00 of
    // the first day; two days before: nothing.
    EXPECT_EQ(spalte(*tagesbericht(TAG, true, TAG.addDays(-1)), 1), QStringList({"grenze_vorn"}));
    EXPECT_TRUE(spalte(*tagesbericht(TAG, true, TAG.addDays(-2)), 1).isEmpty());
    // The counter restarts with every refresh; the table changes only then.
    b->gib_form().fvondatum->setDate(TAG.addDays(-1));
    EXPECT_EQ(spalte(*b, 1).size(), 6);
    b->refresh();
    EXPECT_EQ(spalte(*b, 17), QStringList({"00001", "00002"}));
}

// The cells of the daily table from one record's columns.
TEST_F(GasTagesbericht, TageszellenAusDemSatz)
{
    CGasStoerung& a = satz("0815", "05.03.2024 08:00:00", true, 3);
    a.setze_zeit(e_gs_v_meld_zeit, CZeitVDN("05.03.2024 07:05:09"));
    a.setze_zeit(e_gs_v_wl_um10, CZeitVDN("05.03.2024 09:30:00"));
    a.setze_string(e_gs_s_stoer_ort, CQString("Nordstadt"));
    a.setze_string(e_gs_s_KC, CQString("KC 7"));
    a.setze_string(e_gs_s_meld_alarmstufe, CQString("A1"));
    a.setze_string(e_gs_s_meld_art, CQString("Gasgeruch"));
    a.setze_string(e_gs_s_undichtigkeit, CQString("Ja"));
    a.setze_string(e_gs_s_wl_an1, CQString("Meier"));
    a.setze_string(e_gs_s_wl_an3, CQString("Schulz"));
    CGasVersorgungsstufen* stufe = a.neue_versorgungsstufe(true);
    stufe->setze_bool(e_gv_b_relevant, true);
    stufe->setze_zeit(e_gv_v_tva, CZeitVDN("05.03.2024 08:00:00"));
    stufe->setze_zeit(e_gv_v_tve, CZeitVDN("05.03.2024 08:01:59"));
    CGasStoerung& b = satz("0816", "05.03.2024 09:00:00", true, 9);
    b.setze_string(e_gs_s_wl_an3, CQString("Schulz"));
    CGasStoerung& c = satz("0817", "05.03.2024 10:00:00", true, 0);
    c.setze_string(e_gs_s_wl_an1, CQString("Meier"));
    c.neue_versorgungsstufe(true);
    satz("0818", "05.03.2024 11:00:00", false);
    auto bericht = tagesbericht(TAG);
    ASSERT_EQ(bericht->gib_form().listView->model()->rowCount(), 4);
    const QStringList erste = [&] {
        QStringList z;
        for (int k = 0; k < 18; ++k) z << zelle(*bericht, 0, k);
        return z;
    }();
    EXPECT_EQ(erste, QStringList({"S", "0815", "5.3.2024", "07:05", "09:30", "HD", "Nordstadt", "KC 7", "A1",
                                  "Gasgeruch", "Ja", "Meier/Schulz", "", "", "", "Ja", "1", "00001"}));
    // Pressure stage 9 and a message give no MOP; only one responder shows
    // that one; a stage without times leaves the duration empty.
    EXPECT_EQ(spalte(*bericht, 5), QStringList({"HD", "", "ND", ""}));
    EXPECT_EQ(spalte(*bericht, 11), QStringList({"Meier/Schulz", "Schulz", "Meier", ""}));
    EXPECT_EQ(spalte(*bericht, 15), QStringList({"Ja", "Nein", "Ja", "Nein"}));
    EXPECT_EQ(spalte(*bericht, 16), QStringList({"1", "", "", ""}));
    // Unset times give empty cells, never the unset marker.
    EXPECT_EQ(spalte(*bericht, 2), QStringList({"5.3.2024", "", "", ""}));
    EXPECT_EQ(spalte(*bericht, 4), QStringList({"09:30", "", "", ""}));
}

// The monthly table lists only gas-smell messages of the chosen key year
// whose record time lies in the month (the year of the time is not
// compared); column 8 is a number, the critical time "-" when unknown.
TEST_F(GasTagesbericht, MonatsberichtAuswahlUndZellen)
{
    CGasStoerung& a = satz("M1", "15.01.2025 10:00:00", false, 99, 2024);
    a.setze_string(e_gs_s_meld_inhalt, CQString("1"));
    a.setze_zeit(e_gs_v_meld_zeit, CZeitVDN("15.01.2025 10:00:00"));
    a.setze_zeit(e_gs_v_wl_um1, CZeitVDN("15.01.2025 10:05:07"));
    a.setze_zeit(e_gs_v_wl_um2, CZeitVDN("15.01.2025 10:40:00"));
    a.setze_zeit(e_gs_v_wl_um12, CZeitVDN("15.01.2025 10:31:00"));
    a.setze_double(e_gs_d_spuerwert, 12.5);
    a.setze_string(e_gs_s_undichtigkeit, CQString("Nein"));
    a.setze_bemerkung_30minuten(CQString("Zeile 1\r\nZeile 2"));
    CGasStoerung& b = satz("M2", "03.01.2024 10:00:00", false, 99, 2024);
    b.setze_string(e_gs_s_meld_inhalt, CQString("2"));
    b.setze_double(e_gs_d_spuerwert, 99999999.0);
    satz("kein_geruch", "04.01.2024 10:00:00", false, 99, 2024).setze_string(e_gs_s_meld_inhalt, CQString("11"));
    satz("februar", "04.02.2024 10:00:00", false, 99, 2024).setze_string(e_gs_s_meld_inhalt, CQString("1"));
    satz("anderes_jahr", "04.01.2023 10:00:00", false, 99, 2023).setze_string(e_gs_s_meld_inhalt, CQString("1"));
    auto bericht = monatsbericht(2024, 1);
    EXPECT_EQ(spalte(*bericht, 1), QStringList({"M2", "M1"}));
    EXPECT_EQ(spalte(*bericht, 5), QStringList({"Gasausströmung", "Gasgeruch"}));
    EXPECT_EQ(spalte(*bericht, 10), QStringList({"", "10:05:07"}));
    EXPECT_EQ(spalte(*bericht, 12), QStringList({"", "10:31:00"}));
    // Customer version 1: the actual arrival decides when it is set.
    EXPECT_EQ(spalte(*bericht, 13), QStringList({"-", "31"}));
    EXPECT_EQ(spalte(*bericht, 14), QStringList({"", "Zeile 1  Zeile 2"}));
    EXPECT_EQ(spalte(*bericht, 15), QStringList({"00001", "00002"}));
    const QVariant spuerwert = bericht->gib_form().listView->model()->index(1, 8).data();
    EXPECT_EQ(spuerwert.type(), QVariant::Double);
    EXPECT_DOUBLE_EQ(spuerwert.toDouble(), 12.5);
    EXPECT_TRUE(zelle(*bericht, 0, 8).isEmpty());
}

// A new monthly report shows the month before today and its year; the
// years of the loaded networks come first.
TEST_F(GasTagesbericht, MonatsvorauswahlVormonat)
{
    CGasTagesBericht b(1, nullptr, CQString("Monatsbericht"));
    const QDate heute = QDate::currentDate();
    const int monat = heute.month() == 1 ? 12 : heute.month() - 1;
    const int jahr = heute.month() == 1 ? heute.year() - 1 : heute.year();
    EXPECT_EQ(b.gib_form().MonatcB->count(), 12);
    EXPECT_EQ(b.gib_form().MonatcB->currentText(), QString(gib_monatsname(static_cast<unsigned>(monat))));
    EXPECT_EQ(b.gib_form().JahrcB->currentText(), QString::number(jahr));
    EXPECT_TRUE(b.gib_form().fvondatum->isHidden());
    EXPECT_TRUE(b.gib_form().fZeitbereich->isHidden());
    EXPECT_FALSE(b.gib_form().JahrcB->isHidden());
}

namespace {

const CQExcelDatei::CBlatt* finde_blatt(const std::vector<CQExcelDatei::CBlatt>& blaetter, const char* name)
{
    for (const auto& bl : blaetter)
        if (bl.name == QLatin1String(name)) return &bl;
    return nullptr;
}

QVariant wert(const CQExcelDatei::CBlatt& blatt, int z, int s)
{
    auto it = blatt.zellen.find({z, s});
    return it == blatt.zellen.end() ? QVariant() : it->second.wert;
}

}  // namespace

// The daily workbook: header cells, one worksheet row per shown row from
// row 6, the first letter of "VU J/N", line breaks as blanks, no counter,
// no empty cell written; the end day only with a range; cancelling writes
// nothing.
TEST_F(GasTagesbericht, TagesexportNachZelleGelesen)
{
    QTemporaryDir ordner;
    CGasStoerung& a = satz("A", "05.03.2024 08:00:00");
    a.setze_string(e_gs_s_stoer_ort, CQString("Nord\nstadt\r"));
    a.setze_string(e_gs_s_undichtigkeit, CQString("Ja"));
    satz("B", "05.03.2024 09:00:00", false);
    auto b = tagesbericht(TAG);
    fdatei = ordner.filePath("bericht");
    CLogMitschnitt log;
    b->SlotExportBericht();
    EXPECT_TRUE(fmeldungen.isEmpty()) << fmeldungen.join('\n').toStdString();
    EXPECT_EQ(fvorschlag, "tb_Gas_2024-03-05|Tagesbericht_Gas|Dateiname zum Speichern des Tagesberichtes vorgeben");
    const QString datei = fdatei + ".xlsx";
    EXPECT_TRUE(log.zeilen.contains("INFO|Tagesbericht Gas " + datei)) << log.zeilen.join('\n').toStdString();
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(datei, blaetter, fehler)) << fehler.toStdString();
    const CQExcelDatei::CBlatt* blatt = finde_blatt(blaetter, "Tagesbericht");
    ASSERT_TRUE(blatt);
    EXPECT_EQ(wert(*blatt, 2, 1).toString(), "Tagesmeldung Gas");
    EXPECT_EQ(wert(*blatt, 3, 3).toString(), "2024-03-05  06:00:00");
    EXPECT_FALSE(wert(*blatt, 4, 3).isValid());
    EXPECT_EQ(wert(*blatt, 6, 1).toString(), "S");
    EXPECT_EQ(wert(*blatt, 6, 2).toString(), "A");
    EXPECT_EQ(wert(*blatt, 7, 1).toString(), "M");
    EXPECT_EQ(wert(*blatt, 6, 7).toString(), "Nord stadt ");
    EXPECT_EQ(wert(*blatt, 6, 11).toString(), "J");
    EXPECT_FALSE(wert(*blatt, 7, 11).isValid());
    EXPECT_EQ(wert(*blatt, 6, 16).toString(), "N");
    EXPECT_FALSE(wert(*blatt, 6, 18).isValid());
    EXPECT_FALSE(wert(*blatt, 8, 2).isValid());

    // Sorted by the user: exported in the shown order.
    b->gib_form().listView->sortByColumn(1, Qt::DescendingOrder);
    b->gib_form().fZeitbereich->setChecked(true);
    b->gib_form().fbisdatum->setDate(TAG.addDays(2));
    b->SlotExportBericht();
    ASSERT_TRUE(CQExcelDatei::lese_mappe(datei, blaetter, fehler));
    blatt = finde_blatt(blaetter, "Tagesbericht");
    ASSERT_TRUE(blatt);
    EXPECT_EQ(wert(*blatt, 4, 3).toString(), "2024-03-08  06:00:00");
    EXPECT_EQ(wert(*blatt, 6, 2).toString(), "B");
    EXPECT_EQ(wert(*blatt, 7, 2).toString(), "A");

    fdatei.clear();
    b->SlotExportBericht();
    EXPECT_TRUE(fmeldungen.isEmpty());
}

// The monthly workbook: the month header, the tracer value as a number, an
// unset one left empty, the remark on one line.
TEST_F(GasTagesbericht, MonatsexportNachZelleGelesen)
{
    QTemporaryDir ordner;
    CGasStoerung& a = satz("M1", "03.01.2024 10:00:00", false);
    a.setze_string(e_gs_s_meld_inhalt, CQString("1"));
    a.setze_double(e_gs_d_spuerwert, 12.5);
    a.setze_bemerkung_30minuten(CQString("a\tb\nc"));
    satz("M2", "04.01.2024 10:00:00", false).setze_string(e_gs_s_meld_inhalt, CQString("2"));
    auto b = monatsbericht(2024, 1);
    fdatei = ordner.filePath("monat");
    b->SlotExportBericht();
    EXPECT_TRUE(fmeldungen.isEmpty()) << fmeldungen.join('\n').toStdString();
    EXPECT_TRUE(fvorschlag.startsWith("mb_Gas_Januar_2024|Monatsbericht_Gas|")) << fvorschlag.toStdString();
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(fdatei + ".xlsx", blaetter, fehler)) << fehler.toStdString();
    const CQExcelDatei::CBlatt* blatt = finde_blatt(blaetter, "Monatsbericht");
    ASSERT_TRUE(blatt);
    EXPECT_EQ(wert(*blatt, 3, 4).toString(), "Januar 2024");
    EXPECT_DOUBLE_EQ(wert(*blatt, 6, 9).toDouble(), 12.5);
    EXPECT_FALSE(wert(*blatt, 7, 9).isValid());
    EXPECT_EQ(wert(*blatt, 6, 15).toString(), "a b c");
    EXPECT_FALSE(wert(*blatt, 6, 16).isValid());
}

// A failed save is reported and logged as an error, never as done, and
// leaves no file.
TEST_F(GasTagesbericht, FehlgeschlagenesSpeichernIstFehler)
{
    QTemporaryDir ordner;
    satz("A", "05.03.2024 08:00:00");
    auto b = tagesbericht(TAG);
    fdatei = ordner.filePath("bericht");
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CFehlspeicherung; });
    CLogMitschnitt log;
    b->SlotExportBericht();
    ASSERT_EQ(fmeldungen.size(), 1);
    EXPECT_EQ(fmeldungen[0], QString(gib_programmname()) + "|Datenträger voll");
    EXPECT_TRUE(log.zeilen.contains("ERROR|Datenträger voll")) << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(log.zeilen.filter("INFO|Tagesbericht").isEmpty());
    // Neither the chosen file nor a part of it is left.
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The gas commands open a report window in the main window's MDI area.
TEST_F(GasTagesbericht, BefehleSindRegistriert)
{
    registriere_gas_tagesbericht();
    EXPECT_TRUE(gib_gas_befehl(EGasBefehl::vadro_tagesbericht));
    EXPECT_TRUE(gib_gas_befehl(EGasBefehl::vadro_monatsbericht));
}

namespace {

// The next widget of the focus chain that is not a part of w.
QWidget* naechster_im_tab(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    while (n && n != w && w->isAncestorOf(n)) n = n->nextInFocusChain();
    return n;
}

}  // namespace

// The window: the widgets of the mode, the range box enabling the end day,
// the tab chain, texts that fit, and a screenshot of each mode.
TEST_F(GasTagesbericht, FormTexteTabfolgeUndBildschirmfoto)
{
    CGasStoerung& a = satz("0815", "05.03.2024 08:00:00");
    a.setze_string(e_gs_s_stoer_ort, CQString("Nordstadt"));
    a.setze_zeit(e_gs_v_meld_zeit, CZeitVDN("05.03.2024 07:05:00"));
    auto b = tagesbericht(TAG);
    const Ui_GasTagesBericht& f = b->gib_form();
    EXPECT_EQ(b->objectName(), "Tagesbericht");
    EXPECT_EQ(b->windowTitle(), "V.ADRO Tagesbericht Gas");
    EXPECT_TRUE(f.JahrcB->isHidden());
    EXPECT_FALSE(f.fbisdatum->isEnabled());
    QTest::mouseClick(f.fZeitbereich, Qt::LeftButton);
    EXPECT_TRUE(f.fbisdatum->isEnabled());
    QTest::mouseClick(f.fZeitbereich, Qt::LeftButton);
    EXPECT_FALSE(f.fbisdatum->isEnabled());
    EXPECT_EQ(f.fvondatum->displayFormat(), "dd.MM.yyyy");
    EXPECT_EQ(f.fvondatum->maximumDate(), QDate(2100, 12, 30));
    EXPECT_EQ(f.fbisdatum->maximumDate(), QDate(2100, 12, 31));
    EXPECT_EQ(f.listView->model()->columnCount(), 18);
    EXPECT_EQ(f.listView->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(naechster_im_tab(f.fbisdatum), f.pushExport);
    EXPECT_EQ(naechster_im_tab(f.pushExport), f.listView);
    // Typing a day and pressing the refresh button fills the table anew.
    f.fvondatum->setDate(TAG.addDays(1));
    QTest::mouseClick(f.pushRefresh, Qt::LeftButton);
    EXPECT_EQ(f.listView->model()->rowCount(), 0);
    f.fvondatum->setDate(TAG);
    QTest::mouseClick(f.pushRefresh, Qt::LeftButton);
    EXPECT_EQ(f.listView->model()->rowCount(), 1);

    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas");
    QDir().mkpath(ablage);
    b->resize(900, 500);
    EXPECT_TRUE(pruefe_texte_passen(b.get()));
    EXPECT_TRUE(b->grab().save(ablage + QStringLiteral("/gas_tagesbericht.png")));

    auto m = monatsbericht(2024, 3);
    m->resize(900, 500);
    EXPECT_EQ(m->gib_form().listView->model()->columnCount(), 16);
    EXPECT_TRUE(pruefe_texte_passen(m.get()));
    EXPECT_TRUE(m->grab().save(ablage + QStringLiteral("/gas_monatsbericht.png")));
}

// The sub-window: titled by the mode, 900 x 500; closing it deletes the
// report, deleting the report closes and deletes the sub-window.
TEST_F(GasTagesbericht, UnterfensterLebtMitDemBericht)
{
    QPointer<CGasTagesBericht> monat = new CGasTagesBericht(1, nullptr, CQString("Monatsbericht"));
    monat->zeige_als_unterfenster();
    QPointer<CQMdiSubWindow> rahmen = monat->gib_unterfenster();
    ASSERT_TRUE(rahmen);
    EXPECT_EQ(rahmen->windowTitle(), "V.ADRO Monatsbericht Gas");
    EXPECT_EQ(rahmen->size(), QSize(900, 500));
    EXPECT_TRUE(rahmen->testAttribute(Qt::WA_DeleteOnClose));
    rahmen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rahmen);
    EXPECT_FALSE(monat);

    auto* tag = new CGasTagesBericht(0, nullptr, CQString("Tagesbericht"));
    tag->zeige_als_unterfenster();
    rahmen = tag->gib_unterfenster();
    EXPECT_EQ(rahmen->windowTitle(), "V.ADRO Tagesbericht Gas");
    delete tag;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rahmen);
}

// Without the test's seam the program's rights decide: with no rights layer
// in this process neither a message nor a fault is readable, so none is
// listed.
TEST_F(GasTagesbericht, OhneRechteschichtWirdNichtsGelistet)
{
    satz("S1", "05.03.2024 08:00:00");
    satz("M1", "05.03.2024 09:00:00", false);
    EXPECT_EQ(spalte(*tagesbericht(TAG), 1).size(), 2);
    CGasTagesBericht::gib_dienste().darf_lesen = {};
    EXPECT_TRUE(spalte(*tagesbericht(TAG), 1).isEmpty());
}
