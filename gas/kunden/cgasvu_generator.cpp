/*
 * Lets the user pick house connections from a filtered table and creates one supply-interruption
 * stage of a gas fault for each marked row. initialisiere ties the dialog to a fault and fills the
 * selections and times; the filter slots then fetch rows through the shared look-ups into fmodell,
 * which the table shows sorted through fproxy. Changes of the times go through pruefe_zeiten,
 * which alone enables the take-over button. uebernehmen_slot checks the times again, collects the
 * selected proxy rows and writes each into a new stage.
 */
#include "gas/kunden/cgasvu_generator.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <cstdlib>

namespace {

// Must equal the number of column constants below and of the header texts in leere_tabelle, which
// are read by index up to this count.
constexpr int kSpalten = 8;
// The order is that of the tab-separated look-up values; filtere_anschluesse fills by position and
// uebernehme_zeile reads by these constants, so both sides must change together.
enum { eOrtsteil, eNummer, eBezeichnung, eBezirk, eGemeinde, eVersorgungsbereich, eG3E_FID, eEbene };

// The leading decimal number of the text as C reads it; 0 without one.
long fuehrende_zahl(const QString& text)
{
    const QByteArray latin1 = text.toLatin1();
    return std::strtol(latin1.constData(), nullptr, 10);
}

}  // namespace

// Returns one instance for the whole program, created at the first call, so functions set through
// the reference apply to later look-ups. Callers test each function first, because calling an
// empty std::function throws.
SGasVUAnschlussQuellen& gib_gas_vu_anschlussquellen()
{
    static SGasVUAnschlussQuellen quellen;
    return quellen;
}

// setupUi has to come first, as leere_tabelle and the connections use its widgets. The combo boxes
// are connected by activated, which Qt emits for a user's choice and not for changes made by code.
CVU_gasgenerator_huvanto::CVU_gasgenerator_huvanto(QWidget* parent, const CQString& name) : CDialog(parent, name)
{
    form.setupUi(this);
    leere_tabelle();
    connect(form.BezirkcB, QOverload<int>::of(&QComboBox::activated), this, &CVU_gasgenerator_huvanto::BezirkSlot);
    connect(form.GemeindecB, QOverload<int>::of(&QComboBox::activated), this, &CVU_gasgenerator_huvanto::GemeindeSlot);
    connect(form.VersorgungsbereichcB, QOverload<int>::of(&QComboBox::activated), this,
            &CVU_gasgenerator_huvanto::VersorgungsbereichSlot);
    connect(form.pfilternButton, &QPushButton::clicked, this, &CVU_gasgenerator_huvanto::filternSlot);
    connect(form.fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CVU_gasgenerator_huvanto::zeita_geaendert_slot);
    connect(form.fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CVU_gasgenerator_huvanto::zeite_geaendert_slot);
    connect(form.pokButton, &QPushButton::clicked, this, &CVU_gasgenerator_huvanto::uebernehmen_slot);
    connect(form.pbreakButton, &QPushButton::clicked, this, &QDialog::close);
}

CVU_gasgenerator_huvanto::~CVU_gasgenerator_huvanto() = default;

// Remembers the state in fsignale_blockiert so that leere_tabelle can apply it again and
// fuelle_gemeinden can restore it. Blocking stops signals sent by these objects; the dialog's
// slots can still be called directly.
void CVU_gasgenerator_huvanto::blockiere_signale(bool an)
{
    fsignale_blockiert = an;
    blockSignals(an);
    form.BezirkcB->blockSignals(an);
    form.GemeindecB->blockSignals(an);
    form.VersorgungsbereichcB->blockSignals(an);
    form.fbeginDatumEdit2->blockiere_signale(an);
    form.fendeDatumEdit2->blockiere_signale(an);
}

// Sets up a fresh model and proxy, both children of the dialog, and drops the fault. It runs in
// the constructor and again at the start of initialisiere, which therefore must set fstoerung
// afterwards.
void CVU_gasgenerator_huvanto::leere_tabelle()
{
    fanzahl_neue_vu = 0;
    blockiere_signale(fsignale_blockiert);
    fstoerung = nullptr;
    fmodell = new QStandardItemModel(0, kSpalten, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    // Appended rows are not sorted in by themselves; filtere_anschluesse sorts once after filling
    // instead.
    fproxy->setDynamicSortFilter(false);
    CQTableView* t = form.tabelleView;
    t->setze_modelle(fmodell, fproxy);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // In this mode a click toggles a row and leaves the others marked, so several connections can
    // be taken over together.
    t->setSelectionMode(QAbstractItemView::MultiSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setToolTip(tr("Anlagen durch Anklicken markieren<BR>Strg: weitere Station<BR>Shift: Bereich markieren"));
    const QStringList koepfe{tr("Ortsteil"),     tr("Nummer"),          tr("Bezeichung"),
                             tr("Netzbezirk"),   tr("Netzgemeinde"),    tr("Versorgungsbereich."),
                             tr("G3E_FID"),      tr("Ebene")};
    for (int c = 0; c < kSpalten; ++c) fmodell->setHeaderData(c, Qt::Horizontal, koepfe.at(c));
    t->show();
    t->setze_spaltenbreiten();
    form.fbeginDatumEdit2->setze_pflicht(true);
    form.fendeDatumEdit2->setze_pflicht(true);
    form.pokButton->setEnabled(false);
}

// Without a fault the table stays empty and the take-over button disabled. Signals are blocked
// while boxes and times are filled, so the validity flags are set by hand at the end.
// pruefe_zeiten is not run here; the button stays disabled until a date change triggers the check.
void CVU_gasgenerator_huvanto::initialisiere(CGasStoerung* stoerung)
{
    leere_tabelle();
    fmarkiert.clear();
    fstoerung = stoerung;
    if (!fstoerung) return;
    if (fstoerung->ist_schreibgeschuetzt()) form.pokButton->hide();
    form.netzanzeigeLabel->setText(fstoerung->gib_schluessel().gib_netznummer());
    form.fnetznameLabel->setText(fstoerung->gib_netzname());
    blockiere_signale(true);
    form.tabelleView->setToolTip(tr("Station durch Anklicken übernehmen"));

    const SGasVUAnschlussQuellen& q = gib_gas_vu_anschlussquellen();
    const QStringList bezirke = q.bezirke ? q.bezirke() : QStringList();
    const QStringList bereiche = q.versorgungsbereiche ? q.versorgungsbereiche() : QStringList();
    form.BezirkcB->clear();
    form.VersorgungsbereichcB->clear();
    form.GemeindecB->clear();
    for (const QString& b : bezirke) form.BezirkcB->fuege_eintrag_ein(CQString(b));
    for (const QString& b : bereiche) form.VersorgungsbereichcB->fuege_eintrag_ein(CQString(b));
    form.VersorgungsbereichcB->setze_aktuellen_text(CQString());
    form.GemeindecB->setze_aktuellen_text(CQString());

    // The begin falls back to the fault's e_gs_v_ta time, the end to the begin. With a begin of
    // 10:00 and no end, both are 10:00, which pruefe_zeiten rejects until a later end is entered.
    CZeitVDN beginn = fstoerung->gib_vu_beginn(0, 0);
    if (beginn.ist_ungueltig()) beginn = fstoerung->gib_zeit(e_gs_v_ta);
    CZeitVDN ende = fstoerung->gib_vu_ende(0, 0, false);
    if (ende.ist_ungueltig()) ende = beginn;
    const int berichtsjahr = fstoerung->gib_schluessel().gib_jahr();
    // The begin field takes the year of a valid begin, the end field the report year. A begin in
    // 2023 on a fault of report year 2024 gives 2023 and 2024.
    const int jahr = !beginn.ist_ungueltig() ? beginn.gib_qdatetime().date().year() : berichtsjahr;
    form.fbeginDatumEdit2->setze_jahr_text(CQString(QString::number(jahr)));
    form.fendeDatumEdit2->setze_jahr_text(CQString(QString::number(berichtsjahr)));
    form.fbeginDatumEdit2->setze_wert(beginn, fstoerung->gib_zeit(e_gs_v_ta), true);
    form.fendeDatumEdit2->setze_wert(ende, beginn, false);
    fbeginn = beginn;
    fende = ende;
    fbeginn_gueltig = !beginn.ist_ungueltig();
    fende_gueltig = !ende.ist_ungueltig();
    form.HinweistextLabel->show();
    blockiere_signale(false);
}

void CVU_gasgenerator_huvanto::fuelle_gemeinden(const CQString& bezirk)
{
    // The earlier state is restored rather than signals simply switched on, so a caller that has
    // blocked them keeps them blocked.
    const bool vorher = fsignale_blockiert;
    blockiere_signale(true);
    form.GemeindecB->clear();
    const SGasVUAnschlussQuellen& q = gib_gas_vu_anschlussquellen();
    if (q.gemeinden)
        for (const QString& g : q.gemeinden(bezirk)) form.GemeindecB->fuege_eintrag_ein(CQString(g));
    blockiere_signale(vorher);
}

// A new district clears the supply area, since a filter run uses one or the other, and reloads the
// municipalities. No connections are fetched yet; that takes a municipality choice or the filter
// button.
void CVU_gasgenerator_huvanto::BezirkSlot(int)
{
    const bool vorher = form.VersorgungsbereichcB->blockSignals(true);
    form.VersorgungsbereichcB->setEditText(QString());
    fmodell->removeRows(0, fmodell->rowCount());
    fuelle_gemeinden(CQString(form.BezirkcB->currentText()));
    form.VersorgungsbereichcB->blockSignals(vorher);
}

// Filters by district and municipality even if a supply area is still entered.
void CVU_gasgenerator_huvanto::GemeindeSlot(int) { filtere_anschluesse(false); }

void CVU_gasgenerator_huvanto::VersorgungsbereichSlot(int)
{
    fmodell->removeRows(0, fmodell->rowCount());
    filtere_anschluesse(true);
}

// A supply area, when entered, takes precedence over district and municipality.
void CVU_gasgenerator_huvanto::filternSlot()
{
    filtere_anschluesse(!form.VersorgungsbereichcB->currentText().isEmpty());
}

// Passes either district and municipality with nach_bezirk true, or a non-empty supply area with
// an empty municipality and nach_bezirk false. The designation pattern applies in both cases. Old
// rows are removed before the look-up, so a failed one leaves the table empty.
void CVU_gasgenerator_huvanto::filtere_anschluesse(bool nach_versorgungsbereich)
{
    fmarkiert.clear();
    fmodell->removeRows(0, fmodell->rowCount());
    CQString kriterium(form.BezirkcB->currentText());
    CQString gemeinde(form.GemeindecB->currentText());
    bool nach_bezirk = true;
    if (nach_versorgungsbereich) {
        // The empty supply area leaves no criterion but the pattern.
        kriterium = CQString(form.VersorgungsbereichcB->currentText());
        if (!kriterium.isEmpty()) {
            nach_bezirk = false;
            gemeinde = CQString();
        }
    }
    const CQString muster = form.BezeichnunglE->gib_text();
    const SGasVUAnschlussQuellen& q = gib_gas_vu_anschlussquellen();
    QStringList ergebnis;
    if (!q.anschluesse || !q.anschluesse(kriterium, gemeinde, muster, nach_bezirk, ergebnis)) return;
    // Entry 0 is the empty entry, so a result of three entries gives two rows.
    for (int i = 1; i < ergebnis.size(); ++i) {
        const QStringList teile = ergebnis.at(i).split(QLatin1Char('\t'));
        QList<QStandardItem*> zeile;
        // value() yields an empty string past the end, so a short entry gives empty cells instead
        // of an invalid access.
        for (int c = 0; c < kSpalten - 1; ++c) zeile << new QStandardItem(teile.value(c));
        // The last column takes the first non-empty part from the eighth on. Eight tab-ended
        // values split into nine parts, the ninth empty, so normally the eighth is used.
        QString rest;
        for (int c = kSpalten - 1; c < teile.size() && rest.isEmpty(); ++c) rest = teile.at(c);
        zeile << new QStandardItem(rest);
        fmodell->appendRow(zeile);
    }
    form.tabelleView->passe_spaltenbreiten_an(false);
    form.tabelleView->show();
    form.tabelleView->setSortingEnabled(true);
    form.tabelleView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // The cells hold strings, so the order is that of text.
    fproxy->sort(0, Qt::AscendingOrder);
}

void CVU_gasgenerator_huvanto::zeita_geaendert_slot(bool avalid)
{
    fbeginn_gueltig = avalid;
    pruefe_zeiten();
}

void CVU_gasgenerator_huvanto::zeite_geaendert_slot(bool avalid)
{
    fende_gueltig = avalid;
    pruefe_zeiten();
}

CZeitVDN CVU_gasgenerator_huvanto::gib_zeit_beginn() const
{
    return form.fbeginDatumEdit2 ? CZeitVDN(form.fbeginDatumEdit2->gib_qdatetime()) : CZeitVDN();
}

CZeitVDN CVU_gasgenerator_huvanto::gib_zeit_ende() const
{
    return form.fendeDatumEdit2 ? CZeitVDN(form.fendeDatumEdit2->gib_qdatetime()) : CZeitVDN();
}

// Both fields must be valid and the end strictly later than the begin. On success the duration is
// shown in hours: 5400 seconds / 3600.0 = 1.5. fbeginn and fende are refreshed from the fields
// here, and uebernehme_zeile relies on them. The hint is visible exactly when the button is
// disabled.
bool CVU_gasgenerator_huvanto::pruefe_zeiten()
{
    bool ok = false;
    if (fbeginn_gueltig && fende_gueltig) {
        fbeginn = gib_zeit_beginn();
        fende = gib_zeit_ende();
        if (!fbeginn.ist_ungueltig() && !fende.ist_ungueltig() && fende > fbeginn) {
            form.fvudauer_anz->setze_stunden(CZeitVDN::gib_differenz_sekunden(fende, fbeginn) / 3600.0);
            ok = true;
        }
    }
    if (!ok) form.fvudauer_anz->setze_stunden(99999999.0);
    form.pokButton->setEnabled(ok);
    form.HinweistextLabel->setVisible(!ok);
    return ok;
}

// The dialog is accepted even if nothing was created; the caller learns the result from
// gib_anzahl_neue_vu, which is then 0.
void CVU_gasgenerator_huvanto::uebernehmen_slot()
{
    fanzahl_neue_vu = 0;
    // Times not passing the check, or a viewed fault: nothing is created.
    if (fstoerung && !fstoerung->ist_schreibgeschuetzt() && pruefe_zeiten()) {
        const QItemSelectionModel* auswahl = form.tabelleView->selectionModel();
        // The row numbers are proxy rows, as displayed after sorting, and not rows of fmodell;
        // uebernehme_zeile must read through fproxy for the same reason.
        for (int r = 0; auswahl && r < fproxy->rowCount(); ++r)
            if (auswahl->rowIntersectsSelection(r, QModelIndex())) fmarkiert.insert(r);
        for (int r : fmarkiert) {
            ++fanzahl_neue_vu;
            fstufe = fstoerung->neue_versorgungsstufe(false);
            uebernehme_zeile(r);
        }
    }
    fmarkiert.clear();
    fstufe = nullptr;
    accept();
}

// Writes one displayed row into the stage in fstufe. Ortsteil and Versorgungsbereich are shown in
// the table but not copied.
void CVU_gasgenerator_huvanto::uebernehme_zeile(int zeile)
{
    auto text = [&](int spalte) { return fproxy->index(zeile, spalte).data().toString(); };
    CGasVersorgungsstufen* v = fstufe;
    if (!v) return;
    v->setze_string(e_gv_s_kennung, CQString(text(eNummer)));
    v->setze_string(e_gv_s_gemeinde, CQString(text(eGemeinde)));
    v->setze_string(e_gv_s_kommentar, CQString(text(eBezeichnung)));
    v->setze_string(e_gv_s_bezirk, CQString(text(eBezirk)));
    const QString fid = text(eG3E_FID);
    if (!fid.isEmpty()) {
        const long zahl = fuehrende_zahl(fid);
        // Text without a leading positive number leaves the field untouched.
        if (zahl > 0) v->setze_uint(e_gv_i_G3E_FID, static_cast<int>(zahl));
    }
    v->setze_vu_beginn(fbeginn);
    v->setze_vu_ende(fende);
    bool ok = false;
    const int ebene = text(eEbene).toInt(&ok, 10);
    // toInt needs the whole text to be a number: "2" gives 2, while an empty cell or "2 x" gives
    // 3.
    v->setze_uint(e_gv_i_kg, ok ? ebene : 3);
    v->setze_uint(e_gv_i_lv, 1);
    v->setze_bool(e_gv_b_relevant, true);
}
