// The BNetzA fault view (evaluation number 26): one row per BNetzA
// interruption record of the chosen report years and BNetzA networks, built
// from the stored faults or read back from the report files ("Daten aus
// BNetzA-XML"). The row action opens the stored fault of a row.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/bna_ansichten.h"

#include <QMap>
#include <QVariant>

#include <cstdint>
#include <set>

class CBNANetz;
class CBNAStoe;
class CStoerung;

class CAuswertBNAStoe : public CBNAAnsicht {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 26;
    static constexpr unsigned KEIN_ANLASS = 99999999;

    explicit CAuswertBNAStoe(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertBNAStoe() override;

    // ---- columns ----
    // Format code of the shown column i; 0 outside.
    int gib_aktives_format(int i) override;
    // The view has no totals.
    bool ist_summierbar(int) override { return false; }
    bool ist_summenspalte(int) override { return false; }
    // Catalogue heading: the fault-list catalogue below 500, network
    // statistics at id - 500 up to 5000.
    CQString gib_katalogtitel(uint32_t id) override;
    // Heading of an own column (5001 to 5015); empty for any other id.
    CQString gib_eigenen_spaltentitel(int32_t id) override;
    int gib_spaltenformat_id(int32_t id);

    // ---- run ----
    // False when cancelled (no rows then).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }
    void werte_netz_aus(CBNANetz& net) override { werte_bna_stoerungen_aus(net, fnetzzaehler); }
    // The rows of one network; netzzaehler counts the networks of the run.
    void werte_bna_stoerungen_aus(CBNANetz& netz, int& netzzaehler);
    // Cell of column id for a record of the network; position is the
    // record's place in its network.
    QVariant gib_zelle(int32_t id, const CBNAStoe& satz, const CBNANetz& netz, int position) const;

    // ---- rows ----
    // Key cells, then the values of the current entry of ergv; true.
    bool baue_zeile() override;
    // The evaluation's name alone.
    CQString gib_titel() override;

    // ---- row action ----
    void zeige_maske_zeile(int zeile);
    bool bietet_maske() { return true; }
    void zeige_maske(int zeile) override { zeige_maske_zeile(zeile); }
    bool mit_maske() override { return true; }

    // ---- helpers shared with the comparison view ----
    // The loaded fault named by the key cells of a result row, or null.
    static CStoerung* suche_stoerung_zeile(CAuswertungen& auswertung, int zeile);
    // Opens that fault in the entry form; the acoustic signal when none fits.
    static void oeffne_stoerung_zeile(CAuswertungen& auswertung, int zeile);
    // Fault number text of a key: customer version 33 appends "_" and the
    // cost-accounting-area number.
    static CQString gib_stoerungsnummer_text(const CStoerung& stoerung);
    // Without one trailing "_A", "_V", "_AWE" or "_".
    static CQString entferne_nummernzusatz(const CQString& nummer);
    // The key columns: "Jahr" off, operator, network number, voltage group
    // off, fault number.
    static void registriere_schluesselspalten(CAuswertungen& ansicht);
    // Cause code of setting 144 when ticked (99999999 for another text or
    // when not ticked).
    static unsigned gib_anlassfilter(CAuswertungen& ansicht);
    // Level code 10 "NS", 11 "MS", 12 "HS", 13 "HoeS"; unset otherwise.
    static int32_t gib_ebenencode(const CQString& ebene);
    // Heading of a catalogue id: the fault list below grenze, network
    // statistics at id - grenze.
    static CQString gib_katalogspaltentitel(uint32_t id, uint32_t grenze);
    // (year - 1990) * 1e6 (32 bits) + network * 1e4 + number.
    static int64_t gib_seq(uint32_t jahr, int netz, int64_t nummer);
    // Key cell of key column kind art for the row key into zeile; false for
    // a kind without cell.
    static bool fuege_schluesselzelle_an(QVector<QVariant>& zeile, int art, const CASchluessel& k);

    // ---- members ----
    int fkatalog_grenze = 500;
    // Per run.
    bool fseq = false;
    unsigned fanlass = KEIN_ANLASS;
    // Networks of the run that got to the row step, from 1.
    int fnetzzaehler = 0;
};
