// The Austrian regulator's interruption list: construction, headings, the
// run, the row output and the row action.
#include "zevav/evaluations/causwertecgvuliste.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/ecg_export.h"
#include "zevav/model/vdncodes.h"

#include <algorithm>
#include <exception>
#include <memory>

// Lists the interruption entries that CECG_Export returns per year and operator, and opens the
// interruption behind a chosen row. The constructor registers columns, filters and variables;
// berechne() reads the filters, builds the columns and turns each entry into cells through
// gib_zellwert(). The rows are gathered in ergv under a key of year, operator, voltage group,
// network number and entry number. fuelle_zeile() writes out one row, variable columns first, and
// zeige_maske() goes the other way, from a row's key columns back to the stored interruption.
ORV_KLASSE_DEF(CAuswertECGVUListe, CAuswertECG)

ORV_AUSWERTUNG_REGISTRIEREN(30, CAuswertECGVUListe)

namespace {

// Marks "no value" in the entries; gib_zellwert() tests the origin's voltage group against it.
constexpr int32_t NG = 99999999;

// A cross is a text cell, so a merge replaces it and never tries to add it.
QVariant kreuz(bool gesetzt) { return QVariant(gesetzt ? QStringLiteral("X") : QString()); }

// A count of the entry as an unsigned cell; "no value" stays 99999999.
QVariant ohne_vorzeichen(int32_t wert) { return QVariant(static_cast<unsigned>(wert)); }

// Together with the next test this sorts cells for the merge in berechne(): real and signed cells
// are added, everything else is replaced. Unsigned cells fall into the last group, which keeps
// 99999999 from being added to itself.
bool ist_reell(const QVariant& v) { return v.userType() == QMetaType::Double || v.userType() == QMetaType::Float; }
bool ist_vorzeichenbehaftet(const QVariant& v)
{
    return v.userType() == QMetaType::Int || v.userType() == QMetaType::LongLong;
}

}  // namespace

CAuswertECGVUListe::CAuswertECGVUListe(QObject* parent, const CQString& name)
    : CAuswertECG(parent, name, CQString("/Privat/Auswertung/Konfiguration/ECGVUListe"))
{
    setze_aktuelle_auswertung(METHODE);
    // A type added here also needs a case in gib_zellwert(), or its cells stay empty.
    registriere_spalten({{210, true},   {231, false},  {402, true},  {5001, true}, {5002, true},
                         {5003, true},  {5004, true},  {5005, true}, {5006, true}, {5007, true},
                         {5008, true},  {5009, true},  {5010, true}, {509, false}, {510, false},
                         {511, false},  {512, false},  {513, false}, {514, false}, {515, false},
                         {516, false},  {5011, true},  {5012, true}, {525, false}, {5013, true}});

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(51), false, 51, 5, CQString(), CQString());
    // berechne() recognises this choice by its text, so entry and comparison must both use setting
    // text 143.
    fuege_filtereintrag_an(gib_einstellungs_text(143), 51);
    setze_auswahl_zwei(gib_einstellungs_text(0), true, 0, 0, CQString(), CQString());
    sperre_filter(0);

    loesche_auswahl();
    // zeige_maske() needs variables 5 and 9 among the row's columns to find an interruption; year
    // and operator can come from the run's selection instead.
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(5), false, 5, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(4), true, 4, 0, CQString(), CQString());
    markiere_variante(4);
    setze_auswahl(gib_variablen_text(9), false, 9, 0, CQString(), CQString());
    leere_zaehler_und_zeilen();
}

CAuswertECGVUListe::~CAuswertECGVUListe() = default;

// ---- columns ----

CQString CAuswertECGVUListe::gib_eigener_titel(int32_t typ)
{
    const int offset = typ - ferster_eigener_typ;
    // The first six own columns follow the cause codes from 700: offset 2 takes the text of 702,
    // matching the flag gib_zellwert() shows there.
    if (offset >= 0 && offset <= 5) return gib_anlass_zeilentext(700 + offset, false);
    switch (offset) {
    case 6: return CQString(tr("Anzahl\nStationen"));
    case 7: return CQString(tr("Trafo\nLeistung"));
    case 8: return CQString(tr("Anzahl\nNetzbenutzer"));
    case 9: return CQString(tr("Anmerkungen"));
    default: return CQString();
    }
}

int CAuswertECGVUListe::gib_aktives_format(int i)
{
    int32_t typ = 0;
    if (!gib_aktiver_typ(i, typ)) return 0;
    // Tested before the general rule for types below the own range, which would otherwise decide
    // the decimals of 402.
    if (typ == 402) return 3;
    if (typ < ferster_eigener_typ) return gib_wert_nachkommastellen(typ);
    if (typ == 5007 || typ == 5009) return 0;
    if (typ == 5008) return 2;
    // The remaining own columns hold crosses or text, for which decimals have no meaning.
    return -1;
}

CQString CAuswertECGVUListe::gib_titel() { return gib_auswertungsname(); }

CQString CAuswertECGVUListe::gib_herkunftstext(int32_t herkunft)
{
    switch (herkunft) {
    case 0: return CQString(tr("Erzeugung/Kraftwerk"));
    case 1: return CQString(tr("Kundenanlage"));
    case 2: return CQString(tr("Eigenes Netz"));
    case 3: return CQString(tr("Fremdes Netz"));
    // Unknown origin codes give an empty text, so the cell stays blank.
    default: return CQString();
    }
}

// The type of the returned cell matters as much as its value, because the merge in berechne()
// chooses between adding and replacing by it.
QVariant CAuswertECGVUListe::gib_zellwert(const CECG_VUZeile& e, int32_t typ)
{
    switch (typ) {
    case 210: return QVariant(e.fbeginn.gib_qdatetime());
    // Same field as 402, divided by 60.0 so that fractions survive: 90 gives 1.5.
    case 231: return QVariant(e.fdauer / 60.0);
    case 402: return QVariant(e.fdauer);
    case 5001: return kreuz(e.fart700);
    case 5002: return kreuz(e.fart701);
    case 5003: return kreuz(e.fart702);
    case 5004: return kreuz(e.fart703);
    case 5005: return kreuz(e.fart704);
    case 5006: return kreuz(e.fart705);
    // Stored as a signed int so that merged rows add their stations; the customer counts from 509
    // on are unsigned and are replaced.
    case 5007: return QVariant(static_cast<int>(e.fanzahl_stationen));
    case 5008: return QVariant(e.ftrafoleistung);
    case 5009: return QVariant(static_cast<int>(e.fanzahl_netzbenutzer));
    case 5010: return QVariant(QString(e.fanmerkung));
    case 509: return ohne_vorzeichen(e.fkunden_staedtisch);
    case 510: return ohne_vorzeichen(e.fkunden_intermediaer);
    case 511: return ohne_vorzeichen(e.fkunden_laendlich);
    case 512: return ohne_vorzeichen(e.fkunden_lastgang);
    case 513: return ohne_vorzeichen(e.fkunden_haushalt);
    case 514: return ohne_vorzeichen(e.fkunden_gewerbe);
    case 515: return ohne_vorzeichen(e.fkunden_landwirtschaft);
    case 516: return ohne_vorzeichen(e.fkunden_sonstige);
    case 5011: return kreuz(e.feinvernehmlich);
    case 5012: return QVariant(QString(gib_herkunftstext(e.fherkunft)));
    case 525: return QVariant(QString(e.fnetzbetreiber));
    case 5013:
        // Must come before the cast, since 99999999 is no voltage group that could be turned into
        // a text.
        if (e.fherkunft_spannungsgruppe == NG) return QVariant(QString());
        return QVariant(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(e.fherkunft_spannungsgruppe))));
    default: return QVariant(QString());
    }
}

// ---- run ----

bool CAuswertECGVUListe::berechne()
{
    // Reset on each run, because the loop below only ever sets it to true.
    fseq = false;
    summiere_geaendert(false);
    b_spannungs_gruppe = true;
    bool nur_rae = false;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned kennung = gib_filterkennung(i);
        if (kennung == 0 && ist_filter_gewaehlt(i)) fseq = true;
        // The filter may appear under any of these three codes, so its current name decides. If
        // several match, the last one counts.
        if (kennung == 51 || kennung == 52 || kennung == 143)
            nur_rae = gib_filtername(i, false) == gib_einstellungs_text(143);
    }
    // Needs the final fseq, hence after the filter loop.
    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    var_col = var_typ.size();
    // Settles erg_col and erg_typ, which give the size and order of the cells below.
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    for (int jahr : gib_jahre()) {
        // A cancelled run ends here with num_of_rows at 0, whatever ergv already holds.
        if (ist_abgebrochen()) return false;
        // A selected year below 1 stands for all years.
        if (jahr <= 0 || (auswertejahr >= 1 && jahr != auswertejahr)) continue;
        const auto y = static_cast<unsigned>(jahr);
        int betreiber = 0;
        for (const CQString& evu : gib_netzbetreiber_des_jahres(y)) {
            if (!alle_betreiber() && evu != auswerteevu) continue;
            ++betreiber;
            CASchluessel k;
            k.jahr = y;
            k.evunummer = evu;
            CECG_Zeilenliste eintraege;
            // Declared outside the try block because its report is read afterwards; a new object
            // per operator ties the report to that operator's fetch.
            CECG_Export ecg;
            try {
                eintraege = ecg.gib_unterbrechungsliste(y, evu, nur_rae);
            } catch (const std::exception& e) {
                melde_exportfehler("CAuswertECGVUListe", evu, y, QString::fromUtf8(e.what()));
                // The operator is skipped after its error is reported, and the remaining ones are
                // still listed.
                continue;
            } catch (...) {
                melde_exportfehler("CAuswertECGVUListe", evu, y, QString());
                continue;
            }
            melde_exportbericht(ecg.gib_vuv_bericht(), "CAuswertECGVUListe");
            int64_t eintrag = 1;
            for (auto& paar : eintraege) {
                // The list holds raw pointers. Ownership passes to e, which frees the entry at the
                // end of each turn, and the list's pointer is cleared so that it does not dangle.
                std::unique_ptr<CECG_VUZeile> e(paar.second);
                paar.second = nullptr;
                if (fseq)
                    k.seq = static_cast<int64_t>(static_cast<uint32_t>(jahr - 1970) * 1000000u) +
                            static_cast<int64_t>(betreiber) * 10000 + eintrag;
                ++eintrag;
                // The key object is reused for all entries of an operator, so these three fields
                // must be set anew on every turn.
                k.spgruppe = static_cast<int32_t>(e->fschluessel.spgruppe);
                k.netz_nr = e->fschluessel.netz_nr;
                k.spar = e->fo;
                std::vector<QVariant> zellen(static_cast<size_t>(erg_col), QVariant(QString()));
                for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) zellen[i] = gib_zellwert(*e, erg_typ[i]);
                // Entries whose keys match under passt_zu() share one row; otherwise a new row is
                // added.
                auto it = std::find_if(ergv.begin(), ergv.end(),
                                       [&k](const VariantMap::value_type& r) { return r.first.passt_zu(k); });
                if (it == ergv.end()) {
                    ergv.emplace(k, std::move(zellen));
                    continue;
                }
                for (size_t i = 0; i < zellen.size() && i < it->second.size(); ++i) {
                    QVariant& alt = it->second[i];
                    // The new cell's type decides. Durations of 1.5 and 2.0 become 3.5 and station
                    // counts of 4 and 3 become 7, while the begin and the texts are those of the
                    // last entry.
                    if (ist_reell(zellen[i]))
                        alt = QVariant(alt.toDouble() + zellen[i].toDouble());
                    else if (ist_vorzeichenbehaftet(zellen[i]))
                        alt = QVariant(alt.toInt() + zellen[i].toInt());
                    else
                        alt = zellen[i];
                }
            }
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}

// ---- rows ----

void CAuswertECGVUListe::fuelle_zeile()
{
    value_vector.clear();
    // Without a current row value_vector stays empty.
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        haenge_schluesselwert_an(k, var_typ[i]);
    }
    // Cells come after the key columns, so the first var_col positions of a row are the variables;
    // zeige_maske() counts on this when it reads the table.
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
}

// Finds the interruption by year, operator, network number and entry number. Year and operator
// start from the run's selection and are overwritten when the row has columns for them. When
// nothing can be opened, only the signal tone sounds.
void CAuswertECGVUListe::zeige_maske(int zeile)
{
    uint32_t jahr = static_cast<uint32_t>(auswertejahr);
    CQString evu = auswerteevu;
    CQString netz_nr;
    CQString nummer;
    bool mit_netz = false;
    bool mit_nummer = false;
    // Every step down to the table may yield null, for instance when the controller is of another
    // class; the row is then taken from ergv.
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr;
    // Without a table the row of the result map in key order stands in.
    auto zeilen_it = ergv.end();
    // The bounds check comes first, as moving an iterator past the end of the map is undefined.
    if (!tabelle && zeile >= 0 && zeile < static_cast<int>(ergv.size()))
        zeilen_it = std::next(ergv.begin(), zeile);
    if (!tabelle && zeilen_it == ergv.end()) {
        signalton();
        return;
    }
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        CQString text;
        if (tabelle) {
            // The shown cell is read and not ergv, so a row number in the table need not follow
            // the order of the map.
            text = tabelle->gib_zellen_text(zeile, i);
        } else {
            const CASchluessel& k = zeilen_it->first;
            switch (var_typ[i]) {
            case 1: text = k.evunummer; break;
            case 2: text = CQString(QString::number(k.jahr)); break;
            case 5: text = k.netz_nr; break;
            case 9: text = k.spar; break;
            default: break;
            }
        }
        switch (var_typ[i]) {
        case 1: evu = text; break;
        case 2: {
            bool ok = false;
            const uint32_t j = text.trimmed().toUInt(&ok, 10);
            // Text that is not a plain number falls back to the run's year; surrounding blanks are
            // trimmed first.
            jahr = ok ? j : static_cast<uint32_t>(auswertejahr);
            break;
        }
        case 5:
            netz_nr = text;
            mit_netz = true;
            break;
        case 9:
            nummer = text;
            mit_nummer = true;
            break;
        default: break;
        }
    }
    CStoerung* gefunden = nullptr;
    // Network number and entry number are both required, since year and operator alone would fit
    // many interruptions.
    if (mit_netz && mit_nummer) {
        // A linear search over all interruptions; null entries are skipped and the first full
        // match wins.
        for (CStoerung* st : gib_alle_stoerungen()) {
            if (!st) continue;
            const CSchluessel& s = st->schluessel();
            if (s.netz_nr == netz_nr && s.evunummer == evu && s.jahr == jahr && st->gib_o() == nummer) {
                gefunden = st;
                break;
            }
        }
    }
    const auto& oeffne = gib_stoeliste_anbindung().oeffne_stoerung;
    // Checks the callback too, because calling an empty one would fail.
    if (!gefunden || !oeffne) {
        signalton();
        return;
    }
    oeffne(gefunden);
}
