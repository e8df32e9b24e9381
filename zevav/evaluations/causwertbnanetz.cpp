// The BNetzA network view: construction, column operations, the run and
// the row action.
#include "zevav/evaluations/causwertbnanetz.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/vdncodes.h"

#include <memory>

// Shows a network's customers, rated powers, number of faults and Qu per voltage, from the stored
// data or from the report files. auswerten fixes the flags, the voltage filter and the columns,
// then starts werte_netze_aus. For one network, werte_bna_netz_aus makes a key and a value list
// per stored record and gives them to addiere_zeile. baue_zeile turns the entry at ergv_it into
// cells, and zeige_maske_zeile goes the other way, from displayed cells back to a network. The
// flags must stand before the networks are worked through, since they decide what enters the key
// and whether faults are read at all.
ORV_KLASSE_DEF(CAuswertBNANetz, CBNAAnsicht)

ORV_AUSWERTUNG_REGISTRIEREN(25, CAuswertBNANetz)

namespace {

// Used to find out whether the two columns that need the faults are shown. They have to name the
// same columns as the cases 7 and 8 in werte_bna_netz_aus, which count from fbna_spaltenstart.
constexpr int32_t kAnzahl = 5008;
constexpr int32_t kQu = 5009;

// Voltage level 10 to 13 of a record's group and year; unset without one.
int32_t ebene_von(const CSchluessel& k)
{
    return static_cast<int32_t>(gib_spannungsebene_zu_gruppe(static_cast<unsigned>(k.spgruppe),
                                                             static_cast<int>(k.jahr)));
}

// The report's level text fits the voltage level.
bool passt_ebene(const CQString& text, int32_t ebene)
{
    switch (ebene) {
    case E_SPG_EBENE_NS: return text == QLatin1String("NS");
    case E_SPG_EBENE_MS: return text == QLatin1String("MS");
    case E_SPG_EBENE_HS: return text == QLatin1String("HS");
    case E_SPG_EBENE_HOES: return text == QLatin1String("HoeS");
    // An unset level fits no text, so its records add nothing to Qu.
    default: return false;
    }
}

}  // namespace

CAuswertBNANetz::CAuswertBNANetz(QObject* parent, const CQString& name)
    : CBNAAnsicht(parent, name, CQString("/Privat/Auswertung/Konfiguration/BNANetz"))
{
    setze_aktuelle_auswertung(METHODE);
    fbna_spaltenstart = BNA_SPALTENSTART;
    registriere_spalten({{5001, true},
                         {5002, true},
                         {5003, true},
                         {5004, true},
                         {5005, true},
                         {5006, true},
                         {5007, true},
                         {5008, true}});

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(EINSTELLUNG_BNA_XML), false, EINSTELLUNG_BNA_XML, 0, CQString(),
                       CQString());

    // The ids return later as var_typ, where baue_zeile turns them into cells: 2 the year, 31 the
    // identifier, 1 the operator, 5 the network number, 3 and 4 the voltage. The voltage entry is
    // the preselected one.
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(31), false, 31, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(5), false, 5, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);

    leere_zaehler_und_schluessel();
}

CAuswertBNANetz::~CAuswertBNANetz() = default;

// ---- columns ----

CQString CAuswertBNANetz::gib_eigenen_spaltentitel(int32_t id)
{
    // The position in the list is the id minus the column start. Its order must match the cases in
    // werte_bna_netz_aus, or values appear under the wrong heading.
    static const char* const titel[] = {
        "Anzahl\nLetzverbraucher", "Sn MS-\nON-Trafos",     "Sn MS-\nLV-Trafos",
        "Sn HS-\nKuppeltrafos",    "Sn HS-\nLV-Trafos",     "Sn HöS-\nKuppeltrafos",
        "Sn HöS-\nLV-Trafos",      "Anzahl\nStörungen",     "Qu\nLetztverbraucher",
    };
    // An id below the start wraps to a very large unsigned number, so the single upper check
    // rejects both directions.
    const auto n = static_cast<uint32_t>(id - fbna_spaltenstart);
    if (n >= sizeof(titel) / sizeof(titel[0])) return CQString();
    return CQString(QString::fromUtf8(titel[n]));
}

int CAuswertBNANetz::gib_spaltentyp_id(int32_t id)
{
    const auto c = static_cast<uint32_t>(id);
    if (c < static_cast<uint32_t>(fbna_spaltenstart)) return gib_netzwert_genauigkeit(c);
    const auto n = c - static_cast<uint32_t>(fbna_spaltenstart);
    // The offsets 0 and 7 are counts and have no decimals. The powers and Qu between and after
    // them use the configured number, and anything past 8 gets -1.
    if (n == 0 || n == 7) return 0;
    if (n <= 8) return gib_bna_kommastellen();
    return -1;
}

int CAuswertBNANetz::gib_aktives_format(int i)
{
    int32_t id = 0;
    if (!gib_gezeigte_id(i, id)) return 0;
    return gib_spaltentyp_id(id);
}

bool CAuswertBNANetz::ist_summierbar(int i)
{
    int32_t id = 0;
    // b_summiere comes from the last run, so a column can be totalled only if that run covered one
    // year and one identifier.
    if (!gib_gezeigte_id(i, id) || !b_summiere) return false;
    const auto c = static_cast<uint32_t>(id);
    if (c < static_cast<uint32_t>(fbna_spaltenstart)) return ist_netzwert_summierbar(c);
    return true;
}

// ---- run ----

bool CAuswertBNANetz::auswerten()
{
    fmit_netzbetreiber = false;
    fmit_netznummer = false;
    schalte_variationen_ein({31});
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        const unsigned int kennung = gib_variationskennung(i);
        if (kennung == 1) fmit_netzbetreiber = true;
        if (kennung == 5) fmit_netznummer = true;
    }
    fbna_xml = ist_bna_xml();
    // With report data the operator and the network number stay out of the key even if chosen.
    // Records that differ only in these two then share a key.
    if (fbna_xml) {
        fmit_netzbetreiber = false;
        fmit_netznummer = false;
    }
    // Totals only for one year and one identifier.
    const bool summen = !alle_jahre() && !alle_netze();
    b_summiere = summen;
    bildesummen = summen;

    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // The choice is kept as it is, not reduced to a level, because werte_bna_netz_aus compares it
    // with both the group and the level of a record.
    fawschluessel.spgruppe = auswertespg;
    baue_spalten();
    // A negative position means the column is not shown. If neither is, werte_bna_netz_aus skips
    // reading the faults.
    fmit_anzahl = gib_wertposition(kAnzahl) >= 0;
    fmit_qu = gib_wertposition(kQu) >= 0;

    return werte_netze_aus();
}

bool CAuswertBNANetz::nimmt_netz(const CBNANetz& net) { return net.fgueltig; }

// Takes the network record by record. Each record is wrapped in a network of its own, so that the
// figures and faults read through it belong to that record's voltage and not to the whole network.
void CAuswertBNANetz::werte_bna_netz_aus(CBNANetz& net)
{
    const int32_t filter = fawschluessel.spgruppe;
    const bool alle_spannungen = filter == E_SPG_ALLE || filter == NICHT_GESETZT;

    CASchluessel zeile;
    zeile.spar = CQString(net.fbetriebsnummer + QStringLiteral("-") + net.fnetznummer);

    for (const std::shared_ptr<CGGDatensatz>& r : net.fnetze) {
        if (!r) continue;
        const CSchluessel& k = r->gib_schluessel_wert();
        const int32_t gruppe = static_cast<int32_t>(k.spgruppe);
        const int32_t ebene = ebene_von(k);
        // The filter may name a group or a level, and a record is dropped only if it fits neither.
        // A filter on the MS level thus takes in the records of every group that maps to MS.
        if (!alle_spannungen && gruppe != filter && ebene != filter) continue;

        // The key object is reused for the next record, so these fields are written on every pass,
        // empty ones included. Only the identifier set before the loop stays the same.
        zeile.jahr = k.jahr;
        zeile.evunummer = fmit_netzbetreiber ? k.evunummer : CQString();
        zeile.netz_nr = fmit_netznummer ? k.netz_nr : CQString();
        // With groups switched off the key holds the level, and records of different groups on one
        // level meet under the same key.
        zeile.spgruppe = b_spannungs_gruppe ? gruppe : ebene;

        CBNANetz rn(r);
        if (fbna_xml) {
            // The wrapped record is redirected to the report file, so that lese_stoerungen takes
            // the faults from there. Only the figures of the record's own level are copied from
            // the report; the customers, for instance, go to the NS row and are not repeated in
            // the MS row.
            rn.fart = CBNANetz::BERICHTSDATEIEN;
            rn.fdateiname = net.fdateiname;
            rn.fbetriebsnummer = net.fbetriebsnummer;
            rn.fnetznummer = net.fnetznummer;
            switch (ebene) {
            case E_SPG_EBENE_NS: rn.fkunden = net.fkunden; break;
            case E_SPG_EBENE_MS:
                rn.fwert_ms_1 = net.fwert_ms_1;
                rn.fwert_ms_2 = net.fwert_ms_2;
                break;
            case E_SPG_EBENE_HS:
                rn.fwert_hs_1 = net.fwert_hs_1;
                rn.fwert_hs_2 = net.fwert_hs_2;
                break;
            case E_SPG_EBENE_HOES:
                rn.fwert_hoes_1 = net.fwert_hoes_1;
                rn.fwert_hoes_2 = net.fwert_hoes_2;
                break;
            default: break;
            }
        }

        // Count and Qu of the record's own level: NS customer minutes over
        // its final customers, MS transformer minutes over its installed
        // power. A report file holds the records of every level.
        int anzahl = 0;
        double qu = 0.0;
        if (fmit_anzahl || fmit_qu) {
            std::vector<CBNAStoe*> saetze;
            for (const CBNAStoe* e : rn.lese_stoerungen(saetze, false, false)) {
                const bool eigene_ebene = passt_ebene(e->fnetzebene, ebene);
                // Stored faults all count. From a report file only those of the row's level do,
                // since otherwise each level's row would show the total of the file.
                if (!fbna_xml || eigene_ebene) ++anzahl;
                if (!fmit_qu || !eigene_ebene) continue;
                if (ebene == E_SPG_EBENE_NS) {
                    // A product counts only if the customers or power belonging to it are above
                    // zero. For MS the two transformer shares are tested and added separately, so
                    // one can count without the other.
                    if (e->fkunden > 0) qu += e->fktrafo_produkt;
                } else if (ebene == E_SPG_EBENE_MS) {
                    if (e->fktrafo > 0) qu += e->fktrafo_produkt;
                    if (e->fntrafo > 0) qu += e->fntrafo_produkt;
                }
            }
            rn.loesche_stoerungen();
            if (fmit_qu) {
                double teiler = 0.0;
                if (ebene == E_SPG_EBENE_NS) teiler = rn.fkunden;
                else if (ebene == E_SPG_EBENE_MS) teiler = rn.fwert_ms_1 + rn.fwert_ms_2;
                // Without customers or installed power Qu is 0, not a division by zero. For NS,
                // products of 1200 and 800 over 500 customers give 4; for MS, 4000 over powers of
                // 300 and 200 gives 8.
                qu = teiler > 0 ? qu / teiler : 0.0;
            }
        }

        std::vector<QVariant> werte;
        werte.reserve(static_cast<size_t>(erg_col));
        for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
            // Stays 0.0 for an id outside the offsets 0 to 8, including catalogue ids below the
            // start, which wrap to large numbers. The column keeps its place in the list that way.
            QVariant wert(0.0);
            switch (static_cast<uint32_t>(erg_typ[i] - fbna_spaltenstart)) {
            case 0: wert = static_cast<int>(rn.fkunden); break;
            case 1: wert = rn.fwert_ms_1; break;
            case 2: wert = rn.fwert_ms_2; break;
            case 3: wert = rn.fwert_hs_1; break;
            case 4: wert = rn.fwert_hs_2; break;
            case 5: wert = rn.fwert_hoes_1; break;
            case 6: wert = rn.fwert_hoes_2; break;
            case 7: wert = anzahl; break;
            case 8: wert = qu; break;
            default: break;
            }
            werte.push_back(wert);
        }
        addiere_zeile(zeile, werte);
    }
}

// ---- rows ----

bool CAuswertBNANetz::baue_zeile()
{
    // Emptied before the check, so a call without a current row does not leave the cells of the
    // previous one behind.
    value_vector.clear();
    if (ergv_it == ergv.end()) return false;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        // The key holds a group or a level, depending on b_spannungs_gruppe during the run; the
        // same text function serves both.
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 9:
        case 31: value_vector.append(QString(k.spar)); break;
        default: break;
        }
    }
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
    return true;
}

// ---- row action ----

void CAuswertBNANetz::zeige_maske_zeile(int zeile)
{
    // The selection of the view is the starting point, and the cells of the clicked row replace it
    // where such a column is shown. Without a window or table it is used alone, with an empty
    // network number.
    uint32_t jahr = static_cast<uint32_t>(auswertejahr);
    CQString evu = auswerteevu;
    CQString netz_nr;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) {
        for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
            const CQString text = tabelle->gib_zellen_text(zeile, i);
            switch (var_typ[i]) {
            case 1: evu = text; break;
            case 2: {
                bool ok = false;
                // Text that is not a number gives the year 0 instead of keeping the preset one.
                const uint32_t j = text.trimmed().toUInt(&ok, 10);
                jahr = ok ? j : 0;
                break;
            }
            case 5: netz_nr = text; break;
            default: break;
            }
        }
    }
    const std::shared_ptr<CGGDatensatz> netz = gib_netz_jahr_betreiber_nummer(jahr, evu, netz_nr);
    // The signal sounds if no network was found or its data could not be opened. The order of the
    // test matters, as the second part reads the key through the pointer.
    if (!netz || !gib_netzdaten_zu_schluessel(netz->gib_schluessel_wert())) signalton();
}
