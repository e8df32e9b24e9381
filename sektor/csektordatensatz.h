// Records of the gas, water, sewage and district-heating sectors: one value
// store laid out by the record's table, typed access by column identifier
// (99999999 = unset, the raw flag keeps it), the setters every fault record
// has, the observers that show a record, and the packed long text of a
// fault.
#pragma once

#include "foundation/db/cdbdaten.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>

class CDBTabelle;

// Whatever shows a record (tree item, entry form, key observer). Every
// operation does nothing by default.
class CSektorBeobachter {
public:
    virtual ~CSektorBeobachter();
    virtual void pstatus_geaendert(int status);
    virtual void plausi_ergebnisse_geaendert(const std::map<int, bool>& ergebnisse);
    virtual void schreibschutz_geaendert(bool schreibgeschuetzt);
    virtual void gespeichert_geaendert(bool gespeichert);
};

// The value store of one record and its typed access. A column that the
// table does not list for the kind reads as the kind's default and is not
// written.
class CSektorDatensatz {
public:
    static constexpr int kNichtGesetzt = 99999999;

    // The table is not owned; null gives a store without columns.
    explicit CSektorDatensatz(const CDBTabelle* tabelle);
    CSektorDatensatz(const CSektorDatensatz& quelle);
    CSektorDatensatz& operator=(const CSektorDatensatz& quelle);
    virtual ~CSektorDatensatz();

    CDBDaten& gib_daten() { return fdaten; }
    const CDBDaten& gib_daten() const { return fdaten; }
    // Replaces all values (the table included) by those of daten.
    void setze_daten(const CDBDaten& daten) { fdaten = daten; }

    bool gib_bool(int spalte) const;
    CQString gib_string(int spalte) const;
    CZeitVDN gib_zeit(int spalte) const;
    QStringList gib_stringlist(int spalte) const;
    // Raw: 99999999 when unset or not listed; else 0 instead.
    double gib_double(int spalte, bool roh = true) const;
    int gib_uint(int spalte, bool roh) const;
    int gib_uint_roh(int spalte) const { return gib_uint(spalte, true); }
    // Raw integer: 99999999 when unset or not listed.
    int gib_int(int spalte) const { return gib_uint(spalte, true); }

    void setze_bool(int spalte, bool wert);
    void setze_string(int spalte, const CQString& wert);
    void setze_zeit(int spalte, const CZeitVDN& wert);
    void setze_stringlist(int spalte, const QStringList& wert);
    void setze_double(int spalte, double wert);
    void setze_uint(int spalte, int wert);
    void setze_int(int spalte, int wert) { setze_uint(spalte, wert); }

    // Double: raw value > 0 and < 99999999; integer: 1 to 99999998; any
    // other kind (or a column not in the table): true.
    bool ist_wert_positiv(int spalte) const;
    // The raw value of a decimal or whole-number column; 99999999 when
    // unset or not in the table.
    double gib_zahl_roh(int spalte) const;
    // Sum of the raw values (either kind), unset ones skipped.
    double summe_roh(std::initializer_list<int> spalten) const;
    double summe_roh_bereich(int von, int bis) const;

protected:
    CDBDaten fdaten;
};

// Columns of a sector's fault table that every fault record writes.
struct SSektorStoerungsspalten {
    int id;
    int nummer;
    int ersteller;
    int erstelldatum;
    int aktuellanwender;
    int aktuelldatum;
    int pstatus;
    int abgeschlossen;
};

// A fault record of a sector: the columns it mirrors come from the sector.
class CSektorStoerungsDatensatz : public CSektorDatensatz {
public:
    CSektorStoerungsDatensatz(const CDBTabelle* tabelle, const SSektorStoerungsspalten& spalten);
    CSektorStoerungsDatensatz(const CSektorStoerungsDatensatz& quelle) = default;
    CSektorStoerungsDatensatz& operator=(const CSektorStoerungsDatensatz& quelle) = default;
    ~CSektorStoerungsDatensatz() override;

    using CSektorDatensatz::setze_uint;
    void setze_ersteller(const CQString& anwender);
    void setze_aktuellanwender(const CQString& anwender);
    void setze_erstelldatum(const CZeitVDN& zeit);
    void setze_aktuelldatum(const CZeitVDN& zeit);
    CQString gib_ersteller() const;
    CQString gib_aktuellanwender() const;
    CZeitVDN gib_erstelldatum() const;
    CZeitVDN gib_aktuelldatum() const;

    const SSektorStoerungsspalten& gib_spalten() const { return fspalten; }

    // Stores the status in its column unless the program-wide write
    // protection is on and erzwingen is not set; true when stored.
    bool speichere_pstatus(int status, bool erzwingen);
    // Tells each observer that is set, in order.
    static void melde_pstatus(int status, std::initializer_list<CSektorBeobachter*> beobachter);
    static void melde_plausi_ergebnisse(const std::map<int, bool>& ergebnisse,
                                        std::initializer_list<CSektorBeobachter*> beobachter);

private:
    SSektorStoerungsspalten fspalten;
};

// The long text of a fault: blocks separated by trenner, block 0 first.
// Empty for an empty text or a missing block.
CQString gib_textblock(const CQString& text, const CQString& trenner, int block);
// Replaces block 0, 1 or 2 and rebuilds the text as block 0, trenner,
// block 1, trenner, block 2 (blocks behind 2 are dropped). Replacing block
// 0 of a text with one separator keeps one separator.
CQString setze_textblock(const CQString& text, const CQString& trenner, int block, const CQString& wert);

// Marks every "<" marke ">" in a block's text (in any case, with any
// backslashes before ">") with one more backslash, so that the text cannot
// split at a separator made of the mark; texts without the mark stay as
// they are. demaskiere_textblock takes one backslash away again.
CQString maskiere_textblock(const CQString& text, const QString& marke);
CQString demaskiere_textblock(const CQString& text, const QString& marke);

// Increases the number at the end of nummer by one, keeping its length;
// empty when it ends in no digit or only nines.
CQString erhoehe_endnummer(const CQString& nummer);
// "00001" for an empty start; otherwise the first successor of start
// (erhoehe_endnummer, repeated) that frei accepts; empty when none can be
// made.
CQString gib_naechste_freie_nummer(const CQString& start, const std::function<bool(const CQString&)>& frei);
