// The keys of a network record's value tables, one enumeration per VDN
// equipment class, and the value list that holds one table. Only the keys
// that the exchange file names are named here; the others are carried and
// summed like them. The station types are the numbers of stationsarten.h.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

enum EVDNNetz : int {
    E_VDN_NETZ_NENNSPANNUNG = 0,
    E_VDN_NETZ_UEBERTRAGENE_ENERGIE = 1,
    E_VDN_NETZ_NETZKUNDEN = 2,
    E_VDN_NETZ_SKL_KABEL = 3,
    E_VDN_NETZ_HAUSANSCHLUESSE = 4,
    E_VDN_NETZ_NS_VERTEILER = 5,
    E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER = 6,
    E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE = 7,
    E_VDN_NETZ_INDUSTRIENETZ = 8
};

enum EVDNSchutz : int { E_VDN_SCHUTZ_ANZAHL_NETZE = 4 };

enum EVDNKabelisolierung : int {
    E_VDN_KABEL_KUNSTSTOFF_SONSTIGE = 0,
    E_VDN_KABEL_PE = 1,
    E_VDN_KABEL_VPE = 2,
    E_VDN_KABEL_OEL = 3,
    E_VDN_KABEL_PAPIER = 4,
    E_VDN_KABEL_GASINNENDRUCK = 5,
    E_VDN_KABEL_GASAUSSENDRUCK = 6,
    E_VDN_KABEL_SONSTIGE = 7,
    E_VDN_KABEL_MUFFEN = 10,
    E_VDN_KABEL_ENDVERSCHLUESSE = 11
};

enum EVDNStromkreis : int {};

enum EVDNFreileitung : int {
    E_VDN_FREILEITUNG_SKL = 0,
    E_VDN_FREILEITUNG_TRASSE_MEHRFACH = 1,
    E_VDN_FREILEITUNG_SKL_MEHRFACH = 2
};

enum EVDNTrennschalter : int {
    E_VDN_TRENN_LASTTRENNSCHALTER = 0,
    E_VDN_TRENN_TRENNSCHALTER = 1,
    E_VDN_TRENN_FAHRWAGENANLAGE = 4
};

enum EVDNMast : int {};
enum EVDNKabelmuffe : int {};
enum EVDNEndverschluss : int {};

enum EVDNFOrtStationstyp : int {
    E_VDN_ST_SA_SONSTIGE = 0,
    E_VDN_ST_FREILUFT_LUFT = 1,
    E_VDN_ST_INNENRAUM_LUFT_OFFEN = 2,
    E_VDN_ST_INNENRAUM_LUFT_METALL = 3,
    E_VDN_ST_SA_GASISOLIERT = 4,
    E_VDN_ST_RINGKABELFELDER = 5,
    E_VDN_ST_EINBAU_LUFT = 7,
    E_VDN_ST_EINBAU_GAS = 8,
    E_VDN_ST_GEBAEUDE_LUFT = 10,
    E_VDN_ST_GEBAEUDE_GAS = 11,
    E_VDN_ST_KOMPAKT_LUFT = 13,
    E_VDN_ST_KOMPAKT_GAS = 14,
    E_VDN_ST_MAST = 15,
    E_VDN_ST_ORTSNETZ_SONSTIGE = 16,
    E_VDN_ST_ORTSNETZSTATIONEN = 17,
    E_VDN_ST_SCHALTANLAGEN = 18,
    E_VDN_ST_FELDER_UMSPANNWERKE = 19,
    E_VDN_ST_KUNDENSTATIONEN = 20,
    E_VDN_ST_ORTSNETZ_FERNSTEUERBAR = 26
};

// The element of a bay count; always 1 (bays).
enum EVDNFOrtStationselement : int { E_VDN_ELEMENT_FELD = 1 };

enum EVDNLeistungsschalter_KU : int {};
enum EVDNLeistungsschalter : int { E_VDN_LS_LEISTUNGSSCHALTER = 8 };
enum EVDNSpule : int {};

enum EVDNTransformator : int {
    E_VDN_TRAFO_NETZTRANSFORMATOREN = 5,
    E_VDN_TRAFO_KUNDENTRANSFORMATOREN = 6
};

enum EVDNSchalter : int {};
enum EVDNAbleiter : int {};
enum EVDNWandler : int {};

enum EVDNScheinleistung : int {
    E_VDN_SL_NETZTRAFOS = 5,
    E_VDN_SL_NETZTRAFOS_04 = 6,
    E_VDN_SL_NETZTRAFOS_10 = 7,
    E_VDN_SL_NETZTRAFOS_20 = 8,
    E_VDN_SL_NETZTRAFOS_30 = 9,
    E_VDN_SL_NETZTRAFOS_60 = 10,
    E_VDN_SL_NETZTRAFOS_110 = 11,
    E_VDN_SL_NETZTRAFOS_220 = 12,
    E_VDN_SL_KUNDENTRAFOS = 13,
    E_VDN_SL_NETZKUPPELTRAFOS = 16,
    E_VDN_SL_WEITERVERTEILER = 17
};

// One value table: (key, value) pairs in insertion order; 99999999 stored as
// a value means not set. A key occurs once as long as only these operations
// change the table.
template <class K>
class CVDNWertliste {
public:
    using Eintrag = std::pair<K, double>;
    static constexpr double NICHT_GESETZT = 99999999.0;

    // The first pair's value; 99999999 when there is none.
    double gib(const K& schluessel) const
    {
        for (const Eintrag& e : feintraege)
            if (e.first == schluessel) return e.second;
        return NICHT_GESETZT;
    }
    // Adds to a set value, replaces a not-set one, appends a missing key.
    void addiere(const K& schluessel, double wert)
    {
        for (Eintrag& e : feintraege) {
            if (e.first != schluessel) continue;
            if (e.second != NICHT_GESETZT)
                e.second += wert;
            else
                e.second = wert;
            return;
        }
        feintraege.emplace_back(schluessel, wert);
    }
    // Replaces the value of a present key; nothing for a missing one.
    void setze(const K& schluessel, double wert)
    {
        for (Eintrag& e : feintraege)
            if (e.first == schluessel) {
                e.second = wert;
                return;
            }
    }
    // Appends without merging (the message reader).
    void haenge_an(const K& schluessel, double wert) { feintraege.emplace_back(schluessel, wert); }
    void loesche() { feintraege.clear(); }
    const std::vector<Eintrag>& eintraege() const { return feintraege; }
    bool operator==(const CVDNWertliste& other) const { return feintraege == other.feintraege; }

private:
    std::vector<Eintrag> feintraege;
};

using CVDNWerte = CVDNWertliste<int>;
// Key (station element, station type).
using CVDNFeldwerte = CVDNWertliste<std::pair<int, int>>;

inline bool ist_wert_gesetzt(double wert) { return wert != 99999999.0; }
