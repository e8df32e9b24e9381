/*
 * Lists stations from the GIS tables, or outage rows from the NLS protocol, and turns the marked
 * rows into supply stages of a fault. The constructor builds the widgets. setze_stoerung or
 * setze_vu then binds the fault, fills the filter boxes and times, and ends in lese_stationen,
 * which loads the table. Until a fault is bound, the table stays empty. From there a click runs
 * tabrowSelected, which fills one existing stage in station-selection mode, while the OK button
 * runs uebernehmen_slot, which creates one stage per accepted row. Both paths pass through
 * uebernehme_zeile and rely on fvu, fbeginn and fende being set beforehand. fquelle decides nearly
 * every branch, fzeiten_ok gates the takeover of GIS rows, and fsignale_gesperrt keeps box refills
 * from starting further reads.
 */
#include "zevav/entry/cvu_generator_huvanto.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/vu_generator_huvanto_logik.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vu_auswahl.h"

#include "foundation/core/nichtgesetzt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

// The row's values as read, on the item of column 0.
constexpr int ROHWERTE = Qt::UserRole + 7;

// Free functions have no tr() of their own, so the context is spelled out. It has to match the
// class name, because tr() inside the dialog looks its texts up under that same context.
QString tr_d(const char* text) { return QCoreApplication::translate("CVU_generator_huvanto", text); }

// The unit shown next to the duration follows the configured time format. A format outside 0 to 2
// falls back to hours and minutes.
QString dauer_einheit_text()
{
    switch (gib_zeitformat()) {
    case 0: return tr_d("[h:mm]");
    case 1: return tr_d("[h:mm:ss]");
    case 2: return tr_d("[h:mm:ss.zzz]");
    default: return QStringLiteral("[h:mm]");
    }
}

CQString zeit_text(const CZeitVDN& zeit) { return CQString(zeit.gib_datum_zeit_text(true, true, false)); }

// Blocks until the box is closed. The box starts without a standard button so that the added one
// carries the translated label.
void meldung(QWidget* eltern, const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr_d("Versorgungsunterbrechungen"), text, QMessageBox::NoButton,
                    eltern);
    box.setObjectName(QStringLiteral("CVU_generator_huvanto_meldung"));
    box.addButton(tr_d("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void verstecke(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) w->hide();
}

void zeige(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) w->show();
}

}  // namespace

// The modal flag and the window flags are accepted but ignored; the base class gets default flags.
// init_dialog has to run before the connects, since it creates the two date edits that are
// connected here. It also means that values set during the setup do not reach these slots.
CVU_generator_huvanto::CVU_generator_huvanto(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags,
                                             int quelle)
    : CDialog(eltern, name, Qt::WindowFlags()), fquelle(quelle)
{
    setObjectName(name);
    fform.setupUi(this);
    init_dialog();
    CVuGeneratorHuvantoForm& f = fform;
    // The text signal covers typing as well as picking an entry, so a partly typed area is handled
    // too; see the length check in cversorgTextSlot.
    connect(f.cversorgBox, &QComboBox::editTextChanged, this, [this](const QString&) { cversorgTextSlot(); });
    connect(f.fstkbezeichnungBox, &QComboBox::editTextChanged, this,
            [this](const QString&) { stkbezeichnungTextSlot(); });
    connect(f.fberNBCheck, &QCheckBox::clicked, this, [this] { ber_NB_slot(); });
    connect(f.fgesNBlineEdit, &QLineEdit::textChanged, this, [this](const QString&) { ges_NB_slot(); });
    // activated comes from a user's choice, not from a change of index in code, so filling the box
    // does not run the slot.
    connect(f.cuwswBox, QOverload<int>::of(&QComboBox::activated), this, &CVU_generator_huvanto::cuwswSlot);
    connect(f.cstkabkBox, QOverload<int>::of(&QComboBox::activated), this, &CVU_generator_huvanto::cstkabkSlot);
    connect(f.pfilternButton, &QPushButton::clicked, this, [this] { filtern_slot(); });
    connect(f.fVU3MinCheck, &QCheckBox::clicked, this, [this] { filtern_slot(); });
    connect(fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CVU_generator_huvanto::zeita_geaendert_slot);
    connect(fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CVU_generator_huvanto::zeite_geaendert_slot);
    connect(f.fschaltauftragcomboBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { schaltauftragSlot(); });
    connect(f.pokButton, &QPushButton::clicked, this, [this] { uebernehmen_slot(); });
    connect(f.pbreakButton, &QPushButton::clicked, this, &QDialog::close);
}

// fneue_vu holds plain pointers, so clearing it drops the references and deletes no stage.
CVU_generator_huvanto::~CVU_generator_huvanto()
{
    // The stages belong to the fault.
    fneue_vu.clear();
    // The view goes first: its model and proxy are children of the dialog and are destroyed later,
    // by the QObject base. Deleting a child by hand is allowed, as it removes itself from its
    // parent.
    delete ftabelle;
}

// Sets up what does not depend on the fault. It replaces the form's table and date fields with the
// dialog's own widgets and sets the visibility for the data source. The closing setze_spalten call
// finds no fault yet and so mainly resets state; the real columns come with setze_stoerung.
void CVU_generator_huvanto::init_dialog()
{
    CVuGeneratorHuvantoForm& f = fform;
    fanzahl_neue_vu = 0;
    sperre_signale(fsignale_gesperrt);
    fstoerung = nullptr;
    fschaltauftrag = 0;
    for (QGridLayout* l : {f.gridLayout, f.gridLayout1, f.gridLayout2, f.gridLayout_2, f.gridLayout3}) {
        l->setSpacing(3);
        l->setContentsMargins(3, 3, 3, 3);
    }
    f.hboxLayout->setSpacing(3);
    f.layout25->setSpacing(3);

    // Taking a widget out of a layout neither hides nor deletes it, hence the separate hide().
    // ftabelle then takes over the cell at row 2, column 0.
    f.tableView->hide();
    f.gridLayout_2->removeWidget(f.tableView);
    fmodell = new QStandardItemModel(0, 3, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    // Without dynamic sorting the proxy does not re-sort while lese_stationen appends rows. View
    // row and model row can still differ after a sort, so they have to be mapped, as
    // gib_zeilenwerte does.
    fproxy->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, 3);
    ftabelle->setObjectName(QStringLiteral("ftabelle"));
    ftabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    f.gridLayout_2->addWidget(ftabelle, 2, 0, 1, 1);
    ftabelle->setze_modelle(fmodell, fproxy);
    ftabelle->setze_tooltip(CQString(tr("Stationen durch Anklicken markieren<BR>Strg: weitere Station<BR>Shift: "
                                        "Bereich markieren")));
    ftabelle->setze_spalte(0, CQString(tr("Stationskennung")), -1);
    ftabelle->setze_spalte(1, CQString(tr("Stationsname")), -1);
    ftabelle->setze_spalte(2, CQString(tr("inst. Sr [MVA]")), -1);
    ftabelle->setze_spaltenbreiten();
    connect(ftabelle, &QAbstractItemView::clicked, this, &CVU_generator_huvanto::tabrowSelected);
    connect(ftabelle, &QAbstractItemView::activated, this, &CVU_generator_huvanto::tabrowSelected);
    fauswahl = CQString();

    // Limits the number of network users to whole numbers from 0 upwards; the upper end stays at
    // the validator's default, the largest int.
    auto* validator = new QIntValidator(this);
    validator->setBottom(0);
    f.fgesNBlineEdit->setze_validator(validator);

    // The form's own date fields stay hidden; the two CDatumLineEdit2 created next take their
    // place in layout25.
    verstecke({f.fbeginDatumEdit, f.fendeDatumEdit, f.begintextLabel_2, f.endtextLabel_2});
    fbeginDatumEdit2 = new CDatumLineEdit2(f.frame6, CQString("fbeginDatumEdit2"));
    fendeDatumEdit2 = new CDatumLineEdit2(f.frame6, CQString("fendeDatumEdit2"));
    for (CDatumLineEdit2* e : {fbeginDatumEdit2, fendeDatumEdit2}) {
        e->setMinimumWidth(150);
        e->setMaximumSize(150, 20);
    }
    f.layout25->addWidget(fbeginDatumEdit2, 0, 1);
    f.layout25->addWidget(fendeDatumEdit2, 0, 3);

    // Protocol rows carry their own times, so the date edits have no use there. The fVU3MinCheck
    // filter in turn is evaluated by lese_stationen for protocol rows alone.
    if (fquelle == vu_huvanto::QUELLE_NLS) {
        verstecke({fbeginDatumEdit2, fendeDatumEdit2});
    } else {
        f.fVU3MinCheck->hide();
    }
    // Some of these come back later: the area and circuit widgets in setze_spalten once a fault is
    // known, the item number in setze_stoerung for station selection, and the hint text when
    // pruefe_zeiten fails.
    verstecke({f.itemLabel, f.itemValue, f.HinweistextLabel, f.fversorgLabel, f.cversorgBox, f.fstkbezeichnungBox,
               f.netzanzeigeLabel, f.fstkbezLabel});
    zeige({f.groupBox2, f.vudauertextLabel, f.fvudauer_anz, f.vudauertextLabel_2, f.gesSrLabel, f.fgesSrLabel,
           f.gesNBLabel, f.fgesNBlineEdit, f.BerNBLabel, f.fberNBCheck});
    f.vudauertextLabel_2->setText(dauer_einheit_text());
    f.fuwswLabel->setText(tr("Netzbezirk"));
    f.fstkabkLabel->setText(tr("Netzgemeinde"));
    f.groupBox2->setTitle(tr("Netzbezirk-/Netzgemeinde-Filter"));
    f.fgesSrLabel->clear();

    // Has to follow the zeige() call above, which has just shown several of the widgets hidden
    // here.
    if (fquelle == vu_huvanto::QUELLE_NLS) {
        setWindowTitle(tr("Auswahl aus NLS-Protokoll 'Ausfallzeiten Niederspannungstrafos'"));
        verstecke({f.groupBox2, f.netzLabel, f.netzanzeigeLabel, f.fnetznameLabel, f.begintextLabel,
                   f.fbeginDatumEdit, f.endtextLabel, f.fendeDatumEdit, f.begintextLabel_2, f.endtextLabel_2,
                   f.vudauertextLabel, f.fvudauer_anz, f.vudauertextLabel_2, f.pfilternButton,
                   f.schaltauftragLabel, f.fschaltauftragcomboBox});
    }
    setze_spalten();
}

// Also false while no fault is bound, so callers may use fstoerung after a positive answer without
// a further null check.
bool CVU_generator_huvanto::ist_editierbar() const { return fstoerung && !fstoerung->ist_schreibgeschuetzt(); }

// Binds the dialog to a fault and fills it in a fixed order: columns, station-selection details,
// filter boxes, times, then one station read. A null fault stops right after it is stored. The
// fault is kept as a plain pointer and must outlive its use here.
void CVU_generator_huvanto::setze_stoerung(CStoerung* stoerung)
{
    CVuGeneratorHuvantoForm& f = fform;
    fstoerung = stoerung;
    if (!fstoerung) return;
    if (fstoerung->ist_schreibgeschuetzt()) f.pokButton->hide();
    setze_spalten();
    const ESpannungsgruppe gruppe = fstoerung->schluessel().spgruppe;
    f.fnetznameLabel->setText(
        tr("Spannungsebene %1 (%2 kV)").arg(static_cast<int>(gruppe)).arg(QString(gib_spannung_text(gruppe))));
    // Locked until the boxes are filled, otherwise each change of an area or circuit text would
    // start its own read. The date edits are not among the locked objects, so what they emit still
    // reaches zeita_geaendert_slot and zeite_geaendert_slot.
    sperre_signale(true);

    CZeitVDN beginn;
    CZeitVDN ende;
    bool zeiten_da = false;
    // The stage supplies its own times here, and the edits merely show them. The item number is
    // the stage's position counted from 1: the third of five stages shows 3. A stage that is not
    // in the list shows the list's size.
    if (fstationsauswahl && fvu) {
        setWindowTitle(tr("Auswahl Station"));
        f.pokButton->hide();
        fbeginDatumEdit2->setze_aktiv(false);
        fendeDatumEdit2->setze_aktiv(false);
        beginn = fvu->gib_beginn_direkt();
        ende = fvu->gib_ende_direkt();
        zeiten_da = true;
        const auto& stufen = fstoerung->gib_versorgungsstufen();
        const auto it = std::find(stufen.begin(), stufen.end(), fvu);
        const size_t position = it == stufen.end() ? stufen.size() : static_cast<size_t>(it - stufen.begin()) + 1;
        f.itemValue->setText(QString::number(position));
        zeige({f.itemLabel, f.itemValue});
    }
    ftabelle->setze_tooltip(CQString(tr("Station durch Anklicken übernehmen")));

    // Two ways to preset the filter, of which at most one applies. A fault with an area number
    // above 0 presets area and circuit; otherwise its first fault location presets district and
    // municipality.
    if (fquelle == vu_huvanto::QUELLE_GIS) {
        CHUVANTO_fe::lese_versorgungsbereiche();
        f.fstkbezeichnungBox->clear();
        f.cversorgBox->clear();
        CQString bereich;
        CQString kreis;
        if (fstoerung->gib_vadroidegebiet() > 0) {
            const auto paar = CHUVANTO_fe::gib_versorgungsbereich(static_cast<unsigned>(fstoerung->gib_vadroidegebiet()));
            bereich = paar.first;
            kreis = paar.second;
        }
        fuelle_versorgungsbereiche(bereich);
        f.cversorgBox->setze_aktuellen_text(bereich);
        // fuelle_stromkreise takes the list from the last read, so the circuits of this area and
        // voltage group have to be read first.
        CHUVANTO_fe::lese_stromkreise(bereich, static_cast<unsigned>(gruppe));
        fuelle_stromkreise(bereich, kreis);
        f.fstkbezeichnungBox->setze_aktuellen_text(kreis);

        CHUVANTO_fe::lese_bezirke();
        f.cuwswBox->clear();
        f.cstkabkBox->clear();
        CQString bezirk;
        CQString gemeinde;
        const CVDNFehlerort* ort = fstoerung->gib_erster_fehlerort();
        if (ort && fstoerung->gib_vadroidegebiet() <= 0) {
            bezirk = ort->gib_uwsw();
            gemeinde = ort->gib_netzgrp();
        }
        // The district must be in its box before the municipalities are filled, because
        // fuelle_netzgemeinden reads the box's current text to choose them.
        fuelle_netzbezirke(bezirk);
        f.cuwswBox->setze_aktuellen_text(bezirk);
        fuelle_netzgemeinden(gemeinde);
        f.cstkabkBox->setze_aktuellen_text(gemeinde);
    }

    // Without a stage's own times, the start is the one from gib_vu_beginn, or gib_ta() if that is
    // invalid. The end is the latest one among the selected stages. If that yields nothing valid,
    // the end equals the start, so the end edit still gets a usable value.
    if (!zeiten_da) {
        beginn = fstoerung->gib_vu_beginn(0, 0);
        if (beginn.ist_ungueltig()) beginn = fstoerung->gib_ta();
        vu_auswahl::Stufenauswahl relevante;
        for (const CVersorgungsstufen* v : fstoerung->gib_versorgungsstufen())
            if (v && vu_auswahl::ist_ausgewaehlt(*v, 0, 0, false)) relevante.push_back(v);
        vu_auswahl::spaetestes_ende(relevante, ende);
        if (ende.ist_ungueltig()) ende = beginn;
    }
    // The limit is gib_ta() unless normal entry mode is on or the start lies earlier; then the
    // start is its own limit. With gib_ta() at 10:00 and a start of 09:50 the limit becomes 09:50,
    // so the preset value does not lie below it. Outside normal mode a start of 10:20 keeps 10:00
    // as its limit.
    CZeitVDN untergrenze = fstoerung->gib_ta();
    if (fstoerung->ist_erfassungsmodus_normal() || beginn < fstoerung->gib_ta()) untergrenze = beginn;
    // A start without a year reports 0; the fault's year then stands in for it.
    const int jahr = beginn.gib_jahr() != 0 ? beginn.gib_jahr() : static_cast<int>(fstoerung->gib_jahr());
    fbeginDatumEdit2->setze_jahr_text(CQString(QString::number(jahr)));
    fbeginDatumEdit2->setze_wert(beginn, untergrenze, true);
    fendeDatumEdit2->setze_jahr_text(CQString(QString::number(fstoerung->gib_jahr())));
    fendeDatumEdit2->setze_wert(ende, beginn, false);

    if (fstoerung->ist_schreibgeschuetzt()) {
        // The stations can be looked at; nothing that would go into a
        // stage can be entered.
        fbeginDatumEdit2->setze_aktiv(false);
        fendeDatumEdit2->setze_aktiv(false);
        f.fgesNBlineEdit->setze_aktiv(false);
        f.fberNBCheck->setEnabled(false);
        f.fschaltauftragcomboBox->setEnabled(false);
    }
    // Unlocking comes before the read, so the boxes react to the user again even when the read
    // returns early.
    sperre_signale(false);
    lese_stationen(6);
}

// fvu and the mode flag have to be set before setze_stoerung, which tests both for the title, the
// times and the item number, and whose station read uses them to preselect the stage's row. A null
// stage leads to a null fault and leaves the table empty.
void CVU_generator_huvanto::setze_vu(CVersorgungsstufen* vu)
{
    fvu = vu;
    fstationsauswahl = true;
    setze_stoerung(vu ? vu->gib_stoerung() : nullptr);
}

// Runs twice: at construction without a fault, where it resets state, and from setze_stoerung,
// where it builds the columns from the set chosen for fault and source. It ends with the OK button
// disabled; a later time check or a click on a row can enable it.
void CVU_generator_huvanto::setze_spalten()
{
    CVuGeneratorHuvantoForm& f = fform;
    if (fstoerung) {
        const QStringList auftraege = fstoerung->gib_schaltauftraege();
        f.fschaltauftragcomboBox->clear();
        if (auftraege.isEmpty()) {
            verstecke({f.schaltauftragLabel, f.fschaltauftragcomboBox});
        } else {
            for (const QString& a : auftraege) f.fschaltauftragcomboBox->fuege_eintrag_ein(CQString(a), -1);
            fschaltauftrag = 0;
        }
    }
    fspaltentypen.clear();
    ftabelle->setze_spaltenausrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
    if (fstoerung) {
        f.fstkbezLabel->setText(tr("Stromkreis"));
        zeige({f.fstkbezLabel, f.fversorgLabel, f.cversorgBox, f.fstkbezeichnungBox});
        const auto satz = vu_huvanto::gib_spaltensatz(*fstoerung, fquelle);
        ftabelle->loesche_alles();
        const auto& spalten = vu_huvanto::gib_spalten(satz);
        for (size_t i = 0; i < spalten.size(); ++i) {
            const vu_huvanto::SSpalte& s = spalten[i];
            const QString kopf = s.uebersetzt ? tr_d(s.kopf) : QString::fromUtf8(s.kopf);
            ftabelle->fuege_spalte_an(CQString(kopf), -1);
            const int spalte = static_cast<int>(i);
            // Text columns are left out of the list. lese_stationen therefore treats a column
            // without an entry here as text.
            if (s.typ != vu_huvanto::TYP_TEXT) fspaltentypen.append(qMakePair(spalte, s.typ));
            if (s.zentriert) ftabelle->setze_spaltenausrichtung(spalte, Qt::AlignCenter);
        }
        // For house connections the widgets for installed power and network users are hidden, and
        // the filter group gets a fitting title.
        if (satz == vu_huvanto::ESpaltensatz::Hausanschluesse) {
            f.groupBox2->setTitle(tr("Zevav 0,4kV-Netzanschlüsse Filter"));
            verstecke({f.gesSrLabel, f.fgesSrLabel, f.gesNBLabel, f.fgesNBlineEdit, f.BerNBLabel, f.fberNBCheck});
        }
    }
    fanzahl_neue_vu = 0;
    sperre_signale(fsignale_gesperrt);
    if (fstoerung && !fstoerung->ist_niederspannung()) f.pfilternButton->hide();
    ftabelle->setze_spaltenausrichtung(2, Qt::AlignCenter);
    f.pokButton->setEnabled(false);
}

// Reloads the table from the source. With art 6 and a filled area box it filters by area and
// circuit; in the other cases it filters by district and municipality, so art 6 with an empty area
// box behaves like art 0. The table is cleared first and stays empty without a fault or after a
// failed read.
void CVU_generator_huvanto::lese_stationen(int art)
{
    CVuGeneratorHuvantoForm& f = fform;
    ftabelle->loesche_alle_zeilen();
    if (!fstoerung) return;
    CQString erster(f.cuwswBox->currentText());
    CQString zweiter(f.cstkabkBox->currentText());
    bool bezirk = true;
    if (art == 6 && !f.cversorgBox->currentText().isEmpty()) {
        erster = CQString(f.cversorgBox->currentText());
        zweiter = CQString(f.fstkbezeichnungBox->currentText());
        bezirk = false;
    }
    const CQString muster(f.BezeichnunglE->text());
    const bool ns = fstoerung->ist_niederspannung();
    // The protocol is read as a whole, so the filter texts have no effect on it; its rows are
    // sifted in the loop below instead.
    const bool gelesen = fquelle == vu_huvanto::QUELLE_NLS
                             ? CHUVANTO_fe::lese_vu_nls()
                             : CHUVANTO_fe::lese_foelemente(*fstoerung, ns ? 5 : 7, erster, zweiter, muster, bezirk);
    if (!gelesen) return;
    // Rows already used by the fault are skipped while this setting is 0. Station selection lists
    // them regardless, since the stage's own station might otherwise be missing from the list.
    const bool vergebene_zeigen = gib_sv_privat_vuauto_anzeige_stufe().gib_wert() != 0;
    const int spalten = fmodell->columnCount();
    const CQString kennung = fvu ? fvu->gib_stkennung() : CQString();
    for (const QString& eintrag : CHUVANTO_fe::gib_foelementliste()) {
        // The empty entry is no station: a stage made from it would be empty.
        if (eintrag.isEmpty()) continue;
        const QStringList werte = vu_huvanto::gib_zeilenwerte(eintrag, fquelle);
        if (fquelle == vu_huvanto::QUELLE_NLS &&
            !vu_huvanto::behalte_nls_zeile(werte, f.fVU3MinCheck->isChecked(), fstoerung->gib_jahr()))
            continue;
        const bool vergeben = vu_huvanto::ist_vergeben(werte, *fstoerung, fquelle);
        if (vergeben && !vergebene_zeigen && !fstationsauswahl) continue;
        QList<QVariant> zellen;
        for (int i = 0; i < spalten; ++i) {
            int typ = vu_huvanto::TYP_TEXT;
            for (const auto& p : fspaltentypen)
                if (p.first == i) {
                    typ = p.second;
                    break;
                }
            zellen << vu_huvanto::gib_zellwert(werte.value(i), typ);
        }
        const int zeile = ftabelle->fuege_zeile_an(zellen, false, vergeben);
        // The cells hold values converted for display and sorting, so the raw list is stored along
        // with the row. As it sits on the model item, it stays with its row when the view is
        // sorted.
        fmodell->setData(fmodell->index(zeile, 0), werte, ROHWERTE);
        // The station key is the second raw value for a low-voltage fault from the GIS and the
        // first one otherwise. In station selection the row whose key equals the stage's own is
        // preselected.
        const QString schluessel = werte.value(fquelle == vu_huvanto::QUELLE_GIS && ns ? 1 : 0);
        if (fstationsauswahl && !kennung.isEmpty() && schluessel == QString(kennung))
            ftabelle->waehle_zeile(ftabelle->gib_proxyzeile(zeile), true);
    }
    ftabelle->passe_spaltenbreiten_an(false);
    ftabelle->setze_sortierindikator(0);
    // Hidden from view, yet their values remain in the raw list and reach the stage on takeover.
    if (ns) {
        ftabelle->verberge_spalte(3);
        ftabelle->verberge_spalte(4);
    }
}

// zeile counts in view order and is mapped to the model. An invalid row gives an empty list;
// callers read it with value(), which then returns an empty string instead of failing.
QStringList CVU_generator_huvanto::gib_zeilenwerte(int zeile) const
{
    const QModelIndex quelle = fproxy->mapToSource(fproxy->index(zeile, 0));
    return quelle.isValid() ? fmodell->data(quelle, ROHWERTE).toStringList() : QStringList();
}

// A row counts as marked as soon as one of its cells is selected. The result runs from top to
// bottom of the view, so first() is the topmost marked row, not the one clicked first.
QList<int> CVU_generator_huvanto::gib_markierte_zeilen() const
{
    QList<int> zeilen;
    const QItemSelectionModel* auswahl = ftabelle->selectionModel();
    if (!auswahl) return zeilen;
    for (int r = 0; r < fproxy->rowCount(); ++r)
        if (auswahl->rowIntersectsSelection(r, QModelIndex())) zeilen << r;
    return zeilen;
}

// For GIS rows both edits must have reported a valid time and gib_dauer_stunden must return a
// duration; NICHT_GESETZT_D stands for no result. The outcome drives the duration display, the OK
// button and the hint text together. The button may be enabled here with no row marked, which
// uebernehmen_slot catches with a message.
bool CVU_generator_huvanto::pruefe_zeiten()
{
    CVuGeneratorHuvantoForm& f = fform;
    // The protocol's rows bring their own times.
    if (fquelle == vu_huvanto::QUELLE_NLS) {
        fzeiten_ok = true;
        f.HinweistextLabel->hide();
        return true;
    }
    double stunden = NICHT_GESETZT_D;
    if (fbeginn_gueltig && fende_gueltig && fbeginDatumEdit2 && fendeDatumEdit2)
        stunden = vu_huvanto::gib_dauer_stunden(gib_zeit_beginn(), gib_zeit_ende());
    fzeiten_ok = stunden != NICHT_GESETZT_D;
    f.fvudauer_anz->setze_stunden(stunden);
    f.pokButton->setEnabled(fzeiten_ok);
    f.HinweistextLabel->setVisible(!fzeiten_ok);
    return fzeiten_ok;
}

// Refills the box and tells whether text is among the entries, compared exactly. It does not
// select the entry; setze_stoerung sets the text itself afterwards.
bool CVU_generator_huvanto::fuelle_box(CComboBox* box, const QStringList& liste, const CQString& text)
{
    box->clear();
    bool gefunden = false;
    for (const QString& eintrag : liste) {
        box->fuege_eintrag_ein(CQString(eintrag), -1);
        if (!gefunden && eintrag == QString(text)) gefunden = true;
    }
    return gefunden;
}

// The lock is a plain flag, not a counter, so the previous state is restored rather than switched
// off. Called from setze_stoerung, where the lock is on, it leaves it on; called with the lock
// off, it leaves it off. The other fill methods follow the same pattern.
bool CVU_generator_huvanto::fuelle_netzbezirke(const CQString& text)
{
    const bool vorher = fsignale_gesperrt;
    sperre_signale(true);
    const bool gefunden = fuelle_box(fform.cuwswBox, CHUVANTO_fe::gib_bezirksliste(), text);
    sperre_signale(vorher);
    return gefunden;
}

bool CVU_generator_huvanto::fuelle_netzgemeinden(const CQString& text)
{
    const bool vorher = fsignale_gesperrt;
    sperre_signale(true);
    fform.cstkabkBox->clear();
    CHUVANTO_fe::lese_gemeinden(CQString(fform.cuwswBox->currentText()));
    const bool gefunden = fuelle_box(fform.cstkabkBox, CHUVANTO_fe::gib_gemeindeliste(), text);
    sperre_signale(vorher);
    // Reads the stations for the new municipality list, but not while a caller holds the lock:
    // setze_stoerung does a single read of its own at the end.
    if (!fsignale_gesperrt) cstkabkSlot(0);
    return gefunden;
}

bool CVU_generator_huvanto::fuelle_versorgungsbereiche(const CQString& text)
{
    const bool vorher = fsignale_gesperrt;
    sperre_signale(true);
    const bool gefunden = fuelle_box(fform.cversorgBox, CHUVANTO_fe::gib_versorgungsbereichsliste(), text);
    sperre_signale(vorher);
    return gefunden;
}

// The first parameter is unused. The entries come from the last lese_stromkreise call, so that has
// to precede this one with the wanted area.
bool CVU_generator_huvanto::fuelle_stromkreise(const CQString&, const CQString& text)
{
    const bool vorher = fsignale_gesperrt;
    sperre_signale(true);
    const bool gefunden = fuelle_box(fform.fstkbezeichnungBox, CHUVANTO_fe::gib_stromkreisliste(), text);
    sperre_signale(vorher);
    return gefunden;
}

// Blocks the dialog's own signals and those of the four filter boxes. Blocking stops an object
// from emitting, not its slots from running. A lock left on would also silence the dialog's
// accepted and finished signals, so it has to be released again.
void CVU_generator_huvanto::sperre_signale(bool sperren)
{
    fsignale_gesperrt = sperren;
    blockSignals(sperren);
    fform.cuwswBox->blockSignals(sperren);
    fform.cstkabkBox->blockSignals(sperren);
    fform.cversorgBox->blockSignals(sperren);
    fform.fstkbezeichnungBox->blockSignals(sperren);
}

// District and area filters exclude each other, so a new district empties area and circuit. The
// table ends up empty; rows return when a municipality is picked or the filter button is used.
void CVU_generator_huvanto::cuwswSlot(int)
{
    fuelle_netzgemeinden(CQString());
    // Without the block, clearing the area text would run cversorgTextSlot, which empties the
    // district box the user has just set.
    const bool v1 = fform.cversorgBox->blockSignals(true);
    const bool v2 = fform.fstkbezeichnungBox->blockSignals(true);
    fform.cversorgBox->clearEditText();
    fform.fstkbezeichnungBox->clearEditText();
    fform.cversorgBox->blockSignals(v1);
    fform.fstkbezeichnungBox->blockSignals(v2);
    ftabelle->loesche_alle_zeilen();
}

void CVU_generator_huvanto::cstkabkSlot(int) { lese_stationen(0); }

void CVU_generator_huvanto::cversorgSlot(int)
{
    const unsigned gruppe = fstoerung ? static_cast<unsigned>(fstoerung->schluessel().spgruppe) : 0;
    CHUVANTO_fe::lese_stromkreise(CQString(fform.cversorgBox->currentText()), gruppe);
    fuelle_stromkreise(CQString(), CQString());
}

// Counterpart of cuwswSlot: an entered area empties district and municipality. From six characters
// on, the circuits for the area are read. They are filled under the lock, so the stations are not
// read until a circuit is entered or the filter is used.
void CVU_generator_huvanto::cversorgTextSlot()
{
    const bool v1 = fform.cuwswBox->blockSignals(true);
    const bool v2 = fform.cstkabkBox->blockSignals(true);
    fform.cuwswBox->setze_aktuellen_text(CQString());
    fform.cstkabkBox->setze_aktuellen_text(CQString());
    fform.cuwswBox->blockSignals(v1);
    fform.cstkabkBox->blockSignals(v2);
    const QString bereich = fform.cversorgBox->currentText();
    // A shorter text is not looked up as an area: with five characters the circuit list is emptied
    // and the stations are read by district and municipality instead.
    if (bereich.size() < 6) {
        fform.fstkbezeichnungBox->clear();
        ftabelle->loesche_alle_zeilen();
        cstkabkSlot(fform.cstkabkBox->currentIndex());
        return;
    }
    const unsigned gruppe = fstoerung ? static_cast<unsigned>(fstoerung->schluessel().spgruppe) : 0;
    CHUVANTO_fe::lese_stromkreise(CQString(bereich), gruppe);
    fuelle_stromkreise(CQString(), CQString());
}

void CVU_generator_huvanto::stkbezeichnungSlot(int) { lese_stationen(6); }

void CVU_generator_huvanto::stkbezeichnungTextSlot() { lese_stationen(6); }

// Both validity flags start as false, so the time check for GIS rows fails until start and end
// have each been reported valid. zeite_geaendert_slot does the same for the end.
void CVU_generator_huvanto::zeita_geaendert_slot(bool avalid)
{
    fbeginn_gueltig = avalid;
    pruefe_zeiten();
}

void CVU_generator_huvanto::zeite_geaendert_slot(bool avalid)
{
    fende_gueltig = avalid;
    pruefe_zeiten();
}

CZeitVDN CVU_generator_huvanto::gib_zeit_beginn()
{
    return fbeginDatumEdit2 ? CZeitVDN(fbeginDatumEdit2->gib_qdatetime()) : CZeitVDN();
}

CZeitVDN CVU_generator_huvanto::gib_zeit_ende()
{
    return fendeDatumEdit2 ? CZeitVDN(fendeDatumEdit2->gib_qdatetime()) : CZeitVDN();
}

int CVU_generator_huvanto::gib_anzahl_neue_vu() { return fanzahl_neue_vu; }

CQString CVU_generator_huvanto::gib_auswahl() { return fauswahl; }

// Collects the raw power values of the marked rows from the column that belongs to the source and
// leaves the adding to vu_huvanto. The result can be NICHT_GESETZT_D, which tabrowSelected shows
// as an empty label.
double CVU_generator_huvanto::gib_summe_inst_leistung() const
{
    QStringList leistungen;
    const int spalte = vu_huvanto::gib_leistungsspalte(fquelle);
    for (int r : gib_markierte_zeilen()) leistungen << gib_zeilenwerte(r).value(spalte);
    return vu_huvanto::gib_summe_inst_leistung(leistungen);
}

// Writes a row into the stage fvu points to, together with the switching order and the times in
// fbeginn and fende. Callers set these first; without a stage or a fault nothing is written.
void CVU_generator_huvanto::uebernehme_zeile(int zeile)
{
    if (!fvu || !fstoerung) return;
    vu_huvanto::uebernehme_zeile(*fvu, *fstoerung, gib_zeilenwerte(zeile), fquelle, fschaltauftrag, fbeginn, fende);
}

// Puts the times into two settings as text. fbeginn and fende must already hold the values of the
// current takeover.
void CVU_generator_huvanto::speichere_zeiten()
{
    gib_sv_privat_auto_vu_beginn_huvanto().setze_qwert(zeit_text(fbeginn));
    gib_sv_privat_auto_vu_ende_huvanto().setze_qwert(zeit_text(fende));
}

// Updates the power sum for the marked rows in both modes. In normal mode it stops there, and the
// takeover waits for the OK button. In station selection the click itself finishes the dialog: the
// topmost marked row goes into the stage. For a write-protected fault the dialog closes without
// changing anything.
void CVU_generator_huvanto::tabrowSelected(const QModelIndex&)
{
    CVuGeneratorHuvantoForm& f = fform;
    // A row does not mend times that fail the check.
    f.pokButton->setEnabled(fquelle == vu_huvanto::QUELLE_NLS || fzeiten_ok);
    const double summe = gib_summe_inst_leistung();
    if (summe == NICHT_GESETZT_D)
        f.fgesSrLabel->clear();
    else
        f.fgesSrLabel->setText(QString::number(summe, 'g', 6));
    if (!fstationsauswahl) return;
    if (!ist_editierbar()) {
        accept();
        return;
    }
    const QList<int> markiert = gib_markierte_zeilen();
    if (markiert.isEmpty() || !fvu) return;
    fauswahl = CQString(gib_zeilenwerte(markiert.first()).value(0));
    // The stage keeps its own times: the edits show them cut to their
    // precision.
    fbeginn = fvu->gib_beginn_direkt();
    fende = fvu->gib_ende_direkt();
    speichere_zeiten();
    uebernehme_zeile(markiert.first());
    accept();
}

// Creates one stage per accepted row. It does nothing for a write-protected fault, in station
// selection, or for GIS rows whose times failed the check. With five rows marked and two of them
// skipped, three stages are made, the message names two, and the dialog closes.
void CVU_generator_huvanto::uebernehmen_slot()
{
    CVuGeneratorHuvantoForm& f = fform;
    if (!ist_editierbar() || fstationsauswahl) return;
    if (fquelle == vu_huvanto::QUELLE_GIS && !fzeiten_ok) return;
    const QList<int> markiert = gib_markierte_zeilen();
    if (markiert.isEmpty()) {
        meldung(this, tr("Keine Stationen ausgewählt !"));
        return;
    }
    fanzahl_neue_vu = 0;
    fneue_vu.clear();
    fbeginn = CZeitVDN();
    fende = CZeitVDN();
    // GIS rows share the times from the edits. For the protocol both stay unset here, as its rows
    // supply their own.
    if (fquelle == vu_huvanto::QUELLE_GIS) {
        fbeginn = gib_zeit_beginn();
        fende = gib_zeit_ende();
        speichere_zeiten();
    }
    int uebersprungen = 0;
    for (int zeile : markiert) {
        // An interruption of the protocol is one stage: one taken already,
        // one without readable times or one before the fault is not added.
        if (fquelle == vu_huvanto::QUELLE_NLS &&
            !vu_huvanto::ist_nls_uebernehmbar(gib_zeilenwerte(zeile), *fstoerung)) {
            ++uebersprungen;
            continue;
        }
        ++fanzahl_neue_vu;
        // The fault creates the stage, and fvu is pointed at it because uebernehme_zeile writes to
        // fvu. After the loop fvu refers to the last new stage.
        fvu = fstoerung->neue_versorgungsstufe(false);
        fneue_vu.push_back(fvu);
        uebernehme_zeile(zeile);
    }
    if (uebersprungen > 0)
        meldung(this, tr("%1 markierte Zeile(n) nicht übernommen: Unterbrechung schon erfasst, Zeiten nicht lesbar "
                         "oder Beginn vor dem Störungsbeginn.")
                          .arg(uebersprungen));
    // If no row was accepted, the dialog stays open so that other rows can be marked.
    if (fneue_vu.empty()) return;
    // Done after the loop, since it works on the complete list of new stages, with either the
    // calculation switch or the total that was entered.
    vu_huvanto::setze_netzbenutzer(fneue_vu, fstoerung->ist_niederspannung(), f.fberNBCheck->isChecked(),
                                   f.fgesNBlineEdit->text());
    accept();
}

// Picks the same filter the boxes show: area and circuit if an area is entered, otherwise district
// and municipality. The fVU3MinCheck box also ends up here.
void CVU_generator_huvanto::filtern_slot() { lese_stationen(fform.cversorgBox->currentText().isEmpty() ? 0 : 6); }

// An entered total and the calculated number exclude each other: text in the field disables the
// check box, and ber_NB_slot deactivates the field while the box is checked.
void CVU_generator_huvanto::ges_NB_slot() { fform.fberNBCheck->setEnabled(fform.fgesNBlineEdit->text().isEmpty()); }

void CVU_generator_huvanto::ber_NB_slot() { fform.fgesNBlineEdit->setze_aktiv(!fform.fberNBCheck->isChecked()); }

// Keeps the chosen entry as a number, which uebernehme_zeile hands on for the rows taken over
// afterwards.
void CVU_generator_huvanto::schaltauftragSlot()
{
    fschaltauftrag = static_cast<int>(CQString(fform.fschaltauftragcomboBox->currentText()).atoi());
}

// Stores a function that shows the dialog modally, with modus used as the data source. It returns
// the number of stages made, or 0 without a fault or when the dialog is cancelled. The dialog
// lives on the stack and ends with the call; the stages remain with the fault.
void registriere_generator_huvanto()
{
    gib_unterbrechungsdienste().zeige_generator_huvanto = [](QWidget* eltern, CStoerung* stoerung, int modus) {
        if (!stoerung) return 0;
        CVU_generator_huvanto dialog(eltern, CQString("CVU_generator_huvanto"), true, Qt::WindowFlags(), modus);
        dialog.setze_stoerung(stoerung);
        return dialog.exec() == QDialog::Accepted ? dialog.gib_anzahl_neue_vu() : 0;
    };
}
