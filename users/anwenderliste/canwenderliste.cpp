/*
 * Shows the users of the user table in a grid, with one page to edit the loaded user and one to
 * search. The constructor fixes the column layout first, and the pages, the SELECT and the row
 * loading all follow the fspalte_ indices it leaves, where -1 means the column is absent. Reading
 * fills the grid, sorts it and loads row 0: lade_zeile() copies the cells into members and
 * zeige_anwender() puts those into the fields. Two flags, fzeile_laedt and fmarkierung_laeuft,
 * mark changes made by the code, so that the slots can tell them from the user's own. The file
 * also fills a separate view with the locked users.
 */
#include "users/anwenderliste/canwenderliste.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/ebool.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/rechte.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/cacluser.h"
#include "users/anwenderliste/anwenderliste_db.h"
#include "users/db/cbvdatabase.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>

#include <algorithm>
#include <numeric>

using anwenderliste::CNamen;
using anwenderliste::SBenutzerTabelle;

namespace {

// Sort kinds of the columns.
constexpr int SORT_CHECKBOX = 1;
// A column without an entry in the type map counts as kind 0 and is sorted by its text.
constexpr int SORT_ZEIT = 16;

// Item data role of the stored password form in the "Kennw. H" cell.
constexpr int ROLLE_KENNWORT = Qt::UserRole + 1;
// Item data role of the time a Login or Logoff cell shows.
constexpr int ROLLE_ZEIT = Qt::UserRole + 2;

// The user table with the typed sort: check-box columns by check state,
// time columns by the time the cell shows, all others by text.
class CAnwenderTabelle : public CTable {
public:
    explicit CAnwenderTabelle(QWidget* eltern) : CTable(eltern) {}

    // Maps a column index to its sort kind. It has to be set again when the column layout changes,
    // since the indices are positions.
    void setze_spaltentypen(const std::map<int, int>& typen) { ftypen = typen; }

    // Sorts in three steps: one key per row is collected, a list of row numbers is sorted by these
    // keys, and then the items are moved. Cells are moved whole, so flags, check states and data
    // roles travel with their row.
    void sortiere(int spalte, bool aufsteigend) override
    {
        fsortierspalte = spalte;
        if (spalte < 0 || spalte >= columnCount()) return;
        const auto gefunden = ftypen.find(spalte);
        const int typ = gefunden == ftypen.end() ? 0 : gefunden->second;
        const int zeilen = rowCount();
        const int spalten = columnCount();

        // A missing cell still gets a key that sorts lowest: -1 lies below Qt::Unchecked (0), and
        // text and time columns get an empty string or an invalid time.
        std::vector<QVariant> schluessel(static_cast<size_t>(zeilen));
        for (int r = 0; r < zeilen; ++r) {
            const QTableWidgetItem* zelle = item(r, spalte);
            if (typ == SORT_CHECKBOX)
                schluessel[r] = zelle ? static_cast<int>(zelle->checkState()) : -1;
            else if (typ == SORT_ZEIT)
                schluessel[r] = gib_zeit(zelle);
            else
                schluessel[r] = zelle ? zelle->text() : QString();
        }
        auto kleiner = [&](int a, int b) {
            const QVariant& x = schluessel[a];
            const QVariant& y = schluessel[b];
            if (typ == SORT_CHECKBOX) return x.toInt() < y.toInt();
            if (typ == SORT_ZEIT) {
                const QDateTime dx = x.toDateTime();
                const QDateTime dy = y.toDateTime();
                // Invalid times come before valid ones, and two invalid times are equal. Both
                // directions are then false, which std::stable_sort needs for a consistent order.
                if (!dx.isValid() || !dy.isValid()) return !dx.isValid() && dy.isValid();
                return dx < dy;
            }
            return QString::localeAwareCompare(x.toString(), y.toString()) < 0;
        };
        // folge[r] is the old row that moves to the new row r. With the texts C, A, B in rows 0 to
        // 2, ascending order gives 1, 2, 0.
        std::vector<int> folge(static_cast<size_t>(zeilen));
        std::iota(folge.begin(), folge.end(), 0);
        // Descending order swaps the arguments instead of reversing the result, so rows with equal
        // keys keep their previous order in both directions. Sorting by one column and then by
        // another thus keeps the first order within equal values.
        if (aufsteigend)
            std::stable_sort(folge.begin(), folge.end(), kleiner);
        else
            std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return kleiner(b, a); });

        // Taking and setting items would otherwise emit cellChanged for the moved cells and reach
        // WertGeaendert as if the user had edited them. The previous blocking state is kept,
        // because a caller may already have blocked the table.
        const bool gesperrt = blockSignals(true);
        setUpdatesEnabled(false);
        // The whole grid is emptied before anything is put back: setItem() deletes the item it
        // replaces, so moving rows in place would destroy cells still waiting for their turn.
        // takeItem() hands the ownership to this buffer until setItem() returns it to the table.
        std::vector<std::vector<QTableWidgetItem*>> zellen(static_cast<size_t>(zeilen));
        for (int r = 0; r < zeilen; ++r) {
            zellen[r].resize(static_cast<size_t>(spalten));
            for (int c = 0; c < spalten; ++c) zellen[r][c] = takeItem(r, c);
        }
        for (int r = 0; r < zeilen; ++r) {
            for (int c = 0; c < spalten; ++c) {
                if (QTableWidgetItem* zelle = zellen[folge[r]][c]) setItem(r, c, zelle);
            }
        }
        setUpdatesEnabled(true);
        blockSignals(gesperrt);
        horizontalHeader()->setSortIndicator(spalte,
                                             aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
        horizontalHeader()->setSortIndicatorShown(true);
    }

private:
    // The time kept with the cell, else the time its text shows.
    static QDateTime gib_zeit(const QTableWidgetItem* zelle)
    {
        // The kept time is preferred because the short text format may lack seconds, which would
        // make close times look equal. Without it the text is parsed in the same format, and an
        // empty text gives an invalid time.
        if (!zelle) return QDateTime();
        const QVariant zeit = zelle->data(ROLLE_ZEIT);
        if (zeit.isValid()) return zeit.toDateTime();
        return QLocale::system().toDateTime(zelle->text(), QLocale::ShortFormat);
    }

    std::map<int, int> ftypen;
};

// The time in the system's short format (empty when missing), kept with the
// cell for the sort.
void setze_zeitzelle(CTable* tabelle, int zeile, int spalte, const QDateTime& zeit)
{
    tabelle->setze_text(zeile, spalte,
                        zeit.isValid() ? CQString(QLocale::system().toString(zeit, QLocale::ShortFormat))
                                       : CQString());
    // The text is set first, so that there is an item to carry the time. A missing time stores an
    // empty QVariant, which also removes a time left from an earlier fill.
    if (QTableWidgetItem* zelle = tabelle->item(zeile, spalte))
        zelle->setData(ROLLE_ZEIT, zeit.isValid() ? QVariant(zeit) : QVariant());
}

// Checks the box and enables its field, or disables it.
void schalte_kriterium(QCheckBox* box, QWidget* feld)
{
    // Criteria of absent optional columns may come without box or field and are ignored. A
    // CLineEdit is switched by its own setze_aktiv() instead of setEnabled(), and the focus moves
    // into the field just when it is switched on.
    if (!box || !feld) return;
    const bool an = box->isChecked();
    if (auto* edit = qobject_cast<CLineEdit*>(feld))
        edit->setze_aktiv(an);
    else
        feld->setEnabled(an);
    if (an) feld->setFocus();
}

// Number of entries in both right boxes. The entry index is the right itself, so with 7 entries
// right 7 has no entry and zeige_anwender() shows no selection for it.
int anzahl_rechte()
{
    return gib_ovmisc_kundenversion() == 5 ? 8 : 7;
}

}  // namespace

// The order matters: baue_tabelle() decides which optional columns exist, and baue_seiten()
// creates fields for those alone. The boxes set below exist after that. No rows are read here;
// lese_anwenderliste() does that.
CAnwenderListe::CAnwenderListe(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    fmodusliste = gib_modusnamen();
    fmarkierung_laeuft = false;
    fzeile_laedt = false;
    fbearbeiten = false;
    setze_abteilungsspalte(false);
    // A new list has an empty grid, so the shared flag is reset; otherwise lese_anwenderliste()
    // could take the rows of an earlier list as already read.
    CBVDataBase::setze_anwenderliste_gelesen(false);

    fgitter = new QGridLayout(this);
    fgitter->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                                gib_layout_rand());
    fgitter->setSpacing(gib_layout_abstand());

    baue_tabelle();
    baue_seiten();

    fgitter->setRowStretch(0, 0);
    fgitter->setRowStretch(1, 1);
    resize(QSize(374, 250).expandedTo(minimumSizeHint()));
    fanwender_id = -1;
    fgruppen_id = -1;
    user_igruppe->setCurrentIndex(user_igruppe->count() > 0 ? 0 : -1);
    user_irecht->setCurrentIndex(0);
    fknopf_suchen->setEnabled(true);
    // With an empty name field this leaves all four edit buttons disabled until a row is loaded or
    // a name is typed.
    setze_knoepfe(false);

    verbinde_fensterknoepfe();
    show();
}

// The table is a child widget. Deleting it here takes it out of the child list, so the base class
// does not delete it again.
CAnwenderListe::~CAnwenderListe()
{
    delete flistTable;
    flistTable = nullptr;
}

// Governs both the edit buttons in setze_knoepfe() and whether the module boxes in the grid can be
// clicked.
bool CAnwenderListe::darf_verwalten() const
{
    return ist_administrator();
}

// Columns 0 to 9 are fixed, described optional ones follow without gaps, then the five module
// columns and last the remark. With just e-mail and hostname described, these become 10 and 11,
// the modules 12 to 16 and the remark 17. Headings must be appended in step with the indices,
// since the later positions are taken from koepfe.size().
void CAnwenderListe::baue_tabelle()
{
    auto* tabelle = new CAnwenderTabelle(this);
    flistTable = tabelle;
    flistTable->setObjectName(QStringLiteral("listTable"));
    flistTable->setze_nur_lesen(true);
    flistTable->setze_summenzeile(false, false);
    flistTable->setze_groesse_anpassen(true);
    flistTable->setSelectionMode(QAbstractItemView::ExtendedSelection);

    QStringList koepfe;
    koepfe << QStringLiteral("ID") << QStringLiteral("GID") << tr("Lock") << tr("Login")
           << tr("Logoff") << tr("Anwender") << tr("Gruppe") << tr("Recht") << tr("Kennwort")
           << tr("Kennw. H");
    fspalte_gid = 1;
    fspalte_lock = 2;
    fspalte_login = 3;
    fspalte_logoff = 4;
    fspalte_anwender = 5;
    fspalte_gruppe = 6;
    fspalte_recht = 7;
    fspalte_kennwort = 8;
    fspalte_kennwort_h = 9;
    // -1 stands for a column that is not there. It is tested before a field is created, a column
    // is selected or a cell is read.
    fspalte_langname = fspalte_abteilung = fspalte_telefon = fspalte_telefax = -1;
    fspalte_email = fspalte_hostname = fspalte_bemerkung = fspalte_sektor = -1;

    SBenutzerTabelle t;
    const bool beschrieben = anwenderliste::gib_benutzertabelle(t);
    bool mit_bemerkung = false;
    if (beschrieben) {
        const std::pair<unsigned int, int*> optionale[] = {
            {e_us_s_userlang, &fspalte_langname}, {e_us_s_abteilung, &fspalte_abteilung},
            {e_us_s_telefon, &fspalte_telefon},   {e_us_s_telefax, &fspalte_telefax},
            {e_us_s_email, &fspalte_email},       {e_us_s_hostname, &fspalte_hostname}};
        // Must equal the number of fixed headings above; a new fixed column moves this start value
        // too.
        int naechste = 10;
        for (const auto& [id, spalte] : optionale) {
            if (t.hat(id)) {
                *spalte = naechste++;
                koepfe << t.tabelle->gib_gui_name(id);
            }
        }
        mit_bemerkung = t.hat(e_us_s_bemerkung);
    }
    setze_abteilungsspalte(fspalte_abteilung >= 0);

    fspaltentypen.clear();
    fspaltentypen[fspalte_login] = SORT_ZEIT;
    fspaltentypen[fspalte_logoff] = SORT_ZEIT;
    if (beschrieben) {
        // The five module columns lie side by side, so fspalte_sektor + modus addresses one of
        // them. Without a table description the index stays -1 and the grid keeps its ten fixed
        // columns.
        fspalte_sektor = koepfe.size();
        for (int modus = 0; modus < 5; ++modus) {
            fspaltentypen[koepfe.size()] = SORT_CHECKBOX;
            koepfe << t.tabelle->gib_gui_name(BV_MODUL_SPALTEN[modus]);
        }
    }
    if (mit_bemerkung) {
        fspalte_bemerkung = koepfe.size();
        koepfe << t.tabelle->gib_gui_name(e_us_s_bemerkung);
    }

    flistTable->setColumnCount(koepfe.size());
    flistTable->setHorizontalHeaderLabels(koepfe);
    fgitter->addWidget(flistTable, 1, 0);
    flistTable->resizeColumnsToContents();
    flistTable->resizeRowsToContents();
    tabelle->setze_spaltentypen(fspaltentypen);

    // Connected after the columns are set up, so building the grid does not call the slots.
    connect(flistTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CAnwenderListe::tableHeaderClicked_slot);
    connect(flistTable, &QTableWidget::cellChanged, this, &CAnwenderListe::WertGeaendert);
    connect(flistTable, &QTableWidget::currentCellChanged, this,
            &CAnwenderListe::ZelleGewechselt);
    connect(flistTable, &CTable::mouseRelease_signal, this,
            &CAnwenderListe::table_mouseReleaseEvent);
}

// Needs the fspalte_ indices of baue_tabelle(). The description is fetched once more for the
// titles alone; when it is not available, gui_name() returns an empty text.
void CAnwenderListe::baue_seiten()
{
    SBenutzerTabelle t;
    anwenderliste::gib_benutzertabelle(t);
    auto gui_name = [&](unsigned int id) {
        return t.tabelle ? t.tabelle->gib_gui_name(id) : CQString();
    };

    fseiten = new QTabWidget(this);

    // Page "Bearbeiten"
    auto* bearbeiten = new QWidget(fseiten);
    auto* gb = new QGridLayout(bearbeiten);
    gb->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                           gib_layout_rand());
    gb->setSpacing(gib_layout_abstand());
    int spalte = 0;
    // Puts the title in row 0 and the field below it in row 1, then moves to the next column.
    // Absent optional fields therefore leave no gap, and the buttons land right after the last
    // field.
    auto neues_feld = [&](const QString& titel, QWidget* feld, bool buddy) {
        auto* label = new QLabel(titel, bearbeiten);
        gb->addWidget(label, 0, spalte);
        gb->addWidget(feld, 1, spalte);
        if (buddy) label->setBuddy(feld);
        ++spalte;
    };
    // textChanged also fires when the code sets the text, so the connected slots have to test
    // fzeile_laedt to tell loading from typing.
    auto verbinde_edit = [&](CLineEdit* edit, void (CAnwenderListe::*slot)()) {
        connect(edit, &QLineEdit::editingFinished, this, slot);
        connect(edit, &QLineEdit::textChanged, this, slot);
    };

    iUser = new CLineEdit(bearbeiten, CQString("iUser"));
    iUser->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag());
    iUser->setze_pflicht(true);
    neues_feld(tr("Anwender"), iUser, true);
    verbinde_edit(iUser, &CAnwenderListe::changeUser);

    user_igruppe = new CComboBox(false, bearbeiten, CQString("user_igruppe"));
    neues_feld(tr("Gruppe"), user_igruppe, true);
    connect(user_igruppe, QOverload<int>::of(&QComboBox::activated), this,
            &CAnwenderListe::changeGroup);

    user_irecht = new CComboBox(false, bearbeiten, CQString("user_irecht"));
    neues_feld(tr("Recht"), user_irecht, true);

    if (fspalte_langname >= 0) {
        fedit_langname = new CLineEdit(bearbeiten);
        neues_feld(tr("Anwendername"), fedit_langname, false);
        verbinde_edit(fedit_langname, &CAnwenderListe::changeUserlang);
    }
    if (fspalte_abteilung >= 0) {
        user_cabteilung = new CComboBox(true, bearbeiten, CQString("user_cabteilung"));
        neues_feld(gui_name(e_us_s_abteilung), user_cabteilung, false);
    }
    if (fspalte_telefon >= 0) {
        fedit_telefon = new CLineEdit(bearbeiten);
        neues_feld(gui_name(e_us_s_telefon), fedit_telefon, false);
        verbinde_edit(fedit_telefon, &CAnwenderListe::changeTelefon);
    }
    if (fspalte_telefax >= 0) {
        fedit_telefax = new CLineEdit(bearbeiten);
        neues_feld(tr("Telefax"), fedit_telefax, false);
        verbinde_edit(fedit_telefax, &CAnwenderListe::changeTelefax);
    }
    if (fspalte_email >= 0) {
        fedit_email = new CLineEdit(bearbeiten);
        neues_feld(gui_name(e_us_s_email), fedit_email, false);
        verbinde_edit(fedit_email, &CAnwenderListe::changeEMail);
    }
    if (fspalte_bemerkung >= 0) {
        fedit_bemerkung = new CLineEdit(bearbeiten);
        neues_feld(tr("Bemerkung"), fedit_bemerkung, false);
        verbinde_edit(fedit_bemerkung, &CAnwenderListe::changeBemerkung);
    }

    fknopf_hinzufuegen = new QPushButton(tr("Hinzufügen"), bearbeiten);
    fknopf_hinzufuegen->setToolTip(tr("Neuen Anwender in der Datenbank anlegen"));
    fknopf_kennwort = new QPushButton(tr("&Kennwort"), bearbeiten);
    fknopf_kennwort->setToolTip(tr("Kennwort setzen"));
    fknopf_loeschen = new QPushButton(tr("&Löschen"), bearbeiten);
    fknopf_loeschen->setToolTip(tr("Anwender löschen") + "\n" + tr("(oder rechte Maustaste in Liste)"));
    fknopf_aendern = new QPushButton(tr("&Ändern"), bearbeiten);
    fknopf_aendern->setToolTip(tr("Änderungen übernehmen und in Datenbank speichern"));
    // The buttons form a block of two by two. spalte is not advanced by them, so the second pair
    // is placed at spalte + 1.
    gb->addWidget(fknopf_hinzufuegen, 0, spalte);
    gb->addWidget(fknopf_kennwort, 1, spalte);
    gb->addWidget(fknopf_loeschen, 0, spalte + 1);
    gb->addWidget(fknopf_aendern, 1, spalte + 1);
    connect(fknopf_hinzufuegen, &QPushButton::clicked, this, &CAnwenderListe::addEntry);
    connect(fknopf_kennwort, &QPushButton::clicked, this, &CAnwenderListe::changeKennwort);
    connect(fknopf_loeschen, &QPushButton::clicked, this, &CAnwenderListe::deleteEntry);
    connect(fknopf_aendern, &QPushButton::clicked, this, &CAnwenderListe::action_slot);
    fseiten->addTab(bearbeiten, tr("Bearbeiten"));

    // Page "Suchen"
    auto* suchen = new QWidget(fseiten);
    auto* gs = new QGridLayout(suchen);
    gs->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                           gib_layout_rand());
    gs->setSpacing(gib_layout_abstand());
    // neues_feld() and neues_kriterium() share this counter by reference; the second page has its
    // own grid and starts again at 0.
    spalte = 0;
    // A criterion starts unchecked with its field inactive. The slot hangs on clicked, which
    // setChecked() does not emit, so code that checks a box must call the toggle slot itself, as
    // lese_anwenderliste() does with toggleUser().
    auto neues_kriterium = [&](const QString& titel, QWidget* feld, void (CAnwenderListe::*slot)()) {
        auto* box = new QCheckBox(titel, suchen);
        box->setEnabled(true);
        box->setChecked(false);
        gs->addWidget(box, 0, spalte);
        gs->addWidget(feld, 1, spalte);
        if (auto* edit = qobject_cast<CLineEdit*>(feld))
            edit->setze_aktiv(false);
        else
            feld->setEnabled(false);
        connect(box, &QCheckBox::clicked, this, slot);
        ++spalte;
        return box;
    };
    fsuch_anwender = new CLineEdit(suchen);
    fcheck_anwender = neues_kriterium(tr("&Anwender"), fsuch_anwender, &CAnwenderListe::toggleUser);
    user_sgruppe = new CComboBox(false, suchen, CQString("user_sgruppe"));
    fcheck_gruppe = neues_kriterium(tr("&Gruppe"), user_sgruppe, &CAnwenderListe::toggleGruppe);
    user_srecht = new CComboBox(false, suchen, CQString("user_srecht"));
    fcheck_recht = neues_kriterium(tr("&Recht"), user_srecht, &CAnwenderListe::toggleRecht);
    if (fspalte_langname >= 0) {
        fsuch_langname = new CLineEdit(suchen);
        fcheck_langname = neues_kriterium(tr("Anwendername"), fsuch_langname,
                                          &CAnwenderListe::toggleUserlang);
    }
    if (fspalte_abteilung >= 0) {
        user_sabteilung = new CComboBox(true, suchen, CQString("user_sabteilung"));
        fcheck_abteilung = neues_kriterium(tr("Abteilung"), user_sabteilung,
                                           &CAnwenderListe::toggleAbteilung);
    }
    if (fspalte_telefon >= 0) {
        fsuch_telefon = new CLineEdit(suchen);
        fcheck_telefon = neues_kriterium(gui_name(e_us_s_telefon), fsuch_telefon,
                                         &CAnwenderListe::toggleTelefon);
    }
    if (fspalte_telefax >= 0) {
        fsuch_telefax = new CLineEdit(suchen);
        fcheck_telefax = neues_kriterium(tr("Telefax"), fsuch_telefax, &CAnwenderListe::toggleTelefax);
    }
    if (fspalte_email >= 0) {
        fsuch_email = new CLineEdit(suchen);
        fcheck_email = neues_kriterium(gui_name(e_us_s_email), fsuch_email,
                                       &CAnwenderListe::toggleEMail);
    }
    if (fspalte_hostname >= 0) {
        fsuch_hostname = new CLineEdit(suchen);
        fcheck_hostname = neues_kriterium(tr("Hostname"), fsuch_hostname,
                                          &CAnwenderListe::toggleHostname);
    }
    fknopf_suchen = new QPushButton(tr("&Suchen"), suchen);
    gs->addWidget(fknopf_suchen, 1, spalte);
    connect(fknopf_suchen, &QPushButton::clicked, this, &CAnwenderListe::findEntries);
    fseiten->addTab(suchen, tr("Suchen"));

    ff3 = new QShortcut(QKeySequence(QKeySequence::FindNext), this);
    // Window-wide context, so the find-next key works while the focus is in a field or a button of
    // the same window, too.
    ff3->setContext(Qt::WindowShortcut);
    connect(ff3, &QShortcut::activated, this, &CAnwenderListe::ff3button_clicked);

    fuelle_gruppen();
    // Both boxes are filled in the order of the right numbers, which makes the box index usable as
    // the right.
    for (int index = 0; index < anzahl_rechte(); ++index) {
        user_irecht->addItem(recht_name(index));
        user_srecht->addItem(recht_name(index));
    }
    fgitter->addWidget(fseiten, 0, 0);
}

// Keeps fgruppen_ids and both group boxes in step: entry i of a box belongs to fgruppen_ids[i].
// With the ids 3 and 7, box index 1 means group 7. The three must be changed together.
void CAnwenderListe::fuelle_gruppen()
{
    fgruppen_ids.clear();
    user_igruppe->clear();
    user_sgruppe->clear();
    for (const anwenderliste::SGruppe& gruppe : anwenderliste::gib_gruppen()) {
        fgruppen_ids.append(gruppe.id);
        user_igruppe->addItem(gruppe.name);
        user_sgruppe->addItem(gruppe.name);
    }
}

// The mark and copy buttons belong to the surrounding window, not to this widget. Without that
// window, or without one of the buttons, the connection is left out.
void CAnwenderListe::verbinde_fensterknoepfe()
{
    CBenutzerVerwaltung* fenster = gib_benutzerverwaltung();
    if (!fenster) return;
    if (QPushButton* knopf = fenster->gib_markierknopf())
        connect(knopf, &QPushButton::clicked, this, &CAnwenderListe::fmarkbutton_clicked);
    if (QPushButton* knopf = fenster->gib_kopierknopf())
        connect(knopf, &QPushButton::clicked, this, &CAnwenderListe::fcopybutton_clicked);
}

bool CAnwenderListe::hat_abteilungsspalte() const
{
    // The leading :: picks the free function; without it the method would call itself.
    return ::hat_abteilungsspalte();
}

// The group ids are cleared first, so while the rows are read zeige_anwender() finds no group and
// falls back to index 0. The right index is therefore set at the end, after the boxes have been
// refilled.
void CAnwenderListe::aktualisiere_anwenderliste()
{
    fgruppen_ids.clear();
    abteilungsliste().clear();
    lese_anwenderliste();
    fuelle_gruppen();
    const int position = fgruppen_ids.indexOf(fgruppen_id);
    // A group that no longer exists falls back to the first entry, and empty boxes get -1, which
    // is no selection.
    const int index = position >= 0 ? position : (user_igruppe->count() > 0 ? 0 : -1);
    user_igruppe->setCurrentIndex(index);
    user_sgruppe->setCurrentIndex(index);
}

// Reads all users into the grid and loads the first one. The boxes and the hidden columns are
// updated on each call with an open database, but the rows are read again only when they have not
// been read yet or the setting asks for it.
void CAnwenderListe::lese_anwenderliste()
{
    fkennwort.clear();
    abteilungsliste().clear();
    fcheck_anwender->setChecked(true);
    fcheck_gruppe->setChecked(false);

    CBVDataBase* datenbank = gib_bv_datenbank();
    if (!datenbank) return;
    CCDataBase* verbindung = datenbank->gib_ccdb();
    if (!verbindung || !verbindung->ist_offen()) return;

    // The ids and the column for the stored password form are shown just while SQL debugging is
    // on. They are hidden, not left out, because lade_zeile() takes its values from them.
    const bool mit_debug = verbindung->gib_sql_debug() >= 1;
    flistTable->setColumnHidden(0, !mit_debug);
    flistTable->setColumnHidden(fspalte_gid, !mit_debug);
    flistTable->setColumnHidden(fspalte_kennwort_h, !mit_debug);

    if (CBVDataBase::ist_anwenderliste_gelesen() &&
        !gib_einstellung(CQString("/BV-DB/Anwender_Tabelle_neulesen")).toBool())
        return;

    // From here on every exit has to run aufraeumen(); otherwise the wait cursor stays and the
    // grid remains silent. The blocking keeps cellChanged from reaching WertGeaendert while cells
    // are filled.
    blockiere_signale(true);
    setze_wartecursor(true);
    flistTable->loesche_alle_zeilen();
    auto aufraeumen = [this]() {
        setze_wartecursor(false);
        blockiere_signale(false);
    };

    SBenutzerTabelle t;
    if (!anwenderliste::gib_benutzertabelle(t)) {
        aufraeumen();
        return;
    }

    // The first eight fields have fixed result positions: id 0, group 1, lock 2, login 3, logoff
    // 4, name 5, password form 6, right 7. The reading loop below uses these numbers, so order and
    // numbers must change together.
    CNamen n(t);
    CQString sql = CQString("SELECT %1").arg(n(e_us_r_id));
    for (unsigned int id : {e_us_g_ggid, e_us_b_lock, e_us_v_login, e_us_v_logoff,
                            e_us_s_username, e_us_s_kennwort, e_us_s_right})
        sql += CQString(",%1").arg(n(id));
    int position = 8;
    // Appends a column to the SELECT and returns its position in the result, or -1 when the grid
    // has no such column. With telephone and e-mail as the only optional columns these get 8 and
    // 9, and the modules 10 to 14. The calls must therefore run in the order in which the fields
    // shall stand.
    auto optional = [&](int tabellenspalte, unsigned int id) {
        if (tabellenspalte < 0) return -1;
        sql += CQString(",%1").arg(n(id));
        return position++;
    };
    const int p_langname = optional(fspalte_langname, e_us_s_userlang);
    const int p_abteilung = optional(fspalte_abteilung, e_us_s_abteilung);
    const int p_telefon = optional(fspalte_telefon, e_us_s_telefon);
    const int p_telefax = optional(fspalte_telefax, e_us_s_telefax);
    const int p_email = optional(fspalte_email, e_us_s_email);
    const int p_hostname = optional(fspalte_hostname, e_us_s_hostname);
    int p_sektor[5] = {-1, -1, -1, -1, -1};
    if (fspalte_sektor >= 0) {
        for (int modus = 0; modus < 5; ++modus)
            p_sektor[modus] = optional(fspalte_sektor + modus, BV_MODUL_SPALTEN[modus]);
    }
    const int p_bemerkung = optional(fspalte_bemerkung, e_us_s_bemerkung);
    sql += CQString(" FROM %1").arg(t.name);
    sql += CQString(" ORDER BY %1 ASC;").arg(n(e_us_s_username));

    auto abfrage = anwenderliste::fuehre_aus(t, n, sql, CSqlFelder(), "load");
    if (!abfrage) {
        aufraeumen();
        anwenderliste::melde_zugriffsfehler(this);
        return;
    }

    // The group list is copied once and searched for each row, which saves fetching it anew per
    // user.
    const std::vector<anwenderliste::SGruppe> gruppen = anwenderliste::gib_gruppen();
    // position has counted the appended fields, so it is now the number of fields in the result.
    const int spaltenzahl = position;
    int r = 0;
    while (abfrage->next()) {
        if (!abfrage->isValid()) continue;
        if (verbindung->gib_sql_debug() > 1) {
            QString zeile;
            for (int i = 0; i < spaltenzahl; ++i)
                zeile += (i == 6 ? QStringLiteral("****") : abfrage->value(i).toString()) + ": :";
            CQCat::gib_instanz()->info(CQString(zeile));
        }
        auto text = [&](int pos) {
            return pos < 0 ? CQString() : verbindung->gib_text(abfrage->value(pos));
        };
        const int gruppen_id = verbindung->gib_int(abfrage->value(1));
        // The first user in name order becomes the current one for the time being; lade_zeile(0)
        // below sets both values again from the sorted grid.
        if (r == 0) {
            fanwender_id = verbindung->gib_int(abfrage->value(0));
            fgruppen_id = gruppen_id;
        }
        flistTable->setNumRows(r + 1);
        flistTable->setze_text(r, 0, text(0));
        flistTable->setze_text(r, fspalte_gid, text(1));
        flistTable->setze_text(r, fspalte_lock, text(2));
        setze_zeitzelle(flistTable, r, fspalte_login, verbindung->gib_datum_zeit(abfrage->value(3)));
        setze_zeitzelle(flistTable, r, fspalte_logoff, verbindung->gib_datum_zeit(abfrage->value(4)));
        flistTable->setze_text(r, fspalte_anwender, text(5));
        // A group id that is not in the list is shown as its number, so the user's assignment
        // stays visible.
        CQString gruppe = text(1);
        for (const anwenderliste::SGruppe& g : gruppen) {
            if (g.id == gruppen_id) {
                gruppe = g.name;
                break;
            }
        }
        flistTable->setze_text(r, fspalte_gruppe, gruppe);
        setze_kennwortzellen(r, text(6));
        flistTable->setze_text(r, fspalte_recht, recht_name(recht_aus_kennung(text(7))));
        const std::pair<int, int> optionale[] = {
            {fspalte_langname, p_langname}, {fspalte_abteilung, p_abteilung},
            {fspalte_telefon, p_telefon},   {fspalte_telefax, p_telefax},
            {fspalte_email, p_email},       {fspalte_hostname, p_hostname}};
        for (const auto& [tabellenspalte, pos] : optionale) {
            if (tabellenspalte >= 0) flistTable->setze_text(r, tabellenspalte, text(pos));
        }
        // Collects the departments for the boxes while reading, so they offer just values that
        // users have.
        if (p_abteilung >= 0 && !text(p_abteilung).isEmpty()) ergaenze_abteilung(text(p_abteilung));
        for (int modus = 0; modus < 5; ++modus) {
            if (p_sektor[modus] < 0) continue;
            auto* zelle = new QTableWidgetItem(QString());
            // The module cells carry a check state and no text. Both flags are removed first, and
            // the box becomes clickable again for administrators alone; for others it just shows
            // the value.
            Qt::ItemFlags flags = zelle->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
            if (darf_verwalten()) flags |= Qt::ItemIsUserCheckable;
            zelle->setFlags(flags);
            zelle->setCheckState(verbindung->gib_bool(abfrage->value(p_sektor[modus]), false)
                                     ? Qt::Checked
                                     : Qt::Unchecked);
            flistTable->setItem(r, fspalte_sektor + modus, zelle);
        }
        if (fspalte_bemerkung >= 0) {
            flistTable->setze_text(r, fspalte_bemerkung, text(p_bemerkung));
            // The remark is changed through its field on the edit page, so the cell itself does
            // not accept input.
            if (QTableWidgetItem* zelle = flistTable->item(r, fspalte_bemerkung))
                zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
        }
        ++r;
    }
    abfrage.reset();

    // Set after the rows have been read completely. The error exits above leave it as it was, so a
    // first read that failed is tried again on the next call.
    CBVDataBase::setze_anwenderliste_gelesen(true);
    flistTable->resizeColumnsToContents();
    flistTable->resizeRowsToContents();
    flistTable->setze_sortierung(fspalte_anwender, true, true);
    // Signals are released before the first row is chosen and loaded. Row 0 is the first one after
    // the sort, not necessarily the first one read.
    aufraeumen();
    waehle_zeile(0, true, true);
    lade_zeile(0);
    // The user criterion was checked by code above, which sends no clicked signal; this call makes
    // its field active to match.
    toggleUser();
}

// Both cells show just asterisks, and the stored form itself lies in the data role of the second
// cell. lade_zeile() gets it from there, while the text, which is what the copy button takes, does
// not reveal it. An empty form clears the role, so nothing of an earlier user remains.
void CAnwenderListe::setze_kennwortzellen(int zeile, const CQString& kennwort)
{
    if (zeile < 0 || zeile >= flistTable->rowCount()) return;
    const bool leer = kennwort.isEmpty();
    flistTable->setze_text(zeile, fspalte_kennwort, leer ? CQString() : CQString("***"));
    flistTable->setze_text(zeile, fspalte_kennwort_h, leer ? CQString() : CQString("****"));
    if (QTableWidgetItem* zelle = flistTable->item(zeile, fspalte_kennwort_h))
        zelle->setData(ROLLE_KENNWORT, leer ? QVariant() : QVariant(QString(kennwort)));
}

void CAnwenderListe::ergaenze_abteilung(const CQString& text)
{
    if (text.isEmpty() || !user_cabteilung) return;
    QStringList& liste = abteilungsliste();
    // A known department needs no work unless the box is still empty, which happens when the list
    // was filled but the box was not.
    if (user_cabteilung->count() > 0 && liste.contains(text)) return;
    const bool gesperrt = blockSignals(true);
    liste.append(text);
    // The shared list is kept sorted and without duplicates; std::unique removes neighbours alone
    // and so depends on the sort before it. Adding "Lager" to "Einkauf", "Verkauf" gives
    // "Einkauf", "Lager", "Verkauf".
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    user_cabteilung->clear();
    user_cabteilung->addItems(liste);
    if (user_sabteilung) {
        user_sabteilung->clear();
        user_sabteilung->addItems(liste);
    }
    // Refilling the box loses its current text, so the new department is set again as the shown
    // one.
    user_cabteilung->setze_aktuellen_text(text);
    blockSignals(gesperrt);
}

// Makes a grid row the current user: first the members are filled, then zeige_anwender() shows
// them. fzeile_laedt has to be set before and is cleared there, because setting the fields
// triggers their change slots. Those would otherwise take the text for input, and changeUser()
// would search the grid for the name.
void CAnwenderListe::lade_zeile(int zeile)
{
    if (!flistTable || zeile < 0) return;
    fzeile_laedt = true;
    auto zelle = [&](int spalte) {
        // An absent optional column gives an empty text, which also clears the value left from the
        // previous user.
        return spalte < 0 ? CQString() : flistTable->gib_zellen_text(zeile, spalte);
    };
    fanwender_id = zelle(0).toInt();
    fgruppen_id = zelle(fspalte_gid).toInt();
    fanwender = zelle(fspalte_anwender);
    frecht = zelle(fspalte_recht);
    // The cell text is just asterisks; the stored form comes from the data role that
    // setze_kennwortzellen() wrote.
    const QTableWidgetItem* kennwort = flistTable->item(zeile, fspalte_kennwort_h);
    fkennwort = kennwort ? CQString(kennwort->data(ROLLE_KENNWORT).toString()) : CQString();
    fanwendername = zelle(fspalte_langname);
    fabteilung = zelle(fspalte_abteilung);
    ftelefon = zelle(fspalte_telefon);
    ftelefax = zelle(fspalte_telefax);
    femail = zelle(fspalte_email);
    fhostname = zelle(fspalte_hostname);
    fbemerkung = zelle(fspalte_bemerkung);
    zeige_anwender();
}

// Writes the members into the edit and the search fields alike, so a search can start from the
// loaded user. An unknown group shows the first entry, whereas a right without an entry shows
// none.
void CAnwenderListe::zeige_anwender()
{
    const int gruppe = std::max(0, static_cast<int>(fgruppen_ids.indexOf(fgruppen_id)));
    user_igruppe->setCurrentIndex(user_igruppe->count() > 0 ? gruppe : -1);
    user_sgruppe->setCurrentIndex(user_sgruppe->count() > 0 ? gruppe : -1);
    const int recht = recht_aus_name(frecht);
    const int rechtindex = recht < user_irecht->count() ? recht : -1;
    user_irecht->setCurrentIndex(rechtindex);
    user_srecht->setCurrentIndex(rechtindex);
    iUser->setze_text(fanwender);
    fsuch_anwender->setze_text(fanwender);
    const std::pair<CLineEdit*, const CQString*> paare[] = {
        {fedit_langname, &fanwendername}, {fsuch_langname, &fanwendername},
        {fedit_telefon, &ftelefon},       {fsuch_telefon, &ftelefon},
        {fedit_telefax, &ftelefax},       {fsuch_telefax, &ftelefax},
        {fedit_email, &femail},           {fsuch_email, &femail},
        {fsuch_hostname, &fhostname},     {fedit_bemerkung, &fbemerkung}};
    // Fields of absent columns are null here and are passed over.
    for (const auto& [feld, wert] : paare) {
        if (feld) feld->setze_text(*wert);
    }
    if (user_cabteilung) user_cabteilung->setze_aktuellen_text(fabteilung);
    if (user_sabteilung) user_sabteilung->setze_aktuellen_text(fabteilung);
    // The buttons are set while fzeile_laedt still holds, and the flag falls last; clearing it
    // earlier would let the change slots treat the loaded texts as typed.
    setze_knoepfe(true);
    fzeile_laedt = false;
}

// Adding and the other three actions exclude each other: a name found in the grid allows change,
// delete and password, a new name allows adding. An empty or invalid name, or a user without
// administration rights, disables all four.
void CAnwenderListe::setze_knoepfe(bool vorhanden)
{
    fbearbeiten = vorhanden;
    const bool name_ok = !iUser->gib_text().isEmpty() && iUser->ist_gueltig();
    const bool frei = name_ok && darf_verwalten();
    fknopf_hinzufuegen->setEnabled(frei && !fbearbeiten);
    fknopf_aendern->setEnabled(frei && fbearbeiten);
    fknopf_loeschen->setEnabled(frei && fbearbeiten);
    fknopf_kennwort->setEnabled(frei && fbearbeiten);
}

// Sets the state directly and does not count nested calls: the first release lifts the blocking,
// however often it was requested.
void CAnwenderListe::blockiere_signale(bool sperren)
{
    blockSignals(sperren);
    if (flistTable) flistTable->blockSignals(sperren);
}

// Runs on each keystroke. While a row is loading the name is known to exist, so the buttons get
// true and the search is skipped; otherwise they start with false and folge_namen() decides.
void CAnwenderListe::changeUser()
{
    setze_knoepfe(fzeile_laedt);
    const CQString name = iUser->gib_text();
    if (name.isEmpty() || !iUser->ist_gueltig() || fzeile_laedt) return;
    folge_namen(name);
}

// Marks the first row whose name equals the typed one exactly and switches the buttons
// accordingly. While "Meier" is being typed, "Mei" counts as a new name unless such a user exists.
void CAnwenderListe::folge_namen(const CQString& name)
{
    hebe_markierung_auf();
    bool gefunden = false;
    for (int r = 0; r < flistTable->rowCount(); ++r) {
        if (flistTable->gib_zellen_text(r, fspalte_anwender) == name) {
            waehle_zeile(r, true, true);
            gefunden = true;
            break;
        }
    }
    // An unknown name has no stored password form, so the one of the previously loaded user must
    // not stay behind.
    if (!gefunden) fkennwort.clear();
    setze_knoepfe(gefunden);
}

void CAnwenderListe::changeUserlang()
{
    // While a row loads, the member already holds the value being shown, so copying it back is
    // left out. The four slots that follow work the same way for their fields.
    if (!fzeile_laedt && fedit_langname) fanwendername = fedit_langname->gib_text();
}

void CAnwenderListe::changeTelefon()
{
    if (!fzeile_laedt && fedit_telefon) ftelefon = fedit_telefon->gib_text();
}

void CAnwenderListe::changeTelefax()
{
    if (!fzeile_laedt && fedit_telefax) ftelefax = fedit_telefax->gib_text();
}

void CAnwenderListe::changeEMail()
{
    if (!fzeile_laedt && fedit_email) femail = fedit_email->gib_text();
}

void CAnwenderListe::changeBemerkung()
{
    if (!fzeile_laedt && fedit_bemerkung) fbemerkung = fedit_bemerkung->gib_text();
}

// The flag marks the change of selection as made by the code. It is set to false at the end and
// not to its former value, so a caller that has set it must set it again afterwards.
void CAnwenderListe::hebe_markierung_auf()
{
    fmarkierung_laeuft = true;
    if (flistTable) flistTable->hebe_auswahl_auf();
    fmarkierung_laeuft = false;
}

// With aufheben the old selection is dropped even when zeile is out of range; such a row then
// selects nothing. The method marks and scrolls, but does not load the row into the fields.
void CAnwenderListe::waehle_zeile(int zeile, bool zeigen, bool aufheben)
{
    if (!flistTable) return;
    if (aufheben) hebe_markierung_auf();
    if (zeile < 0 || zeile >= flistTable->rowCount() || flistTable->columnCount() <= 0) return;
    // Read after hebe_markierung_auf(), which clears the flag, and restored below. With aufheben
    // false an outer loop thus keeps its flag over several calls.
    const bool lief = fmarkierung_laeuft;
    fmarkierung_laeuft = true;
    flistTable->waehle_bereich(zeile, 0, zeile, flistTable->columnCount() - 1);
    fmarkierung_laeuft = lief;
    if (zeigen) flistTable->zeige_zelle(zeile, fspalte_lock);
}

// Moves through the marked rows. After a search the first marked row is loaded; otherwise the
// current user is first taken out of the marking. With rows 2, 5 and 9 marked and 2 loaded, one
// call leaves 5 and 9 and loads 5, the next leaves and loads 9, and a third finds nothing further,
// clears the marking and beeps.
void CAnwenderListe::gehe_zu_treffer(bool nach_suche)
{
    if (!flistTable) return;
    if (!nach_suche) {
        // The remaining rows are collected before the selection is cleared, since afterwards it
        // can no longer be asked. The current user is recognised by the id in column 0, which also
        // works after a sort.
        QList<int> zeilen;
        for (int r = 0; r < flistTable->rowCount(); ++r) {
            if (flistTable->ist_zeile_gewaehlt(r, true) &&
                flistTable->gib_zellen_text(r, 0).toInt() != fanwender_id)
                zeilen.append(r);
        }
        hebe_markierung_auf();
        if (zeilen.isEmpty()) {
            signalton();
            return;
        }
        // This mode lets the rows be marked one after the other without a new one replacing those
        // before it. The normal mode is set again after the loop.
        flistTable->setSelectionMode(QAbstractItemView::MultiSelection);
        fmarkierung_laeuft = true;
        bool erste = true;
        for (int r : zeilen) {
            // Scrolls for the first row alone, so the view stays at the next hit instead of ending
            // at the last one.
            waehle_zeile(r, erste, false);
            erste = false;
        }
        fmarkierung_laeuft = false;
        flistTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    for (int r = 0; r < flistTable->rowCount(); ++r) {
        if (flistTable->ist_zeile_gewaehlt(r, true)) {
            flistTable->zeige_zelle(r, fspalte_lock);
            lade_zeile(r);
            return;
        }
    }
    signalton();
}

void CAnwenderListe::ff3button_clicked()
{
    gehe_zu_treffer(false);
}

// Called by a click on the box and directly by lese_anwenderliste(). The toggle slots below pair
// their own box and field in the same way.
void CAnwenderListe::toggleUser()
{
    schalte_kriterium(fcheck_anwender, fsuch_anwender);
}

void CAnwenderListe::toggleGruppe()
{
    schalte_kriterium(fcheck_gruppe, user_sgruppe);
}

void CAnwenderListe::toggleRecht()
{
    schalte_kriterium(fcheck_recht, user_srecht);
}

void CAnwenderListe::toggleUserlang()
{
    schalte_kriterium(fcheck_langname, fsuch_langname);
}

void CAnwenderListe::toggleAbteilung()
{
    schalte_kriterium(fcheck_abteilung, user_sabteilung);
}

void CAnwenderListe::toggleTelefon()
{
    schalte_kriterium(fcheck_telefon, fsuch_telefon);
}

void CAnwenderListe::toggleTelefax()
{
    schalte_kriterium(fcheck_telefax, fsuch_telefax);
}

void CAnwenderListe::toggleEMail()
{
    schalte_kriterium(fcheck_email, fsuch_email);
}

void CAnwenderListe::toggleHostname()
{
    schalte_kriterium(fcheck_hostname, fsuch_hostname);
}

void CAnwenderListe::tableHeaderClicked_slot(int asection)
{
    setze_wartecursor(true);
    // A selection belongs to row positions and would mark other users once the rows have moved.
    hebe_markierung_auf();
    bool aufsteigend = true;
    // A newly chosen column starts ascending. For the column already sorted the direction is taken
    // from the header's indicator, which a click turns round.
    if (asection == flistTable->gib_sortierspalte())
        aufsteigend = flistTable->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    flistTable->sortiere(asection, aufsteigend);
    setze_wartecursor(false);
}

void CAnwenderListe::fmarkbutton_clicked()
{
    if (!flistTable) return;
    // Marks the grid from the first to the last cell; std::max keeps the end indices at 0 when
    // there are no rows or columns.
    flistTable->waehle_bereich(0, 0, std::max(0, flistTable->rowCount() - 1),
                               std::max(0, flistTable->columnCount() - 1));
}

// Builds tab-separated text, a line of headings followed by one line per selected row, and puts it
// on the clipboard. The selection decides what is copied, so it is lifted only after the text is
// complete.
void CAnwenderListe::fcopybutton_clicked()
{
    if (!flistTable) return;
    const bool dezimalpunkt = gib_sv_csv_dezimalpunkt().gib_wert() == E_JA;
    QString text;
    QStringList koepfe;
    for (int c = 0; c < flistTable->columnCount(); ++c) {
        if (!flistTable->ist_spalte_gewaehlt(c, false)) continue;
        const QTableWidgetItem* kopf = flistTable->horizontalHeaderItem(c);
        QString titel = kopf ? kopf->text() : QString();
        // A line break inside a heading would split the heading line when the text is pasted, so
        // it becomes a space.
        titel.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        koepfe << titel;
    }
    if (!koepfe.isEmpty()) text += koepfe.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int r = 0; r < flistTable->rowCount(); ++r) {
        if (!flistTable->ist_zeile_gewaehlt(r, false)) continue;
        QStringList zellen;
        for (int c = 0; c < flistTable->columnCount(); ++c) {
            const QTableWidgetItem* zelle = flistTable->item(r, c);
            QString wert;
            // Module cells have no text, so their check state is written as 1 or 0; a missing cell
            // counts as 0.
            if (fspalte_sektor >= 0 && c >= fspalte_sektor && c < fspalte_sektor + 5) {
                wert = zelle && zelle->checkState() == Qt::Checked ? QStringLiteral("1")
                                                                   : QStringLiteral("0");
            } else {
                wert = zelle ? zelle->text() : QString();
                // The mask is applied to the output as well, independent of what the cell shows.
                if (c == fspalte_kennwort_h && !wert.isEmpty()) wert = QStringLiteral("****");
                if (!dezimalpunkt) wert.replace(QLatin1Char('.'), QLatin1Char(','));
            }
            zellen << wert;
        }
        text += zellen.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    hebe_markierung_auf();
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void CAnwenderListe::customEvent(QEvent* ereignis)
{
    // The type is compared before the cast, so foreign events are dropped early. The event's value
    // is a row number; waehle_zeile() checks its range.
    if (!ereignis || ereignis->type() != static_cast<QEvent::Type>(CMainWindowEvent::TYP)) return;
    if (auto* e = dynamic_cast<CMainWindowEvent*>(ereignis)) waehle_zeile(e->gib_wert(), true, true);
}

// Fills the given view with the locked users and returns how many there are. The view is emptied
// first, so it shows no old rows when the table is not available or the query fails. A view of
// another class, an empty user table and an error all return 0.
int CAnwenderListe::upd_tab_lock_user(QTableView* ansicht)
{
    auto* view = dynamic_cast<CQTableView*>(ansicht);
    if (view) view->loesche_alle_zeilen();
    SBenutzerTabelle t;
    if (!view || !anwenderliste::gib_benutzertabelle(t)) return 0;
    int anzahl = gib_bv_anzahl_records(e_t_user);
    if (anzahl <= 0) return 0;

    CNamen n(t);
    CQString sql = CQString("SELECT %1").arg(n(e_us_r_id));
    for (unsigned int id : {e_us_g_ggid, e_us_v_login, e_us_v_logoff, e_us_s_username})
        sql += CQString(",%1").arg(n(id));
    // Counts the selected fields: five fixed ones at positions 0 to 4, then the long name and the
    // department if present. It must grow with each appended field, because the loop below reads
    // up to it.
    int spalten = 5;
    if (fspalte_langname >= 0) {
        sql += CQString(",%1").arg(n(e_us_s_userlang));
        ++spalten;
    }
    if (fspalte_abteilung >= 0) {
        sql += CQString(",%1").arg(n(e_us_s_abteilung));
        ++spalten;
    }
    sql += CQString(" FROM %1").arg(t.name);
    sql += CQString(" WHERE (%1=?);").arg(n(e_us_b_lock));
    CSqlFelder werte;
    // A locked user has "X" in the lock column; the value is bound instead of being written into
    // the text.
    werte.binde(QStringLiteral("X"));
    auto abfrage = anwenderliste::fuehre_aus(t, n, sql, werte, "upd_tab_lock_user");
    if (!abfrage) {
        anwenderliste::melde_zugriffsfehler(gib_hauptwidget());
        return 0;
    }
    // Not every driver knows the size of a result. Without it anzahl keeps the count of the whole
    // table, which is enough to enter the loop. The return value is counted separately: with 40
    // users, 3 of them locked, anzahl may stay 40 while 3 is returned.
    if (t.verbindung->kennt_abfragegroesse()) anzahl = abfrage->size();
    int gezaehlt = 0;
    if (anzahl > 0) {
        const std::vector<anwenderliste::SGruppe> gruppen = anwenderliste::gib_gruppen();
        while (abfrage->next()) {
            if (!abfrage->isValid()) continue;
            ++gezaehlt;
            t.verbindung->protokolliere_sql_zeile(*abfrage, spalten, false);
            const int gruppen_id = t.verbindung->gib_int(abfrage->value(1));
            QList<QVariant> zellen;
            // The order of the cells differs from the SELECT: id and name, then the optional
            // fields from position 5, then group, login and logoff. With both optional fields that
            // makes seven cells, matching spalten.
            zellen << QString(t.verbindung->gib_text(abfrage->value(0)))
                   << QString(t.verbindung->gib_text(abfrage->value(4)));
            for (int pos = 5; pos < spalten; ++pos)
                zellen << QString(t.verbindung->gib_text(abfrage->value(pos)));
            // An unknown group leaves this cell empty, whereas the main list shows the group id.
            QString gruppe;
            for (const anwenderliste::SGruppe& g : gruppen) {
                if (g.id == gruppen_id) {
                    gruppe = g.name;
                    break;
                }
            }
            // The times are passed as date values and not as formatted text, so the view receives
            // their type.
            zellen << gruppe << t.verbindung->gib_datum_zeit(abfrage->value(2))
                   << t.verbindung->gib_datum_zeit(abfrage->value(3));
            view->fuege_zeile_an(zellen, false, false);
        }
    }
    view->resizeColumnsToContents();
    view->setze_sortierindikator(-1);
    return gezaehlt;
}
