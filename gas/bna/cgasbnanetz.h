// The net set of one gas BNetzA report (year, BNetzA operator number, BNetzA
// net number): its nets, summed master figures, the fault entries and the
// numbered interruption entries of the last run, counters and quotas.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>
#include <vector>

class CGasNetz;
class CGasStoerung;
class CQLogBase;

// One reported gas fault as the report sees it; shared by the entries made
// from it.
class CGasBNAStoe {
public:
    explicit CGasBNAStoe(CGasStoerung* stoerung);

    bool fgueltig = false;
    CQString fanlass;
    CQString fanmerkung;
    CQString fnb_name;
    CGasStoerung* fstoerung = nullptr;
};

// One "Unterbrechung" of the report, for customer group g (1 or 2).
class CGasBNAUnterbrechung {
public:
    CGasBNAUnterbrechung() = default;
    CGasBNAUnterbrechung(const std::shared_ptr<CGasBNAStoe>& stoe, int kundengruppe);

    bool fgueltig = false;
    bool fnb_anteil = false;
    CQString fanlass;
    CGasStoerung* fstoerung = nullptr;
    std::shared_ptr<CGasBNAStoe> fbna_stoe;
    CZeitVDN fbeginn;
    int flfd_nr = 0;
    int fdauer = 0;
    CQString fkundengruppe;
    int fausmass = 0;
    int fausmass_nb = 0;
    int fkundenminuten = 0;
    int fkundenminuten_nb = 0;
    CQString feic;
    CQString fart = CQString("NichtGesetzt");
};

// Where the last net list came from (process-wide, reset by each reading).
bool& netzliste_aus_conf();
bool& netzliste_aus_zelconf();

// The file names of the net list in the folder (current and older form).
CQString gib_gas_bna_netzliste_datei(const CQString& ordner, unsigned jahr, const CQString& betriebsnummer,
                                     const CQString& netznummer);
CQString gib_gas_bna_netzliste_altdatei(const CQString& ordner, unsigned jahr, const CQString& betriebsnummer,
                                        const CQString& netznummer);
// (operator number, net number) of each line with at least two fields; a
// file that does not open gives nothing.
QList<QPair<CQString, CQString>> lese_gas_bna_netzlistendatei(const QString& datei);

class CGasBNANetz {
public:
    // Reads the net list (folder: "/Privat/BNA_GAS_Ausgabeordner") and takes
    // its nets from the loaded gas nets. A listed net that is not loaded is
    // not made up: it is kept in ffehlende_netze and each run counts it as
    // an error.
    CGasBNANetz(unsigned jahr, const CQString& betriebsnummer, const CQString& netznummer);
    // An empty set, with netz when given.
    explicit CGasBNANetz(CGasNetz* netz = nullptr);
    CGasBNANetz(const CGasBNANetz&) = delete;
    CGasBNANetz& operator=(const CGasBNANetz&) = delete;
    virtual ~CGasBNANetz();

    // Null is ignored.
    void fuege_netz_hinzu(CGasNetz* netz);
    // Makes the interruption entries, counters and quotas; log may be null.
    void ermittle_unterbrechungen(CQLogBase* log);
    // The pairs of the net list; sets both flags.
    QList<QPair<CQString, CQString>> lese_netzliste() const;

    CQString fbetriebsnummer;
    CQString fnetznummer;
    CQString fnetzbetreibername;
    int fanzahl_lv = 0;
    int fanzahl_stoerungen = 0;
    int fanzahl_unterbrechungen = 0;
    int fanzahl_fehler = 0;
    int fanzahl_warnungen = 0;
    unsigned fjahr = 0;
    double fsumme_leistung = 0.0;
    double fsumme_kap_vor = 0.0;
    double fsumme_kap_nach = 0.0;
    double fquote_kg1 = 0.0;
    double fquote_kg2 = 0.0;
    std::vector<CGasNetz*> fnetze;
    std::vector<std::unique_ptr<CGasBNAUnterbrechung>> funterbrechungen;
    // "operator number;net number" of listed nets that are not loaded.
    QStringList ffehlende_netze;

protected:
    // The BNetzA rule check of a fault (plausi_bna); true: passed, else the
    // findings in text.
    virtual bool pruefe_regeln(CGasStoerung& stoerung, CQString& text);

private:
    void fuege_eintraege_hinzu(const std::shared_ptr<CGasBNAStoe>& stoe, int kundengruppe);
};
