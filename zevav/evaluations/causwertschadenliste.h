// The damage list (evaluation number 20): one row per damage of the damage
// module whose network takes part and that passes the component, search
// and date filters; its cells are attributes of the damage table. The
// damage module is reached through SSchadenssatzDienste (cschaden.h);
// without it the list refuses to run.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <memory>

class CBasisAuswertKonf;
class CSchaden;

class CAuswertSchadenliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 20;

    explicit CAuswertSchadenliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertSchadenliste() override;

    // The run; false when cancelled (rows found so far stay) or when the
    // damage module is not there.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
    CQString gib_titel() override;

    // The cell of damage-table column id for the damage; an empty value
    // for a column without rule and for a number without value.
    static QVariant gib_zelle(const CSchaden& schaden, unsigned int spalte);
    // Label of component filter entry 84 .. 108 in the current scheme.
    static CQString gib_komponentenfilter_text(unsigned int einstellung);
    // The configuration the damage module opens the list with when it has
    // none stored.
    static CQString gib_standardkonfiguration();
    // The configuration of the damage module's list command: its stored one
    // (else the default) for method 20, all operators and voltage groups,
    // mode 1; null when the text is no configuration.
    static std::unique_ptr<CBasisAuswertKonf> gib_modulkonfiguration();
    // Opens the list as the damage module's command does (which also
    // computes it); false when the configuration or the start is refused.
    static bool starte_vom_schadensmodul(bool rechnen = true);
};
