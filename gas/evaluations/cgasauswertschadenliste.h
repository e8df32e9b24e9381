// The gas evaluation "Schadenliste" (number 3): one row per damage of every
// loaded gas fault that passes the selection and the filters.
#pragma once

#include "gas/evaluations/cgasauswertteilliste.h"

#include <QStringList>

#include <utility>
#include <vector>

class CGasSchaden;

class CGasAuswertSchadenliste : public CGasAuswertTeilliste {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kNummer = 3;
    static constexpr const char* kKonfiguration = "/Privat/Auswertung_Gas/Konfiguration/Schadenliste";

    CGasAuswertSchadenliste(QObject* parent, const CQString& name);
    ~CGasAuswertSchadenliste() override;

    // Columns (id, chosen) in chooser order for the variant.
    static std::vector<std::pair<int, bool>> baue_spaltenkatalog(bool oesterreich, unsigned kundenversion);
    // Names of the damage-location and damage-cause catalogues.
    static const char* gib_ortskatalog(bool oesterreich);
    static const char* gib_ursachenkatalog(bool oesterreich);
    // The entries of a catalogue as offered: every "," shown as "->".
    static QStringList gib_auswahltexte(const char* katalog);
    // The code of the entry offered as text; the text itself without one.
    static CQString gib_code_zu_auswahltext(const char* katalog, const QString& text);

    // The cell of a column for one damage.
    QVariant bilde_zelle(int spalte, CGasStoerung& stoerung, CGasSchaden& schaden);

protected:
    CQString gib_spaltenueberschrift(int spalte) override;
    void lies_filter(int kennung, int index) override;
    void bereite_lauf_vor() override;
    void fuege_zeilen_an(CGasStoerung& stoerung, const CGasAuswertSchluessel& zeile, bool filter) override;

private:
    void registriere_filter(bool oesterreich);
    void registriere_gruppierungen();

    int fart = 0;  // setting 96: 1 gas escape, 2 standby service, 3 excavator damage
    CQString fort;
    CQString fursache;
    bool foesterreich = false;
    unsigned fkundenversion = 0;
};
