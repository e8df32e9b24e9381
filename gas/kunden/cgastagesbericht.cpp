/*
 * Fills a list with gas faults for a daily report or, with modus 1, a monthly report of critical
 * notifications, and exports it to a spreadsheet. The constructor lays out the columns for its
 * mode once and then calls refresh, which empties and refills the list. Both fill methods collect
 * the readable faults in order of gib_berichtszeit and then write one row per fault by column
 * index. The header arrays, the fill methods and the export settings share these indexes and must
 * be changed together. Right checks, error messages and file choice can be replaced through
 * gib_dienste.
 */
#include "gas/kunden/cgastagesbericht.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/tabellen_export.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "users/rechte/caclright.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <set>

namespace {

// Index of "Spürwert" in MONATSKOEPFE, counted from 0. The column type, the cell text and the
// number column of the export all use it, so it has to follow the heading if that moves.
constexpr int SPALTE_SPUERWERT = 8;
constexpr int TYP_DOUBLE = 6;

QString tr_b(const char* text) { return QCoreApplication::translate("CGasTagesBericht", text); }

// The position is the column index used in fuelle_tagesbericht and exportiere_tagesbericht: 0 to
// 17, with the counter last. A heading put in between shifts the numbers in both.
const char* const TAGESKOEPFE[] = {"Störung/\nMeldung", "Nummer", "Datum", "von", "bis", "MOP", "Ort",
                                   "Betroffenes KC", "Alarmstufe", "Art der Meldung", "Undichtigkeit",
                                   "Störungsersteinsatz/\nEntstördienst", "Ereignis", "Störungsort",
                                   "Ereignisursache (DVGW)", "VU J/N", "VU-Dauer", "Zähler "};
// Indexes 0 to 15 for fuelle_monatsbericht and exportiere_monatsbericht, again with the counter
// last.
const char* const MONATSKOEPFE[] = {"Störung/\nMeldung", "Nummer", "Datum", "Ort", "Betroffenes KC",
                                    "Inhalt der Meldung", "Alarmstufe", "Undichtigkeit", "Spürwert",
                                    "Störungsersteinsatz", "Weitergeleitet", "Ankunft\nvor Ort",
                                    "Tatsächl. Ankunft\nvor Ort", "Kritische Zeit\n[min]", "Bemerkung", "Zähler "};

QString katalogtext(const char* katalog, const CQString& code)
{
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog));
    return k ? QString(k->gib_text2_zu_text1(code)) : QString();
}

QString datum(const CZeitVDN& z) { return z.ist_ungueltig() ? QString() : z.gib_datum_text(false, false); }

QString uhrzeit(const CZeitVDN& z, bool sekunden)
{
    return z.ist_ungueltig() ? QString() : QString::fromStdString(z.gib_zeit_text_std(sekunden, false, false));
}

// Joins forwarding fields 1 and 3, not 1 and 2: "A" and "B" give "A/B". With one of them empty the
// other stands alone without a slash.
QString ersteinsatz(const CGasStoerung& st)
{
    const QString a = st.gib_string(e_gs_s_wl_an1);
    const QString b = st.gib_string(e_gs_s_wl_an3);
    if (!a.isEmpty() && !b.isEmpty()) return a + QLatin1Char('/') + b;
    if (!b.isEmpty()) return b;
    return a;
}

QString mop(const CGasStoerung& st)
{
    switch (st.gib_schluessel().gib_druckstufe()) {
    case 0:
    case 1: return QStringLiteral("ND");
    case 2: return QStringLiteral("MD");
    case 3:
    case 4:
    case 5: return QStringLiteral("HD");
    default: return QString();
    }
}

// Pads to five digits, so 7 becomes "00007" and comparing the texts gives the same order as
// comparing the numbers up to 99999. Longer numbers stay uncut.
QString zaehler_text(unsigned n)
{
    const QString zahl = QString::number(n);
    return zahl.size() < 5 ? QString(5 - zahl.size(), QLatin1Char('0')) + zahl : zahl;
}

// In the Austrian variants the record's own mark; else any stage.
bool hat_unterbrechung(const CGasStoerung& st)
{
    if (ist_oesterreich_variante()) return st.gib_bool(e_gs_b_BNArelevant);
    return !st.gib_versorgungsstufen().empty();
}

// Without a network the right hangs on the network id stored in the record, otherwise on its
// evunummer and year.
bool darf_lesen_standard(const CGasStoerung& st)
{
    if (st.hat_kein_netz()) return CAclRight::bdarf_lesen(st.gib_uint(e_gs_g_netzid, true));
    return CBasisRechte::darf_evu_lesen(st.gib_string(e_gs_s_evunummer), st.gib_string(e_gs_i_jahr));
}

// A function set in gib_dienste replaces the standard check completely; melde and waehle do the
// same for the message box and the file dialog.
bool darf_lesen(const CGasStoerung& st)
{
    const auto& d = CGasTagesBericht::gib_dienste().darf_lesen;
    return d ? d(st) : darf_lesen_standard(st);
}

void melde(QWidget* eltern, const QString& titel, const QString& text)
{
    const auto& d = CGasTagesBericht::gib_dienste().melde_fehler;
    if (d)
        d(eltern, titel, text);
    else
        QMessageBox::critical(eltern, titel, text, QMessageBox::Ok);
}

QString waehle(const QString& typ, const QString& vorschlag, const QString& endung, const QString& titel)
{
    const auto& d = CGasTagesBericht::gib_dienste().waehle_datei;
    if (d) return d(gib_hauptwidget(), typ, vorschlag, endung, titel);
    return CFileDialog::waehle_datei(gib_hauptwidget(), &gib_sv_gas_dirs_exptagesbericht(), typ, vorschlag, endung,
                                     titel, false, true);
}

// The customer's template among the support files (.xlt, or .xltx for the
// program's own back end); empty when there is none.
QString vorlage(const char* name)
{
    const QString n = QString::fromLatin1(name);
    // The name is tried as given and then with an "x" added, so a .xlt file wins over a .xltx file
    // of the same name.
    for (const QString& kandidat : {n, n + QLatin1Char('x')}) {
        const QString pfad = suche_support_datei(kandidat, true, false);
        if (!pfad.isEmpty()) return pfad;
    }
    return QString();
}

// Asks for the file and writes the table; the program's back end writes .xlsx.
void exportiere(CGasTagesBericht& bericht, const QString& typ, const QString& vorschlag, const QString& dialogtitel,
                const char* vorlagenname, STabellenExport& v)
{
    const QString datei = waehle(typ, vorschlag, QStringLiteral(".xlsx"), dialogtitel);
    if (datei.isEmpty()) return;
    // Only the pointer is captured, so vorlagenname must outlive v; the callers pass string
    // literals, which live as long as the program.
    v.vorlage = [vorlagenname](const QString&) { return vorlage(vorlagenname); };
    exportiere_tabelle(&bericht, bericht.gib_form().listView, datei, v, melde);
}

}  // namespace

// One set for all reports, created at the first call. The reference is writable, so a change
// affects every report from then on, including those already open.
CGasTagesBericht::SDienste& CGasTagesBericht::gib_dienste()
{
    static SDienste dienste;
    return dienste;
}

// The reporting day runs from 06:00 to 06:00. 21600 seconds are 6 hours and 108000 are 30 hours,
// so 3 March alone gives 3 March 06:00 to 4 March 06:00, and a range up to 5 March ends on 6 March
// at 06:00. bis is ignored unless zeitbereich is set.
void CGasTagesBericht::gib_zeitraum(const QDate& von, const QDate& bis, bool zeitbereich, CZeitVDN& beginn,
                                    CZeitVDN& ende)
{
    beginn = CZeitVDN(von);
    beginn.addiere_sekunden(21600);
    ende = CZeitVDN(zeitbereich ? bis : von);
    ende.addiere_sekunden(108000);
}

// Falls back to the creation time when the first time is invalid. The result is still invalid if
// both are, which is why the fill methods test it before they sort the fault in.
CZeitVDN CGasTagesBericht::gib_berichtszeit(const CGasStoerung& st)
{
    const CZeitVDN beginn = st.gib_zeit(e_gs_v_ta);
    return beginn.ist_ungueltig() ? st.gib_zeit(e_gs_v_erstelldatum) : beginn;
}

// modus 1 builds the monthly report and any other value the daily one. Both share one form, so
// each mode hides the controls of the other.
CGasTagesBericht::CGasTagesBericht(int modus_, QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), modus(modus_)
{
    form.setupUi(this);
    connect(form.pushRefresh, &QPushButton::released, this, &CGasTagesBericht::refresh);
    connect(form.pushExport, &QPushButton::released, this, &CGasTagesBericht::SlotExportBericht);
    connect(form.fZeitbereich, &QCheckBox::toggled, this, &CGasTagesBericht::SlotEndeEnabled);
    // While this is set, refresh returns at once, so the list is not filled before the columns and
    // choices exist; the one call at the end does it.
    im_aufbau = true;
    if (modus == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{form.fZeitbereich, form.fvonLabel, form.fvondatum,
                                                          form.fbisLabel, form.fbisdatum})
            w->hide();
        lege_monatsspalten_an();
        fuelle_monatsauswahl();
    } else {
        form.JahrcB->hide();
        form.MonatcB->hide();
        for (QDateEdit* d : {form.fvondatum, form.fbisdatum}) {
            d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            d->setDate(QDate::currentDate());
        }
        form.fbisdatum->setEnabled(false);
        lege_tagesspalten_an();
    }
    im_aufbau = false;
    refresh();
}

CGasTagesBericht::~CGasTagesBericht()
{
    // A frame that goes takes this report along and has forgotten it
    // already; a report deleted on its own closes its frame.
    if (unterfenster) {
        CQMdiSubWindow* fenster = unterfenster.data();
        unterfenster.clear();
        // Taken out first, because closing the frame would also reach the widget inside it, and
        // this report is already being destroyed.
        if (fenster->widget() == this) fenster->setWidget(nullptr);
        fenster->close();
    }
}

void CGasTagesBericht::zeige_als_unterfenster()
{
    auto* fenster = new CQMdiSubWindow(0, nullptr);
    unterfenster = fenster;
    // Clears the pointer when the frame goes on its own, so that the destructor does not try to
    // close a frame that is itself on its way out.
    connect(fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { unterfenster.clear(); });
    fenster->setWidget(this);
    // Closing the frame thus deletes it and, as its child, this report.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    // Without an MDI area the frame opens as a window of its own.
    if (QMdiArea* mdi = gib_mdi_bereich()) mdi->addSubWindow(fenster);
    fenster->show();
    fenster->resize(fenster->minimumSizeHint());
    fenster->resize(900, 500);
    fenster->setWindowTitle(modus == 1 ? tr_b("V.ADRO Monatsbericht Gas") : tr_b("V.ADRO Tagesbericht Gas"));
}

void CGasTagesBericht::lege_spalten_an(const char* const* koepfe, int anzahl)
{
    for (int k = 0; k < anzahl; ++k) {
        form.listView->fuege_spalte_an(CQString(tr_b(koepfe[k])), -1);
        if (k + 1 < anzahl) form.listView->setze_spaltenausrichtung(k, Qt::AlignHCenter);
    }
    form.listView->setSelectionMode(QAbstractItemView::NoSelection);
}

void CGasTagesBericht::lege_tagesspalten_an()
{
    lege_spalten_an(TAGESKOEPFE, static_cast<int>(std::size(TAGESKOEPFE)));
}

void CGasTagesBericht::lege_monatsspalten_an()
{
    lege_spalten_an(MONATSKOEPFE, static_cast<int>(std::size(MONATSKOEPFE)));
}

// Preselects the month before the current one; in January that is December of the year before.
void CGasTagesBericht::fuelle_monatsauswahl()
{
    const QDate heute = QDate::currentDate();
    const int monat = heute.month() == 1 ? 12 : heute.month() - 1;
    const int jahr = heute.month() == 1 ? heute.year() - 1 : heute.year();
    std::list<CQString> monate;
    // The months must stay in calendar order, since fuelle_monatsbericht takes the month from
    // currentIndex() + 1.
    for (unsigned m = 1; m <= 12; ++m) monate.push_back(gib_monatsname(m));
    fuelle_combobox(form.MonatcB, monate, gib_monatsname(static_cast<unsigned>(monat)), true, true);
    std::list<CQString> jahre;
    for (int j : CGasNetze::gib_jahre()) jahre.push_back(CQString(QString::number(j)));
    fuelle_combobox(form.JahrcB, jahre, CQString(QString::number(jahr)), true, true);
}

void CGasTagesBericht::refresh()
{
    if (im_aufbau) return;
    setze_wartecursor(true);
    if (modus == 1)
        fuelle_monatsbericht();
    else
        fuelle_tagesbericht();
    setze_wartecursor(false);
}

void CGasTagesBericht::SlotExportBericht()
{
    if (modus == 1)
        exportiere_monatsbericht();
    else
        exportiere_tagesbericht();
}

void CGasTagesBericht::SlotEndeEnabled() { form.fbisdatum->setEnabled(form.fZeitbereich->isChecked()); }

void CGasTagesBericht::schliesse_fuellung()
{
    form.listView->passe_spaltenbreiten_an(false);
    form.listView->setze_sortierindikator(-1);
    form.listView->clearSelection();
}

void CGasTagesBericht::fuelle_tagesbericht()
{
    form.listView->loesche_alle_zeilen();
    CZeitVDN beginn;
    CZeitVDN ende;
    gib_zeitraum(form.fvondatum->date(), form.fbisdatum->date(), form.fZeitbereich->isChecked(), beginn, ende);
    // Sorted by report time; a multimap because two faults may have the same time and a map would
    // drop the second.
    std::multimap<CZeitVDN, CGasStoerung*> auswahl;
    for (CGasStoerung* st : CGasStoerung::geladene_stoerungen()) {
        if (!st || !darf_lesen(*st)) continue;
        const CZeitVDN t = gib_berichtszeit(*st);
        if (t.ist_ungueltig()) continue;
        if (t >= beginn && ende >= t) auswahl.emplace(t, st);
    }
    unsigned zaehler = 1;
    for (const auto& [zeit, st] : auswahl) {
        auto* zeile = new CTabellenZeile;
        zeile->tabellenzeile_anlegen(form.listView, nullptr, false);
        auto setze = [zeile](int k, const QString& text) { zeile->tabellenzeile_setze_text(k, CQString(text)); };
        // The selection goes by gib_berichtszeit, but "Datum" and "von" show the notification
        // time, so a row can show a time outside the chosen period.
        const CZeitVDN meldung = st->gib_zeit(e_gs_v_meld_zeit);
        setze(0, st->hat_kein_netz() ? QStringLiteral("M") : QStringLiteral("S"));
        setze(1, st->gib_nummer());
        setze(2, datum(meldung));
        setze(3, uhrzeit(meldung, false));
        setze(4, uhrzeit(st->gib_zeit(e_gs_v_wl_um10), false));
        setze(5, mop(*st));
        setze(6, st->gib_string(e_gs_s_stoer_ort));
        setze(7, st->gib_string(e_gs_s_KC));
        setze(8, st->gib_string(e_gs_s_meld_alarmstufe));
        setze(9, st->gib_string(e_gs_s_meld_art));
        setze(10, st->gib_string(e_gs_s_undichtigkeit));
        setze(11, ersteinsatz(*st));
        setze(12, katalogtext("Unfallart", st->gib_string(e_gs_s_ua)));
        setze(13, katalogtext("Stoerungsort", st->gib_string(e_gs_s_stoerort)));
        setze(14, katalogtext("Ereignisursache", st->gib_string(e_gs_s_eursache)));
        const bool vu = hat_unterbrechung(*st);
        setze(15, vu ? QStringLiteral("Ja") : QStringLiteral("Nein"));
        // GAS_NICHT_GESETZT marks a missing duration, also when there was no interruption, and the
        // cell then stays empty. The division below drops the remainder, so 150 gives 2.
        const unsigned dauer = vu ? st->gib_vu_dauer(0, 0) : GAS_NICHT_GESETZT;
        if (dauer != GAS_NICHT_GESETZT) setze(16, QString::number(dauer / 60));
        setze(17, zaehler_text(zaehler++));
    }
    schliesse_fuellung();
}

void CGasTagesBericht::fuelle_monatsbericht()
{
    form.listView->loesche_alle_zeilen();
    const int jahr = form.JahrcB->currentText().toInt();
    const int monat = form.MonatcB->currentIndex() + 1;
    // Each row below is created with a pointer to this member, so it must be set before the loop
    // that creates them.
    spaltentypen = {qMakePair(SPALTE_SPUERWERT, TYP_DOUBLE)};
    std::multimap<CZeitVDN, CGasStoerung*> auswahl;
    for (CGasStoerung* st : CGasStoerung::gib_stoerungen_jahr(jahr)) {
        if (!st || !st->ist_kritische_meldung() || !darf_lesen(*st)) continue;
        const CZeitVDN t = gib_berichtszeit(*st);
        if (t.ist_ungueltig() || t.gib_monat() != monat) continue;
        auswahl.emplace(t, st);
    }
    unsigned zaehler = 1;
    for (const auto& [zeit, st] : auswahl) {
        auto* zeile = new CTabellenZeile;
        zeile->tabellenzeile_anlegen(form.listView, &spaltentypen, false);
        auto setze = [zeile](int k, const QString& text) { zeile->tabellenzeile_setze_text(k, CQString(text)); };
        setze(0, st->hat_kein_netz() ? QStringLiteral("M") : QStringLiteral("S"));
        setze(1, st->gib_nummer());
        setze(2, datum(st->gib_zeit(e_gs_v_meld_zeit)));
        setze(3, st->gib_string(e_gs_s_stoer_ort));
        setze(4, st->gib_string(e_gs_s_KC));
        setze(5, katalogtext("Meldungsinhalt", st->gib_string(e_gs_s_meld_inhalt)));
        setze(6, st->gib_string(e_gs_s_meld_alarmstufe));
        setze(7, st->gib_string(e_gs_s_undichtigkeit));
        const double spuerwert = st->gib_double(e_gs_d_spuerwert, true);
        // An unset value leaves the cell empty instead of showing the marker. With 'g' and 15
        // digits the text has no trailing zeros: 0.25 stays "0.25".
        if (spuerwert != static_cast<double>(GAS_NICHT_GESETZT))
            setze(SPALTE_SPUERWERT, QString::number(spuerwert, 'g', 15));
        setze(9, ersteinsatz(*st));
        setze(10, uhrzeit(st->gib_zeit(e_gs_v_wl_um1), true));
        setze(11, uhrzeit(st->gib_zeit(e_gs_v_wl_um2), true));
        setze(12, uhrzeit(st->gib_zeit(e_gs_v_wl_um12), true));
        const int kritisch = st->gib_minuten_bis_wl_um2(false);
        // The marker is cast to int to match the signed return value. Unlike an unset Spürwert, a
        // missing time is shown, as "-".
        setze(13, kritisch == static_cast<int>(GAS_NICHT_GESETZT) ? QStringLiteral("-") : QString::number(kritisch));
        setze(14, als_eine_zeile(st->gib_bemerkung_30minuten(), false));
        setze(15, zaehler_text(zaehler++));
    }
    schliesse_fuellung();
}

void CGasTagesBericht::exportiere_tagesbericht()
{
    const QDate von = form.fvondatum->date();
    STabellenExport v;
    v.blatt = QStringLiteral("Tagesbericht");
    v.titel_loeschen = v.titel_excel = tr_b("Tagesbericht Gas");
    v.protokoll = tr_b("Tagesbericht Gas %1");
    v.kopfzellen = {{{2, 1}, QStringLiteral("Tagesmeldung Gas")},
                    {{3, 3}, von.toString(Qt::ISODate) + QStringLiteral("  06:00:00")}};
    // The end follows gib_zeitraum: a range up to 5 March is headed 6 March 06:00, hence the added
    // day. Without a range only the start is written.
    if (form.fZeitbereich->isChecked())
        v.kopfzellen.push_back(
            {{4, 3}, form.fbisdatum->date().addDays(1).toString(Qt::ISODate) + QStringLiteral("  06:00:00")});
    // The counter (the last column) stays out.
    v.letzte_spalte = 16;
    v.erstes_zeichen = {10, 15};
    v.ohne_umbruch = {0, 6, 7, 9, 12, 13, 14};
    exportiere(*this, QStringLiteral("Tagesbericht_Gas"), QStringLiteral("tb_Gas_") + von.toString(Qt::ISODate),
               tr_b("Dateiname zum Speichern des Tagesberichtes vorgeben"), "vadro_vorlage_tagesbericht_gas.xlt", v);
}

void CGasTagesBericht::exportiere_monatsbericht()
{
    const QString monat = form.MonatcB->currentText();
    const QString jahr = form.JahrcB->currentText();
    STabellenExport v;
    v.blatt = QStringLiteral("Monatsbericht");
    v.titel_loeschen = v.titel_excel = tr_b("Monatsbericht Gas");
    v.protokoll = tr_b("Monatsbericht Gas %1");
    v.kopfzellen = {{{3, 4}, monat + QLatin1Char(' ') + jahr}};
    // Index 14 is "Bemerkung", which leaves out the counter at 15.
    v.letzte_spalte = 14;
    v.erstes_zeichen = {7};
    v.ohne_umbruch = {0, 3, 4, 5, 9};
    v.ohne_umbruch_tab = {14};
    v.zahlspalte = SPALTE_SPUERWERT;
    v.nachkommastellen_wie_gezeigt = false;
    exportiere(*this, QStringLiteral("Monatsbericht_Gas"), QStringLiteral("mb_Gas_") + monat + QLatin1Char('_') + jahr,
               tr_b("Dateiname zum Speichern des Monatsberichtes vorgeben"), "vadro_vorlage_monatsbericht_gas.xlt", v);
}
