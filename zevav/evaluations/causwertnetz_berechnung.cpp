// The run of the network statistics: the networks in memory, one row per
// network summed under its key, the "Gesamt" rows of the SEQ layout, the
// fault counts and the operator count.
#include "zevav/evaluations/causwertnetz.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/cbasisrechte.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzpruefung.h"

#include <QDateTime>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <set>

namespace {

// The same unset marker once as int and once as double, because key fields hold it as an int and
// table values as a double.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;

// Unset counts as 0.
double null_wenn_ungesetzt(double wert)
{
    // The cast cuts off decimals, so a value of marker plus a fraction also counts as unset and
    // becomes 0.
    if (wert == kOhneWert || static_cast<int64_t>(wert) == NG) return 0.0;
    return wert;
}

// A planned interruption among the faults of the network (base records when
// any are loaded), worked out without touching the record's cached flag.
bool hat_gvu_erfassung(const CGGDatensatz& netz)
{
    // Which list is read depends on the global list, not on this network: once base records are
    // loaded, a network without a matching one yields false even if its CStoerung list has a
    // planned interruption.
    if (!gib_alle_stoerungsbasen().empty()) {
        for (const CSt_base* st : netz.gib_basisstoerungen(CGGDatensatzBasis::ALLE_URSACHEN))
            if (st && st->ist_basis_anlass_kategorie()) return true;
        return false;
    }
    for (const CStoerung* st : netz.gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN))
        if (st && st->ist_basis_anlass_kategorie()) return true;
    return false;
}

// Picks the getter for a value group. An unknown group yields the unset marker, which the caller
// turns into 0 through null_wenn_ungesetzt.
double tabellenwert(const CGGDatensatz& d, int32_t gruppe, int32_t index)
{
    switch (gruppe) {
    case E_NWG_NETZ: return d.gib_vdn_netzwert(index);
    case E_NWG_SCHUTZ: return d.gib_vdn_schutzwert(index);
    case E_NWG_STATIONEN: return d.gib_vdn_stationstypwert(index);
    case E_NWG_FELDER: return d.gib_vdn_feldwert(1, index);
    case E_NWG_KABEL: return d.gib_vdn_kabelisolierungwert(index);
    case E_NWG_FREILEITUNG: return d.gib_vdn_freileitungwert(index);
    case E_NWG_TRENNSCHALTER: return d.gib_vdn_trennschalterwert(index);
    case E_NWG_LEISTUNGSSCHALTER: return d.gib_vdn_leistungsschalterwert(index);
    case E_NWG_TRANSFORMATOR: return d.gib_vdn_transformatorwert(index);
    case E_NWG_SCHEINLEISTUNG: return d.gib_vdn_scheinleistungwert(index);
    default: return kOhneWert;
    }
}

CQString schema_text(uint32_t schema)
{
    try {
        // The minimum is taken while the number is still unsigned, so 9 and 4294967295 both become
        // 5 and no negative int can arise. A CFehler thrown for the number ends in a fixed text,
        // and the row is still completed.
        return CStoerung::gib_erfassungsmodus(static_cast<int>(std::min<uint32_t>(schema, 5)));
    } catch (const CFehler& fehler) {
        qDebug() << QString::fromStdString(fehler.gib_text());
        return CQString(QObject::tr("Fehlerhafter EModus für Erfassungsmodus!"));
    }
}

// Fault counts of one network.
struct SStoerungszahlen {
    // gesamt is raised before the relevance tests, so the other counts need not add up to it. d is
    // tested at stage 0 and vu at the chosen stage, so one fault can be in both. fehler stays 0
    // when base records are counted.
    int gesamt = 0;
    int d = 0;
    int vu = 0;
    int gvu = 0;
    int fehler = 0;
};

}  // namespace

// Turns the chosen settings into member flags, then builds the template key and the columns, and
// last walks the networks. The order matters: berechne_netzstatistik reads fawschluessel, bgvu,
// bvirtuell and the column list, and returns false when the run was cancelled.
bool CAuswertNetz::berechne()
{
    disqualtyp = 0;
    bgvu = false;
    bvirtuell = false;
    // The coming run replaces ergv with the columns chosen here, so gib_bestandswert has to
    // prepare its own table again before it reads a value.
    fbetriebsmittel_bereit = false;
    bool seq = false;
    int seq_position = -1;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned kennung = gib_filterkennung(i);
        if (kennung == 0 && ist_filter_gewaehlt(i)) {
            seq = true;
            seq_position = i;
        } else if (kennung == 32 && ist_filter_gewaehlt(i)) {
            bgvu = true;
        } else if (kennung == 126 && ist_filter_gewaehlt(i)) {
            bvirtuell = true;
        } else if (kennung >= 148 && kennung <= 150) {
            // For these three settings the shown text decides, not a selection flag: the text of
            // 150 gives stage 8, that of 149 gives 7 and everything else 0. If several of them are
            // in the list, the last one read wins.
            const CQString text = gib_filtername(i, false);
            if (text == gib_einstellungs_text(150))
                disqualtyp = 8;
            else if (text == gib_einstellungs_text(149))
                disqualtyp = 7;
            else
                disqualtyp = 0;
        }
    }
    bool summen = false;
    // The SEQ layout and rows for virtual networks exclude each other. With both chosen, the SEQ
    // setting is switched off again and no total rows are built.
    if (seq) {
        if (bvirtuell)
            setze_filter_gewaehlt(seq_position, false);
        else
            summen = true;
    }
    summiere_geaendert(!summen);
    fawschluessel = bilde_schluessel_aus_einstellungen(summen);
    baue_spalten();
    return berechne_netzstatistik(summen);
}

// Adds the cells of one network to the first row whose key fits, or creates a new row. One call
// changes one row, so a network that also counts in totals needs a further call for each total.
void CAuswertNetz::addiere_zeile(const CASchluessel& schluessel, const std::vector<QVariant>& zeile)
{
    for (auto& [k, werte] : ergv) {
        if (!k.passt_zu(schluessel)) continue;
        // A row may hold fewer cells than the new one. The cells added here are invalid variants,
        // which the loop below fills with the first value.
        if (werte.size() < zeile.size()) werte.resize(zeile.size());
        for (size_t c = 0; c < zeile.size(); ++c) {
            const QVariant& neu = zeile[c];
            QVariant& alt = werte[c];
            // An empty cell of a pre-made row takes the first value.
            if (!alt.isValid()) {
                alt = neu;
                continue;
            }
            // The unset marker is no value: it is never added.
            switch (static_cast<QMetaType::Type>(neu.type())) {
            // The type of the new cell selects the rule. With the marker M: M and 3.5 give 3.5,
            // 2.0 and M stay 2.0, and 2.0 and 3.5 give 5.5.
            case QMetaType::Double:
                if (neu.toDouble() == kOhneWert) break;
                alt = alt.toDouble() == kOhneWert ? neu.toDouble() : alt.toDouble() + neu.toDouble();
                break;
            case QMetaType::Int:
                if (neu.toInt() == NG) break;
                alt = alt.toInt() == NG ? neu.toInt() : alt.toInt() + neu.toInt();
                break;
            // Texts and dates cannot be added, so a shared row keeps those of the network that
            // reached it first.
            default: break;
            }
        }
        return;
    }
    ergv[schluessel] = zeile;
}

// Builds the cells of one network in the order of erg_typ. satz is the listed record and supplies
// name, ids and faults; daten supplies the technical data and is the mother network when satz is
// virtual. je_netz tells that the key keeps networks apart, so that descriptive cells make sense.
std::vector<QVariant> CAuswertNetz::baue_netzzeile(const std::shared_ptr<CGGDatensatzBasis>& satz, CGGDatensatz* daten,
                                                   const CASchluessel& schluessel, bool je_netz)
{
    const bool virtuell = satz && satz->ist_datensatzart_virtuell();
    // A virtual network in a row of its own starts with unset cells, so its device columns do not
    // read as a real 0. In a shared row it starts with 0.0, which leaves the sums unchanged. The
    // maximum keeps a negative erg_col from becoming a huge size.
    std::vector<QVariant> zeile(static_cast<size_t>(std::max(erg_col, 0)),
                                QVariant(virtuell && je_netz ? kOhneWert : 0.0));
    if (!satz || !daten) return zeile;
    const CGGDatensatz& d = *daten;
    // The checks further down take a shared pointer, while daten is a raw one. For a virtual
    // network this holds the mother, and it is null if the cast fails, which the check columns
    // test for.
    const std::shared_ptr<CGGDatensatz> d_zeiger = std::dynamic_pointer_cast<CGGDatensatz>(
        virtuell ? CNetzZeiger(std::static_pointer_cast<CGGDatensatzVirtuell>(satz)->gib_mutternetz()) : satz);

    // Fault counts, once per network.
    bool gezaehlt = false;
    SStoerungszahlen z;
    // Five columns need these counts. The first of them runs the walk over the faults and the
    // others reuse z; without such a column the faults are not walked at all.
    const auto zaehle = [&]() {
        if (gezaehlt) return;
        gezaehlt = true;
        // At stage 8 a fault must also have a weight other than 0. With weight 0 it counts at
        // stage 7 but not at stage 8.
        const auto mit_stufe = [this](bool hat_stufe, double gewicht) {
            return hat_stufe && (disqualtyp != 8 || gewicht != 0.0);
        };
        // Loaded base records replace the fault records completely; the return below keeps a fault
        // from being counted from both sources.
        if (!gib_alle_stoerungsbasen().empty()) {
            for (CSt_base* st : satz->gib_eigene_basisstoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
                if (!st) continue;
                try {
                    // Counted before the calls that may throw. A fault that fails stays in the
                    // total, is logged, and the walk goes on with the next one.
                    ++z.gesamt;
                    if (st->hat_relevante_basis_vu(0)) ++z.d;
                    if (st->ist_basis_anlass_kategorie())
                        ++z.gvu;
                    else if (mit_stufe(st->hat_relevante_basis_vu(disqualtyp), st->gib_gewichtung(8)))
                        ++z.vu;
                } catch (const std::exception& e) {
                    qWarning() << "Netzstatistik: Störung" << QString(st->gib_schluessel_text()) << e.what();
                } catch (const CFehler& e) {
                    qWarning() << "Netzstatistik: Störung" << QString(st->gib_schluessel_text())
                               << QString::fromStdString(e.gib_text());
                }
            }
            return;
        }
        std::vector<CStoerung*> stoerungen = satz->gib_eigene_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
        // A stored network without faults of its own takes those of its virtual networks. With
        // bvirtuell set, the virtual networks pass through the walk as records of their own, so
        // their faults are not fetched here as well.
        if (!bvirtuell && stoerungen.empty() && !virtuell && satz->fiddatenbank >= 0) {
            for (const auto& v : CGGDatensatz::gib_virtuelle_netze(&d)) {
                if (!v) continue;
                for (CStoerung* st : v->gib_eigene_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) stoerungen.push_back(st);
            }
        }
        for (CStoerung* st : stoerungen) {
            if (!st || !darf_stoerung_auswerten(st)) continue;
            try {
                ++z.gesamt;
                // A fault that is not relevant stops here and shows up in gesamt alone.
                if (!st->ist_vdnrelevant(false)) continue;
                // Check status 2 sends the fault to the fehler column and keeps it out of d, vu
                // and gvu.
                if (st->gib_pruefstatus_vdn() == 2) {
                    ++z.fehler;
                    continue;
                }
                if (st->hat_relevante_vu(0)) ++z.d;
                if (mit_stufe(st->hat_relevante_vu(disqualtyp), st->gib_gewichtung(8))) {
                    if (st->ist_basis_anlass_kategorie())
                        ++z.gvu;
                    else
                        ++z.vu;
                }
            } catch (const std::exception& e) {
                qWarning() << "Netzstatistik: Störung" << QString(st->gib_schluessel_text()) << e.what();
            } catch (const CFehler& e) {
                qWarning() << "Netzstatistik: Störung" << QString(st->gib_schluessel_text())
                           << QString::fromStdString(e.gib_text());
            }
        }
    };

    const bool oe = d.ist_oe_schema();
    // The order of the blocks decides what a virtual network gets: identity, VUV and check columns
    // come first, then virtual records leave, and the device values follow for real ones. Each
    // continue goes on to the next column, also from inside a switch.
    for (int c = 0; c < erg_col && c < erg_typ.size(); ++c) {
        QVariant& zelle = zeile[static_cast<size_t>(c)];
        const int id = erg_typ[c];

        // Identity columns, every record.
        switch (id) {
        case 55:
            if (je_netz) zelle = QString(satz->gib_beschreibung());
            continue;
        case 56:
            if (je_netz) zelle = static_cast<int>(satz->fiddatenbank);
            continue;
        case 59:
            // For a virtual network d is already the mother, so the mother's id is d's own
            // database id; a real record carries it in fidmutternetz.
            if (je_netz)
                zelle = virtuell ? static_cast<int>(d.fiddatenbank) : static_cast<int>(satz->fidmutternetz);
            continue;
        case 67: {
            // Name and region are looked up by the operator in the row key, not in the record. An
            // operator missing from the list gives an empty name.
            const auto& namen = CNetzBetreiberData::namen();
            const auto it = namen.find(schluessel.evunummer);
            zelle = it != namen.end() ? QString(it->second) : QString();
            continue;
        }
        case 71: zelle = QString(CNetzBetreiberData::gib_region(schluessel.evunummer)); continue;
        case 72:
            zelle = QString(CNetzBetreiberData::gib_regionstext(CNetzBetreiberData::gib_region(schluessel.evunummer)));
            continue;
        case 115: {
            // An unset value becomes 0 and so reads as no industrial network, while a value
            // outside 0 to 2 leaves the cell empty.
            const int art = static_cast<int>(null_wenn_ungesetzt(d.gib_vdn_netzwert(8)));
            switch (art) {
            case 0: zelle = tr("Kein Industrienetz"); break;
            case 1: zelle = tr("Nur Industrienetz"); break;
            case 2: zelle = tr("Industrie/Öffentlich"); break;
            default: zelle = QString(); break;
            }
            continue;
        }
        case 117: zelle = QString(d.gib_standortname()); continue;
        case 118: zelle = QString(d.gib_regionname()); continue;
        case 64:
        case 65:
        case 66:
        case 68:
        case 98:
            zaehle();
            zelle = id == 64 ? z.d : id == 65 ? z.vu : id == 66 ? z.gvu : id == 68 ? z.fehler : z.gesamt;
            continue;
        default: break;
        }

        // VUV columns, every record (data of the mother).
        if (id >= static_cast<int>(ioff_oe2015) && id < static_cast<int>(u_plausi_start)) {
            const int n = id - static_cast<int>(ioff_oe2015);
            if (n == 50) {
                const CSchluessel& e = d.fkeyeinspeisenetz;
                // Without a voltage group the record names no feeding network, and the cell keeps
                // its starting value.
                if (e.spgruppe != NG) {
                    // The networks in memory are asked first, and the id lookup of the rights page
                    // serves as fallback. If neither finds the network, -1 is turned into the
                    // unset marker, which addiere_zeile does not add.
                    const std::shared_ptr<CGGDatensatz> einspeisung = gib_netz_zu_schluessel(e);
                    int netz_id = -1;
                    if (einspeisung) {
                        netz_id = einspeisung->fiddatenbank;
                    } else if (CBasisRechte* rechte = CBasisRechte::gib_aktuelle_rechteseite()) {
                        netz_id = rechte->gib_netz_id(static_cast<int>(e.jahr), e.evunummer, e.spgruppe, e.netz_nr);
                    }
                    zelle = netz_id == -1 ? NG : netz_id;
                }
                continue;
            }
            // The offset is split into a block (tens) and a position (units). Units 1 to 3 read
            // the stored components and 4 to 6 the totals, three per block: 23 gives block 2 and
            // stored index 3*2+3-1 = 8, while 25 gives total index 3*2+5-4 = 7. A missing index
            // yields 0, and other units leave the cell as it is.
            const int g = n / 10;
            const int k = n % 10;
            if (g >= 0 && g <= 4 && k >= 1 && k <= 3) {
                const std::vector<int32_t> gespeichert = d.gib_komponenten(true);
                const size_t pos = static_cast<size_t>(3 * g + k - 1);
                zelle = pos < gespeichert.size() ? gespeichert[pos] : 0;
            } else if (g >= 0 && g <= 4 && k >= 4 && k <= 6) {
                const std::vector<int32_t> gesamt = d.gib_komponenten_gesamt();
                const size_t pos = static_cast<size_t>(3 * g + k - 4);
                zelle = pos < gesamt.size() ? gesamt[pos] : 0;
            }
            continue;
        }

        // Check columns.
        if (id >= static_cast<int>(u_plausi_start)) {
            // The cell stays empty text for virtual networks, for shared rows and for an offset
            // without a check. A verdict belongs to a single real network.
            zelle = QString();
            if (virtuell || !je_netz || !d_zeiger) continue;
            QString text;
            bool bestanden = true;
            switch (id - static_cast<int>(u_plausi_start)) {
            // The leading colons select the free function; without them the member pruefe_netz,
            // which builds the row key, would be found.
            case 0: bestanden = ::pruefe_netz(CNetzZeiger(d_zeiger), text); break;
            case 2: bestanden = pruefe_netzstatistikregeln(CNetzZeiger(d_zeiger), text); break;
            case 3: bestanden = pruefe_netzkennzahlregeln(CNetzZeiger(d_zeiger), text); break;
            default: continue;
            }
            zelle = bestanden ? tr("ok") : tr("Fehler");
            continue;
        }

        // Device values belong to the mother. A virtual network keeps the starting value in those
        // columns, so that the mother's lengths and stations are not summed twice; its text
        // columns become empty.
        if (virtuell) {
            switch (id) {
            case 58:
            case 60:
            case 61:
            case 62:
            case 63:
            case 88:
            case 96:
            case 97: zelle = QString(); break;
            default: break;
            }
            continue;
        }

        // Real networks start each device column at 0.0, which also remains for a column id that
        // no branch below handles.
        zelle = 0.0;
        const int32_t gruppe = id >= 0 ? gib_netzwert_gruppe(static_cast<uint32_t>(id)) : NG;
        const int32_t index = gib_netzwert_index(static_cast<int32_t>(id));
        switch (id) {
        // Each real network contributes 1, and addiere_zeile turns this into the number of
        // networks in the row.
        case 0: zelle = 1; continue;
        case 1:
            // Total length is overhead line plus cable. If one part is unset it counts as 0, so
            // 12.5 and an unset cable length give 12.5.
            zelle = null_wenn_ungesetzt(d.gib_vdn_freileitungwert(0)) + null_wenn_ungesetzt(d.gib_kabellaenge());
            continue;
        case 2: zelle = null_wenn_ungesetzt(d.gib_kabellaenge()); continue;
        case 25: zelle = static_cast<double>(d.gib_ortsnetzstationen()); continue;
        case 26: zelle = static_cast<double>(d.gib_schaltanlagen()); continue;
        case 41: zelle = static_cast<double>(d.gib_schaltanlagen_felder()); continue;
        case 69: zelle = static_cast<double>(d.gib_ortsnetzstationen_felder()); continue;
        case 94: zelle = static_cast<double>(d.gib_stationen_gesamt()); continue;
        // In a shared row the text of the first network would stand for all, so these columns are
        // empty there.
        case 58: zelle = je_netz ? QString(schema_text(d.fschema)) : QString(); continue;
        case 60: zelle = je_netz ? QString(d.fuserersteaenderung) : QString(); continue;
        case 61:
            zelle = je_netz ? QVariant(d.fzeitersteaenderung.gib_qdatetime()) : QVariant(QString());
            continue;
        case 62: zelle = je_netz ? QString(d.fuserletzteaenderung) : QString(); continue;
        case 63:
            zelle = je_netz ? QVariant(d.fzeitletzteaenderung.gib_qdatetime()) : QVariant(QString());
            continue;
        case 88: zelle = je_netz ? QString(d.fbetriebsstuetzpunkt) : QString(); continue;
        case 96: zelle = QString(d.fBNA_EVUNr); continue;
        case 97: zelle = QString(d.fBNA_NetzNr); continue;
        // A placeholder. Operators cannot be added network by network, since one operator may own
        // several, so berechne_netzstatistik overwrites this cell after the walk.
        case 70: zelle = 0; continue;
        case 90: {
            // A count: networks sharing a row add up.
            QString text;
            zelle = d_zeiger && !::pruefe_netz(CNetzZeiger(d_zeiger), text) ? 1 : 0;
            continue;
        }
        default: break;
        }
        // This range test relies on the order of the group constants. Apparent power is handled on
        // its own because two of its values depend on the schema.
        if (gruppe >= E_NWG_NETZ && gruppe <= E_NWG_TRANSFORMATOR) {
            zelle = null_wenn_ungesetzt(tabellenwert(d, gruppe, index));
        } else if (gruppe == E_NWG_SCHEINLEISTUNG) {
            double wert = null_wenn_ungesetzt(tabellenwert(d, gruppe, index));
            // Under the OE schema, column index 5 takes its value from index 6, and index 16 is
            // the sum of indexes 7 to 12, with unset parts as 0.
            if (oe && index == 5) {
                wert = null_wenn_ungesetzt(d.gib_vdn_scheinleistungwert(6));
            } else if (oe && index == 16) {
                wert = 0.0;
                for (int i = 7; i <= 12; ++i) wert += null_wenn_ungesetzt(d.gib_vdn_scheinleistungwert(i));
            }
            zelle = wert;
        }
    }
    return zeile;
}

// Fills ergv in two passes: first each admitted network goes into its row and, with summen, into
// the totals; then the operator column is set. The template key and the columns must be ready. On
// cancel it returns false, leaving ergv partly filled and num_of_rows at 0.
bool CAuswertNetz::berechne_netzstatistik(bool summen)
{
    // An empty network number in the template key means that this field is open, so each network
    // keeps its own number and its own row.
    const bool je_netz = fawschluessel.netz_nr.isEmpty();
    ergv.clear();
    num_of_rows = 0;
    if (summen) erzeuge_ergebniszeilen(NG, NG, false, true);

    // The networks that had GVU capture in the walk (for the operator count).
    std::set<const CGGDatensatzBasis*> mit_gvu;
    const CASchluessel& f = fawschluessel;

    for (const CNetzZeiger& satz : gib_netzliste()) {
        if (ist_abgebrochen()) return false;
        if (!satz) continue;
        std::shared_ptr<CGGDatensatz> daten;
        const bool virtuell = satz->ist_datensatzart_virtuell();
        if (virtuell) {
            // Virtual networks take part only when asked for. Their data come from the mother;
            // without a mother daten stays null and the record is skipped below.
            if (!bvirtuell) continue;
            const auto v = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(satz);
            daten = v ? v->gib_mutternetz() : nullptr;
        } else {
            daten = std::dynamic_pointer_cast<CGGDatensatz>(satz);
        }
        if (!daten || !darf_netz_auswerten(satz.get())) continue;

        bool genommen = true;
        CASchluessel k = pruefe_netz(daten.get(), genommen, true);
        // The key was built from the mother. Without its own number here, the virtual network
        // would land in the mother's row.
        if (virtuell && je_netz) k.netz_nr = satz->gib_schluessel_wert().netz_nr;
        if (genommen && daten->ist_schema_a() && f.sternpunkt == NG && k.sternpunkt != 0)
            qDebug() << QString("%1").arg(k.sternpunkt);
        // The filter looks at the data record, so a virtual network is judged by its mother, and
        // it is the mother that is remembered for the operator count.
        if (genommen && bgvu) {
            genommen = hat_gvu_erfassung(*daten);
            if (genommen) mit_gvu.insert(daten.get());
        }
        if (!genommen) continue;
        // The sequence number is derived from the key, so it can be set only after the other key
        // fields are final.
        if (summen) k.seq = static_cast<int64_t>(gib_seq_basis(f, k));

        const std::vector<QVariant> zeile = baue_netzzeile(satz, daten.get(), k, je_netz);
        addiere_zeile(k, zeile);
        if (!summen) continue;

        // Prepares the totals. Value 4 stands for all in netzart and erdschluss, and 7 in
        // sternpunkt. A field fixed by the template keeps its fixed value and gets no total of its
        // own.
        CASchluessel basis = k;
        int32_t alle_n = 4;
        int32_t alle_e = 4;
        if (f.netzart != NG) basis.netzart = alle_n = f.netzart;
        if (f.erdschluss != NG) basis.erdschluss = alle_e = f.erdschluss;
        const int32_t n = basis.netzart;
        const int32_t s = basis.sternpunkt;
        const int32_t e = basis.erdschluss;
        const bool offen_n = f.netzart == NG;
        const bool offen_s = f.sternpunkt == NG;
        const bool offen_e = f.erdschluss == NG;
        // Sternpunkt values 1, 2 and 4 have a joint subtotal under 6, in addition to the overall
        // total 7.
        const bool mit_124 = offen_s && (s == 1 || s == 2 || s == 4);
        // Each total is a copy of the base key with three fields replaced. The sequence number
        // must be worked out again, because it depends on those fields.
        const auto summe = [&](int32_t nn, int32_t ss, int32_t ee) {
            CASchluessel z = basis;
            z.netzart = nn;
            z.sternpunkt = ss;
            z.erdschluss = ee;
            z.seq = static_cast<int64_t>(gib_seq_basis(f, z));
            addiere_zeile(z, zeile);
        };
        // From here on each combination of open fields gets its total once. With all three open
        // and sternpunkt 2 that makes 11 totals besides the network's own row; with sternpunkt 3
        // there is no subtotal 6 and it makes 7.
        if (offen_n) summe(alle_n, s, e);
        if (offen_s) {
            summe(n, 7, e);
            if (mit_124) summe(n, 6, e);
        }
        if (offen_e) summe(n, s, alle_e);
        if (offen_n && offen_s) {
            summe(alle_n, 7, e);
            if (mit_124) summe(alle_n, 6, e);
        }
        if (offen_s && offen_e) {
            summe(n, 7, alle_e);
            if (mit_124) summe(n, 6, alle_e);
        }
        if (offen_n && offen_e) summe(alle_n, s, alle_e);
        if (offen_n && offen_s && offen_e) {
            summe(alle_n, 7, alle_e);
            if (mit_124) summe(alle_n, 6, alle_e);
        }
    }
    // The loop tests for a cancel before each network, so one that arrives during the last network
    // is noticed here.
    if (ist_abgebrochen()) return false;

    // Operator count.
    const int spalte = erg_typ.indexOf(70);
    if (spalte >= 0 && spalte < erg_col) {
        bool zaehlen = true;
        // The first of these four variations in the list decides. If it is selected, no operators
        // are counted and each row gets a fixed value further down.
        for (int i = 0; i < num_of_variation; ++i) {
            const unsigned v = gib_variationskennung(i);
            if (v == 1 || v == 40 || v == 41 || v == 5) {
                zaehlen = !ist_variation_gewaehlt(i);
                break;
            }
        }
        // (year, voltage, operator) of every network taken, once.
        std::vector<CASchluessel> genommene;
        // The admitted networks are collected once, before the loop over the rows, so that the key
        // check does not run again for each row.
        if (zaehlen) {
            for (const std::shared_ptr<CGGDatensatz>& netz : gib_alle_netze()) {
                if (ist_abgebrochen()) return false;
                if (!netz) continue;
                bool genommen = true;
                const CASchluessel k = pruefe_netz(netz.get(), genommen, false);
                if (!genommen || (bgvu && !mit_gvu.count(netz.get()))) continue;
                CASchluessel eintrag = k;
                // The row key may leave the operator open, so the number is taken from the record
                // itself; otherwise different operators could not be told apart.
                eintrag.evunummer = netz->gib_schluessel_wert().evunummer;
                genommene.push_back(eintrag);
            }
        }
        for (auto& [k, werte] : ergv) {
            if (ist_abgebrochen()) return false;
            if (spalte >= static_cast<int>(werte.size())) continue;
            if (zaehlen) {
                // The set removes duplicates: three networks of operators A, A and B with the year
                // and voltage group of the row give 2. Other key fields are not compared, so rows
                // that differ only in netzart show the same number.
                std::set<QString> betreiber;
                for (const CASchluessel& g : genommene)
                    if (g.jahr == k.jahr && g.spgruppe == k.spgruppe) betreiber.insert(g.evunummer);
                werte[static_cast<size_t>(spalte)] = static_cast<int>(betreiber.size());
            } else {
                // Without counting, the row stands for 1, also when no record matches its key.
                // Only a row that belongs to a virtual network gets the unset marker.
                CNetzZeiger gefunden;
                for (const CNetzZeiger& netz : gib_netzliste()) {
                    if (!netz) continue;
                    const CSchluessel& s = netz->gib_schluessel_wert();
                    if (s.jahr == k.jahr && s.evunummer == k.evunummer && s.spgruppe == k.spgruppe &&
                        s.netz_nr == k.netz_nr) {
                        gefunden = netz;
                        break;
                    }
                }
                if (gefunden && gefunden->ist_datensatzart_virtuell())
                    werte[static_cast<size_t>(spalte)] = kOhneWert;
                else
                    werte[static_cast<size_t>(spalte)] = 1;
            }
        }
    }

    num_of_rows = static_cast<int>(ergv.size());
    return true;
}
