/*
 * Shows stations in a table and either creates supply stages for a fault from the marked rows or,
 * in a selection mode, takes over the one clicked row and closes. The constructor builds the
 * widgets; then a setter notes the mode and setze_stoerung arranges the table, presets the times
 * and starts the first reading. lese_stationen fills the table and fzeilen side by side, and the
 * take-over finds its rows in fzeilen by their row number in the source model. fleitsystem and the
 * customer version decide on columns, filters and source.
 */
#include "zevav/entry/cvu_generator.h"

#include "zevav/db/fremddatenbanken.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vdncodes.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/ckalenderdialog.h"
#include "foundation/widgets/pixmaps.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>

using namespace vu_generator;

std::function<SVuQuelle()>& gib_vu_quelle()
{
    // Returned by reference, so the source can be replaced from outside. The default gathers
    // connection, statements and columns anew on every call and so follows changed settings.
    static std::function<SVuQuelle()> quelle = [] {
        SVuQuelle q;
        q.db = gib_vu_verbindung();
        q.select_status = gib_vu_select_status();
        q.select_hv = gib_vu_select_hv();
        q.spalten = gib_vu_spalten();
        return q;
    };
    return quelle;
}

KlassenId CVU_generator::klassen_id() { return gib_generator_klasse(); }

namespace {

QString tr_gen(const char* text) { return QCoreApplication::translate("CVU_generator", text); }

SVuQuelle lies_quelle()
{
    const auto& q = gib_vu_quelle();
    // Calling an empty std::function would throw, so a cleared source yields a default SVuQuelle
    // instead.
    return q ? q() : SVuQuelle();
}

// The cell as a value of its column type, so that numbers and times sort by
// value.
QVariant als_zellwert(const CQString& text, int typ)
{
    const QString t = QString(text).trimmed();
    if (t.isEmpty()) return QVariant(QString());
    // Type 6 is read as a decimal number, 2 as an integer and 16 as a time. As integers 9 sorts
    // before 10, while as text "10" would come before "9".
    if (typ == 6) {
        double w = 0.0;
        if (lies_dezimal(t, w)) return QVariant(w);
    } else if (typ == 2) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok) return QVariant(n);
    } else if (typ == 16) {
        CZeitVDN z;
        if (lies_zeit(t, z)) return QVariant(z.gib_qdatetime());
    }
    // Text that does not parse as its type, or has no type, is kept as it is, untrimmed, so
    // nothing is lost for sorting.
    return QVariant(QString(text));
}

}  // namespace

CVU_generator::CVU_generator(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags,
                             const bool& aohne_stoerung, const bool& anis)
    : CDialog(eltern, name, flags), fohne_stoerung(aohne_stoerung)
{
    (void)modal;
    form.setupUi(this);
    const unsigned kv = gib_ovmisc_kundenversion();
    fleitsystem = !anis;
    fkundenansicht = anis && (kv == 5 || kv == 25);
    // Must run before the connections below, because it creates the two date fields they refer to.
    init_dialog();
    // In control-system mode the columns depend on the fault, so the table waits for
    // setze_stoerung or one of the selection setters.
    if (!fleitsystem) richte_tabelle_ein();
    connect(form.cuwswBox, QOverload<int>::of(&QComboBox::activated), this, &CVU_generator::cuwswSlot);
    connect(form.cstkabkBox, QOverload<int>::of(&QComboBox::activated), this, &CVU_generator::cstkabkSlot);
    connect(form.pfilternButton, &QPushButton::clicked, this, &CVU_generator::filtern_slot);
    connect(fbeginn_edit, &CDatumLineEdit2::date_changed_signal, this, &CVU_generator::zeita_geaendert_slot);
    connect(fende_edit, &CDatumLineEdit2::date_changed_signal, this, &CVU_generator::zeite_geaendert_slot);
    connect(form.pokButton, &QPushButton::clicked, this, &CVU_generator::uebernehmen_slot);
    connect(form.pbreakButton, &QPushButton::clicked, this, &CVU_generator::close);
    connect(form.fawdate, &QPushButton::clicked, this, &CVU_generator::awdateSlot);
    connect(form.faktTime, &QPushButton::clicked, this, &CVU_generator::aktTimeeSlot);
}

CVU_generator::~CVU_generator()
{
    // Only the list of pointers is dropped; the stages themselves are not deleted here.
    fneue_vu.clear();
    // Deleting the table takes it off the dialog's list of children, so Qt does not delete it a
    // second time. The models are children of the dialog and go after it.
    delete ftabelle;
}

void CVU_generator::init_dialog()
{
    fanzahl_neue_vu = 0;
    blockiere_signale(fsignale_blockiert);
    fstoerung = nullptr;
    ffehlerort = nullptr;

    // The table from the form is only a placeholder; the CQTableView created below takes over in
    // its layout.
    form.tableView->hide();
    form.gridLayout3->removeWidget(form.tableView);
    fmodell = new QStandardItemModel(0, 3, this);
    fproxymodell = new QSortFilterProxyModel(this);
    fproxymodell->setSourceModel(fmodell);
    // Keeps Qt from sorting again with every cell that is set, so rows do not move while the table
    // is being filled.
    fproxymodell->setDynamicSortFilter(false);
    // Sorting uses the typed values that zeige_zeile stores under this role, not the text shown in
    // the cells.
    fproxymodell->setSortRole(Qt::UserRole);
    ftabelle = new CQTableView(this, 0);
    ftabelle->setObjectName(QStringLiteral("ftabelle"));
    ftabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    form.gridLayout3->addWidget(ftabelle, 3, 0);
    ftabelle->setze_modelle(fmodell, fproxymodell);
    ftabelle->setze_tooltip(tr_gen("Stationen durch Anklicken markieren<BR>Strg: weitere Station<BR>Shift: Bereich markieren"));
    // The model starts with three columns; they are removed so that the titled columns added next
    // are the only ones.
    fmodell->setColumnCount(0);
    ftabelle->fuege_spalte_an(tr_gen("Stationskennung"), -1);
    ftabelle->fuege_spalte_an(tr_gen("Stationsname"), -1);
    ftabelle->fuege_spalte_an(tr_gen("inst. Sr [MVA]"), -1);
    ftabelle->setze_spaltenbreiten();
    connect(ftabelle, &QTableView::clicked, this, &CVU_generator::tabrowSelected);

    form.fbeginDatumEdit->hide();
    form.fendeDatumEdit->hide();
    form.begintextLabel_2->hide();
    form.endtextLabel_2->hide();
    const QColor pflicht(250, 200, 201);
    fbeginn_edit = new CDatumLineEdit2(form.frame6, CQString("fbeginDatumEdit2"));
    fende_edit = new CDatumLineEdit2(form.frame6, CQString("fendeDatumEdit2"));
    for (CDatumLineEdit2* e : {fbeginn_edit, fende_edit}) {
        e->setMinimumSize(150, 0);
        e->setMaximumSize(150, 20);
        e->setze_pflicht(true);
        e->setze_pflichtfarbe(pflicht);
    }
    form.layout25->addWidget(fbeginn_edit, 0, 1);
    form.layout25->addWidget(fende_edit, 0, 3);

    form.itemLabel->hide();
    form.itemValue->hide();
    form.HinweistextLabel->hide();
    form.groupBox2->show();
    form.groupBox3->show();
    form.vudauertextLabel->show();
    form.fvudauer_anz->show();
    form.vudauertextLabel_2->show();
    form.groupBox2->setTitle(tr_gen("Stationsfilter"));
    form.groupBox3->hide();
    if (gib_ovmisc_kundenversion() == 10) form.groupBox2->hide();
    richte_kundenitem_ein();
    form.fawdate->hide();
    form.faktTime->hide();
    form.fawdate->setIcon(gib_icon(CQString("common_kal"), true));
    form.faktTime->setIcon(gib_icon(CQString("common_uhr"), true));
    form.fawdate->setText(QString());
    form.faktTime->setText(QString());
}

void CVU_generator::blockiere_signale(bool an)
{
    // Remembers the state so that the list-filling methods can restore it and know whether to
    // start a reading. The date fields are not blocked: blocking a parent does not block its
    // children, so a date_changed_signal still reaches its slots.
    fsignale_blockiert = an;
    blockSignals(an);
    form.cuwswBox->blockSignals(an);
    form.cstkabkBox->blockSignals(an);
}

bool CVU_generator::ist_auswahlmodus() const
{
    // In one of these modes a click on a row finishes the dialog; otherwise only the OK button
    // takes rows over.
    return fauswahl_leitung || fauswahl_netzstation || fauswahl_fehlerort || fauswahl_abzweig || fauswahl_station;
}

// Can run several times for one dialog, with or without a fault, so it starts by clearing the
// column roles and later the types. Whoever changes fstoerung has to do so before calling it,
// because modes, titles and the choice of query depend on the fault.
void CVU_generator::richte_tabelle_ein()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 5) fkundenansicht = false;
    if (kv == 1) fleitsystem = false;
    fspalten.leere_rollen();
    fspalten.anzahl = 3;
    if (fleitsystem) {
        setze_leitsystem_standard(fspalten, kv);
        const bool normal = fstoerung && fstoerung->ist_erfassungsmodus_normal();
        form.fawdate->setVisible(normal);
        form.faktTime->setVisible(normal);
        // The button for the current time makes sense only when the fault belongs to the current
        // year, since aktTimeeSlot enters a period that ends now.
        if (normal)
            form.faktTime->setEnabled(QDate::currentDate().year() == static_cast<int>(fstoerung->gib_jahr()));
    } else if (kv == 1 || kv == 2 || kv == 10 || kv == 16 || kv == 20 || kv == 22 || kv == 36) {
        fspalten.ende = 1;
        fspalten.rn2 = 2;
    }
    ftabelle->setze_spalte(0, tr_gen("Stationskennung"), -1);
    ftabelle->setze_spalte(1, tr_gen("Stationsname"), -1);
    ftabelle->setze_spalte(2, tr_gen("inst. Sr [MVA]"), -1);
    if (kv == 10) {
        ftabelle->setze_spalte(0, tr_gen("Umspannanlage"), -1);
        ftabelle->setze_spalte(1, tr_gen("Bezeichung"), -1);
        ftabelle->setze_spalte(2, tr_gen("inst. Sr [kVA]"), -1);
    }
    // Called after the general headings, so that headings set for a customer replace them.
    setze_kundenkoepfe();
    fspalten.typen.clear();
    fspalten.trenner = CQString();
    if (fleitsystem) {
        fdatum_mit_sekunden = true;
        const SVuQuelle q = lies_quelle();
        // The choice is stored because lese_stationen must run the same statement from which the
        // columns are derived here; otherwise cells and roles would not fit together.
        fhv_abfrage = kv == 23 && fstoerung && fstoerung->ist_hochspannung();
        lese_spalten_aus_select(fspalten, fhv_abfrage ? q.select_hv : q.select_status, q.spalten);
        if (kv == 5) fspalten.trenner = CQString(" ");
    }
    fanzahl_neue_vu = 0;
    blockiere_signale(fsignale_blockiert);
    // With the time filter on, the two times limit the query. With it off, they are the period
    // whose duration berechne_dauer shows.
    fzeitfilter = fleitsystem;
    form.pfilternButton->setVisible(fleitsystem);
    if (fleitsystem) {
        // The fixed headings set above are discarded; the number of columns now comes from the
        // SELECT.
        ftabelle->loesche_alles();
        for (int i = 0; i < fspalten.anzahl; ++i)
            ftabelle->fuege_spalte_an(gib_spaltentitel(fspalten, i, fstoerung, kv), -1);
        form.groupBox2->hide();
        form.groupBox3->hide();
        form.vudauertextLabel->hide();
        form.fvudauer_anz->hide();
        form.vudauertextLabel_2->hide();
        fspalten.typen[fspalten.beginn] = 16;
        fspalten.typen[fspalten.ende] = 16;
    } else {
        fspalten.anzahl = ftabelle->gib_spaltenzahl();
    }
    if (kv == 5 || kv == 25) richte_tabelle_morbrin_zobrel_ein();
    // A role without a column is negative and is skipped.
    for (int spalte : {fspalten.rn2, fspalten.last, fspalten.rn3, fspalten.rt, fspalten.rn4, fspalten.area,
                       fspalten.trafo, fspalten.relevant})
        if (spalte >= 0) ftabelle->setze_spaltenausrichtung(spalte, Qt::AlignHCenter);
    if (fspalten.rn2 >= 0) fspalten.typen[fspalten.rn2] = 6;
    if (fspalten.last >= 0) fspalten.typen[fspalten.last] = 6;
    // A missing begin or end column has the index -1, and the assignments above would then have
    // left a type under that key. Removing it leaves only real columns.
    fspalten.typen.erase(-1);
    // Stays off until berechne_dauer finds a usable period or, in control-system mode, a row is
    // clicked.
    form.pokButton->setEnabled(false);
}

void CVU_generator::setze_stoerung(CStoerung* astoerung)
{
    // A missing fault is accepted only when the dialog was created to work without one; the table
    // is then left as it was.
    if (!astoerung && !fohne_stoerung) {
        CQCat::gib_instanz()->fatal(CQString(QStringLiteral("CVU_generator::setze_stoerung: ! astoerung:%1").arg(605)));
        return;
    }
    fstoerung = astoerung;
    if (fstoerung && fstoerung->ist_schreibgeschuetzt()) form.pokButton->hide();
    // Comes after fstoerung is set, because the layout asks for the fault, and before the block
    // below, which overrides two flags that it sets or uses.
    richte_tabelle_ein();
    if (fohne_stoerung) {
        for (QWidget* w : std::initializer_list<QWidget*>{form.netzLabel, form.fnetznameLabel, form.itemLabel,
                                                          form.begintextLabel, form.endtextLabel,
                                                          form.vudauertextLabel, form.fvudauer_anz,
                                                          form.vudauertextLabel_2, form.pfilternButton,
                                                          fbeginn_edit, fende_edit, form.pokButton})
            w->hide();
        // With both flags off, lese_stationen turns to the customer's own source and needs no
        // period.
        fzeitfilter = false;
        fleitsystem = false;
    }
    if (fstoerung) {
        const CSchluessel k = fstoerung->gib_schluessel();
        form.netzanzeigeLabel->setText(QString(k.netz_nr));
        form.fnetznameLabel->setText(tr_gen("Spannungsebene %1 (%2 kV)")
                                         .arg(static_cast<int>(k.spgruppe))
                                         .arg(QString(gib_spannung_text(k.spgruppe))));
    }
    blockiere_signale(true);
    if (fauswahl_station) setWindowTitle(tr_gen("Auswahl Station"));
    else if (fauswahl_fehlerort) setWindowTitle(tr_gen("Auswahl Fehlerort"));
    else if (fauswahl_abzweig) setWindowTitle(tr_gen("Auswahl Leistungsschalter (Abzweig)"));

    CZeitVDN beginn;
    CZeitVDN ende;
    if (fstoerung && (fauswahl_station || fauswahl_fehlerort || fauswahl_abzweig)) {
        int position = 0;
        if (fauswahl_station) {
            form.pokButton->hide();
            if (!fzeitfilter) {
                fbeginn_edit->setze_aktiv(false);
                fende_edit->setze_aktiv(false);
            }
            ftabelle->setze_tooltip(tr_gen("Station durch Anklicken übernehmen"));
            const auto& stufen = fstoerung->gib_versorgungsstufen();
            const auto it = std::find(stufen.begin(), stufen.end(), fvu);
            // Positions are shown counting from 1: the third stage has distance 2 and shows 3. A
            // stage not in the list shows the number of stages instead.
            position = static_cast<int>(it - stufen.begin()) + (it == stufen.end() ? 0 : 1);
            // When a stage is being edited, its own times are the starting values for the date
            // fields.
            if (fvu) {
                beginn = fvu->gib_beginn_direkt();
                ende = fvu->gib_ende_direkt();
            }
        } else {
            form.itemLabel->setText(tr_gen("Fe"));
            position = fstoerung->gib_fehlerort_position(dynamic_cast<CVDNFehlerort*>(ffehlerort));
        }
        form.itemValue->setText(QString::number(position));
        form.itemLabel->show();
        form.itemValue->show();
    }
    const unsigned kv = gib_ovmisc_kundenversion();
    bool kundenvorgabe = false;
    if (kv == 5 && !fleitsystem) {
        setze_morbrin_vorgabe(beginn, ende);
        kundenvorgabe = true;
    } else if (kv == 25 && !fleitsystem) {
        setze_zobrel_vorgabe(beginn, ende);
        kundenvorgabe = true;
    } else {
        kundenvorgabe = fstoerung && setze_kundenvorgabe(beginn, ende);
    }
    // Suggests a period from the times last saved by speichere_zeiten, unless a customer preset
    // applied. It also replaces times taken from a stage above.
    if (!kundenvorgabe && fstoerung && fzeitfilter) {
        const SZeitraum z = schlage_zeiten_vor(*fstoerung, gib_sv_privat_auto_vu_beginn().gib_qwert(),
                                               gib_sv_privat_auto_vu_ende().gib_qwert());
        beginn = z.beginn;
        ende = z.ende;
        if (beginn.ist_ungueltig() || ende.ist_ungueltig()) form.pfilternButton->setEnabled(false);
    }
    if (fstoerung && !fohne_stoerung && !fauswahl_leitung && !fauswahl_fehlerort && !fauswahl_abzweig)
        setze_datumsfelder(beginn, ende);
    // Released before the first reading, because the slots called next may start readings only
    // while signals are not blocked.
    blockiere_signale(false);
    // Every branch ends in lese_stationen: directly, through cuwswSlot in line selection, or
    // through cstkabkSlot, which first updates the customer's designation.
    if (kv == 16 || kv == 22)
        lese_stationen();
    else if (fauswahl_leitung)
        cuwswSlot(form.cuwswBox->currentIndex());
    else if (fleitsystem)
        lese_stationen();
    else
        cstkabkSlot(form.cstkabkBox->currentIndex());
}

void CVU_generator::setze_datumsfelder(CZeitVDN beginn, CZeitVDN ende)
{
    // Needs a fault; the caller checks for it.
    const SDatumswerte d = gib_datumswerte(*fstoerung, beginn, ende);
    const CQString jahr(QString::number(fstoerung->gib_jahr()));
    // A begin with a year of its own keeps it, so an interruption may start in the year before the
    // fault's. Only a year of 0 falls back to the fault's year. The end always gets the fault's
    // year.
    fbeginn_edit->setze_jahr(d.beginn, d.beginn.gib_jahr() != 0 ? CQString(QString::number(d.beginn.gib_jahr())) : jahr);
    fende_edit->setze_jahr(d.ende, jahr);
    fbeginn_edit->setze_wert(d.beginn, d.untergrenze, true);
    // The begin is the lower limit of the end field.
    fende_edit->setze_wert(d.ende, d.beginn, false);
}

void CVU_generator::setze_versorgungsstufe(CVu_base* avu)
{
    fvu = avu;
    // Set before setze_stoerung is called, because title, position and preset times depend on the
    // flag. The same holds for the fault location and feeder setters.
    fauswahl_station = true;
    if (gib_ovmisc_kundenversion() == 25) fkundenansicht = true;
    // A null stage leads to a null fault, which setze_stoerung accepts only in a dialog without a
    // fault.
    setze_stoerung(avu ? avu->gib_stoerung() : nullptr);
}

void CVU_generator::setze_fehlerort(CFe_base* afehlerort)
{
    fauswahl_fehlerort = true;
    ffehlerort = afehlerort;
    setze_stoerung(afehlerort ? afehlerort->gib_stoerung() : nullptr);
}

void CVU_generator::setze_abzweig(CFe_base* afehlerort)
{
    // Shares ffehlerort with setze_fehlerort, but a clicked row does not change the fault
    // location; it ends up in fabzweig for the caller.
    fauswahl_abzweig = true;
    ffehlerort = afehlerort;
    setze_stoerung(afehlerort ? afehlerort->gib_stoerung() : nullptr);
}

void CVU_generator::setze_leitung_umspannung_auswahl()
{
    fauswahl_leitung = true;
    // Only arranges the table. The first reading starts with setze_stoerung or with a filter slot.
    richte_tabelle_ein();
}

void CVU_generator::setze_netzstation_auswahl()
{
    fauswahl_netzstation = true;
    richte_tabelle_ein();
}

CZeitVDN CVU_generator::gib_zeit_beginn() { return fbeginn_edit ? CZeitVDN(fbeginn_edit->gib_qdatetime()) : CZeitVDN(); }

CZeitVDN CVU_generator::gib_zeit_ende() { return fende_edit ? CZeitVDN(fende_edit->gib_qdatetime()) : CZeitVDN(); }

CQString CVU_generator::gib_filterteil(CQString afilter, unsigned int apos)
{
    return vu_generator::gib_filterteil(afilter, apos);
}

// ---- filter combos: the lists belong to the customer sources ----

bool CVU_generator::fuelle_uwsw_liste(const CQString& auswahl)
{
    const unsigned kv = gib_ovmisc_kundenversion();
    // The earlier state is restored at the end, so a call made while signals are already blocked
    // does not release them too soon.
    const bool alt = fsignale_blockiert;
    blockiere_signale(true);
    form.cuwswBox->clear();
    bool gefunden = false;
    if (kv == 5 || kv == 25)
        gefunden = fuelle_uwsw_morbrin_zobrel(auswahl);
    else
        fuelle_kunden_uwsw(auswahl, gefunden);
    blockiere_signale(alt);
    return gefunden;
}

bool CVU_generator::fuelle_stkabk_liste(const CQString& auswahl)
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool alt = fsignale_blockiert;
    blockiere_signale(true);
    form.cstkabkBox->clear();
    bool gefunden = false;
    if (kv == 5 || kv == 25)
        gefunden = fuelle_stkabk_morbrin_zobrel(auswahl);
    else
        fuelle_kunden_stkabk(auswahl, gefunden);
    blockiere_signale(alt);
    // Filling a combo box from code does not emit activated, so the slot is called by hand to read
    // the stations for the new list. While signals are blocked this is left out.
    if (!fsignale_blockiert) cstkabkSlot(0);
    return gefunden;
}

void CVU_generator::cuwswSlot(int index)
{
    (void)index;
    // In line selection the first combo box alone determines the rows. Otherwise it refills the
    // second one, and that in turn starts the reading.
    if (fauswahl_leitung)
        lese_stationen();
    else
        fuelle_stkabk_liste(CQString());
}

void CVU_generator::cstkabkSlot(int index)
{
    (void)index;
    zeige_kunden_stkbezeichnung();
    lese_stationen();
}

void CVU_generator::stat_auswahlCB()
{
    uebernimm_kundenitem_filter();
    lese_stationen();
}

void CVU_generator::filtern_slot() { lese_stationen(); }

// ---- the station query ----

void CVU_generator::zeige_zeile(const SZeile& zeile, bool vergeben)
{
    QList<QVariant> texte;
    for (const CQString& t : zeile) texte << QVariant(QString(t));
    const int r = ftabelle->fuege_zeile_an(texte, false, vergeben);
    // Shown as text, sorted by value.
    for (size_t i = 0; i < zeile.size() && static_cast<int>(i) < fmodell->columnCount(); ++i) {
        // A column without a registered type gets 0, for which als_zellwert keeps the text.
        const auto it = fspalten.typen.find(static_cast<int>(i));
        fmodell->setData(fmodell->index(r, static_cast<int>(i)),
                         als_zellwert(zeile[i], it == fspalten.typen.end() ? 0 : it->second), Qt::UserRole);
    }
    // fzeilen has to grow in step with the source model, because the take-over uses a source row
    // number as its index. A row added to only one of them would shift every later selection.
    fzeilen.push_back(zeile);
}

void CVU_generator::lese_stationen(int)
{
    ftabelle->loesche_alle_zeilen();
    // Emptied together with the table, so that row numbers and fzeilen start again at 0.
    fzeilen.clear();
    const unsigned kv = gib_ovmisc_kundenversion();
    // Without the time filter the rows come from the customer's source, and none of the
    // control-system steps below apply.
    if (!fzeitfilter) {
        if (kv == 5 || kv == 25)
            lese_stationen_morbrin_zobrel();
        else
            lese_kundenstationen();
        return;
    }
    const SVuQuelle q = lies_quelle();
    // The table stays empty for this customer version and when there is no connection.
    if (kv == 41 || !q.db) return;
    const int spg = fstoerung ? static_cast<int>(fstoerung->gib_schluessel().spgruppe) : NG;
    // Takes its limits from the date fields as they stand now, so changed times count only from
    // the next reading on.
    const SAbfrage abfrage = baue_leitsystem_abfrage(fhv_abfrage ? q.select_hv : q.select_status,
                                                     fbeginn_edit ? gib_zeit_beginn() : CZeitVDN(),
                                                     fende_edit ? gib_zeit_ende() : CZeitVDN(), spg);
    std::vector<SLeitsystemZeile> gelesen;
    lese_leitsystem_vuliste(q.db, abfrage, fspalten, fdatum_mit_sekunden, gelesen);
    const bool zeige_vergebene = gib_sv_privat_vuauto_anzeige_stufe().gib_wert() == E_JA;
    for (const SLeitsystemZeile& l : gelesen) {
        // The first row without a begin ends the list; rows after it are not shown either.
        if (QString(l.beginn).isEmpty()) break;
        const SZeile zeile = baue_leitsystem_zellen(l, fspalten, fstoerung);
        const bool vergeben = fstoerung && ist_zeile_vergeben(*fstoerung, zeile, fspalten, true, kv);
        // Rows already assigned to the fault are hidden when stages are being created, unless the
        // setting asks for them. When a single station, fault location or feeder is picked they
        // stay visible, marked as assigned.
        if (vergeben && !zeige_vergebene && !fauswahl_station && !fauswahl_fehlerort && !fauswahl_abzweig) continue;
        zeige_zeile(zeile, vergeben);
    }
    ftabelle->passe_spaltenbreiten_an(false);
    if (fspalten.beginn >= 0) ftabelle->setze_sortierindikator(fspalten.beginn);
    // For this version the second call replaces the sort column just set from the begin role.
    if (kv == 5) ftabelle->setze_sortierindikator(1);
}

// ---- times ----

void CVU_generator::berechne_dauer()
{
    bool bereit = false;
    if (fbeginn_gueltig && fende_gueltig) {
        // NG means that no duration could be formed; the field then shows none and OK stays off.
        // Otherwise seconds become hours, for example 5400 / 3600 = 1.5.
        const int64_t d = gib_dauer_sekunden(gib_zeit_beginn(), gib_zeit_ende());
        if (d != NG) {
            form.fvudauer_anz->setze_stunden(static_cast<double>(d) / 3600.0);
            bereit = true;
        }
    }
    if (!bereit) form.fvudauer_anz->setze_stunden(NG);
    const bool schreibbar = !(fstoerung && fstoerung->ist_schreibgeschuetzt());
    // Needs two valid times, a duration and a fault that may be changed. The hint text, in
    // contrast, depends on the times alone.
    form.pokButton->setEnabled(bereit && schreibbar);
    form.HinweistextLabel->setVisible(!bereit);
}

void CVU_generator::zeita_geaendert_slot(bool avalid)
{
    fbeginn_gueltig = avalid;
    // With the time filter on, the fields only limit the query, so neither duration nor OK button
    // depends on them.
    if (!fzeitfilter) berechne_dauer();
    if (fbeginn_edit && fende_edit) {
        // The end field is set again with its own value just to get the new begin as its lower
        // limit. Its signals are blocked meanwhile, so that this does not count as a change of the
        // end.
        const bool alt = fende_edit->blockSignals(true);
        fende_edit->setze_wert(gib_zeit_ende(), gib_zeit_beginn(), false);
        fende_edit->blockSignals(alt);
    }
}

void CVU_generator::zeite_geaendert_slot(bool avalid)
{
    fende_gueltig = avalid;
    if (!fzeitfilter) berechne_dauer();
}

void CVU_generator::awdateSlot()
{
    CZeitVDN heute;
    heute.setze_jetzt();
    CKalenderDialog kalender(this);
    if (fstoerung) {
        const int jahr = static_cast<int>(fstoerung->gib_jahr());
        // Only days in the fault's year can be chosen; today is preselected when it lies in that
        // year.
        kalender.setze_minimaldatum(QDate(jahr, 1, 1));
        kalender.setze_maximaldatum(QDate(jahr, 12, 31));
        if (heute.gib_jahr() == jahr) kalender.setze_datum(QDate(heute.gib_jahr(), heute.gib_monat(), heute.gib_tag()));
    }
    if (kalender.exec() != QDialog::Accepted) return;
    const QDate tag = kalender.gib_datum();
    // Covers the whole chosen day, from 00:00:00 to 23:59:59. The rows are not read again here;
    // that takes the filter button.
    const CZeitVDN beginn(tag.day(), tag.month(), tag.year(), 0, 0, 0, 0);
    const CZeitVDN ende(tag.day(), tag.month(), tag.year(), 23, 59, 59, 0);
    fbeginn_edit->setze_wert(beginn, beginn, true);
    fende_edit->setze_wert(ende, beginn, false);
}

void CVU_generator::aktTimeeSlot()
{
    CZeitVDN ende;
    ende.setze_jetzt();
    ende.setze_millisek(0);
    CZeitVDN beginn = ende;
    // 18000 seconds are five hours: at 14:30:10 the period runs from 09:30:10 to 14:30:10, and at
    // 02:00 it begins on the previous day at 21:00. As with the calendar, the rows change only
    // after filtering.
    beginn.addiere_sekunden(-18000);
    fbeginn_edit->setze_wert(beginn, beginn, true);
    fende_edit->setze_wert(ende, beginn, false);
}

// ---- take-over and row click ----

void CVU_generator::speichere_zeiten()
{
    // Writes fzeit_beginn and fzeit_ende, which the caller must have set. setze_stoerung offers
    // them again as the suggested period the next time.
    gib_sv_privat_auto_vu_beginn().setze_qwert(CQString(fzeit_beginn.gib_datum_zeit_text(true, true, false)));
    gib_sv_privat_auto_vu_ende().setze_qwert(CQString(fzeit_ende.gib_datum_zeit_text(true, true, false)));
}

void CVU_generator::speichere_stationsauswahl(const CQString& text) { gib_sv_privat_filter_snameauswahl().setze_qwert(text); }

void CVU_generator::speichere_leitungauswahl(const CQString& text)
{
    gib_sv_privat_filter_leitung_umspannungauswahl().setze_qwert(text);
}

void CVU_generator::speichere_fehlerortauswahl(const CQString& text)
{
    gib_sv_privat_filter_cfehlerortauswahl().setze_qwert(text);
}

std::vector<int> CVU_generator::gib_markierte_zeilen() const
{
    std::vector<int> zeilen;
    const QItemSelectionModel* auswahl = ftabelle->selectionModel();
    if (!auswahl) return zeilen;
    for (const QModelIndex& i : auswahl->selectedIndexes()) {
        // The view may be sorted, so its row numbers are translated to source rows, which match
        // the indexes of fzeilen.
        const QModelIndex quelle = fproxymodell->mapToSource(i);
        if (quelle.isValid()) zeilen.push_back(quelle.row());
    }
    // Selecting rows yields one index per column. Rows 4 and 2 with three columns give six
    // entries, which end up as 2, 4.
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    return zeilen;
}

SUebernahme CVU_generator::gib_uebernahme() const
{
    // Put together anew for each take-over, so it carries the columns and modes as
    // richte_tabelle_ein last left them.
    SUebernahme u;
    u.spalten = fspalten;
    u.nach_rollen = fleitsystem || fkundenansicht;
    u.leitsystem = fleitsystem;
    u.kundenversion = gib_ovmisc_kundenversion();
    return u;
}

void CVU_generator::pruefe_stoerung()
{
    // Needs a fault. The messages are collected in a local text and not shown here.
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
}

void CVU_generator::uebernehmen_slot()
{
    // Starts from zero on every press, because the dialog can stay open after an attempt that
    // created nothing.
    fanzahl_neue_vu = 0;
    fneue_vu.clear();
    if (fstoerung && fstoerung->ist_schreibgeschuetzt()) return;
    fzeit_beginn = gib_zeit_beginn();
    fzeit_ende = gib_zeit_ende();
    // The begin is adjusted to the fault's own time before saving, so the stored suggestion and
    // the new stages use the same value.
    if (fstoerung) fzeit_beginn = passe_beginn_an(fzeit_beginn, fstoerung->gib_ta());
    // Done before the selection is looked at, so the period is remembered even when no row is
    // marked.
    speichere_zeiten();
    const std::vector<int> markiert = gib_markierte_zeilen();
    if (fstoerung && !markiert.empty()) {
        const SErzeugt e = erzeuge_stufen(*fstoerung, fzeilen, markiert, gib_uebernahme(), fzeit_beginn, fzeit_ende);
        for (CVersorgungsstufen* v : e.stufen) fneue_vu.push_back(v);
        fanzahl_neue_vu = static_cast<int>(e.stufen.size());
        // One message appears for each rejected row; the stages from the other rows are kept.
        for (size_t i = 0; i < e.abgelehnt.size(); ++i)
            QMessageBox::critical(this, tr_gen("Autom. Versorgungsstufen"),
                                  tr_gen("Versorgungsstufe kann nicht übernommen werden!\nDie Stationskennung muß "
                                         "mit >K-<,>N-< oder >W-< beginnen!"),
                                  QMessageBox::Ok, QMessageBox::NoButton);
        pruefe_stoerung();
    }
    // Closes only when at least one stage was created. If nothing was marked or every row was
    // rejected, the hint below appears and the dialog stays open for another try.
    if (fanzahl_neue_vu > 0) {
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Information, tr_gen("Versorgungsunterbrechungen"),
                    tr_gen("Keine Stationen ausgewählt !"), QMessageBox::NoButton, this);
    box.addButton(tr_gen("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void CVU_generator::tabrowSelected(const QModelIndex& index)
{
    (void)index;
    // In control-system mode no duration is calculated, so the click on a row is what enables OK.
    if (fleitsystem && !(fstoerung && fstoerung->ist_schreibgeschuetzt())) form.pokButton->setEnabled(true);
    if (!ist_auswahlmodus()) return;
    // With a write-protected fault the click just closes the dialog; nothing is written, and
    // fstufe_geschrieben is not set.
    if (fstoerung && fstoerung->ist_schreibgeschuetzt()) {
        accept();
        return;
    }
    const std::vector<int> markiert = gib_markierte_zeilen();
    // Several rows can be marked, but only the one with the lowest source row number counts. The
    // bounds check guards the access to fzeilen.
    if (markiert.empty() || markiert.front() >= static_cast<int>(fzeilen.size())) return;
    const SZeile& zeile = fzeilen[static_cast<size_t>(markiert.front())];
    const CQString kennung = zeile.empty() ? CQString() : zeile[0];
    const CQString name = zeile.size() > 1 ? zeile[1] : CQString();
    // Identifier and name joined by a semicolon, for example "K-12;Nord". Without a fault this
    // pair is stored as a setting, because there is no object to write to.
    const CQString paar(QString(kennung) + QLatin1Char(';') + QString(name));
    if (fauswahl_leitung || fauswahl_netzstation) {
        if (fstoerung) {
            fstoerung->setze_morbrinkeyleitung(kennung);
            fstoerung->setze_morbrinleitung(name);
        } else {
            speichere_leitungauswahl(paar);
        }
    } else if (fauswahl_fehlerort) {
        if (fstoerung) {
            if (auto* fo = dynamic_cast<CVDNFehlerort*>(ffehlerort)) {
                fo->setze_betriebsmittelkenn(kennung);
                fo->setze_betriebsmittelname(name);
            }
        } else {
            speichere_fehlerortauswahl(paar);
        }
    } else if (fauswahl_abzweig) {
        // The fault is left alone; the caller gets the current text of the second combo box
        // together with the row's name.
        fabzweig = {CQString(form.cstkabkBox->currentText()), name};
    } else if (fauswahl_station) {
        // fvu is held as the base type, while the take-over needs a CVersorgungsstufen. If the
        // cast fails although there is a fault, nothing is written and the dialog closes.
        auto* stufe = dynamic_cast<CVersorgungsstufen*>(fvu);
        if (fstoerung && stufe) {
            fzeit_beginn = gib_zeit_beginn();
            fzeit_ende = gib_zeit_ende();
            speichere_zeiten();
            const SZeilenergebnis erg = uebernehme_zeile(*fstoerung, *stufe, zeile, gib_uebernahme(), fzeit_beginn,
                                                         fzeit_ende);
            if (erg.abgelehnt) {
                QMessageBox::critical(this, tr_gen("Autom. Versorgungsstufen"),
                                      tr_gen("Versorgungsstufe kann nicht übernommen werden!\nDie Stationskennung "
                                             "muß mit >K-<,>N-< oder >W-< beginnen!"),
                                      QMessageBox::Ok, QMessageBox::NoButton);
                // A rejected row leaves the dialog open, so that another station can be clicked.
                return;
            }
            // Lets the caller tell a written stage from a dialog that was merely accepted, as with
            // a write-protected fault.
            fstufe_geschrieben = true;
            pruefe_stoerung();
        } else if (!fstoerung) {
            speichere_stationsauswahl(paar);
        }
    }
    accept();
}

// ---- registration ----

void registriere_vu_generator()
{
    gib_unterbrechungsdienste().zeige_generator = [](QWidget* eltern, CStoerung* stoerung, CVersorgungsstufen* stufe,
                                                     QWidget* form, bool erstes, bool zweites) {
        // The first flag means working without a fault; the second, when false, turns on
        // control-system mode.
        CVU_generator dialog(eltern, CQString("CVU_generator"), true, Qt::WindowFlags(), erstes, zweites);
        dialog.setze_stoerungswidget(form);
        // An existing stage brings its fault along, so stoerung is used only when new stages are
        // to be created.
        if (stufe)
            dialog.setze_versorgungsstufe(stufe);
        else
            dialog.setze_stoerung(stoerung);
        const int ergebnis = dialog.exec();
        // For a given stage the result is 1 only if it was really written. Otherwise it is the
        // number of new stages, which is 0 after a cancel because any larger number closes the
        // dialog at once.
        if (stufe) return ergebnis == QDialog::Accepted && dialog.ist_stufe_geschrieben() ? 1 : 0;
        return dialog.gib_anzahl_neue_vu();
    };
    registriere_morbrin_auswahl();
}
