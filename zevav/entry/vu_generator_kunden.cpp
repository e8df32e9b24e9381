// The generator's customer variants of versions 1, 2, 10, 16/22, 20 and
// 36: the customer station item in groupBox3, the headers of the selection
// layouts, the preset of the bound fault, the filter combos of version 2
// and the station rows read from the customer's own tables.
#include "zevav/entry/cvu_generator.h"

#include "zevav/db/bolvnek_stationen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/fremddatenbanken.h"
#include "zevav/master/lookups/plondrek_funktionen.h"
#include "zevav/entry/cfehlerorteitem_murvask.h"
#include "zevav/entry/cfehlerorteitem_vadro.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/fehlerortitems_plondrek.h"
#include "zevav/entry/fehlerortitems_ruskel.h"
#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/master/lookups/ruskel_fe.h"
#include "zevav/entry/stationsitem_bolvenk.h"
#include "zevav/master/imports/vadro_stationen.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace vu_generator;

namespace {

// The fixed context lets the free functions here find the texts translated for the dialog class.
QString tr_kunde(const char* text) { return QCoreApplication::translate("CVU_generator", text); }

// Gates both the headers and the reading of rows. Version 10 belongs to the list although it gets
// no item of its own, because its rows come from a separate database.
bool hat_kundenlayout(unsigned kv)
{
    return kv == 1 || kv == 2 || kv == 10 || kv == 16 || kv == 20 || kv == 22 || kv == 36;
}

// The station part of a "substation#+#feeder#+#station" reference.
QString stationsteil(const QString& kennung) { return kennung.section(QStringLiteral("#+#"), 2, 2); }

// The parallel lists may differ in length, so a missing entry reads as empty. Only the upper bound
// is tested; i must not be negative.
CQString eintrag(const QStringList& l, int i) { return i < l.size() ? CQString(l.at(i)) : CQString(); }

// Fills parallel lists in which the same index stands for the same station. The list l0 decides
// how many rows appear later, while the others may be shorter. The filter texts are read by
// position, in the order in which gib_kundenfilter appends them.
void fuelle_quelle(const SKundenfilter& f, SKundenstationen& l)
{
    // The filter carries no texts when its item does not exist, so a missing position becomes an
    // empty text.
    const auto text = [&f](int i) { return i < f.texte.size() ? CQString(f.texte.at(i)) : CQString(); };
    switch (f.kundenversion) {
    case 2:
        if (!f.fe_ms) return;
        // The two calls after this one take no filter of their own, so keep them behind the
        // filtered call.
        l.l0 = f.fe_ms->gib_stat_liste(text(0), text(1));
        l.l1 = f.fe_ms->gib_statnam_liste();
        l.l2 = f.fe_ms->gib_stat_sr_liste();
        return;
    case 1: {
        const QStringList& trafos = CVadro_stationen::gib_trafos(text(0), text(1), f.mittelspannung);
        // Starts at 1 because entry 0 is not taken as a station.
        for (int i = 1; i < trafos.size(); ++i) {
            const QStringList teile = trafos.at(i).split(QLatin1Char('\t'));
            // Short entries yield empty parts, so each list grows by one per entry and the indices
            // stay aligned.
            const auto teil = [&teile](int k) { return k < teile.size() ? teile.at(k) : QString(); };
            l.l0 << teil(0);
            l.l1 << teil(1);
            l.l2 << teil(2);
            l.l4 << teil(3);
            l.l5 << teil(4);
            l.l6 << teil(5);
            if (f.mittelspannung) {
                l.l7 << teil(6);
                l.rest << teile.mid(7);
            } else {
                // Placeholders keep l7 and rest as long as l0. The table has only six columns in
                // this case, so these values never reach a cell.
                l.l7 << QString();
                l.rest << QStringList{QString()};
            }
        }
        return;
    }
    case 20:
        // The names, powers and customer stations fetched below are asked for without the
        // district, so this call has to come first.
        l.l0 = CRUSKEL_fe::lese_stationen_ortsteil(text(0), true);
        l.l1 = CRUSKEL_fe::gib_ortsteil_stationsnamen();
        l.l2 = CRUSKEL_fe::gib_ortsteil_leistungen();
        l.l4 = CRUSKEL_fe::gib_ortsteil_kundenstationen();
        return;
    case 36: {
        // The lookup fills lists of CQString, which are copied over one by one into the string
        // lists of the result.
        QList<CQString> nummern, namen, leistungen, gruppen;
        CPLONDREK_FUNKTIONEN::gib_stationsliste(text(0), text(1), text(2), nummern, namen, leistungen, gruppen);
        for (const CQString& t : nummern) l.l0 << t;
        for (const CQString& t : namen) l.l1 << t;
        for (const CQString& t : leistungen) l.l2 << t;
        for (const CQString& t : gruppen) l.l4 << t;
        return;
    }
    case 16:
    case 22:
        CBolvnek_stationen::lese_daten(l.l0, l.l1, l.l2, l.l4, l.l5, l.rest, text(0), text(1));
        return;
    default:
        return;
    }
}

// Versions without a lookup answer false. Of the callers here, only the presets of versions 2, 20
// and 36 ask, and version 2 also needs its lookup object.
bool ist_station_bekannt(const SKundenfilter& f, const CQString& station)
{
    switch (f.kundenversion) {
    case 2: return f.fe_ms && f.fe_ms->exist_stat(station);
    case 20: return CRUSKEL_fe::ist_station(station);
    case 36: return CPLONDREK_FUNKTIONEN::ist_station_vorhanden(station);
    default: return false;
    }
}

}  // namespace

// Returns a modifiable reference to one shared object, so its functions can be replaced from
// outside. Either function may then be empty, which is why the callers test it before the call.
SKundenquelle& gib_kundenquelle()
{
    static SKundenquelle quelle{fuelle_quelle, ist_station_bekannt};
    return quelle;
}

std::function<SAnlagenquelle()>& gib_anlagenquelle()
{
    // The lambda runs at each use, so connection and select text are fetched afresh and not kept
    // from the first call.
    static std::function<SAnlagenquelle()> quelle = [] {
        SAnlagenquelle q;
        q.db = gib_maximo_verbindung();
        q.select_ua = gib_maximo_select_ua();
        return q;
    };
    return quelle;
}

// Creates the station item of the running customer version and connects its change signal to
// stat_auswahlCB, so that every variant leads to the same refresh. The result tells whether an
// item was placed; false therefore also covers version 10, where both boxes are hidden.
bool CVU_generator::richte_kundenitem_ein()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    QWidget* item = nullptr;
    switch (kv) {
    case 1:
        fitem_vadro = new CFehlerorteItem_vadro(form.groupBox3);
        fitem_vadro->setContentsMargins(0, 22, 11, 11);
        connect(fitem_vadro, &CFehlerorteItem_vadro::wert_geandert_signal, this, &CVU_generator::stat_auswahlCB);
        item = fitem_vadro;
        break;
    case 2:
        fitem_murvask = new CFehlerorteItem_murvask(form.groupBox3);
        connect(fitem_murvask, &CFehlerorteItem_murvask::wert_geandert_signal, this,
                &CVU_generator::stat_auswahlCB);
        item = fitem_murvask;
        break;
    case 16:
    case 22:
        if (!fstationsitem) fstationsitem = new CStationsitem_bolvenk(form.groupBox3, CQString("VU Stationen"));
        connect(fstationsitem, &CStationsitem_bolvenk::wert_geandert_signal, this, &CVU_generator::stat_auswahlCB);
        item = fstationsitem;
        break;
    case 20:
        fitem_ruskel = new CFehlerorteItem_ruskel(form.groupBox3);
        fitem_ruskel->setContentsMargins(0, 22, 11, 11);
        CRUSKEL_fe::setze_ortsteile_zurueck(1);
        CRUSKEL_fe::setze_ortsteile_zurueck(2);
        connect(fitem_ruskel, &CFehlerorteItem_ruskel::wert_geandert_signal, this, &CVU_generator::stat_auswahlCB);
        item = fitem_ruskel;
        break;
    case 36:
        fitem_plondrek = new CFehlerorteItem_plondrek(form.groupBox3);
        connect(fitem_plondrek, &CFehlerorteItem_plondrek::wert_geandert_signal, this,
                &CVU_generator::stat_auswahlCB);
        item = fitem_plondrek;
        break;
    case 10:
        form.groupBox2->hide();
        form.groupBox3->hide();
        return false;
    default:
        return false;
    }
    // The form's grid of groupBox3 holds a spacer at row 0; the item gets
    // a grid of its own beneath it.
    auto* gitter = new QGridLayout();
    gitter->setContentsMargins(0, 0, 0, 0);
    form.gridLayout1->addLayout(gitter, 1, 0);
    gitter->addWidget(item, 0, 0);
    // Lifts any height limit on the box so that it can grow with the item; this is Qt's own
    // default maximum.
    form.groupBox3->setMaximumHeight(QWIDGETSIZE_MAX);
    form.groupBox2->hide();
    form.groupBox3->show();
    return true;
}

// Brings the table to three basic columns and then adapts them to the version. Without a fault it
// stops at those three, because version 1 needs the voltage level and the further columns are only
// set up for a bound fault.
void CVU_generator::setze_kundenkoepfe()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    if (!hat_kundenlayout(kv) || kv == 10) return;
    // A previous set-up may have appended columns.
    if (ftabelle->gib_spaltenzahl() != 3) {
        // Rebuilding from nothing is needed since koepfe appends from column 3 on; leftovers would
        // push the new headers out of place.
        ftabelle->loesche_alles();
        ftabelle->fuege_spalte_an(tr_kunde("Stationskennung"), -1);
        ftabelle->fuege_spalte_an(tr_kunde("Stationsname"), -1);
        ftabelle->fuege_spalte_an(tr_kunde("inst. Sr [MVA]"), -1);
    }
    if (!fstoerung) return;
    // Columns below 3 exist and are renamed, later ones are appended. For versions 20 and 36 the
    // start is 2, so the first text replaces column 2 and the second becomes column 3.
    const auto koepfe = [this](int ab, std::initializer_list<const char*> texte) {
        int i = ab;
        for (const char* t : texte) {
            if (i < 3)
                ftabelle->setze_spalte(i, CQString(tr_kunde(t)), -1);
            else
                ftabelle->fuege_spalte_an(CQString(tr_kunde(t)), -1);
            ++i;
        }
    };
    if (kv == 16 || kv == 22) {
        koepfe(3, {"Kunden", "MS-TR", "KEY", "RT_R_S", "RT_R_I", "RT_R_L", "RT_K_E", "RT_K_H", "RT_K_G", "RT_K_L",
                   "RT_K_S"});
        // Column 5 is KEY, the joined reference that lese_kundenstationen builds; it is shown only
        // while SQL debugging is on.
        if (gib_sql_debug() <= 0) ftabelle->verberge_spalte(5);
    } else if (kv == 20 || kv == 36) {
        koepfe(2, {"inst. Sr [kVA]", "LV-\nTransf."});
        ftabelle->setze_spaltenausrichtung(3, Qt::AlignHCenter | Qt::AlignVCenter);
    } else if (kv == 1 && fstoerung->ist_mittelspannung()) {
        // The order equals that of the fields in a version 1 entry: field 0 ends up in column 0,
        // field 14 in column 14. A header moved here needs the same change in
        // lese_kundenstationen.
        koepfe(0, {"TS-Name", "TS-Nummer", "Inst. Leistung", "TS-Typ", "Transformatorname", "Transformatortyp",
                   "Gemeindeschl.", "Gemeinde", "UW Kennung", "E-Gebiet", "Spg.", "Ausgef. Ltg.", "Kundenname",
                   "Kundennummer", "Branche"});
        for (int spalte : {2, 3, 5, 9}) ftabelle->setze_spaltenausrichtung(spalte, Qt::AlignHCenter);
    } else if (kv == 1) {
        koepfe(0, {"Transformatorname", "Transformatortyp", "Inst. Leistung", "UW Kennung", "Spg.", "Skr./Feld"});
        for (int spalte : {1, 2, 4}) ftabelle->setze_spaltenausrichtung(spalte, Qt::AlignHCenter);
    }
}

CMurvask_fe_ms* CVU_generator::gib_murvask_fe_ms() const
{
    // The widget may be null or of another type, and the cast then gives null, so callers have to
    // test the result.
    const auto* f = dynamic_cast<const CStoerungserfassungWidgetImpl*>(fstoerungswidget);
    return f ? f->gib_fe_ms() : nullptr;
}

// Takes a snapshot of the current input. The order of the texts is a contract with fuelle_quelle:
// for version 36 it reads position 0 as substation, 1 as feeder and 2 as district.
SKundenfilter CVU_generator::gib_kundenfilter() const
{
    SKundenfilter f;
    f.kundenversion = gib_ovmisc_kundenversion();
    // Without a fault this is false, so version 1 then reads its list in the other layout.
    f.mittelspannung = fstoerung && fstoerung->ist_mittelspannung();
    switch (f.kundenversion) {
    case 1:
        if (fitem_vadro)
            f.texte << fitem_vadro->form.fuwkennEdit->text() << fitem_vadro->form.fstkbezeichnungEdit->text();
        break;
    case 2:
        f.texte << form.cuwswBox->currentText() << form.cstkabkBox->currentText();
        f.fe_ms = gib_murvask_fe_ms();
        break;
    case 20:
        if (fitem_ruskel) f.texte << fitem_ruskel->cortsteil1Box->currentText();
        break;
    case 36:
        if (fitem_plondrek)
            f.texte << fitem_plondrek->cuwBox->currentText() << fitem_plondrek->cabgangBox->currentText()
                    << fitem_plondrek->cortsteil1Box->currentText();
        break;
    case 16:
    case 22:
        if (fstationsitem) f.texte << fstationsitem->gib_uwkennung() << fstationsitem->gib_abgkennung();
        break;
    default:
        break;
    }
    return f;
}

// Hands the bound fault to the customer item and presets begin and end. Both times are left alone
// when no suitable stage exists, so the caller's values act as defaults. The fault is used without
// a null test and must be set. False means that the version has no preset or its item is missing.
bool CVU_generator::setze_kundenvorgabe(CZeitVDN& beginn, CZeitVDN& ende)
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const SKundenfilter filter = gib_kundenfilter();
    const SKundenquelle& quelle = gib_kundenquelle();
    // The first stage whose station the lookup knows gives begin and end.
    const auto erste_bekannte_stufe = [&](bool nach_text) {
        for (const CVersorgungsstufen* vu : fstoerung->gib_versorgungsstufen()) {
            // Version 36 looks its stations up by station text, versions 2 and 20 by identifier.
            const CQString station = nach_text ? vu->gib_sttext() : vu->gib_stkennung();
            if (station.isEmpty() || !quelle.ist_bekannt || !quelle.ist_bekannt(filter, station)) continue;
            beginn = vu->gib_beginn_direkt();
            ende = vu->gib_ende_direkt();
            return;
        }
    };
    const auto einziger_eintrag = [](CComboBox* box, const QString& text) {
        box->clear();
        box->addItem(text);
        box->setCurrentIndex(0);
    };
    switch (kv) {
    case 1:
        if (!fitem_vadro) return false;
        form.cuwswBox->clear();
        form.cstkabkBox->clear();
        // The item must know the fault before its edits are read below, otherwise the combos would
        // take over the earlier texts.
        fitem_vadro->setze_stoerung(fstoerung);
        einziger_eintrag(form.cuwswBox, fitem_vadro->form.fuwkennEdit->text());
        einziger_eintrag(form.cstkabkBox, fitem_vadro->form.fstkbezeichnungEdit->text());
        return true;
    case 2: {
        if (!fitem_murvask) return false;
        const auto netz = fstoerung->gib_gg();
        form.fnetznameLabel->setText(netz ? QString(netz->gib_beschreibung()) : QString());
        // Adds column 3 and so expects the three columns that setze_kundenkoepfe leaves. The same
        // year test guards the filling of this column in lese_kundenstationen; change both
        // together.
        if (fstoerung->gib_jahr() > 2005) {
            ftabelle->fuege_spalte_an(CQString(tr_kunde("Unterbr.-\nTyp")), -1);
            ftabelle->setze_spaltenausrichtung(3, Qt::AlignHCenter);
            fspalten.anzahl = ftabelle->gib_spaltenzahl();
        }
        form.cuwswBox->clear();
        form.cstkabkBox->clear();
        // The lookup object is passed before the fault, and both before the item's texts are read.
        fitem_murvask->setze_fe_ms(gib_murvask_fe_ms());
        fitem_murvask->setze_stoerung(fstoerung);
        einziger_eintrag(form.cuwswBox, fitem_murvask->cuwswBox->currentText());
        einziger_eintrag(form.cstkabkBox, fitem_murvask->fstkabkEdit->text());
        erste_bekannte_stufe(false);
        return true;
    }
    case 16:
    case 22:
        if (!fstationsitem) return false;
        // When a single station is being chosen the item shows that stage and the times stay as
        // they are. Otherwise the first stage supplies them, without asking whether its station is
        // known.
        if (fauswahl_station) {
            fstationsitem->setze_versorgungsstufe(fvu);
        } else {
            fstationsitem->setze_stoerung(fstoerung);
            const auto& stufen = fstoerung->gib_versorgungsstufen();
            if (!stufen.empty()) {
                beginn = stufen.front()->gib_beginn_direkt();
                ende = stufen.front()->gib_ende_direkt();
            }
        }
        return true;
    case 20:
        if (!fitem_ruskel) return false;
        fitem_ruskel->setze_stoerung(fstoerung);
        erste_bekannte_stufe(false);
        return true;
    case 36:
        if (!fitem_plondrek) return false;
        fitem_plondrek->setze_stoerung(fstoerung);
        erste_bekannte_stufe(true);
        return true;
    default:
        return false;
    }
}

// The result says whether this version is handled here, even if the lookup is missing and nothing
// was added. The flag gefunden is only ever raised, so the caller has to start it at false. The
// combo is not cleared first.
bool CVU_generator::fuelle_kunden_uwsw(const CQString& auswahl, bool& gefunden)
{
    if (gib_ovmisc_kundenversion() != 2) return false;
    if (CMurvask_fe_ms* fe_ms = gib_murvask_fe_ms()) {
        for (const QString& uw : fe_ms->gib_umspannwerke()) {
            form.cuwswBox->addItem(uw, QVariant());
            if (uw == QString(auswahl)) gefunden = true;
        }
    }
    return true;
}

bool CVU_generator::fuelle_kunden_stkabk(const CQString& auswahl, bool& gefunden)
{
    if (gib_ovmisc_kundenversion() != 2) return false;
    if (CMurvask_fe_ms* fe_ms = gib_murvask_fe_ms()) {
        // The feeders depend on the substation currently shown, so that combo must be filled and
        // selected beforehand.
        for (const QString& stk : fe_ms->gib_stk_liste(CQString(form.cuwswBox->currentText()))) {
            form.cstkabkBox->addItem(stk, QVariant());
            if (stk == QString(auswahl)) gefunden = true;
        }
    }
    return true;
}

void CVU_generator::zeige_kunden_stkbezeichnung()
{
    if (gib_ovmisc_kundenversion() != 2) return;
    CMurvask_fe_ms* fe_ms = gib_murvask_fe_ms();
    // A missing lookup clears the text, so no name of an earlier selection remains.
    form.fstkbezeichnungEdit->setText(fe_ms ? QString(fe_ms->gib_stknam(CQString(form.cuwswBox->currentText()),
                                                                         CQString(form.cstkabkBox->currentText())))
                                            : QString());
}

void CVU_generator::uebernimm_kundenitem_filter()
{
    if (gib_ovmisc_kundenversion() != 2 || !fitem_murvask) return;
    // Clearing and refilling the combos would otherwise fire their change signals with
    // half-updated filters. The early return stands before this line, so each block has its
    // release below.
    blockiere_signale(true);
    form.cuwswBox->clear();
    form.cuwswBox->addItem(fitem_murvask->cuwswBox->currentText());
    form.cuwswBox->setCurrentIndex(0);
    form.cstkabkBox->clear();
    form.cstkabkBox->addItem(fitem_murvask->fstkabkEdit->text());
    form.cstkabkBox->setCurrentIndex(0);
    blockiere_signale(false);
}

// Tells whether the fault already uses the station of row i. The fault must be set, which
// lese_kundenstationen checks before calling.
bool CVU_generator::ist_kundenzeile_vergeben(const SKundenstationen& l, int i) const
{
    const QString l0 = eintrag(l.l0, i);
    if (fauswahl_fehlerort || fauswahl_abzweig) {
        for (const CVDNFehlerort* fo : fstoerung->gib_fehlerorte()) {
            const QString kenn = fo->gib_betriebsmittelkenn();
            if (!kenn.isEmpty() && kenn == l0) return true;
        }
        // While choosing a fault location or branch only the fault locations count; the stages are
        // deliberately not reached.
        return false;
    }
    const unsigned kv = gib_ovmisc_kundenversion();
    for (const CVersorgungsstufen* vu : fstoerung->gib_versorgungsstufen()) {
        if (kv == 1) {
            // An empty text stands for no station: it marks no row.
            const QString teil0 = QString(vu->gib_sttext()).section(QLatin1Char('\t'), 0, 0);
            // Version 1 compares the first tab-separated part of the station text with l5, the
            // fifth field of the entry, and not with l0.
            if (!teil0.isEmpty() && teil0 == QString(eintrag(l.l5, i))) return true;
            continue;
        }
        QString kenn = vu->gib_stkennung();
        // These versions store the full reference: "U#+#A#+#S" is cut down to "S" before it is
        // compared with the plain station number.
        if (kv == 16 || kv == 22) kenn = stationsteil(kenn);
        if (!kenn.isEmpty() && kenn == l0) return true;
    }
    return false;
}

void CVU_generator::gib_trasvel_anlagenliste(QStringList& l0, QStringList& l1, QStringList& l2)
{
    if (!fstoerung) return;
    const auto netz = fstoerung->gib_gg();
    if (!netz) return;
    setze_wartecursor(true);
    // Drops the first four characters of the network name; a name of four characters or fewer
    // gives an empty key.
    const CQString schluessel(QString(netz->gib_name()).mid(4));
    const auto& quelle = gib_anlagenquelle();
    const SAnlagenquelle q = quelle ? quelle() : SAnlagenquelle();
    if (!q.db) {
        // Every way out after the cursor was switched on must switch it back, this early one
        // included.
        setze_wartecursor(false);
        return;
    }
    const SAbfrage a = baue_anlagen_abfrage(CQString(QString(q.select_ua) + QLatin1Char(';')), schluessel);
    CSqlAbfrage abfrage(a.sql, a.werte, q.db, true);
    if (!abfrage.isActive()) {
        // A failed query is reported and leaves the lists as they were, so the table simply gets
        // no rows from it.
        CIDataBase::melde_sql_fehler(abfrage, a.sql, a.werte, gib_generator_klasse(),
                                     CQString("gib_trasvel_anlagenliste"), CQString("MAXIMO"));
    } else {
        while (abfrage.next()) {
            // The row log is the electricity database's, which may be closed.
            if (CIDataBase::gib_datenbank()) CIDataBase::protokolliere_sql_zeile(abfrage, 5, false);
            // Values converted by the connection they come from.
            l0 << QString(q.db->gib_text(abfrage.value(0)));
            l1 << QString(q.db->gib_text(abfrage.value(1)));
            // Only result columns 0, 1 and 4 are used, so a changed select must keep these
            // positions.
            l2 << abfrage.value(4).toString();
        }
    }
    setze_wartecursor(false);
}

// Fetches the parallel lists, works out which entry to preselect, and then builds and shows one
// table row per station. The result is false only when the version has no customer layout; an
// empty list still returns true.
bool CVU_generator::lese_kundenstationen()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    if (!hat_kundenlayout(kv)) return false;
    SKundenstationen l;
    if (kv == 10) {
        gib_trasvel_anlagenliste(l.l0, l.l1, l.l2);
    } else {
        const SKundenquelle& quelle = gib_kundenquelle();
        if (quelle.stationen) quelle.stationen(gib_kundenfilter(), l);
    }

    // The stored value to preselect.
    CQString gespeichert;
    // Each selection mode has two origins: with a bound fault the value comes from the object
    // being edited, without one from the first part of the stored filter.
    if (fauswahl_leitung) {
        gespeichert = fstoerung ? fstoerung->gib_morbrinkeyleitung()
                                : gib_filterteil(gib_sv_privat_filter_leitung_umspannungauswahl().gib_qwert(), 0);
    } else if (fauswahl_fehlerort || fauswahl_abzweig) {
        if (!fstoerung)
            gespeichert = gib_filterteil(gib_sv_privat_filter_cfehlerortauswahl().gib_qwert(), 0);
        else if (const auto* fo = dynamic_cast<const CVDNFehlerort*>(ffehlerort))
            gespeichert = fo->gib_betriebsmittelkenn();
    } else if (fauswahl_station) {
        if (!fstoerung) {
            gespeichert = gib_filterteil(gib_sv_privat_filter_snameauswahl().gib_qwert(), 0);
        } else if (fvu) {
            if (const auto* stufe = dynamic_cast<const CVersorgungsstufen*>(fvu)) gespeichert = stufe->gib_stkennung();
            // Reduced to the station part because column 0 holds the bare station number for these
            // versions.
            if (kv == 16 || kv == 22) gespeichert = CQString(stationsteil(gespeichert));
        }
    }

    const bool zeige_vergebene = gib_sv_privat_vuauto_anzeige_stufe().gib_wert() == E_JA;
    const bool nur_kennung = fauswahl_leitung || fauswahl_fehlerort || fauswahl_abzweig;
    const int spalten = ftabelle->gib_spaltenzahl();
    // The first empty identifier ends the list, even if further entries follow.
    for (int i = 0; i < l.l0.size() && !l.l0.at(i).isEmpty(); ++i) {
        const bool vergeben = !fauswahl_leitung && fstoerung && ist_kundenzeile_vergeben(l, i);
        // Rows already in use are left out only when stages are generated and the setting does not
        // ask for them. The other selection modes keep them, and zeige_zeile is told about the
        // state.
        if (vergeben && !zeige_vergebene && !fauswahl_fehlerort && !fauswahl_station && !fauswahl_abzweig) continue;
        // The row is as wide as the table, and setze silently ignores columns beyond it. This lets
        // version 1 write column 6 and later even when its table has only columns 0 to 5.
        SZeile zeile(static_cast<size_t>(std::max(0, spalten)));
        const auto setze = [&zeile](int spalte, const CQString& text) {
            if (spalte >= 0 && spalte < static_cast<int>(zeile.size())) zeile[static_cast<size_t>(spalte)] = text;
        };
        const CQString l0 = eintrag(l.l0, i);
        setze(0, l0);
        const CQString l1 = eintrag(l.l1, i);
        if (!l1.isEmpty())
            setze(1, CQString(QString(fspalten.trenner) + QString(l1) + QString(fspalten.trenner)));
        if (!nur_kennung) {
            const CQString l2 = eintrag(l.l2, i);
            if (!l2.isEmpty()) setze(2, l2);
            const QStringList rest = i < l.rest.size() ? l.rest.at(i) : QStringList();
            if (kv == 2 && fstoerung && fstoerung->gib_jahr() > 2005) {
                const CQString typ = gib_vutyp_name(CMurvask_fe_ms::gib_stationsart(l0),
                                                    fstoerung->gib_spannungsebene(), fstoerung->gib_erfassungsmodus());
                setze(3, typ.isEmpty() ? CQString("??") : typ);
            } else if (kv == 16 || kv == 22) {
                setze(3, eintrag(l.l4, i));
                setze(4, eintrag(l.l5, i));
                const CQString uw = fstationsitem ? fstationsitem->gib_uwkennung() : CQString();
                const CQString abg = fstationsitem ? fstationsitem->gib_abgkennung() : CQString();
                // Builds the reference in the form that stationsteil takes apart: "U", "A" and
                // station "S" become "U#+#A#+#S". A missing item leaves the first two parts empty
                // but keeps the separators, so the station stays the third part.
                setze(5, CQString(QString(uw) + QStringLiteral("#+#") + QString(abg) + QStringLiteral("#+#") +
                                  QString(l0)));
                // The remaining values start behind KEY, in column 6, where the RT headers begin.
                for (int k = 0; k < rest.size(); ++k) setze(6 + k, CQString(rest.at(k)));
            } else if (kv == 20 || kv == 36) {
                setze(3, eintrag(l.l4, i));
            } else if (kv == 1) {
                setze(3, eintrag(l.l4, i));
                setze(4, eintrag(l.l5, i));
                setze(5, eintrag(l.l6, i));
                setze(6, eintrag(l.l7, i));
                for (int k = 0; k < rest.size(); ++k) setze(7 + k, CQString(rest.at(k)));
            }
        }
        zeige_zeile(zeile, vergeben);
        // Relies on zeige_zeile having just appended this row to fzeilen, so that the last index
        // is its own. It must therefore stay behind that call.
        if ((nur_kennung || fauswahl_station) && !gespeichert.isEmpty() && l0 == gespeichert)
            ftabelle->waehle_quellzeile(static_cast<int>(fzeilen.size()) - 1);
    }
    // Runs once after the last row, when the contents that determine the widths are complete.
    ftabelle->passe_spaltenbreiten_an(false);
    return true;
}
