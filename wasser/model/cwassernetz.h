// One water network of an operator and report year with its pressure stage:
// the values of its row of e_t_wassernetze, its DVGW part (always present),
// the 2013 and option parts (attached when there are any), its key, comment,
// check state and the flags the trees, forms and rights need. The network
// collection owns the networks; destroying one unregisters it.
#pragma once

#include "wasser/model/cwasseriteminterface.h"
#include "wasser/model/cwasserschluessel.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

class CDBDaten;
class CWasserDVGWBetrieb;
class CWasserNetzDVGW;
class CWasserNetzDVGW_13FZ;
class CWasserNetzDVGW_13So;
class CWasserNetzOpt1;
class CWasserNetzOpt2;
class CWasserStoerung;
class QLineEdit;

// The capture modes of a network; they select the key checks.
enum EWasserModus : int {
    WASSER_MODUS_A = 0,
    WASSER_MODUS_B = 1,
};

class CWasserNetz : public CWasserItemInterface, public CSektorDatensatz {
public:
    using Pruefergebnisse = std::map<int, bool>;

    // Id -1, details not read, not in write mode, no write rights (until the
    // database layer sets them from the user's rights), check status 0.
    CWasserNetz();
    explicit CWasserNetz(const CBasisSchluessel& schluessel);
    // Capture mode, rights, check status, comment, key (observer included),
    // values and DVGW part; own copies of the 2013 parts; the option parts
    // shared with the source. Id -1, details not read, changed, in write
    // mode, no tree item, no summary.
    CWasserNetz(const CWasserNetz& quelle);
    CWasserNetz& operator=(const CWasserNetz&) = delete;
    // Leaves the network collection; faults linked to it lose the link, and
    // a DVGW summary that lists it is dropped.
    ~CWasserNetz() override;
    // Destroys the networks with one pass over the faults and summaries.
    static void loesche_netze(const std::vector<CWasserNetz*>& netze);

    // ---- key and identity
    CWasserSchluessel& gib_schluessel() override { return fschluessel; }
    const CWasserSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override { return fschluessel.gib_netz_nr(); }
    CQString gib_netznummer() const { return fschluessel.gib_netz_nr(); }
    unsigned int gib_jahr() const { return fschluessel.gib_jahr(); }
    // The key's four fields and observer, then the collection's key map is
    // rebuilt (which throws "Netz %1 ist bereits vorhanden !" for a
    // duplicate).
    void setze_schluessel(const CBasisSchluessel& schluessel);
    void setze_schluessel(const CWasserSchluessel& schluessel);
    int gib_id() const { return fid; }
    int gib_db_id() const { return fid; }
    // The id and e_wn_r_id.
    void setze_id(int id);

    // ---- typed values of e_t_wassernetze (99999999 = not given)
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::gib_zeit;
    using CSektorDatensatz::setze_bool;
    using CSektorDatensatz::setze_double;
    using CSektorDatensatz::setze_string;
    using CSektorDatensatz::setze_zeit;
    // True for "Ja" and "1".
    void setze_bool_text(int spalte, const CQString& text);
    // Raw: 99999999 when not given or not a column; else 0 instead.
    double gib_double(int spalte, bool roh) const { return CSektorDatensatz::gib_double(spalte, roh); }
    unsigned int gib_uint(int spalte, bool roh) const;
    void setze_uint(int spalte, unsigned int wert);
    // 99999999 for a column the table does not list.
    int gib_int(int spalte) const { return CSektorDatensatz::gib_int(spalte); }
    void setze_int(int spalte, int wert) { CSektorDatensatz::setze_int(spalte, wert); }
    CQString gib_string(int spalte) const { return CSektorDatensatz::gib_string(spalte); }
    // Raw value greater than 0 and less than 99999999 (unsigned or double).
    bool hat_positiven_wert(int spalte, bool als_uint) const;
    // 0.0 whatever the column.
    double gib_nullwert(int spalte) const;

    // ---- named columns
    CQString gib_ersteller() const;
    void setze_ersteller(const CQString& name);
    CZeitVDN gib_erstelldatum() const;
    void setze_erstelldatum(const CZeitVDN& zeit);
    CQString gib_aktuellanwender() const;
    void setze_aktuellanwender(const CQString& name);
    CZeitVDN gib_aktuelldatum() const;
    void setze_aktuelldatum(const CZeitVDN& zeit);
    CQString gib_netzname() const;
    void setze_netzname(const CQString& name);
    // e_wn_x_kommentar, held apart from the values.
    const CQString& gib_kommentar() const { return fkommentar; }
    void setze_kommentar(const CQString& text) { fkommentar = text; }

    // ---- flags and state
    int gib_erfassungsmodus() const { return ferfassungsmodus; }
    void setze_erfassungsmodus(int modus) { ferfassungsmodus = modus; }
    bool ist_modus_a() const { return ferfassungsmodus == WASSER_MODUS_A; }
    bool ist_modus_b() const { return ferfassungsmodus == WASSER_MODUS_B; }
    bool ist_daten_gelesen() const { return fdaten_gelesen; }
    void setze_daten_gelesen(bool gelesen) { fdaten_gelesen = gelesen; }
    bool darf_netz_schreiben() const { return fdarf_netz_schreiben; }
    void setze_netz_schreibrecht(bool recht) { fdarf_netz_schreiben = recht; }
    bool darf_stoerung_schreiben() const { return fdarf_stoerung_schreiben; }
    void setze_stoerung_schreibrecht(bool recht) { fdarf_stoerung_schreiben = recht; }
    // Write mode := not read-only; the key's observer is told the write mode.
    void setze_schreibschutz(bool schreibgeschuetzt);
    bool ist_schreibgeschuetzt() const { return !fschreibmodus; }
    bool ist_im_schreibmodus() const { return fschreibmodus; }
    // Changed := not saved; the tree item is told.
    void setze_gespeichert(bool gespeichert);
    bool ist_gespeichert() const { return !fgeaendert; }
    int gib_pruefstatus() const { return fpruefstatus; }
    // Stored when forced or while no form is being filled from records.
    void setze_pruefstatus(int status, bool erzwingen);
    // "Ok" for status 1, else "Fehler".
    CQString gib_pruefstatus_text() const;
    const Pruefergebnisse& gib_pruefergebnisse() const { return fpruefergebnisse; }

    // ---- parts
    CWasserNetzDVGW* gib_dvgw() const { return fdvgw.get(); }
    CWasserNetzDVGW_13So* gib_dvgw_13so() const { return fdvgw_13so.get(); }
    CWasserNetzDVGW_13FZ* gib_dvgw_13fz() const { return fdvgw_13fz.get(); }
    CWasserNetzOpt1* gib_opt1() const { return fopt1.get(); }
    CWasserNetzOpt2* gib_opt2() const { return fopt2.get(); }
    // Attach (the network owns them; a copy shares the option parts).
    void setze_dvgw_13so(CWasserNetzDVGW_13So* teil);
    void setze_dvgw_13fz(CWasserNetzDVGW_13FZ* teil);
    void setze_opt1(CWasserNetzOpt1* teil);
    void setze_opt2(CWasserNetzOpt2* teil);
    // The DVGW operator summary, null until one is asked for.
    CWasserDVGWBetrieb* gib_dvgw_summe() const { return fsumme.get(); }
    // Builds the summary for the network's operator and year unless held.
    CWasserDVGWBetrieb* gib_oder_baue_dvgw_summe();
    void verwirf_dvgw_summe();

    // ---- values across tables
    // Sets the length and recomputes the total (0: no total; a total
    // column that is no length total stores 0).
    void setze_laenge(int spalte, double wert, int summenspalte);
    // The field's text as a number; 99999999 when it is none.
    void setze_laenge_aus_eingabe(int spalte, const QLineEdit* eingabe);
    // Typed by the column description of the first table that lists it.
    QVariant gib_wert(int spalte) const;
    int gib_wert_gerundet(unsigned int spalte);
    double gib_wert_2013(unsigned int spalte);
    int gib_anschlusswert(unsigned int spalte) const;
    // Part 0 whole network, 1 feeder lines, 2 supply lines.
    double gib_gesamtlaenge(int teil);
    int gib_hausanschluesse();

    // ---- DVGW scheme and checks
    bool ist_schema_a() const;
    bool ist_schema_b() const;
    // This network is the main network of its operator and year.
    bool ist_hauptnetz();
    // {0: errors found}; with frische_summe the summary is rebuilt first.
    Pruefergebnisse pruefe(CQString& meldung, bool frische_summe);
    // True when errors were found; stores check status and results.
    bool pruefe_netz(CQString& meldung);
    bool pruefe_schluessel_a(CQString& meldung);
    bool pruefe_schluessel_b(CQString& meldung);
    bool pruefe_dvgw_a(CQString& meldung);
    bool pruefe_dvgw_b(CQString& meldung);

    // ---- texts
    CQString gib_text(int modus, bool mit_bar = false) const;
    CQString gib_anzeigename(int modus, bool mit_bar = false) const { return gib_text(modus, mit_bar); }
    CQString gib_schluesseltext(int modus) const { return gib_text(modus, false); }

    // ---- exchange XML (writer in its own unit)
    // Writes the network's elements into the current writer's document.
    void schreibe_netz_xml();
    // A complete exchange file with this network; throws when the file
    // cannot be opened.
    bool exportiere_netz_xml(const CQString& datei, const CQString& stylesheet, bool erweiterter_kopf);

    // ---- across records
    // The loaded faults linked to this network, in list order.
    std::vector<CWasserStoerung*> gib_stoerungen() const;
    // Network number of the loaded network of the key's year and operator
    // changed last; empty when there is none.
    static CQString gib_letzte_netznummer(const CBasisSchluessel& schluessel);
    // "00001" without a last number; else the next free one counting up the
    // trailing digits; empty when none can be made.
    static CQString gib_neue_netznummer(const CBasisSchluessel& schluessel);
    static bool ist_netznummer_frei(const CQString& nummer, const CBasisSchluessel& schluessel,
                                    const CWasserNetz* ausser);

private:
    // New parts (without quelle) or own copies of quelle's parts.
    friend void richte_netzdaten_ein(CWasserNetz& netz, const CWasserNetz* quelle);
    // A message of network check rule set A, placeholders filled.
    static CQString regeltext(const CQString& regel, const QStringList& werte = {});

    int ferfassungsmodus = WASSER_MODUS_A;
    int fid = -1;
    bool fdaten_gelesen = false;
    bool fdarf_netz_schreiben = false;
    bool fdarf_stoerung_schreiben = false;
    bool fschreibmodus = false;
    bool fgeaendert = false;
    Pruefergebnisse fpruefergebnisse;
    int fpruefstatus = 0;
    CQString fkommentar;
    std::unique_ptr<CWasserNetzDVGW> fdvgw;
    std::unique_ptr<CWasserNetzDVGW_13So> fdvgw_13so;
    std::unique_ptr<CWasserNetzDVGW_13FZ> fdvgw_13fz;
    std::shared_ptr<CWasserNetzOpt1> fopt1;
    std::shared_ptr<CWasserNetzOpt2> fopt2;
    std::unique_ptr<CWasserDVGWBetrieb> fsumme;
    CWasserSchluessel fschluessel;
};

// Builds the parts of a new network (values with the network table's
// defaults, id -1, a DVGW part, no 2013 parts), or with quelle the network's
// own copies of quelle's values, DVGW and 2013 parts.
void richte_netzdaten_ein(CWasserNetz& netz, const CWasserNetz* quelle);

// The number of a line edit's text (C notation); 99999999 when it is none.
double gib_double_aus_edit(const QLineEdit* eingabe);
