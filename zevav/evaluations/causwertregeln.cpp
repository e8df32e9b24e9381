// The check rules: construction, columns and the run over the rule tables.
#include "zevav/evaluations/causwertregeln.h"

#include "evaluations/spaltenbeschreibung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/netzregeln.h"
#include "zevav/model/registrierung_strom.h"

#include <vector>

ORV_KLASSE_DEF(CAuswertRegeln, CAuswertungen)

// Offered in the evaluation window like every evaluation with a class.
ORV_AUSWERTUNG_REGISTRIEREN(16, CAuswertRegeln)

// Method 16 has no maker in the registry: no menu, job or server request
// makes this list.

namespace {

constexpr int kSparteStrom = 0;
constexpr int kNummer = 86;
constexpr int kSchema = 58;
constexpr int kText = 87;
constexpr int kFilterNetz = 49;
constexpr int kFilterStoerung = 50;
constexpr int kFilterSchaden = 128;

enum class EFamilie { netz, stoerung, schaden };

struct SSatz {
    const char* schema;
    CRegeltabelle regeln;
};

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

std::vector<SSatz> waehle_saetze(EFamilie familie)
{
    if (familie == EFamilie::schaden) return {{"Fehler", gib_regelwerk_schadenerfassung()}};
    const bool netz = familie == EFamilie::netz;
    std::vector<SSatz> saetze;
    const bool oesterreich = ist_oesterreich_variante();
    if (!oesterreich || gib_ovmisc_kundenversion() == 25) {
        saetze.push_back({"FNN A", netz ? gib_regelwerk_netzdaten_fnn_a() : gib_regelwerk_stoerdaten_fnn_a()});
        saetze.push_back({"FNN B", netz ? gib_regelwerk_netzdaten_fnn_b() : gib_regelwerk_stoerdaten_fnn_b()});
    }
    if (oesterreich) {
        saetze.push_back({"XÜV A", netz ? gib_regelwerk_netzdaten_xuev_a() : gib_regelwerk_stoerdaten_xuev_a()});
        saetze.push_back({"XÜV B", netz ? gib_regelwerk_netzdaten_xuev_b() : gib_regelwerk_stoerdaten_xuev_b()});
    }
    return saetze;
}

}  // namespace

CAuswertRegeln::CAuswertRegeln(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    for (int id : {kNummer, kSchema, kText}) ergall.append(Ergebnis(id, true));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(kFilterNetz), false, kFilterNetz, 5, CQString(), CQString());
    fuege_filtereintrag_an(gib_einstellungs_text(kFilterStoerung), kFilterNetz);
    fuege_filtereintrag_an(gib_einstellungs_text(kFilterSchaden), kFilterNetz);
    loesche_auswahl();
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertRegeln::~CAuswertRegeln() = default;

// ---- columns ----

CQString CAuswertRegeln::gib_spaltenueberschrift_id(int32_t id)
{
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, METHODE, id);
    if (!eigene.isEmpty()) return CQString(eigene);
    return gib_wertname(static_cast<uint32_t>(id));
}

CQString CAuswertRegeln::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_netzwert_schluessel(static_cast<uint32_t>(ergall[i].first));
}

int CAuswertRegeln::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return gib_netzwert_genauigkeit(static_cast<uint32_t>(erg_typ[i]));
}

CQString CAuswertRegeln::lese_konfiguration() { return gib_sv_privat_auswertung_konfiguration_regeln().gib_qwert(); }

void CAuswertRegeln::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_regeln().setze_qwert(text);
}

// ---- the run ----

bool CAuswertRegeln::berechne()
{
    EFamilie familie = EFamilie::netz;
    for (int i = 0; i < num_of_settings; ++i) {
        if (gib_filterkennung(i) != static_cast<unsigned int>(kFilterNetz)) continue;
        const CQString wahl = gib_filterwert(i);
        if (wahl == gib_einstellungs_text(kFilterNetz))
            familie = EFamilie::netz;
        else if (wahl == gib_einstellungs_text(kFilterSchaden))
            familie = EFamilie::schaden;
        else
            familie = EFamilie::stoerung;
    }
    setze_summiere(false);
    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;
    bool abgebrochen = false;
    for (const SSatz& satz : waehle_saetze(familie)) {
        for (const auto& [nummer, text] : satz.regeln) {
            if (ist_abgebrochen()) {
                abgebrochen = true;
                break;
            }
            QString schema = QString::fromUtf8(satz.schema);
            if (familie == EFamilie::schaden)
                schema = nummer.startsWith(QLatin1String("SW")) ? QStringLiteral("Warnung") : QStringLiteral("Fehler");
            CASchluessel schluessel;
            schluessel.evunummer = CQString(schema + QLatin1Char('_') + nummer);
            std::vector<QVariant> werte;
            werte.reserve(static_cast<size_t>(erg_typ.size()));
            for (int k = 0; k < erg_typ.size(); ++k) {
                switch (erg_typ[k]) {
                case kSchema: werte.emplace_back(schema); break;
                case kNummer: werte.emplace_back(nummer); break;
                case kText: werte.emplace_back(text); break;
                default: werte.emplace_back(QString()); break;
                }
            }
            ergv[schluessel] = std::move(werte);
        }
        if (abgebrochen) break;
    }
    num_of_rows = static_cast<int>(ergv.size());
    return !abgebrochen;
}

void CAuswertRegeln::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    for (const QVariant& zelle : ergv_it->second) value_vector.append(zelle);
}
