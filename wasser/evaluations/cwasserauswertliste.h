// The shared shape of the water record lists (supply stages, damages): one
// row per sub-record of every selected loaded fault, the key columns, then
// the chosen columns; the row action opens the fault.
#pragma once

#include "wasser/evaluations/cwasserauswertungen.h"

#include <QVariant>

#include <vector>

class CQStringSteuer;
class CSektorDatensatz;

class CWasserAuswertListe : public CWasserAuswertungen {
    Q_OBJECT
public:
    // The list's own filters, registered between the version filters and
    // 44, 45, 46 (with the list's catalogue name).
    using Filterbau = void (*)(CWasserAuswertListe& liste, const char* katalog);

    // Method, candidate columns (id, active at first) and own filters.
    CWasserAuswertListe(QObject* parent, const CQString& name, int methode,
                        const std::vector<std::pair<int, bool>>& spalten, Filterbau filterbau = nullptr,
                        const char* katalog = nullptr);

    bool auswerten() override;
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    // The column catalogue's heading, else the water default heading.
    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_listentitel(int id);
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool baue_zeile() override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    // Format code of a column id: decimals for numbers, -2 date and time,
    // -1 the rest.
    static int gib_listenformat(int id);

protected:
    // The list's settings variable.
    virtual CQStringSteuer& gib_konfigurationsvariable() = 0;
    // The sub-records of a fault in stored order.
    virtual std::vector<const CSektorDatensatz*> gib_datensaetze(const CWasserStoerung& stoerung) = 0;
    // Own record test; true lets it in.
    virtual bool passt_datensatz(const CWasserStoerung&, const CSektorDatensatz&) { return true; }
    // A cell of the list's own columns; false when the common rules apply.
    virtual bool fuelle_eigene_zelle(int id, const CSektorDatensatz& satz, QVariant& zelle,
                                     const SWasserZellenvorgaben& vorgaben) = 0;
    std::vector<QVariant> bilde_zellen(const CWasserStoerung& stoerung, const CSektorDatensatz& satz,
                                       const SWasserZellenvorgaben& vorgaben);
};
