// The frame of the regional list pages of the electricity administration:
// an edit strip (one field per edited column and the buttons "Hinzufügen",
// "&Ändern", "&Löschen") on the tab "Bearbeiten" above a table of all rows
// of the list; the refresh, row selection, button states, context menu,
// add, change and delete; and the three operations driven by the table
// description that read a list, check for a stored year and key and write a
// record.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/widgets/cwidget.h"

#include <functional>
#include <set>
#include <vector>

class CDBTabelle;
class CLineEdit;
class CPushButton;
class CQLabel;
class CQMenu;
class CQTableView;
class CSpaltenwertDatensatz;
class QGridLayout;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QValidator;

// A frame member's table: enumerators of the table and of its identifying
// columns, the names under which it reports.
struct SRegionalTabelle {
    unsigned int tabelle = 0;
    unsigned int id_spalte = 0;
    unsigned int jahr_spalte = 0;
    unsigned int schluessel_spalte = 0;
    unsigned int name_spalte = 0;
    // First column of a change statement.
    unsigned int fuehr_spalte = 0;
    // Sort columns of the reader (0: no sort clause).
    unsigned int sortierung1 = 0;
    unsigned int sortierung2 = 0;
    // Class record of the reports.
    KlassenId klasse = nullptr;
    // Name of the reader in reports.
    const char* leser = "";
};

namespace regional {

// The reader's statement: the readable columns (bool, double, enumerator,
// unsigned, record id, text, statistics time) in description order, the
// year filter when jahre is given, the sort clause when the table names
// sort columns. Empty when a name of the description is not a plain SQL
// name.
CQString gib_lese_sql(const SRegionalTabelle& t, const CDBTabelle& beschreibung, const CQString& tabellenname,
                      const std::set<int>* jahre);

// The list reader: leere empties the list; with nur_bekannte_jahre only the
// report years of the loaded faults are read (none known: nothing read).
// neu creates a record, haenge_an appends it to the list. The number of
// records read; 0 without database, description or table, or when the
// query fails (lesefehler at ERROR and the SQL error reported).
int lese_liste(const SRegionalTabelle& t, bool nur_bekannte_jahre, const QString& lesefehler,
               const std::function<void()>& leere, const std::function<CSpaltenwertDatensatz*()>& neu,
               const std::function<void(CSpaltenwertDatensatz*)>& haenge_an);

// Whether the table holds a row of that year (text; not a number: none)
// and key; the key is bound. auswahl_spalte is the column selected. A
// failed query is reported and answers false.
bool ist_in_db_vorhanden(const SRegionalTabelle& t, const CQString& ajahr, const CQString& schluessel,
                         unsigned int auswahl_spalte);

// aktion 0 deletes the record's row, 1 stores it as a new row (its row id
// set), 2 stores its values (lead column first). Unsigned values are
// written as numbers (unset as 99999999), doubles unset as NULL, texts cut
// to the column's length and empty as NULL; all values bound. Empty on
// success, else the error text (speicherfehler, its %1 the record's key,
// logged with the SQL error and the log window shown).
CQString db_aktion(const SRegionalTabelle& t, CSpaltenwertDatensatz* satz, unsigned int aktion,
                   const QString& speicherfehler);

// 99999999 when the text is not a whole number.
unsigned int lese_uint(const QString& text);
// CQString::toDouble; 99999999 when the text is no number.
double lese_double(const QString& text);

}  // namespace regional

class CRegionalListenSeite : public CWidget {
    Q_OBJECT
public:
    ~CRegionalListenSeite() override;

    // Re-reads the list and refills the view; selects the row of the year
    // and key fields, else the first row.
    virtual void aktualisiere_liste();
    // b: "Hinzufügen" off, "&Ändern" and "&Löschen" on; else the reverse.
    void aktiviere_buttons(bool b);

    // The record the edit strip refers to; null when none. Valid until the
    // next read of the list.
    CSpaltenwertDatensatz* gib_aktuellen_datensatz() const { return faktuell; }
    CQTableView* gib_ansicht() const { return fansicht; }
    QStandardItemModel* gib_datenmodell() const { return fmodell; }
    QSortFilterProxyModel* gib_sortiermodell() const { return fsortierung; }
    CPushButton* gib_hinzufuegen() const { return fhinzufuegen; }
    CPushButton* gib_aendern() const { return faendern; }
    CPushButton* gib_loeschen() const { return floeschen; }
    QTabWidget* gib_tabs() const { return ftabs; }
    // The edit field of a column; null when the page has none.
    CLineEdit* gib_feld(unsigned int spalte) const;
    // The context menu of the last right click; null before one.
    CQMenu* gib_kontextmenue() const { return fkontextmenue; }

protected:
    enum EArt { Text, Zahl, Dezimal };
    // One view column: heading, width (-1: fit), column shown (0: "ID").
    struct SAnsichtsspalte {
        const char* kopf;
        int breite;
        unsigned int spalte;
        EArt art;
    };
    // One edit field: label, grid column, the table column it edits.
    struct SEingabe {
        SEingabe(const char* l, int r, unsigned int s, EArt a) : label(l), rasterspalte(r), spalte(s), art(a) {}
        const char* label;
        int rasterspalte;
        unsigned int spalte;
        EArt art;
        CLineEdit* feld = nullptr;
        CQString gemerkt;
    };

    CRegionalListenSeite(QWidget* eltern, const CQString& name, const SRegionalTabelle& tabelle,
                         const char* kontext);

    // Builds the page: fields (in the order given, each label above its
    // field), buttons at knopfspalte and knopfspalte + 1, the view. The
    // caller creates the fields' validators and sizes afterwards.
    void baue_seite(const std::vector<SEingabe>& eingaben, int knopfspalte,
                    const std::vector<SAnsichtsspalte>& ansicht);
    // Limits the field to at most that size, but never below the width of
    // the sample text (its widest value).
    void begrenze_feld(unsigned int spalte, int breite, int hoehe, const QString& muster);
    // Fixed column widths grow to the heading and the cells.
    void passe_feste_breiten_an();
    // The remembered text of a column's field.
    CQString& gemerkt(unsigned int spalte);
    SEingabe* gib_eingabe(unsigned int spalte);
    // Translation in the page's context.
    QString tr_s(const char* text) const;

    // --- what the member gives
    virtual int lies() = 0;
    virtual std::vector<CSpaltenwertDatensatz*> gib_datensaetze() const = 0;
    virtual CSpaltenwertDatensatz* suche(int jahr, const CQString& schluessel) const = 0;
    // A new record, appended to the member's list.
    virtual CSpaltenwertDatensatz* neuer_datensatz() = 0;
    virtual bool ist_vorhanden(const CQString& jahr, const CQString& schluessel) = 0;
    virtual CQString schreibe(CSpaltenwertDatensatz* satz, unsigned int aktion) = 0;
    virtual QString text_frage_hinzufuegen() const = 0;
    virtual QString text_doppelt() const = 0;
    virtual QString text_frage_loeschen(const QString& name, const QString& schluessel, int jahr) const = 0;
    virtual QString text_geloescht(const QString& schluessel, int jahr) const = 0;
    virtual QString text_kontext_statustip() const = 0;
    virtual QString text_kontext_tooltip() const = 0;

    // --- the frame's slot bodies
    void fuehre_hinzufuegen_aus();
    void fuehre_aendern_aus();
    void fuehre_loeschen_aus();
    void waehle_zeile_aus();
    void pruefe_hinzufuegen();
    // Sets the record's value of the field from its text.
    void uebernimm_feld(CSpaltenwertDatensatz* satz, const SEingabe& eingabe) const;
    // The first view row touching the selection (whose year cell is a
    // number when mit_jahr); -1 for none.
    int gib_gewaehlte_zeile(bool mit_jahr) const;
    // Ja/Nein question, "Nein" default; true for "Ja".
    bool frage(const QString& text);
    void warne(const QString& titel, const QString& text);
    void zeige_kontextmenue();
    int gib_ansichtsspalte(unsigned int spalte) const;

    SRegionalTabelle ftabelle;
    const char* fkontext;
    CSpaltenwertDatensatz* faktuell = nullptr;
    QGridLayout* fraster = nullptr;
    QTabWidget* ftabs = nullptr;
    QWidget* fbearbeiten = nullptr;
    QGridLayout* fbearbeiten_raster = nullptr;
    CQTableView* fansicht = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    CPushButton* fhinzufuegen = nullptr;
    CPushButton* floeschen = nullptr;
    CPushButton* faendern = nullptr;
    CQMenu* fkontextmenue = nullptr;
    std::vector<SEingabe> feingaben;
    std::vector<SAnsichtsspalte> fspalten;
};

// The hooks that follow from a page's record class, its list and its own
// static duplicate check and writer (Seite::ist_in_DB_vorhanden,
// Seite::db_aktion).
template <class Seite, class Satz, class Liste>
class CRegionalListenSeiteMit : public CRegionalListenSeite {
protected:
    using CRegionalListenSeite::CRegionalListenSeite;

    std::vector<CSpaltenwertDatensatz*> gib_datensaetze() const override
    {
        const auto& liste = Liste::gib_liste();
        return std::vector<CSpaltenwertDatensatz*>(liste.begin(), liste.end());
    }
    CSpaltenwertDatensatz* suche(int jahr, const CQString& schluessel) const override
    {
        return Liste::suche(jahr, schluessel);
    }
    CSpaltenwertDatensatz* neuer_datensatz() override
    {
        auto* satz = new Satz();
        Liste::fuege_hinzu(satz);
        return satz;
    }
    bool ist_vorhanden(const CQString& jahr, const CQString& schluessel) override
    {
        return Seite::ist_in_DB_vorhanden(jahr, schluessel);
    }
    CQString schreibe(CSpaltenwertDatensatz* satz, unsigned int aktion) override
    {
        return Seite::db_aktion(static_cast<Satz*>(satz), aktion);
    }
};
