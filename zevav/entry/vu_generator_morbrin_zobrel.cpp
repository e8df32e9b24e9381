// The stage generator under customer versions 5 (MORBRIN interruption
// views) and 25 (ZOBREL installations): the table layouts, the two filter
// boxes, the presets when bound to a fault, the station rows and the
// generator's use as the station and breaker choice of fault locations.
#include "zevav/entry/cvu_generator.h"
#include "zevav/app/filter_kundenauswahl.h"
#include "zevav/entry/stationsfelder.h"

#include "zevav/entry/cfehlerorteitem_morbrin.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace vu_generator;

namespace {

// Uses the translation context "CVU_generator" explicitly, so free functions and lambdas find the
// same translations as the dialog's own texts.
QString tr_kunde(const char* text) { return QCoreApplication::translate("CVU_generator", text); }

// Headers of the eight RT columns. lese_stationen_morbrin_zobrel writes the values of gib_rt_werte
// into these columns purely by position, so the order here has to match the order of those values.
const char* const RT_TITEL[] = {"RT_R_S", "RT_R_I", "RT_R_L", "RT_K_E", "RT_K_H", "RT_K_G", "RT_K_L", "RT_K_S"};

// The fault's voltage group; without fault -1, no voltage condition.
int spannungsgruppe(const CStoerung* st) { return st ? static_cast<int>(st->gib_schluessel().spgruppe) : -1; }

// Null when vu is null or is not a CVersorgungsstufen; the callers then go on with an empty
// station key.
CVersorgungsstufen* als_stufe(CVu_base* vu) { return dynamic_cast<CVersorgungsstufen*>(vu); }

}  // namespace

// ---- table layout ----

void CVU_generator::richte_tabelle_morbrin_zobrel_ein()
{
    // Builds the table and the filter labels for versions 5 and 25 and creates the view object the
    // other methods query. The presets return early while that object is missing, so this has to
    // run before them. The control-system table has its own layout and is left alone.
    const unsigned kv = gib_ovmisc_kundenversion();
    if (fleitsystem) return;
    if (kv == 5) {
        const bool nieder = fstoerung && fstoerung->ist_niederspannung();
        ftabelle->loesche_alles();
        ftabelle->fuege_spalte_an(CQString(tr_kunde("Stationskennung")), -1);
        ftabelle->fuege_spalte_an(CQString(tr_kunde("Stationsname")), -1);
        ftabelle->fuege_spalte_an(CQString(tr_kunde("inst. Sr [MVA]")), -1);
        if (nieder) {
            ftabelle->setze_spalte(0, CQString(fauswahl_netzstation ? tr_kunde("Kennung Station")
                                                                    : tr_kunde("Kennung Abzweig")), -1);
            ftabelle->setze_spalte(1, CQString(fauswahl_netzstation ? tr_kunde("Name Station")
                                                                    : tr_kunde("Name Abzweig")), -1);
        }
        // Only these modes show customer counts and RT columns. A low-voltage fault reuses column
        // 2 for the count, giving 3 columns plus 8 RT columns = 11; otherwise the count is
        // appended as column 3, giving 4 + 8 = 12. lese_stationen_morbrin_zobrel fills cells by
        // these numbers, so both places must change together.
        if (fstoerung && !fauswahl_leitung && !fauswahl_netzstation && !fauswahl_fehlerort && !fauswahl_abzweig) {
            if (nieder) {
                ftabelle->setze_spalte(2, CQString(tr_kunde("Anzahl Kunden")), -1);
            } else {
                ftabelle->setze_spalte(2, CQString(tr_kunde("unterbr. Sr [MVA]")), -1);
                ftabelle->fuege_spalte_an(CQString(tr_kunde("Anzahl Kunden")), -1);
            }
            // The same year condition guards the RT cells when the rows are read: for 2014 the
            // columns do not exist, for 2015 they do.
            if (fstoerung->gib_jahr() > 2014)
                for (const char* t : RT_TITEL) ftabelle->fuege_spalte_an(CQString(t), -1);
        }
        // Taken from the finished table, because the number of columns depends on mode, voltage
        // level and year.
        fspalten.anzahl = ftabelle->gib_spaltenzahl();
        form.netzanzeigeLabel->hide();
        form.fstkbezeichnungEdit->hide();
        form.fuwswLabel->setText(tr_kunde("Schritt 1"));
        form.fstkabkLabel->setText(tr_kunde("Schritt 2"));
        // Created once and kept, so a repeated layout does not discard the view's state.
        if (!fansicht_morbrin) fansicht_morbrin = std::make_unique<CMORBRIN_view_vu>();
        form.groupBox2->setTitle(fauswahl_leitung ? tr_kunde("Stations-/LTG-Filter") : tr_kunde("Stations-Filter"));
        form.groupBox3->hide();
        return;
    }
    if (kv != 25) return;
    form.fuwswLabel->setText(tr_kunde("Betriebsstelle"));
    form.fstkabkLabel->setText(tr_kunde("Ortsnetz"));
    form.fstkbezeichnungEdit->hide();
    form.groupBox3->hide();
    if (!fansicht_zobrel) fansicht_zobrel = std::make_unique<CZOBREL_view_vu>();
    // Without the customer view only the labels and the view object are prepared; the table keeps
    // its columns.
    if (!fkundenansicht) return;
    // The roles must be set first, since both the number of columns and each title below are read
    // from fspalten.
    setze_kundenspalten();
    ftabelle->loesche_alles();
    for (int i = 0; i < fspalten.anzahl; ++i) ftabelle->fuege_spalte_an(gib_spaltentitel_auswahl(i), -1);
}

// Sets the fixed roles of version 25 in columns 0 to 4 and appends the view's extra columns from 5
// on. Other versions keep their roles.
void CVU_generator::setze_kundenspalten()
{
    if (gib_ovmisc_kundenversion() != 25) return;
    fspalten.zusatz.clear();
    fspalten.beginn = fspalten.ende = fspalten.area = fspalten.bst = fspalten.rn3 = fspalten.rn4 = fspalten.relevant =
        -1;
    fspalten.anzahl = 0;
    fspalten.statnam = 0;
    fspalten.statid = 1;
    fspalten.rn2 = 2;
    fspalten.rt = 3;
    fspalten.trafo = 4;
    fspalten.anzahl = 5;
    // Empty parts are skipped and take no column: "A,,B" puts A in column 5 and B in column 6.
    const QStringList namen = QString(CZOBREL_view_vu::gib_zusatzspalten()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const SSpaltenzuordnung keine;
    for (const QString& name : namen) {
        const CQString titel = CZOBREL_view_vu::gib_spaltentitel(CQString(name));
        // A name with a title is assigned under that title, one without under itself.
        // ordne_spalte_zu may give the column a role instead of an extra header, which is why the
        // roles were reset to -1 above. The count grows in either case, so the column numbers stay
        // without gaps.
        ordne_spalte_zu(fspalten, titel.isEmpty() ? CQString(name) : titel, fspalten.anzahl, keine);
        ++fspalten.anzahl;
    }
    // Type 2 stands for integer, here for the station identifier in column 0.
    fspalten.typen[fspalten.statnam] = 2;
}

// Finds the title by comparing i with each role; an absent role is -1 and so matches no real
// column. The "?" doubles as the mark for "no title yet" and lets the extra headers step in at the
// end.
CQString CVU_generator::gib_spaltentitel_auswahl(int i) const
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const CStoerung* st = fstoerung;
    const bool hoch = st && st->ist_hochspannung();
    // Under version 25 this holds for any fault, so its capacity and customer columns get a title
    // whatever the entry mode.
    const bool modus23 = st && (st->ist_erfassungsmodus_2_oder_3() || kv == 25);
    QString t = QStringLiteral("?");
    if (fspalten.rn2 == i) {
        if (!st) t = tr_kunde("inst. Sr (Ortsnetz)\n[kVA]");
        else if (modus23) t = hoch ? tr_kunde("inst. Wirkleistung\n[kW]") : tr_kunde("inst. Sr\n[kVA]");
    } else if (fspalten.rt == i) {
        // Tests whether a separate customer capacity column exists. With rn3 = -1 the RT column
        // itself carries the customer capacity title; with rn3 = 5, say, it is titled as
        // interrupted network users.
        if (!st) t = fspalten.rn3 < 1 ? tr_kunde("inst. Sr (Kunde)\n[kVA]") : tr_kunde("Unterbr.\nNetzbenutzer");
        else if (modus23) t = tr_kunde("Unterbr.\nNetzbenutzer");
    } else if (fspalten.rn3 == i) {
        t = tr_kunde("inst. Sr (Kunde)\n[kVA]");
        if (hoch) t = tr_kunde("inst. P (Kunde)\n[kW]");
    } else if (fspalten.statnam == i) {
        t = kv == 5 || kv == 25 ? tr_kunde("Stationskennung") : tr_kunde("Stationsname");
    } else if (fspalten.statid == i) {
        t = kv == 5 ? tr_kunde("Stationsname") : (kv == 25 ? tr_kunde("Bezeichnung") : tr_kunde("Leitung"));
    } else if (fspalten.trafo == i) {
        t = tr_kunde("MS-MS\nTrafo");
    } else if (fspalten.rn4 == i) {
        t = tr_kunde("Unterbr.\nStationen");
    }
    if (t == QLatin1String("?")) {
        const auto it = fspalten.zusatz.find(i);
        if (it != fspalten.zusatz.end()) t = it->second;
    }
    return CQString(t);
}

// ---- filter boxes ----

bool CVU_generator::fuelle_uwsw_morbrin_zobrel(const CQString& auswahl)
{
    // Appends the first-level entries to the box without clearing it. The result tells whether
    // auswahl was among them; version 5 reports true regardless.
    const unsigned kv = gib_ovmisc_kundenversion();
    QList<CQString> liste;
    if (kv == 5 && fansicht_morbrin) liste = fansicht_morbrin->gib_stufe1_liste();
    else if (kv == 25 && fansicht_zobrel) liste = fansicht_zobrel->gib_stufe1_liste();
    bool gefunden = false;
    for (const CQString& t : liste) {
        form.cuwswBox->addItem(QString(t), QVariant());
        if (t == auswahl) gefunden = true;
    }
    return kv == 5 || gefunden;
}

// Fills the second box for the entry selected in the first. The view is asked by row number, not
// by text, so the first box must be filled and positioned beforehand. Returns whether auswahl was
// among the entries.
bool CVU_generator::fuelle_stkabk_morbrin_zobrel(const CQString& auswahl)
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const int position = form.cuwswBox->currentIndex();
    QList<CQString> liste;
    if (kv == 5 && fansicht_morbrin) liste = fansicht_morbrin->gib_stufe2_liste(position);
    else if (kv == 25 && fansicht_zobrel) liste = fansicht_zobrel->gib_stufe2_liste(position);
    bool gefunden = false;
    for (const CQString& t : liste) {
        form.cstkabkBox->addItem(QString(t), QVariant());
        if (t == auswahl) gefunden = true;
    }
    return gefunden;
}

// Selects the entry that equals the text exactly, case included. An empty or unknown text leaves
// the current selection as it is.
void CVU_generator::waehle_text(QComboBox* box, const CQString& text)
{
    if (text.isEmpty()) return;
    const int i = box->findText(QString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) box->setCurrentIndex(i);
}

// ---- presets ----

void CVU_generator::setze_morbrin_vorgabe(CZeitVDN& beginn, CZeitVDN& ende)
{
    // Works in three steps: pick the view and a station key by mode, climb from that key to the
    // keys of the two filter boxes, then fill and position the boxes. beginn and ende change only
    // when a stage supplies them, otherwise the caller's values stand.
    CMORBRIN_view_vu* ansicht = fansicht_morbrin.get();
    if (!ansicht) return;
    const bool auswahl = fauswahl_leitung || fauswahl_netzstation || fauswahl_fehlerort || fauswahl_abzweig;
    if (auswahl) {
        for (QWidget* w : std::initializer_list<QWidget*>{form.begintextLabel, form.endtextLabel, form.vudauertextLabel,
                                                          form.fvudauer_anz, form.vudauertextLabel_2, fbeginn_edit,
                                                          fende_edit, form.pokButton})
            w->hide();
        // The column is hidden, not removed, so the column numbers used for filling the rows stay
        // valid.
        ftabelle->verberge_spalte(2);
        ftabelle->setze_tooltip(CQString(tr_kunde("Station durch Anklicken übernehmen")));
    }
    const int spg = spannungsgruppe(fstoerung);
    CQString key;
    // The answer depends on the view set last, so setze_ansicht has to come before each use.
    const auto bekannt = [&](const CQString& k) { return !k.isEmpty() && ansicht->hat_schluessel(k); };
    // The first stage whose station the view knows gives the key and the
    // times.
    const auto aus_stufen = [&] {
        if (!fstoerung) return;
        for (CVersorgungsstufen* vu : fstoerung->gib_versorgungsstufen()) {
            // Stages with an empty or unknown station are passed over; when none fits, key and
            // both times stay untouched.
            if (!bekannt(vu->gib_stkennung())) continue;
            key = vu->gib_stkennung();
            beginn = vu->gib_beginn_direkt();
            ende = vu->gib_ende_direkt();
            return;
        }
    };
    if (fauswahl_leitung || fauswahl_netzstation) {
        if (fauswahl_leitung) {
            setWindowTitle(tr_kunde("Auswahl Leitung/Umspannung"));
            form.fstkabkLabel->hide();
            form.cstkabkBox->hide();
        } else {
            setWindowTitle(tr_kunde("Auswahl Netzstation"));
        }
        ansicht->setze_ansicht(spg, fauswahl_leitung ? 2 : 3);
        // With a fault its stored line key is the preset; without one it is the first part of the
        // saved filter setting, so "17;Nord" gives "17".
        key = fstoerung ? fstoerung->gib_morbrinkeyleitung()
                        : gib_filterteil(gib_sv_privat_filter_leitung_umspannungauswahl().gib_qwert(), 0);
        if (!bekannt(key)) key = CQString();
    } else if (fauswahl_fehlerort || fauswahl_abzweig) {
        ansicht->setze_ansicht(spg, 1);
        const auto* fo = dynamic_cast<const CVDNFehlerort*>(ffehlerort);
        key = fstoerung ? (fo ? fo->gib_betriebsmittelkenn() : CQString())
                        : gib_filterteil(gib_sv_privat_filter_cfehlerortauswahl().gib_qwert(), 0);
        // When the fault location's own key is empty or unknown, the first location of the fault
        // that the view knows takes its place, so the boxes still open near the fault.
        if (!bekannt(key)) {
            key = CQString();
            if (fstoerung)
                for (const CVDNFehlerort* f : fstoerung->gib_fehlerorte())
                    if (bekannt(f->gib_betriebsmittelkenn())) {
                        key = f->gib_betriebsmittelkenn();
                        break;
                    }
        }
    } else if (fauswahl_station) {
        ansicht->setze_ansicht(spg, 0);
        const CVersorgungsstufen* stufe = als_stufe(fvu);
        if (fstoerung) {
            key = stufe ? stufe->gib_stkennung() : CQString();
            // The times of the stage being edited are taken even when its station is unknown.
            // aus_stufen below replaces them only if it finds another stage with a known station.
            if (fvu) {
                beginn = fvu->gib_beginn_direkt();
                ende = fvu->gib_ende_direkt();
            }
        } else {
            key = gib_filterteil(gib_sv_privat_filter_snameauswahl().gib_qwert(), 0);
        }
        if (!bekannt(key)) {
            key = CQString();
            aus_stufen();
        }
    } else {
        ansicht->setze_ansicht(spg, 0);
        aus_stufen();
    }

    // The list is filled only now, after the view for the mode has been set.
    fuelle_uwsw_liste(CQString());
    CQString uw_key;
    CQString st_key;
    if (fauswahl_leitung) {
        // In line mode the rows hang directly below the first box, so one step up from the key is
        // enough and the second box stays unused.
        uw_key = ansicht->gib_key2(key);
    } else if (!key.isEmpty()) {
        // Two steps up: from the row's key to the entry of the second box, and from there to that
        // of the first.
        st_key = ansicht->gib_key2(key);
        uw_key = ansicht->gib_key1(st_key);
    } else if (fstoerung) {
        // No station is known, so the boxes are positioned by the fault's line key. For a
        // low-voltage fault that key belongs to view 3 and is first translated one level up; view
        // 2 then yields the key for the first box.
        st_key = fstoerung->gib_morbrinkeyleitung();
        const int art = ansicht->gib_art();
        if (fstoerung->ist_niederspannung()) {
            ansicht->setze_ansicht(spg, 3);
            st_key = ansicht->gib_key2(st_key);
        }
        ansicht->setze_ansicht(spg, 2);
        if (bekannt(st_key)) uw_key = ansicht->gib_key2(st_key);
        // The lookups switched the view; the texts, the second list and the later reading of the
        // rows need the mode's own view again.
        ansicht->setze_ansicht(spg, art);
    }
    waehle_text(form.cuwswBox, ansicht->gib_stufe1_text(uw_key));
    if (!fauswahl_leitung) {
        // Must follow the selection in the first box, whose current row decides what this list
        // contains.
        fuelle_stkabk_liste(CQString());
        waehle_text(form.cstkabkBox, ansicht->gib_stufe2_text(st_key));
    }
}

// Counterpart of setze_morbrin_vorgabe for version 25: the station of the edited stage comes
// first, then the first stage with a station the view knows. Key and times are taken from the same
// stage in the second case.
void CVU_generator::setze_zobrel_vorgabe(CZeitVDN& beginn, CZeitVDN& ende)
{
    CZOBREL_view_vu* ansicht = fansicht_zobrel.get();
    if (!ansicht) return;
    ansicht->setze_nennspannung(spannungsgruppe(fstoerung));
    CQString key;
    bool gefunden = false;
    if (fauswahl_station) {
        const CVersorgungsstufen* stufe = als_stufe(fvu);
        key = stufe ? stufe->gib_stkennung() : CQString();
        if (fvu) {
            beginn = fvu->gib_beginn_direkt();
            ende = fvu->gib_ende_direkt();
        }
        gefunden = !key.isEmpty() && ansicht->hat_schluessel(key);
    }
    if (!gefunden && fstoerung)
        for (CVersorgungsstufen* vu : fstoerung->gib_versorgungsstufen()) {
            const CQString k = vu->gib_stkennung();
            if (k.isEmpty() || !ansicht->hat_schluessel(k)) continue;
            key = k;
            beginn = vu->gib_beginn_direkt();
            ende = vu->gib_ende_direkt();
            gefunden = true;
            break;
        }
    // Drops a key the view does not know, so that no box is positioned by it.
    if (!gefunden) key = CQString();
    fuelle_uwsw_liste(CQString());
    CQString st_key;
    if (gefunden) {
        st_key = ansicht->gib_key2(key);
        // The first box is positioned before the second is filled, because the second list depends
        // on its current row.
        waehle_text(form.cuwswBox, ansicht->gib_stufe1_text(ansicht->gib_key1(st_key)));
    }
    fuelle_stkabk_liste(CQString());
    waehle_text(form.cstkabkBox, ansicht->gib_stufe2_text(st_key));
}

// ---- station rows ----

void CVU_generator::leere_stationslisten(SKundenlisten& listen, int position1, int position2)
{
    // Old contents are cleared first, so any version other than 25, or a missing view, leaves
    // empty lists rather than stale ones.
    listen = SKundenlisten();
    if (gib_ovmisc_kundenversion() != 25 || !fansicht_zobrel) return;
    fansicht_zobrel->gib_vu_liste(position1, position2, listen.l0, listen.l1, listen.l2, listen.l3, listen.trafos,
                                  listen.rt, listen.rn4, listen.zusatz);
}

// Tells whether the fault already uses the station key l0: compared with its fault locations in
// the fault location and branch modes, otherwise with its stages. Empty keys never match. Without
// a fault, and in line mode, no row counts as taken.
bool CVU_generator::ist_kundenzeile_vergeben(const CQString& l0) const
{
    if (!fstoerung || fauswahl_leitung) return false;
    if (fauswahl_fehlerort || fauswahl_abzweig) {
        for (const CVDNFehlerort* f : fstoerung->gib_fehlerorte())
            if (!f->gib_betriebsmittelkenn().isEmpty() && f->gib_betriebsmittelkenn() == l0) return true;
        return false;
    }
    for (const CVersorgungsstufen* vu : fstoerung->gib_versorgungsstufen())
        if (!vu->gib_stkennung().isEmpty() && vu->gib_stkennung() == l0) return true;
    return false;
}

// The key whose row is to be selected when the list is shown: from the fault, fault location or
// stage being edited, or without a fault from the first part of the mode's saved filter setting.
// Modes without a preselection give an empty key.
CQString CVU_generator::gib_vorauswahl() const
{
    const CQString leer;
    if (fauswahl_leitung)
        return fstoerung
                   ? fstoerung->gib_morbrinkeyleitung()
                   : vu_generator::gib_filterteil(gib_sv_privat_filter_leitung_umspannungauswahl().gib_qwert(), 0);
    if (fauswahl_fehlerort || fauswahl_abzweig) {
        if (!fstoerung) return vu_generator::gib_filterteil(gib_sv_privat_filter_cfehlerortauswahl().gib_qwert(), 0);
        const auto* fo = dynamic_cast<const CVDNFehlerort*>(ffehlerort);
        return fo ? fo->gib_betriebsmittelkenn() : leer;
    }
    if (fauswahl_station) {
        if (!fstoerung) return vu_generator::gib_filterteil(gib_sv_privat_filter_snameauswahl().gib_qwert(), 0);
        const CVersorgungsstufen* stufe = dynamic_cast<const CVersorgungsstufen*>(fvu);
        return stufe ? stufe->gib_stkennung() : leer;
    }
    return leer;
}

void CVU_generator::lese_stationen_morbrin_zobrel()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool nur_kennung = fauswahl_leitung || fauswahl_fehlerort || fauswahl_abzweig;
    const bool vorauswahl = nur_kennung || fauswahl_station;
    const CQString vorwert = gib_vorauswahl();
    const bool zeige_vergebene = gib_sv_privat_vuauto_anzeige_stufe().gib_wert() == E_JA;
    // In these modes taken rows stay listed whatever the setting says, because the key being
    // edited can itself count as taken and its row must be there to be selected.
    const bool nie_weglassen = fauswahl_fehlerort || fauswahl_station || fauswahl_abzweig;
    const int spalten = ftabelle->gib_spaltenzahl();

    QList<CQString> l0;
    SKundenlisten listen;
    if (kv == 5 && fansicht_morbrin) {
        // The row number of the box directly above the rows is passed: the first box in line mode,
        // otherwise the second.
        l0 = fansicht_morbrin->gib_stufe3_liste(fauswahl_leitung ? form.cuwswBox->currentIndex()
                                                                 : form.cstkabkBox->currentIndex());
    } else if (kv == 25 && fkundenansicht) {
        leere_stationslisten(listen, form.cuwswBox->currentIndex(), form.cstkabkBox->currentIndex());
        l0 = listen.l0;
    }
    // The parallel lists may be shorter than l0; a missing entry reads as empty text instead of
    // running past the end.
    const auto eintrag = [](const QList<CQString>& l, int r) { return r < l.size() ? l[r] : CQString(); };
    // The first empty key ends the list, even if entries follow it.
    for (int r = 0; r < l0.size() && !l0[r].isEmpty(); ++r) {
        const bool vergeben = ist_kundenzeile_vergeben(l0[r]);
        if (vergeben && !zeige_vergebene && !nie_weglassen) continue;
        SZeile zeile(static_cast<size_t>(std::max(spalten, 1)));
        // Writes outside the row are dropped, which covers absent roles (-1) as well as columns
        // the current mode does not have. In the local-network station mode the table has 3
        // columns, so values for column 3 and beyond vanish here.
        const auto setze = [&zeile](int spalte, const CQString& text) {
            if (spalte >= 0 && spalte < static_cast<int>(zeile.size())) zeile[static_cast<size_t>(spalte)] = text;
        };
        if (kv == 5) {
            CMORBRIN_view_vu& v = *fansicht_morbrin;
            setze(0, l0[r]);
            setze(1, v.gib_stationsschluessel(r));
            if (!nur_kennung) {
                // First RT column: 3 when the customer count sits in column 2 or is absent, 4 when
                // it has column 3 to itself. This mirrors richte_tabelle_morbrin_zobrel_ein.
                int naechste = 3;
                if (!fstoerung) {
                    setze(2, v.gib_leistung_mva(r));
                } else if (fstoerung->ist_niederspannung()) {
                    setze(2, v.gib_kundenzahl(r));
                } else {
                    setze(2, v.gib_leistung_mva(r));
                    setze(3, v.gib_kundenzahl(r));
                    naechste = 4;
                }
                if (fstoerung && fstoerung->gib_jahr() > 2014)
                    for (const CQString& rt : v.gib_rt_werte(r)) setze(naechste++, rt);
            }
        } else {
            const SSpalten& s = fspalten;
            const auto mit_trenner = [&s](int spalte, const CQString& text) {
                // Column 0 keeps the bare key; further station cells get the prefix from fspalten.
                // With the roles of version 25 the identifier in column 0 stays plain and the name
                // in column 1 is prefixed.
                return spalte > 0 ? CQString(QString(s.trenner) + QString(text)) : text;
            };
            setze(s.statnam, mit_trenner(s.statnam, l0[r]));
            setze(s.statid, mit_trenner(s.statid, eintrag(listen.l1, r)));
            if (!eintrag(listen.l2, r).isEmpty()) setze(s.rn2, eintrag(listen.l2, r));
            if (r < static_cast<int>(listen.rt.size())) setze(s.rt, CQString(QString::number(listen.rt[r])));
            if (r < static_cast<int>(listen.trafos.size()))
                setze(s.trafo, CQString(listen.trafos[static_cast<size_t>(r)] ? "J" : "N"));
            // setze_kundenspalten leaves rn4 at -1 unless one of the extra columns took that role,
            // so the cell is often absent.
            if (s.rn4 >= 0 && r < static_cast<int>(listen.rn4.size()))
                setze(s.rn4, CQString(QString::number(listen.rn4[r])));
            int w = 0;
            const QList<CQString> werte =
                r < static_cast<int>(listen.zusatz.size()) ? listen.zusatz[static_cast<size_t>(r)] : QList<CQString>();
            // The map runs through the columns in ascending order, so the extra values are dealt
            // out from left to right. A column that holds one of the roles filled above is skipped
            // without using up a value.
            for (const auto& [spalte, titel] : s.zusatz) {
                (void)titel;
                const bool rolle = spalte == s.statnam || spalte == s.statid || spalte == s.rn2 || spalte == s.rt ||
                                   spalte == s.trafo || spalte == s.rn4;
                if (rolle) continue;
                setze(spalte, eintrag(werte, w++));
            }
        }
        zeige_zeile(zeile, vergeben);
        // Counts on zeige_zeile having appended the row to fzeilen, which makes the last index its
        // source row. Skipped rows therefore do not shift the selection, whereas r would be too
        // high after one.
        if (vorauswahl && l0[r] == vorwert) ftabelle->waehle_quellzeile(static_cast<int>(fzeilen.size()) - 1);
    }
    ftabelle->passe_spaltenbreiten_an(false);
    if (fspalten.beginn >= 0) ftabelle->setze_sortierindikator(fspalten.beginn);
    if (kv == 5) ftabelle->setze_sortierindikator(1);
}

// ---- station and breaker choice of fault locations ----

void registriere_morbrin_auswahl()
{
    // Customer version 5: the line of the fault header, in the generator's
    // line mode (local-network stations for a low-voltage fault); the
    // dialog writes the chosen line into the fault.
    gib_stationsdienste().morbrin_leitung_waehlen = [](QWidget* form, CStoerung& stoerung) {
        CVU_generator dialog(form, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
        // The mode is set before the fault is handed over, as the layout and the presets depend on
        // both.
        if (stoerung.ist_niederspannung())
            dialog.setze_netzstation_auswahl();
        else
            dialog.setze_leitung_umspannung_auswahl();
        dialog.setze_stoerung(&stoerung);
        return dialog.exec() == QDialog::Accepted;
    };
    gib_fehlerort_stationsauswahl() = [](CVDNFehlerort* fehlerort, QWidget* eltern) {
        CStoerung* st = fehlerort ? fehlerort->gib_stoerung() : nullptr;
        // Without a fault behind the fault location there is nothing to choose for, and no dialog
        // opens.
        if (!st) return false;
        CVU_generator dialog(eltern, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
        dialog.setze_fehlerort(fehlerort);
        // An accepted dialog still counts as no choice when the fault is write-protected.
        return dialog.exec() == QDialog::Accepted && !st->ist_schreibgeschuetzt();
    };
    gib_morbrin_schalterwahl() = [](QWidget* eltern, CVDNFehlerort* fehlerort, QPair<CQString, CQString>& auswahl) {
        CStoerung* st = fehlerort ? fehlerort->gib_stoerung() : nullptr;
        if (!st) return false;
        CVU_generator dialog(eltern, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
        dialog.setze_abzweig(fehlerort);
        // On cancel or a write-protected fault auswahl keeps what the caller put in.
        if (dialog.exec() != QDialog::Accepted || st->ist_schreibgeschuetzt()) return false;
        auswahl = qMakePair(dialog.gib_abzweig().first, dialog.gib_abzweig().second);
        return true;
    };
    // The key pickers of the fault filter: the generator without a fault
    // stores "key;text" of the clicked row in the mode's filter setting.
    SFilterauswahlDienste filter = gib_filterauswahl_dienste();
    // Only this entry of the copied services is replaced; the copy is then set back whole, which
    // keeps the other entries as they were registered.
    filter.waehle_vu_schluessel = [](QWidget* eltern, EVuSchluesselart art) {
        CVU_generator dialog(eltern, CQString("CVU_generator"), true, Qt::WindowFlags(), true, true);
        switch (art) {
        case EVuSchluesselart::leitung:
            dialog.setze_leitung_umspannung_auswahl();
            dialog.setze_stoerung(nullptr);
            break;
        case EVuSchluesselart::fehlerort: dialog.setze_fehlerort(nullptr); break;
        case EVuSchluesselart::station: dialog.setze_versorgungsstufe(nullptr); break;
        }
        // Reports only whether a row was accepted; the caller has to read the key from the filter
        // setting.
        return dialog.exec() == QDialog::Accepted;
    };
    setze_filterauswahl_dienste(filter);
}
