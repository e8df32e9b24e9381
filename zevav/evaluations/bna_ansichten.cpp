// The shared part of the BNetzA views.
#include "zevav/evaluations/bna_ansichten.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/czevavawinterface.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/netzliste.h"

#include <QtDebug>

#include <iterator>

ORV_KLASSE_DEF(CBNAAnsicht, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;

bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// A value read as a whole number: integers and texts of whole numbers.
bool ist_ganzzahl(const QVariant& v)
{
    switch (static_cast<QMetaType::Type>(v.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool ist_reell(const QVariant& v)
{
    return static_cast<QMetaType::Type>(v.type()) == QMetaType::Double ||
           static_cast<QMetaType::Type>(v.type()) == QMetaType::Float;
}

}  // namespace

CBNAAnsicht::CBNAAnsicht(QObject* parent, const CQString& name, const CQString& konfigurationsschluessel)
    : CAuswertungen(parent, name), fkonfigurationsschluessel(konfigurationsschluessel)
{
}

CBNAAnsicht::~CBNAAnsicht() = default;

// ---- settings and selection ----

bool CBNAAnsicht::ist_bna_xml() { return ist_filter_kennung_gewaehlt(EINSTELLUNG_BNA_XML); }

int CBNAAnsicht::gib_quellmodus() { return ist_bna_xml() ? MODUS_BERICHTSDATEIEN : MODUS_GESPEICHERT; }

bool CBNAAnsicht::alle_netze() const
{
    return auswerteevu == QLatin1String("Alle") || auswerteevu == text_alle();
}

std::set<int> CBNAAnsicht::gib_jahresliste()
{
    if (ist_bna_xml()) return gib_bna_jahre();
    return CAuswertungen::gib_jahre();
}

std::set<CQString> CBNAAnsicht::gib_netzliste() { return gib_bna_netzkennungen(auswertejahr, gib_quellmodus()); }

CQString CBNAAnsicht::gib_evu_name_zu_bna_nummer(const CQString& bna_nummer)
{
    for (const CNetzZeiger& netz : ::gib_netzliste()) {
        if (!netz || netz->gib_BNA_EVUNr() != bna_nummer) continue;
        const CQString& nummer = netz->gib_schluessel_wert().evunummer;
        const CQString name = gib_vdnmisc_text(nummer, false);
        return name.isEmpty() ? nummer : name;
    }
    return CQString();
}

QMap<CQString, CQString> CBNAAnsicht::gib_netznamen()
{
    QMap<CQString, CQString> namen;
    for (const CQString& kennung : gib_netzliste()) {
        const CQString bnr = zerlege_kennung(kennung).first;
        namen.insert(kennung, bnr.isEmpty() ? kennung : gib_evu_name_zu_bna_nummer(bnr));
    }
    return namen;
}

std::pair<CQString, CQString> CBNAAnsicht::zerlege_kennung(const CQString& kennung)
{
    const QString& k = kennung;
    return {CQString(k.section(QLatin1Char('-'), 0, 0)), CQString(k.section(QLatin1Char('-'), 1, 1))};
}

// ---- headings ----

CQString CBNAAnsicht::gib_spaltentitel(int32_t id)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!gespeichert.isEmpty()) return gespeichert;
    const auto c = static_cast<uint32_t>(id);
    if (c < static_cast<uint32_t>(fbna_spaltenstart)) return gib_katalogtitel(c);
    return gib_eigenen_spaltentitel(id);
}

CQString CBNAAnsicht::gib_katalogtitel(uint32_t id) { return gib_wertname(id); }

CQString CBNAAnsicht::gib_eigenen_spaltentitel(int32_t) { return CQString(); }

CQString CBNAAnsicht::gib_ergall_name(int i)
{
    int32_t id = 0;
    if (!gib_angebotene_id(i, id)) return QStringLiteral("???");
    return gib_spaltentitel(id);
}

CQString CBNAAnsicht::gib_aktive_ueberschrift(int i)
{
    int32_t id = 0;
    if (!gib_gezeigte_id(i, id)) return QStringLiteral("???");
    return gib_spaltentitel(id);
}

CQString CBNAAnsicht::gib_netzstatistik_schluessel(int i)
{
    int32_t id = 0;
    if (!gib_angebotene_id(i, id)) return QStringLiteral("???");
    const auto c = static_cast<uint32_t>(id);
    if (c < static_cast<uint32_t>(fbna_spaltenstart)) return gib_netzwert_schluessel(c);
    return CQString();
}

bool CBNAAnsicht::gib_gezeigte_id(int i, int32_t& id) const
{
    if (!in_liste(i, erg_col, erg_typ.size())) return false;
    id = erg_typ[i];
    return true;
}

bool CBNAAnsicht::gib_angebotene_id(int i, int32_t& id) const
{
    if (!in_liste(i, erg_all, ergall.size())) return false;
    id = ergall[i].first;
    return true;
}

int CBNAAnsicht::gib_wertposition(int32_t id) const
{
    for (int i = 0; i < erg_col && i < erg_typ.size(); ++i)
        if (erg_typ[i] == id) return i;
    return -1;
}

// ---- configuration ----

CQString CBNAAnsicht::gib_konfiguration() { return gib_text_einstellung(fkonfigurationsschluessel.toStdString()); }

void CBNAAnsicht::setze_konfiguration(const CQString& text)
{
    setze_einstellung_wert(fkonfigurationsschluessel.toStdString(), text);
}

// ---- construction helpers ----

void CBNAAnsicht::registriere_spalten(std::initializer_list<std::pair<int32_t, bool>> spalten)
{
    ergall.clear();
    ergall_base.clear();
    erg_typ.clear();
    for (const auto& spalte : spalten) {
        ergall.append(Ergebnis(spalte.first, spalte.second));
        ergall_base.append(Ergebnis(spalte.first, false));
        if (spalte.second) erg_typ.append(spalte.first);
    }
    erg_all = ergall.size();
    erg_col = erg_typ.size();
}

void CBNAAnsicht::leere_zaehler_und_schluessel()
{
    var_col = 0;
    var_typ.clear();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

// ---- run ----

void CBNAAnsicht::schalte_variationen_ein(std::initializer_list<unsigned int> netzvariationen)
{
    const bool jahre = alle_jahre();
    const bool netze = alle_netze();
    for (int i = 0; i < num_of_variation; ++i) {
        if (ist_variation_gewaehlt(i)) continue;
        const unsigned int kennung = gib_variationskennung(i);
        bool ein = kennung == 2 && jahre;
        if (netze)
            for (unsigned int n : netzvariationen) ein = ein || kennung == n;
        if (ein) setze_variation_gewaehlt(i, true);
    }
}

bool CBNAAnsicht::nimmt_netz(const CBNANetz& net) { return !net.fnetze.empty(); }

void CBNAAnsicht::werte_netz_aus(CBNANetz&) {}

bool CBNAAnsicht::werte_netze_aus()
{
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;
    const int modus = fbna_xml ? MODUS_BERICHTSDATEIEN : MODUS_GESPEICHERT;
    const int art = fbna_xml ? CBNANetz::BERICHTSDATEIEN : CBNANetz::GESPEICHERT;
    const bool netze = alle_netze();
    bool abgebrochen = false;
    for (int jahr : gib_jahresliste()) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (jahr == 0 || (auswertejahr > 0 && auswertejahr != jahr)) continue;
        fjahr_lauf = jahr;
        fnetznummer = 0;
        for (const CQString& kennung : gib_bna_netzkennungen(jahr, modus)) {
            if (!netze && auswerteevu != kennung) continue;
            const auto [bnr, nnr] = zerlege_kennung(kennung);
            qDebug().noquote() << QStringLiteral("%1: %2 - %3").arg(jahr).arg(bnr, nnr);
            CBNANetz net(art, jahr, bnr, nnr);
            fkennung_lauf = kennung;
            if (nimmt_netz(net)) werte_netz_aus(net);
        }
    }
    if (abgebrochen) {
        num_of_rows = 0;
        return false;
    }
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}

void CBNAAnsicht::addiere_zeile(const CASchluessel& schluessel, const std::vector<QVariant>& werte)
{
    auto it = ergv.find(schluessel);
    if (it == ergv.end()) {
        ergv.emplace(schluessel, werte);
        return;
    }
    std::vector<QVariant>& alt = it->second;
    for (size_t i = 0; i < werte.size() && i < alt.size(); ++i) {
        const QVariant& neu = werte[i];
        if (ist_reell(neu))
            alt[i] = alt[i].toDouble() + neu.toDouble();
        else if (ist_ganzzahl(neu))
            alt[i] = alt[i].toInt() + neu.toInt();
    }
}

// ---- rows ----

bool CBNAAnsicht::erste_zeile() { return erste_ergv_zeile(); }

bool CBNAAnsicht::naechste_zeile() { return naechste_ergv_zeile(); }

bool CBNAAnsicht::baue_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return false;
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
    return true;
}

bool starte_bna_auswertung(const CQString& definition, int typ, bool zweiter_start)
{
    CBasisAuswertKonf* konfiguration = konf_from_string(definition);
    if (!konfiguration) return false;
    konfiguration->setze_nummer(typ);
    return gib_zevav_aw_interface()->starte_auswertung(konfiguration, 0, text_alle(), true, true, zweiter_start, 3);
}
