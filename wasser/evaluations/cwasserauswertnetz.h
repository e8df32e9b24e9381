// The water network statistics: one row per network or per group of
// networks, one column per chosen network field of the 578-column
// catalogue (master data, lengths and damages by material, connections and
// fittings, the option records) and a few computed columns.
#pragma once

#include "wasser/evaluations/cwasserauswertungen.h"

#include <vector>

class CWasserAuswertNetz : public CWasserAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 0;

    CWasserAuswertNetz(QObject* parent, const CQString& name);
    ~CWasserAuswertNetz() override;

    bool auswerten() override;
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    bool gib_exportmerker() override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool baue_zeile() override;
    // Opens the form of the row's network; a signal tone when none is loaded.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    CQString gib_tipp_maske() override;

    // The catalogue's column ids in their order.
    static const std::vector<int>& gib_netzspalten();
    // Computes the rows; networks whose details cannot be read give no row
    // and are counted in one logged warning.
    bool berechne_netzstatistik(bool seq);
    // The cells of one network.
    std::vector<QVariant> bilde_zellen(CWasserNetz& netz, bool detail);

    // Networks left out of the last run because their details could not be read.
    int fnicht_gelesen = 0;

protected:
    // A sibling with its own method number and catalogue.
    CWasserAuswertNetz(QObject* parent, const CQString& name, int methode, const std::vector<int>& spalten);
    // The cell of a column without rule of its own (16, 17, 18, 27 and the
    // plain columns).
    virtual QVariant gib_einfache_zelle(CWasserNetz& netz, int id, bool detail);
};
