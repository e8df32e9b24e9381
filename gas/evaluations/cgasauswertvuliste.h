// The gas evaluation "VU-Liste" (number 2): one row per supply interruption
// of every loaded gas fault that passes the selection and the filters.
#pragma once

#include "gas/evaluations/cgasauswertteilliste.h"

#include <utility>
#include <vector>

class CGasVersorgungsstufen;

class CGasAuswertVUliste : public CGasAuswertTeilliste {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kNummer = 2;
    static constexpr const char* kKonfiguration = "/Privat/Auswertung_Gas/Konfiguration/VUliste";

    CGasAuswertVUliste(QObject* parent, const CQString& name);
    ~CGasAuswertVUliste() override;

    // Columns (id, chosen) in chooser order for the variant.
    static std::vector<std::pair<int, bool>> baue_spaltenkatalog(bool oesterreich, unsigned kundenversion);
    // Duration of an interruption in seconds (both times in UTC); -1 when a
    // time is invalid or the end lies before the start.
    static qint64 gib_dauer(const CGasVersorgungsstufen& stufe);
    // "VU Dauer": hours and minutes (30 seconds and more rounded up), or
    // with seconds.
    static QString formatiere_dauer(qint64 sekunden, bool mit_sekunden);

    // The cell of a column for one interruption.
    QVariant bilde_zelle(int spalte, CGasStoerung& stoerung, CGasVersorgungsstufen& stufe);

protected:
    void fuege_zeilen_an(CGasStoerung& stoerung, const CGasAuswertSchluessel& zeile, bool filter) override;

private:
    void registriere_filter(bool oesterreich);
    void registriere_gruppierungen();
};
