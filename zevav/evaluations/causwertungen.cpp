/*
 * Holds the settings, keys and result rows of an electricity evaluation and switches between
 * methods. A choice in the window reaches auswertung_slot, which finds or creates the method's
 * object, hands on settings from the previous one and starts it through the control. Rows are read
 * with a cursor: erste_zeile first, then naechste_zeile until it returns false, each step
 * refilling value_vector from the current entry of erg. baue_spalten describes the columns in the
 * same order, grouping columns before values.
 */
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/katalog_typen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <iterator>

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

ORV_KLASSE_DEF(CAuswertungen, CBasisAuswertungen)

namespace {

// Sector number of electricity in the column description files.
constexpr int kSparteStrom = 0;

bool im_bereich(int i, int anzahl) { return i >= 0 && i < anzahl; }

// Ids whose key number -1 counts as unset.
bool minus_eins_ungesetzt(unsigned int id)
{
    // In fuelle_zeile only 26 to 29, 35 and 39 of these ids reach this test; the others get an
    // empty cell there without a look at their number.
    switch (id) {
    case 10: case 11: case 12: case 15: case 16: case 32: case 33: case 35:
    case 26: case 27: case 28: case 29: case 39:
        return true;
    default:
        return false;
    }
}

}  // namespace

CAuswertungen::CAuswertungen(QObject* parent, const CQString& name) : CBasisAuswertungen(parent, name)
{
    fawmode = 0;
    // The list of offered evaluation types is rebuilt here once it exists.
    setze_standardjahr();
    // The filter key repeats year, operator and voltage level from the settings. setze_jahr,
    // setze_auswerteevu and setze_auswertespg write both places, so change these settings through
    // them or the two drift apart.
    filterschluessel.jahr = static_cast<uint32_t>(auswertejahr);
    filterschluessel.evunummer = auswerteevu;
    filterschluessel.spgruppe = auswertespg;
    // The range spans the whole year: for auswertejahr 2020 it runs from 1 January 00:00:00 to 31
    // December 23:59:59.
    filter_sbegvon = CZeitVDN(1, 1, auswertejahr, 0, 0, 0, 0);
    filter_sbegbis = CZeitVDN(31, 12, auswertejahr, 23, 59, 59, 0);
}

// The method evaluations are left alive: evaluations handed out by the hub
// may still be referenced by their controls.
CAuswertungen::~CAuswertungen() = default;

bool CAuswertungen::starte_steuerung()
{
    auto* control = new CAuswertungControl(this, QStringLiteral("CAuswertungControl"), false);
    control->setObjectName(QStringLiteral("CAuswertungControl"));
    connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CAuswertungen::auswertung_slot);
    if (!starte_mit_steuerung(control)) return false;
    // The new control opens with method 0. The result true only says that the control started;
    // whether the slot accepted the method is not reported.
    auswertung_slot(0);
    return true;
}

void CAuswertungen::registriere()
{
    CBasisAuswertungen::registriere();
    // starte_steuerung may already have connected this control. Without the unique connection a
    // second one would run auswertung_slot twice for each signal.
    if (auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung))
        connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CAuswertungen::auswertung_slot,
                Qt::UniqueConnection);
}

void CAuswertungen::auswertung_beendet() {}

CQString CAuswertungen::gib_ergebnisbedeutung(int i)
{
    // The count erg_all is kept apart from the size of ergall, so both limits are tested before
    // indexing. gib_ergebnisvariable has the same guard, and the two grouping methods test var_col
    // and var_typ in the same way.
    if (!im_bereich(i, erg_all) || i >= ergall.size()) return QStringLiteral("???");
    return gib_spaltenbedeutung(kSparteStrom, aktuelle_auswertung, ergall[i].first);
}

CQString CAuswertungen::gib_auswertungsname()
{
    // A name set in sauswertungsname takes precedence here, but not in gib_blattname, which uses
    // the catalogue name for the method.
    if (!sauswertungsname.isEmpty()) return sauswertungsname;
    return gib_sektor_auswertungsname(aktuelle_auswertung);
}

CQString CAuswertungen::gib_blattname() { return gib_sektor_auswertungsname(aktuelle_auswertung); }

CQString CAuswertungen::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all) || i >= ergall.size()) return QStringLiteral("???");
    return gib_spalten_schluessel(ergall[i].first);
}

CQString CAuswertungen::gib_gruppierungsueberschrift(int i)
{
    if (!im_bereich(i, var_col) || i >= var_typ.size()) return QStringLiteral("???");
    return gib_variablen_text(static_cast<unsigned int>(var_typ[i]));
}

int CAuswertungen::gib_gruppierungsformat(int i)
{
    if (!im_bereich(i, var_col) || i >= var_typ.size()) return 0;
    return gib_variablen_genauigkeit(static_cast<unsigned int>(var_typ[i]));
}

void CAuswertungen::summiere_geaendert(bool b)
{
    // The flag is stored in every mode. The table is touched only in client mode, and only if
    // control, window and table all exist.
    bildesummen = b;
    if (!CSessionVars::gib_instanz().ist_client_modus()) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) tabelle->setze_summenzeile(b, true);
}

bool CAuswertungen::erste_zeile()
{
    // No rows announced: the map's rows, if any, are past the end.
    if (num_of_rows < 1) return false;
    // act_row counts from 1 and moves along with erg_it. The announced num_of_rows also limits the
    // walk: with 3 announced and 5 entries in erg, reading stops after the third.
    act_row = 1;
    erg_it = erg.begin();
    if (erg_it == erg.end()) return false;
    fuelle_zeile();
    return true;
}

bool CAuswertungen::naechste_zeile()
{
    if (num_of_rows < 0) return false;
    ++act_row;
    if (act_row > num_of_rows) return false;
    // The first test keeps the iterator from being advanced beyond end(), which would be
    // undefined. Once at the end it stays there, so further calls return false again.
    if (erg_it == erg.end() || ++erg_it == erg.end()) return false;
    fuelle_zeile();
    return true;
}

bool CAuswertungen::erste_ergv_zeile()
{
    if (num_of_rows < 1 || ergv.empty()) return false;
    act_row = 1;
    ergv_it = ergv.begin();
    fuelle_zeile();
    return true;
}

bool CAuswertungen::naechste_ergv_zeile()
{
    if (num_of_rows < 0 || act_row < 1) return false;
    ++act_row;
    if (act_row > num_of_rows) return false;
    if (ergv_it == ergv.end() || std::next(ergv_it) == ergv.end()) return false;
    ++ergv_it;
    fuelle_zeile();
    return true;
}

CQString CAuswertungen::gib_titel() { return tr("Auswertung %1").arg(gib_auswertungsname(), 0, QChar(' ')); }

void CAuswertungen::setze_jahr(unsigned int jahr)
{
    auswertejahr = static_cast<int>(jahr);
    filterschluessel.jahr = jahr;
}

void CAuswertungen::baue_spalten()
{
    // Sums begin at the first value column: with 2 grouping and 5 value columns, start_summe_col
    // is 2 and num_of_colums is 7. The five vectors below run in parallel and must each gain one
    // entry per column; clearing them lets the method be called again.
    start_summe_col = var_col;
    num_of_colums = var_col + erg_col;
    name_vector.clear();
    info_vector.clear();
    type_vector.clear();
    precision_vector.clear();
    bsumme_vector.clear();
    for (int i = 0; i < var_col; ++i) {
        CQString kopf = gib_gruppierungsueberschrift(i);
        const int id = i < var_typ.size() ? var_typ[i] : NICHT_GESETZT;
        // Ids 3 and 4 share one heading rule: b_spannungs_gruppe decides which of the two texts
        // appears, whichever id the column carries.
        if (id == 3 || id == 4) kopf = gib_variablen_text(b_spannungs_gruppe ? 4u : 3u);
        const int p = gib_gruppierungsformat(i);
        name_vector.append(kopf);
        info_vector.append(CQString());
        bsumme_vector.append(false);
        precision_vector.append(p);
        // The type code follows from the precision: -1 gives 10, 0 gives 2 and 3 gives 6. Value
        // columns below use the same codes, with 16 added for a precision of -2.
        type_vector.append(p < 0 ? 10 : (p > 0 ? 6 : 2));
    }
    for (int i = 0; i < erg_col; ++i) {
        const int h = gib_aktives_format(i);
        name_vector.append(gib_aktive_ueberschrift(i));
        // i counts the active columns, while gib_ergebnisbedeutung indexes the full list ergall,
        // so the index is translated first.
        info_vector.append(gib_ergebnisbedeutung(gib_ergebnisindex(i)));
        bsumme_vector.append(ist_summierbar(i));
        precision_vector.append(h);
        type_vector.append(h == -2 ? 16 : (h == -1 ? 10 : (h != 0 ? 6 : 2)));
    }
}

CQString CAuswertungen::gib_auswertungstypname(int typ)
{
    return gib_auswerttyp_schluessel(static_cast<unsigned int>(typ));
}

bool CAuswertungen::setze_aktuelle_auswertung(int methode)
{
    aktuelle_auswertung = methode;
    return lade_spaltenbeschreibung(kSparteStrom);
}

void CAuswertungen::setze_schluessel(const CASchluessel& schluessel)
{
    fawschluessel = schluessel;
    // The count and the two vectors need not agree in length, so the smallest of the three bounds
    // the loop.
    const int n = std::min({num_of_variation, static_cast<int>(class_variation_vector.size()),
                            static_cast<int>(checked_variation_vector.size())});
    // A variation is ticked when its key field is unset and unticked when the key fixes a value.
    // With jahr 2020 and an empty evunummer, class 1 is ticked and class 2 is not. Classes without
    // a case keep their state.
    for (int i = 0; i < n; ++i) {
        bool& gewaehlt = checked_variation_vector[i];
        switch (class_variation_vector[i]) {
        case 1: gewaehlt = fawschluessel.evunummer.isEmpty(); break;
        case 2: gewaehlt = fawschluessel.jahr == 0; break;
        case 3:
        case 4:
            gewaehlt = fawschluessel.spgruppe == NICHT_GESETZT;
            // This vector is not part of the minimum above, so its length needs a test of its own.
            if (i < checked_buttvariation_vector.size()) checked_buttvariation_vector[i] = b_spannungs_gruppe;
            break;
        case 6: gewaehlt = fawschluessel.netzart == NICHT_GESETZT; break;
        case 7: gewaehlt = fawschluessel.sternpunkt == NICHT_GESETZT; break;
        case 8: gewaehlt = fawschluessel.erdschluss == NICHT_GESETZT; break;
        case 40: gewaehlt = fawschluessel.region.isEmpty(); break;
        case 41: gewaehlt = fawschluessel.standort.isEmpty(); break;
        default: break;
        }
    }
}

void CAuswertungen::setze_filterschluessel(const CASchluessel& schluessel) { filterschluessel = schluessel; }
void CAuswertungen::setze_awschluessel(const CASchluessel& schluessel) { fawschluessel = schluessel; }
CASchluessel CAuswertungen::gib_awschluessel() { return fawschluessel; }
void CAuswertungen::setze_spannungs_gruppe(bool b) { b_spannungs_gruppe = b; }
bool CAuswertungen::gib_spannungs_gruppe() { return b_spannungs_gruppe; }

void CAuswertungen::uebertrage_einstellungen(CAuswertungen* ziel)
{
    if (!ziel) return;
    ziel->setze_auswerteevu(auswerteevu);
    ziel->setze_jahr(static_cast<unsigned int>(auswertejahr));
    ziel->setze_auswertespg(auswertespg);
    // This replaces the whole filter key, including the fields the three setters above have just
    // written, so it has to follow them for the target to end up with the source's key. The
    // evaluation key goes over through setze_awschluessel, which leaves the target's ticks alone,
    // unlike setze_schluessel.
    ziel->setze_filterschluessel(filterschluessel);
    ziel->setze_awschluessel(fawschluessel);
    ziel->setze_spannungs_gruppe(b_spannungs_gruppe);
    ziel->b_vari_jahr = b_vari_jahr;
}

void CAuswertungen::setze_auswerteevu(const CQString& evu)
{
    auswerteevu = evu;
    filterschluessel.evunummer = evu;
}

void CAuswertungen::setze_auswertespg(int spg)
{
    auswertespg = spg;
    filterschluessel.spgruppe = spg;
}

QObject* CAuswertungen::gib_control() { return fsteuerung; }

void CAuswertungen::fuehre_aktion_aus() {}

void CAuswertungen::fuelle_zeile()
{
    value_vector.clear();
    // At the end of the map the row stays empty, because value_vector has already been cleared.
    if (erg_it == erg.end()) return;
    const CASchluessel k = erg_it->first;
    auto zahl = [](unsigned int id, int32_t wert) {
        return (wert == -1 && minus_eins_ungesetzt(id)) ? NICHT_GESETZT : wert;
    };
    for (int i = 0; i < var_col; ++i) {
        const unsigned int id = i < var_typ.size() ? static_cast<unsigned int>(var_typ[i]) : 99999999u;
        switch (id) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6: value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7: value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt)))); break;
        case 8:
            value_vector.append(
                QString(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(k.erdschluss))));
            break;
        case 9:
        case 19: value_vector.append(QString(k.spar)); break;
        case 14: value_vector.append(QStringLiteral("_") + k.spar); break;
        case 17:
        case 18: value_vector.append(static_cast<int>(k.upar)); break;
        case 26:
        case 28:
        case 29:
        case 39: {
            const int32_t t = zahl(id, k.stime);
            // For these ids both -1 and 0 end as NICHT_GESETZT: zahl maps the -1, this line the 0.
            value_vector.append(static_cast<int>(t == 0 ? NICHT_GESETZT : t));
            break;
        }
        case 27: {
            const int32_t m = zahl(id, k.stime);
            // The month is padded to two digits, so 3 becomes "03_" followed by the month name.
            // Sorted as text, March then still comes before October.
            const QString nummer = QStringLiteral("%1").arg(m, 2, 10, QChar(' ')).replace(QChar(' '), QChar('0'));
            value_vector.append(QStringLiteral("%1_%2").arg(nummer, QString(gib_monatsname(static_cast<unsigned int>(m)))));
            break;
        }
        case 35: value_vector.append(QString::number(zahl(id, k.upar1))); break;
        case 40: value_vector.append(QString(k.region)); break;
        case 41: value_vector.append(QString(k.standort)); break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 15:
        case 16:
        case 32:
        case 33:
            // Cause, effect, fault-kind, location, outage-kind and duration
            // texts come from the row labels; the cell stays empty until then.
            value_vector.append(QVariant());
            break;
        default: break;
        }
    }
    // The values follow the grouping cells in the order stored in erg, which has to match the
    // value columns of baue_spalten.
    for (double wert : erg_it->second) value_vector.append(QVariant(wert));
}

namespace {

bool ist_unter(int m, std::initializer_list<int> liste) { return std::find(liste.begin(), liste.end(), m) != liste.end(); }

}  // namespace

void CAuswertungen::auswertung_slot(int methode)
{
    if (methode == -1 || methode == aktuelle_auswertung) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    if (!control) return;

    // A blocked method is refused; the window and its evaluation stay.
    if (ist_dso_auswertung() && ist_dso_methode(methode)) {
        zeige_auswertungswarnung(gib_programmname(),
                              tr("Abbruch") + QStringLiteral("\n") +
                                  tr("ACHTUNG: Auswertung nicht verfügbar, wenn Flag 'DSO-Auswertung' gesetzt ist."));
        return;
    }

    // The window runs every method with a class in this program.
    if (!ist_auswertungsklasse_registriert(methode) || methode >= ANZAHL_METHODEN) {
        // Numbers from 0 to HOECHSTE_AUSWERTUNGSMETHODE count as known but not available here; 36
        // and numbers outside that range are reported as invalid.
        if (methode >= 0 && methode <= HOECHSTE_AUSWERTUNGSMETHODE && methode != 36) {
            meldung_nicht_implementiert(QStringLiteral("Auswertung"));
        } else {
            zeige_auswertungswarnung(tr("Auswertungen"), tr("'%1' ist keine gültige Auswertungs-Methode!")
                                                          .arg(gib_sektor_auswertungsname(methode)));
        }
        return;
    }
    // zelle refers to the entry in fmethoden, so a newly created object is kept there. Choosing
    // the method again later reuses that object with the settings it still holds.
    CAuswertungen*& zelle = fmethoden[methode];
    if (!zelle) zelle = erzeuge_auswertung(methode);
    if (!zelle) {
        // No class of the method in this program.
        meldung_nicht_implementiert(QStringLiteral("Auswertung"));
        return;
    }

    // What the previous evaluation hands on.
    auto* vorher = dynamic_cast<CAuswertungen*>(control->gib_auswertung());
    const int alt = aktuelle_auswertung;
    const bool mit_vorher = alt != NICHT_GESETZT && vorher;
    CASchluessel schluessel;
    bool gruppe = false;
    CQString evu;
    int spg = NICHT_GESETZT;
    int jahr = 0;
    bool mit_schluessel = false;
    if (mit_vorher) {
        if (!ist_unter(alt, {10, 21, 26, 29, 30, 31, 32, 33, 41})) gruppe = vorher->gib_spannungs_gruppe();
        jahr = vorher->gib_jahr();
        evu = vorher->gib_auswerteevu();
        spg = vorher->gib_auswertespg();
        if (!ist_unter(alt, {1, 10, 14, 16, 21, 32})) {
            schluessel = vorher->gib_awschluessel();
            mit_schluessel = true;
        }
    }

    control->setze_auswertung(zelle, methode);
    aktuelle_auswertung = methode;
    CAuswertungen* neu = zelle;
    neu->setze_steuerung(control);
    if (mit_vorher) {
        neu->setze_jahr(static_cast<unsigned int>(jahr));
        neu->setze_auswerteevu(evu);
        neu->setze_auswertespg(spg);
        // If the old method is in its exclusion list, gruppe is still false and that is what gets
        // set here: a change from 10 to 5 clears the flag. A change from 5 to 10 leaves the flag
        // of method 10 as it was.
        if (!ist_unter(methode, {10, 21, 26, 29, 30, 31, 32, 41})) neu->setze_spannungs_gruppe(gruppe);
    }
    // The key passes only if neither side excludes it: it goes from 5 to 8, but not from 1 to 8 or
    // from 5 to 7. setze_schluessel also resets the ticks of the variations, so a method listed
    // here keeps its own key and ticks.
    if (mit_schluessel && !ist_unter(methode, {1, 7, 10, 14, 15, 16, 21, 25, 26, 27, 29, 30, 31, 32, 33, 39, 40,
                                               41, 46, 50}))
        neu->setze_schluessel(schluessel);
    neu->uebernehme_konfiguration(nullptr);
    control->starte_auswertung(1);
}

bool CAuswertungen::darf_netz_auswerten(const CGGDatensatzBasis* netz)
{
    // Without a running session there is no restriction. Within one, a missing network is refused
    // and otherwise the session decides by the network's database id.
    const SAuswertungsSitzung* sitzung = CAuswertungsfabrik::gib_laufende_sitzung();
    if (!sitzung) return true;
    return netz && sitzung->darf_netz_lesen(netz->gib_iddatenbank());
}

bool CAuswertungen::darf_stoerung_auswerten(const CStoerung* stoerung)
{
    if (!CAuswertungsfabrik::gib_laufende_sitzung()) return true;
    if (!stoerung) return false;
    // The local shared pointer keeps the network alive during the check. A fault without a network
    // yields null here and is refused by darf_netz_auswerten while a session runs.
    const std::shared_ptr<CGGDatensatzBasis> netz = stoerung->gib_gg();
    return darf_netz_auswerten(netz.get());
}
