#include "fernwaerme/evaluations/cfwauswertnetz.h"

#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"
#include "sektor/csektordatensatz.h"
#include "sektor/sektor_auswertungshilfen.h"

#include <set>

ORV_KLASSE_DEF(CFWAuswertNetz, CFWAuswertungen)

namespace {

const int kSpalten[] = {10, 21, 23, 24, 25, 26, 27, 31, 99};

enum : int {
    SP_ID = 10,
    SP_LOCK = 21,
    SP_ERSTELLER = 23,
    SP_ERSTELLDATUM = 24,
    SP_AKTUELLANWENDER = 25,
    SP_AKTUELLDATUM = 26,
    SP_PSTATUS = 27,
    SP_EVUNR = 29,
    SP_NETZNAME = 31,
    SP_KOMMENTAR = 99
};

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

CFWAuswertNetz::CFWAuswertNetz(QObject* parent, const CQString& name) : CFWAuswertungen(parent, name)
{
    setze_methode(kMethode);
    erste_pruefspalte = 5001;
    ergall.clear();
    for (int kennung : kSpalten) ergall.append(Ergebnis(kennung, false));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_fw_einstellungstext(0), false, 0, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_fw_einstellungstext(3), false, 3, 0, CQString(), CQString());
    loesche_auswahl();
    setze_auswahl(gib_fw_variationstext(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_fw_variationstext(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_fw_variationstext(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    act_row = 0;
    start_summe_col = var_col;
}

CFWAuswertNetz::~CFWAuswertNetz() = default;

int CFWAuswertNetz::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return gib_fw_spaltenformat(erg_typ[i]);
}

CQString CFWAuswertNetz::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_fw_spaltentag(ergall[i].first);
}

bool CFWAuswertNetz::ist_summierbar(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size()) || !bildesummen) return false;
    return ist_fw_summenspalte(erg_typ[i]);
}

bool CFWAuswertNetz::gib_exportmerker()
{ return ist_einstellung_gewaehlt(3); }

CQString CFWAuswertNetz::lese_konfiguration() { return gib_sv_fernwaerme_auswertkonf_netz().gib_qwert(); }

void CFWAuswertNetz::schreibe_konfiguration(CQString text) { gib_sv_fernwaerme_auswertkonf_netz().setze_qwert(text); }

bool CFWAuswertNetz::auswerten()
{
    const bool seq = ist_einstellung_gewaehlt(0);
    setze_summiere(!seq);
    schluesselvorlage = gib_schluesselvorlage(seq);
    baue_spalten();
    return berechne(seq);
}

std::vector<QVariant> CFWAuswertNetz::bilde_zellen(CFWNetz& netz, const Zeilenschluessel& schluessel, bool je_netz)
{
    std::vector<QVariant> zellen(static_cast<size_t>(erg_col < 0 ? 0 : erg_col));
    const CSektorDatensatz& satz = fw_datensatz(netz);
    QString pruefung;
    bool pruefung_gelaufen = false;
    bool befund = false;
    auto pruefe = [&]() {
        if (!pruefung_gelaufen) {
            befund = fw_pruefe_netz(netz, pruefung);
            pruefung_gelaufen = true;
        }
        return befund;
    };
    int ohne_fehler = -1;
    int mit_fehler = -1;
    auto zaehle_stoerungen = [&]() {
        if (ohne_fehler >= 0) return;
        ohne_fehler = mit_fehler = 0;
        for (CFWStoerung* stoerung : fw_stoerungen_des_netzes(netz)) {
            if (!stoerung) continue;
            if (fw_pruefstatus(*stoerung) == 2)
                ++mit_fehler;
            else
                ++ohne_fehler;
        }
    };
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        const int kennung = erg_typ[j];
        QVariant& zelle = zellen[static_cast<size_t>(j)];
        zelle = 0.0;
        if (kennung >= erste_pruefspalte) {
            zelle = QString();
            if (je_netz && kennung - erste_pruefspalte == 0) zelle = pruefe() ? tr("Fehler") : tr("ok");
            continue;
        }
        const int format = gib_fw_spaltenformat(kennung);
        if (format < 0) zelle = QString();
        switch (kennung) {
        case 501: zelle = 1; continue;
        case 502: zelle = 0; continue;  // counted after the merge
        case 503: zaehle_stoerungen(); zelle = ohne_fehler; continue;
        case 504:
        case 505: zelle = 0; continue;
        case 506: zaehle_stoerungen(); zelle = mit_fehler; continue;
        case 507: zelle = static_cast<unsigned int>(pruefe() ? 1 : 0); continue;
        case 508:
            if (je_netz && pruefe()) zelle = gib_sektor_pruefungstext(pruefung);
            continue;
        case 509: zelle = 0.0; continue;
        case SP_EVUNR: zelle = QString(schluessel.netzbetreiber); continue;
        case SP_PSTATUS: {
            // The check status as a whole number, summed when merged.
            const int status = satz.gib_uint(kennung, true);
            zelle = status == 99999999 ? 0 : status;
            continue;
        }
        default: break;
        }
        if (je_netz) {
            switch (kennung) {
            case SP_ID: zelle = fw_id_von(netz); continue;
            case SP_LOCK: zelle = satz.gib_bool(kennung) ? tr("gelockt") : QString(); continue;
            case SP_ERSTELLER:
            case SP_AKTUELLANWENDER: zelle = QString(satz.gib_string(kennung)); continue;
            case SP_ERSTELLDATUM:
            case SP_AKTUELLDATUM: zelle = satz.gib_zeit(kennung).gib_qdatetime(); continue;
            case SP_NETZNAME: zelle = QString(fw_netzname(netz)); continue;
            case SP_KOMMENTAR: zelle = QString(fw_kommentar(netz)); continue;
            default: break;
            }
        }
        if (kennung >= 500) continue;
        if (format == 0) {
            zelle = satz.gib_uint(kennung, true);
        } else if (format == 3) {
            zelle = satz.gib_double(kennung, true);
        } else if (je_netz && gib_fw_spaltenklasse(kennung) == 1) {
            // A text or date-time column a configuration adds: its value.
            if (format == -2)
                zelle = satz.gib_zeit(kennung).gib_qdatetime();
            else
                zelle = QString(satz.gib_string(kennung));
        }
    }
    return zellen;
}

bool CFWAuswertNetz::berechne(bool seq)
{
    const bool je_netz = schluesselvorlage.netz_nummer.isEmpty();
    ergebnisse.clear();
    aktuelle_zeile = ergebnisse.end();
    num_of_rows = 0;
    if (seq) ergaenze_zeilen(true);

    unsigned int unlesbar = 0;
    for (CFWNetz* netz : fw_geladene_netze()) {
        if (!netz) continue;
        bool ausgewaehlt = false;
        const Zeilenschluessel schluessel = gib_netz_zeilenschluessel(*netz, ausgewaehlt);
        if (!ausgewaehlt) continue;
        if (!fw_ist_geladen(*netz)) {
            const CQString fehler = fw_lies_netz(*netz);
            if (!fehler.isEmpty()) {
                // Its values would be those of an unread record: no row.
                CQCat::gib_instanz()->error(fehler);
                zeige_protokollfenster();
                ++unlesbar;
                continue;
            }
        }
        std::vector<QVariant> neu = bilde_zellen(*netz, schluessel, je_netz);
        auto ziel = ergebnisse.end();
        for (auto it = ergebnisse.begin(); it != ergebnisse.end(); ++it) {
            if (it->first.passt_zu(schluessel)) {
                ziel = it;
                break;
            }
        }
        if (ziel == ergebnisse.end()) {
            ergebnisse.emplace(schluessel, std::move(neu));
            continue;
        }
        addiere_sektor_zellen(ziel->second, neu);
    }
    if (unlesbar > 0)
        CQCat::gib_instanz()->warn(
            CQString(tr("%1 Fernwärme-Netz(e) nicht gelesen und nicht ausgewertet").arg(unlesbar)));

    int position = -1;
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        if (erg_typ[j] == 502) {
            position = j;
            break;
        }
    }
    if (position >= 0) {
        bool zaehle = true;
        for (int v = 0; v < num_of_variation; ++v) {
            const unsigned int kennung = gib_variationskennung(v);
            if (kennung == 1 || kennung == 5) {
                zaehle = !ist_variation_gewaehlt(v);
                break;
            }
        }
        for (auto& [schluessel, zeile] : ergebnisse) {
            int anzahl = 1;
            if (zaehle) {
                std::set<CQString> betreiber;
                for (CFWNetz* netz : fw_geladene_netze()) {
                    if (!netz) continue;
                    bool ausgewaehlt = false;
                    const Zeilenschluessel k = gib_netz_zeilenschluessel(*netz, ausgewaehlt);
                    if (ausgewaehlt && k.jahr == schluessel.jahr) betreiber.insert(fw_evu(fw_schluessel(*netz)));
                }
                anzahl = static_cast<int>(betreiber.size());
            }
            if (static_cast<size_t>(position) < zeile.size()) zeile[static_cast<size_t>(position)] = anzahl;
        }
    }
    num_of_rows = static_cast<int>(ergebnisse.size());
    return true;
}

bool CFWAuswertNetz::erste_zeile() { return erste_zellenzeile(); }

bool CFWAuswertNetz::naechste_zeile() { return naechste_zellenzeile(); }

bool CFWAuswertNetz::gib_zeile()
{
    value_vector.clear();
    if (aktuelle_zeile == ergebnisse.end()) return true;
    fuege_schluesselzellen_an(aktuelle_zeile->first, true);
    for (const QVariant& wert : aktuelle_zeile->second) value_vector.append(wert);
    return true;
}

void CFWAuswertNetz::zeige_maske(int zeile)
{
    const SSektorZeilenkennung k = lies_zeilenkennung(zeile, auswerteevu);
    if (CFWNetz* netz = fw_finde_netz(k.jahr, k.evu, k.netznr))
        fw_zeige_netz(netz);
    else
        signalton();
}

CQString CFWAuswertNetz::gib_tipp_maske() { return tr("Maske des Netzes aufschalten"); }
