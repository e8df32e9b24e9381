// The sewage evaluation object: owner of the sewage evaluation window (it
// makes the control and switches between the network evaluation and the
// fault list) and base of both sewage evaluations (row key, result maps,
// key columns, filters, record tests and the worker thread's table action).
#pragma once

#include "sektor/csektorauswertungen.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CAWAuswertNetz;
class CAWAuswertStoeliste;
class CAWItemInterface;
class CAWNetz;
class CAWSchluessel;
class CAWStoerung;
class CDBTabelle;
class CQLogBase;

// Row key and selection record of the sewage evaluations. Empty texts, 0
// (year, kind) and 99999999 (the four numbers) match anything in passt_zu.
struct AWAuswahlsatz {
    static constexpr int32_t kOffen = 99999999;

    CQString evu;
    CQString netznummer;
    int32_t jahr = 0;
    int32_t seq = 0;
    int32_t art = 0;
    int32_t zusatz1 = kOffen;
    int32_t zusatz2 = kOffen;
    int32_t zusatz3 = kOffen;
    int32_t zusatz4 = kOffen;
    CQString stoerungsnummer;

    // Field by field: evu, netznummer, jahr, art, stoerungsnummer, zusatz1
    // to zusatz4; seq takes no part.
    bool operator<(const AWAuswahlsatz& b) const;
    bool operator>(const AWAuswahlsatz& b) const { return b < *this; }
    bool operator==(const AWAuswahlsatz& b) const;
    bool operator!=(const AWAuswahlsatz& b) const { return !(*this == b); }
    bool passt_zu(const AWAuswahlsatz& b) const;
};

// The row key of a record key: operator, network number and year; the rest
// as in an empty record.
AWAuswahlsatz bilde_satz_aus_schluessel(const CAWSchluessel& schluessel);

class CAWAuswertungen : public CSektorAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int32_t NICHT_GESETZT = 99999999;

    // The greater key comes first.
    using WerteMap = std::map<AWAuswahlsatz, std::vector<double>, std::greater<AWAuswahlsatz>>;
    using ZellenMap = std::map<AWAuswahlsatz, std::vector<QVariant>, std::greater<AWAuswahlsatz>>;

    CAWAuswertungen(QObject* parent, const CQString& name);
    ~CAWAuswertungen() override;

    // Overrides of the shared base.
    // Makes the sewage control, shows its window, then chooses the network
    // evaluation; false (and no control) when the window does not start.
    bool starte_steuerung() override;
    void auswertung_beendet() override;
    // Operator numbers of the loaded networks of the year (all for 0); their
    // names come from the operator catalogue.
    std::set<CQString> gib_evu_menge() override;
    bool zeige_einstellungen() override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    // Kind 18: the report contents become the choice list (kind 4); kind 17:
    // an empty choice list.
    void setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                            CQString tooltip) override;
    std::set<int> gib_jahre() override;
    void setze_jahr(unsigned int jahr) override;
    // Runs berechne; false when it fails or an error was noted.
    bool berechne_lokal() override;

    // The computation of a method: prepares filters and table head and fills
    // the result map from the loaded sewage data. Nothing here.
    virtual bool berechne();
    // Fills value_vector from the current row.
    virtual bool fuelle_zeile();

    // Own operations.
    // Sets the method and loads the sector's column catalogue.
    virtual bool setze_methode(int methode);
    // The selection; the variations "Netzbetreiber" and "Jahr" follow it.
    virtual void setze_netzauswahl(const AWAuswahlsatz& satz);
    virtual void setze_netzauswahl_zwei(const AWAuswahlsatz& satz);
    virtual void setze_netzauswahl_eins(const AWAuswahlsatz& satz);
    virtual AWAuswahlsatz gib_netzauswahl();
    // Hands operator filter, year and both selection records to ziel.
    virtual void uebertrage_auswahl(CAWAuswertungen* ziel);
    virtual void setze_netzfilter(const CQString& evu);
    // The search filter on a network.
    virtual bool passt_suchfilter(CAWNetz* netz);
    // Whether a record belongs to this evaluation and its row key.
    virtual void bilde_netzauswahl(AWAuswahlsatz& satz, const CAWSchluessel& schluessel, bool& passt);
    virtual void bilde_netzauswahl_zu_eintrag(AWAuswahlsatz& satz, CAWItemInterface* eintrag, bool& passt);
    // The fault filter; asked only when set_stoe_filter answered true.
    virtual bool passt_stoerung(CAWStoerung* stoerung);
    // The selection record and the key columns from the settings.
    virtual AWAuswahlsatz bilde_auswahl_aus_einstellungen(bool mit_seq);
    // Reads the filter settings; true when a fault filter applies.
    virtual bool set_stoe_filter();
    virtual QObject* gib_control();
    // The worker's kind 3; nothing in sewage.
    virtual void auswertungsaktion(CQLogBase* ausgabe);
    virtual bool ist_aktion_erlaubt(int aktion);

    // What both methods share.
    // The cell map's rows from 1; false at the end and without rows.
    bool erste_zellenzeile();
    bool naechste_zellenzeile();
    // The key cells of k for the key columns 0 (with_seq), 1, 2, 5 and 6;
    // other key columns give no cell.
    void fuege_schluesselzellen_an(const AWAuswahlsatz& k, bool mit_seq);

    AWAuswahlsatz fauswahl;
    AWAuswahlsatz fauswahl_zwei;
    WerteMap fergebnisse_basis;
    WerteMap::iterator fzeile_basis = fergebnisse_basis.end();
    ZellenMap fergebnisse;
    ZellenMap::iterator fzeile = fergebnisse.end();
    bool fvon_aktiv = false;
    bool fbis_aktiv = false;
    CZeitVDN fzeit_von;
    CZeitVDN fzeit_bis;
    bool ffilter_aktiv = false;
    int32_t fsuchspalte = NICHT_GESETZT;
    CQString fsuchtext;
    CQString fr_text;
    CQString fmeldungsinhalt;
    std::unique_ptr<CAWAuswertNetz> fnetzauswertung;
    std::unique_ptr<CAWAuswertStoeliste> fstoerungsliste;

public slots:
    void auswertung_slot(int methode) override;
};

// Gives an empty result map of the network evaluation one starting row
// under the selection's operator, network number and year (zellen: the
// cell map with null cells, else the value map with 99999999).
void lege_startzeile_an(CAWAuswertungen* auswertung, int unbenutzt, bool zellen);
