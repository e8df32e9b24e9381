// The network statistics (evaluation number 0): one row per group of
// networks (year, operator, region, site, network, voltage, network type,
// neutral point, earth-fault capture) with lengths, counts, powers, identity
// data and fault counts. Other evaluations create their own object and run
// it with a fixed column set to relate their counts to the network sizes.
//
// Files: causwertnetz.cpp (construction, headings, formats, configuration,
// rows, row action, request fields), causwertnetz_berechnung.cpp (the run),
// causwertnetz_bezug.cpp (the preset runs and lookups).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/caschluessel.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class CGGDatensatz;
class CGGDatensatzBasis;

class CAuswertNetz : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 0;
    static constexpr unsigned int U_PLAUSI_START = 5001;
    static constexpr unsigned int IOFF_OE2015 = 500;
    // Column id that a lookup derives from the key's fault location.
    static constexpr int32_t AUS_SCHLUESSEL = 99999999;

    explicit CAuswertNetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertNetz() override;

    // ---- the run (causwertnetz_berechnung.cpp) ----
    // Reads the settings, lays out the key and columns, then runs
    // berechne_netzstatistik; false when cancelled.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }
    // Walks the networks in memory and sums each network's row under its
    // key (and, with summen, under the "Gesamt" keys); false when cancelled
    // (then no rows are reported).
    bool berechne_netzstatistik(bool summen);
    // The row of one network, one value per shown column. virtuell: the
    // record is a listed virtual network (data from its mother netz).
    std::vector<QVariant> baue_netzzeile(const std::shared_ptr<CGGDatensatzBasis>& satz, CGGDatensatz* daten,
                                         const CASchluessel& schluessel, bool je_netz);
    // Adds the row under the first matching key (doubles and ints summed,
    // other cells keep the first value) or inserts it.
    void addiere_zeile(const CASchluessel& schluessel, const std::vector<QVariant>& zeile);

    // ---- preset runs and lookups for other evaluations
    //      (causwertnetz_bezug.cpp) ----
    // Run with the single column "Summe Stromkreise", grouped by the fields
    // the template key fawschluessel leaves open.
    bool bereite_bezug_vor();
    // First shown column's value of the first row matching the key
    // (upar*, spar ignored); 0 without one.
    double gib_bezugswert(CASchluessel schluessel);
    // Run with the equipment columns.
    bool bereite_betriebsmittel_vor();
    // Value of column id (AUS_SCHLUESSEL: derived from the key's fault
    // location in spar) for the key; 0 without row or column.
    double gib_betriebsmittelwert(CASchluessel schluessel, int32_t id);
    // Column id of a fault-location text (the key's spar); 1 when empty.
    static int32_t gib_betriebsmittelspalte(const CQString& fehlerort);
    // The equipment columns of bereite_betriebsmittel_vor.
    static bool ist_betriebsmittelspalte(int32_t id);
    // The size the related columns refer to: the value of network column
    // netzwert for the row key, read from an equipment run of this object
    // (made on the first call after a change of selection). A fault
    // statistics object gets the same figures by handing its selection to
    // a CAuswertNetz (uebertrage_einstellungen) and asking it.
    double gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert) override;

    // ---- frame (causwertnetz.cpp) ----
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    bool gib_exportmerker() override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    // Heading of a column id (heading table, catalogue, own check columns).
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    // Heading of a check column: check-kind name, "-", "Status".
    CQString gib_eigener_titel(int32_t id);
    // The offered columns of the current customer version, in offer order:
    // (id, active at start).
    std::vector<Ergebnis> gib_angebotene_spalten() const;
    // A column id of the class: catalogue, VUV or check column.
    static bool ist_bekannte_spalte(int id);
    // The network of a row of the result table; null when none is found.
    std::shared_ptr<CGGDatensatzBasis> suche_netz_zeile(int zeile);

    // ---- members ----
    bool bgvu = false;
    bool bvirtuell = false;
    unsigned int u_plausi_start = U_PLAUSI_START;
    unsigned int ioff_oe2015 = IOFF_OE2015;
    // 0 FNN (OE), 7 paragraph 52, 8 Q-Element.
    int disqualtyp = 0;

    // The result map holds the equipment run (gib_bestandswert reads it).
    bool fbetriebsmittel_bereit = false;
};
