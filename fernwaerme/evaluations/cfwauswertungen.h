// The district-heating evaluation object: dispatcher of the sector's
// evaluation window (it makes the control and switches between the network
// evaluation and the fault list) and base of both district-heating
// evaluations (row key, result maps, key template, fault filters, rows).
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

class CDBTabelle;
class CFWAuswertNetz;
class CFWAuswertStoeliste;
class CFWNetz;
class CFWSchluessel;
class CFWStoerung;

// Row key of a district-heating result row. Empty texts, 0 (jahr, modus)
// and 99999999 (the four further numbers) are unset and match anything in
// passt_zu; seq takes part neither in the order nor in the match.
struct Zeilenschluessel {
    static constexpr int32_t kOffen = 99999999;

    CQString netzbetreiber;
    CQString netz_nummer;
    int32_t jahr = 0;
    // 64 bits: the network evaluation's base (year - 1990) * 10^8.
    int64_t seq = 0;
    int32_t modus = 0;
    int32_t zusatz1 = kOffen;
    int32_t zusatz2 = kOffen;
    int32_t zusatz3 = kOffen;
    int32_t zusatz4 = kOffen;
    CQString stoerungs_nummer;

    Zeilenschluessel() = default;
    // Operator, network number and year of a record key.
    explicit Zeilenschluessel(const CFWSchluessel& schluessel);

    // Field by field: netzbetreiber, netz_nummer, jahr, modus,
    // stoerungs_nummer, the four further numbers.
    bool operator<(const Zeilenschluessel& b) const;
    bool operator>(const Zeilenschluessel& b) const { return b < *this; }
    bool operator==(const Zeilenschluessel& b) const;
    bool operator!=(const Zeilenschluessel& b) const { return !(*this == b); }
    bool passt_zu(const Zeilenschluessel& b) const;
};

class CFWAuswertungen : public CSektorAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int32_t NICHT_GESETZT = 99999999;

    // Descending: the greater key comes first.
    using WerteMap = std::map<Zeilenschluessel, std::vector<double>, std::greater<Zeilenschluessel>>;
    using ZellenMap = std::map<Zeilenschluessel, std::vector<QVariant>, std::greater<Zeilenschluessel>>;

    CFWAuswertungen(QObject* parent, const CQString& name);
    ~CFWAuswertungen() override;

    // Overrides of the shared base.
    // Makes the control, shows its window, then chooses the network
    // evaluation; false (and no control) when the window does not start.
    bool starte_steuerung() override;
    void auswertung_beendet() override;
    // Operator texts of the networks of the report year (all for 0); their
    // names come from the operator list.
    std::set<CQString> gib_evu_menge() override;
    bool ohne_spannungsgruppe() override { return true; }
    bool erste_zeile() override;
    bool naechste_zeile() override;
    // Kind 18: a choice over the message contents (kind 4); kind 17: an
    // empty choice list.
    void setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                            CQString tooltip) override;
    std::set<int> gib_jahre() override;
    void setze_jahr(unsigned int jahr) override;
    // Runs auswerten; false when it fails or an error was noted, and then
    // no row is left.
    bool berechne_lokal() override;

    // The computation of a method; nothing here.
    virtual bool auswerten();
    // Fills value_vector from the current row.
    virtual bool gib_zeile();

    // Own operations.
    // Sets the method and loads the sector's column catalogue.
    virtual bool setze_methode(int methode);
    // The template; the variations "Netzbetreiber" and "Jahr" follow it.
    virtual void setze_schluesselvorlage(const Zeilenschluessel& schluessel);
    virtual void setze_auswahlschluessel(const Zeilenschluessel& schluessel);
    virtual void speichere_schluesselvorlage(const Zeilenschluessel& schluessel);
    virtual Zeilenschluessel lies_schluesselvorlage();
    // Hands operator selection, year, selection key and template to ziel.
    virtual void uebertrage_auswahl(CFWAuswertungen* ziel);
    virtual void setze_netzbetreiber(const CQString& evu);
    // The search filter on a network.
    virtual bool pruefe_netzfilter(CFWNetz* netz);
    // Whether a record belongs to this evaluation and its row key.
    virtual Zeilenschluessel gib_zeilenschluessel(const CFWSchluessel& schluessel, bool& ausgewaehlt);
    virtual Zeilenschluessel gib_netz_zeilenschluessel(const CFWNetz& netz, bool& ausgewaehlt);
    virtual Zeilenschluessel gib_netz_zeilenschluessel(const CFWStoerung& stoerung, bool& ausgewaehlt);
    // The fault filter; asked only when bereite_filter_vor answered true.
    virtual bool pruefe_filter(CFWStoerung* stoerung);
    // The key template and the key columns from the settings.
    virtual Zeilenschluessel gib_schluesselvorlage(bool mit_seq);
    // Reads the filter settings; true when a fault filter applies.
    virtual bool bereite_filter_vor();
    virtual QObject* gib_steuerung();
    virtual void fuehre_aktion_aus(int aktion);
    using CBasisAuswertungen::fuehre_aktion_aus;
    virtual bool ist_erlaubt(int aktion);

    // (year - 1990) * 10^8; 0 for year 0.
    static int64_t gib_seq_basis(const Zeilenschluessel& schluessel);
    // Pre-fills the cell map (varianten) or the value map for method 0.
    void ergaenze_zeilen(bool varianten);

    // What both methods share.
    // The cell map's rows from 1; false at the end and without rows.
    bool erste_zellenzeile();
    bool naechste_zellenzeile();
    // The key cells of k for the key columns 0 (mit_seq), 1, 2, 5 and 6.
    void fuege_schluesselzellen_an(const Zeilenschluessel& k, bool mit_seq);

    Zeilenschluessel schluesselvorlage;
    Zeilenschluessel auswahlschluessel;
    int auswahljahr = 0;
    WerteMap wertezeilen;
    WerteMap::iterator aktuelle_wertezeile = wertezeilen.end();
    ZellenMap ergebnisse;
    ZellenMap::iterator aktuelle_zeile = ergebnisse.end();
    bool von_aktiv = false;
    bool bis_aktiv = false;
    CZeitVDN von;
    CZeitVDN bis;
    bool filter_gesetzt = false;
    int32_t suchfeld = NICHT_GESETZT;
    CQString suchtext;
    CQString meldungsinhalt;
    std::unique_ptr<CFWAuswertNetz> netz_auswertung;
    std::unique_ptr<CFWAuswertStoeliste> stoeliste_auswertung;

public slots:
    void auswertung_slot(int methode) override;
};
