// The water evaluation object: host of the water evaluation window (it makes
// the control and switches between the water evaluations) and base of every
// water evaluation (row key, the two result tables, presets, record filters,
// selection key, rows and their output).
#pragma once

#include "sektor/csektorauswertungen.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class CDBDatenstruktur;
class CQLogBase;
class CWasserNetz;
class CWasserSchaden;
class CWasserSchluessel;
class CWasserStoerung;
class CWasserVersorgungsstufen;

// Key of a water result row. Unset: 99999999 (druckstufe, position, spalte,
// zahl3, zahl4), 0 (jahr, sortierung, modus), empty (the three texts).
class CWasserAuswertSchluessel {
public:
    static constexpr int32_t kOffen = 99999999;

    int32_t fdruckstufe = kOffen;
    CQString fnetzbetreiber;
    CQString fnetznummer;
    int32_t fjahr = 0;
    int64_t fsortierung = 0;
    int32_t fmodus = 0;
    int32_t fposition = kOffen;
    int32_t fspalte = kOffen;
    int32_t fzahl3 = kOffen;
    int32_t fzahl4 = kOffen;
    CQString ftext;

    CWasserAuswertSchluessel() = default;
    // Pressure stage, operator, network number and year of a record key.
    explicit CWasserAuswertSchluessel(const CWasserSchluessel& schluessel);

    // sortierung ascending, then descending: jahr, netzbetreiber, netznummer,
    // druckstufe, modus, text, position, spalte, zahl3, zahl4.
    bool operator<(const CWasserAuswertSchluessel& b) const;
    bool operator==(const CWasserAuswertSchluessel& b) const;
    bool operator!=(const CWasserAuswertSchluessel& b) const { return !(*this == b); }
    // Symmetric: no field set on both sides with different values.
    bool passt_zu(const CWasserAuswertSchluessel& b) const;

    // The sum of column fspalte over the loaded networks matching the key
    // (0 and 99999999 skipped); 0 without a column.
    double gib_netzsumme_uint() const;
    double gib_netzsumme_double() const;
};

// The settings the cells of a water list read, read once per run.
struct SWasserZellenvorgaben {
    // Durations with seconds: the time format is not the standard one.
    bool dauer_mit_sekunden = false;

    static SWasserZellenvorgaben lies();
};

class CWasserAuswertungen : public CSektorAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int32_t NICHT_GESETZT = 99999999;
    static constexpr int kAnzahlMethoden = 21;

    using WerteMap = std::map<CWasserAuswertSchluessel, std::vector<double>>;
    using ZellenMap = std::map<CWasserAuswertSchluessel, std::vector<QVariant>>;

    CWasserAuswertungen(QObject* parent, const CQString& name);
    ~CWasserAuswertungen() override;

    // ---- overrides of the shared base
    // Makes the control "CWasserAuswertungControl", shows it and chooses
    // method 0; false (and no control) when the window does not start.
    bool starte_steuerung() override;
    bool starte_control() { return starte_steuerung(); }
    void verbinde_control() { registriere(); }
    // Operators of the loaded networks of the year (all for 0); their names
    // come from the operator directory.
    std::set<CQString> gib_evu_menge() override;
    // Pressure stages of the networks of the year, then 99.
    std::set<int> gib_spannungsgruppen() override;
    bool ohne_spannungsgruppe() override { return ohne_druckstufenauswahl(); }
    CQString gib_gruppierungsueberschrift(int i) override;
    int gib_gruppierungsformat(int i) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    // Kinds 17, 18, 20 and 21 get the water choice lists.
    void setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                            CQString tooltip) override;
    // Years of the loaded networks; for methods 12 and 13 after 2012 only.
    std::set<int> gib_jahre() override;
    void setze_jahr(unsigned int jahr) override;
    void baue_spalten() override;
    // Runs auswerten; false when it fails or an error was noted, and then
    // neither table keeps a row.
    bool berechne_lokal() override;

    // ---- water operations
    virtual bool ohne_druckstufenauswahl() { return false; }
    virtual CQString gib_methodenname();
    // Applies the year binding to the presentation's date validator.
    virtual void setze_jahresbindung(bool bindung);
    // One cell per key column, then the values of the current fzeilen row.
    virtual bool baue_zeile();
    virtual CQString gib_typkennung(int methode);
    // Table 0, 1, 4, 3, 8, 3 of the water description for the methods 0, 1,
    // 2, 3, 12, 13; null otherwise.
    virtual const CDBDatenstruktur* gib_wasser_struktur();
    virtual int gib_tabellennummer();
    // Sets the method and loads the water column catalogue.
    virtual bool setze_methode(int methode);
    virtual void setze_auswahlschluessel(const CWasserAuswertSchluessel& schluessel);
    virtual CWasserAuswertSchluessel gib_auswahlschluessel();
    virtual void setze_netzbetreiber(const CQString& evu);
    virtual int gib_druckstufe();
    virtual void setze_druckstufe(int druckstufe);
    virtual CWasserAuswertSchluessel gib_zeilenschluessel(const CWasserSchluessel& schluessel, bool& ausgewaehlt);
    virtual CWasserAuswertSchluessel gib_zeilenschluessel_netz(const CWasserNetz& netz, bool& ausgewaehlt);
    // The record filters on a fault (time, month, plant, sector, message
    // content, search); a search in a damage or stage column looks at the
    // given row's damage or stage, else at every one of the fault's.
    virtual bool passt_stoerung_zum_filter(CWasserStoerung* stoerung, const CWasserSchaden* schaden,
                                           const CWasserVersorgungsstufen* stufe);
    // The selection key and the key columns from the settings.
    virtual CWasserAuswertSchluessel baue_auswahlschluessel(bool mit_seq);
    // Reads the filter settings; 1 when a water filter is active.
    virtual int lese_filter();
    virtual QObject* gib_control() { return fsteuerung; }
    using CBasisAuswertungen::fuehre_aktion_aus;
    virtual void fuehre_aktion_aus(CQLogBase* log);
    virtual bool schliesse_zeilen_ab(int) { return true; }
    // Adds werte into the first fzeilen row matching schluessel, else a row.
    virtual void addiere_zeile(const CWasserAuswertSchluessel& schluessel, const std::vector<double>& werte);

    // The computation of a method; nothing here.
    virtual bool auswerten();

    // The empty rows of a run (stages von .. bis, 99999999 the defaults) in
    // fzeilen (zellen false) or fzellenzeilen (zellen true).
    void initialisiere_zeilen(int von, int bis, bool zellen);
    // (year - 1990) * 10^8 + (stage + 1) * 10^6 (selection stage unset) +
    // faktor * 10^4 (with operator).
    static int64_t gib_sortierindex(int auswahl_druckstufe, const CWasserAuswertSchluessel& zeile, int faktor);
    // The column whose display name is text; 99999999 when none.
    int gib_suchspalte(const CQString& text);
    // The fzellenzeilen rows from 1; false at the end and without rows.
    bool erste_zellenzeile();
    bool naechste_zellenzeile();
    // The key cells of k for the key columns (0 only with mit_seq).
    void fuege_schluesselzellen_an(const CWasserAuswertSchluessel& k, bool mit_seq);
    // The evaluation of a method, made on first use; null outside 0 .. 20
    // or when no class is registered for it.
    CWasserAuswertungen* gib_auswertung(int methode);

    CWasserAuswertSchluessel fauswahl_schluessel;
    CWasserAuswertSchluessel fvorgabe_schluessel;
    WerteMap fzeilen;
    WerteMap::iterator fzeile = fzeilen.end();
    ZellenMap fzellenzeilen;
    ZellenMap::iterator fzellenzeile = fzellenzeilen.end();
    bool fvon_aktiv = false;
    bool fbis_aktiv = false;
    CZeitVDN fvon;
    CZeitVDN fbis;
    bool ffilter_aktiv = false;
    int32_t fsuchspalte = NICHT_GESETZT;
    CQString fsuchwert;
    CQString fanlage;
    CQString fsparte;
    CQString fmeldungsinhalt;
    // Month filter (1 .. 12; 0 none).
    int fmonat = 0;
    std::array<CWasserAuswertungen*, kAnzahlMethoden> fauswertungen{};

public slots:
    void auswertung_slot(int methode) override;
};

// Makes the evaluation of a method (no parent, empty name). The water
// evaluation classes register theirs at start-up; the dispatch and the
// automatic run make their objects through it.
using FWasserAuswertungsMethode = std::function<CWasserAuswertungen*()>;
void registriere_wasser_auswertungsmethode(int methode, FWasserAuswertungsMethode fabrik);
// Null for a method without class.
CWasserAuswertungen* erzeuge_wasser_auswertung(int methode);
bool ist_wasser_auswertungsmethode_registriert(int methode);
