// The fault error list (evaluation number 10): the plausibility check of
// every fault in memory whose network passes the filters; one row per
// message of a fault that fails an active check class, with one status
// column per class. Also the pieces the network error list shares: the
// splitting of the check texts, the key cells and the row action.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <map>
#include <vector>

class CStoerung;

class CAuswertErrlist : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 10;

    explicit CAuswertErrlist(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertErrlist() override;

    // The run; false when cancelled (the rows made so far stay).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    // Headings, formats, configuration.
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    // Check-class name of (id - fstatusbasis), "-" and "Status".
    CQString gib_statusueberschrift(int32_t id);
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // Row walk over ergv.
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Row action "Maske": opens the row's fault; nothing when none is found.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    // ---- shared with the network error list ----
    // The check text without its trailing end mark, every end mark a line
    // feed, split at line feeds (empty parts kept).
    static QStringList teile_meldungen(const QString& text);
    // value_vector := the key cells of the row key, then its values.
    static void fuelle_ergv_zeile(CAuswertungen& a);
    // Drops rows whose width is not the number of shown columns (a foreign
    // answer); true when every row fitted.
    static bool pruefe_zeilenbreite(CAuswertungen& a);

    // The first column id of the status columns.
    int32_t fstatusbasis = 84;
};
