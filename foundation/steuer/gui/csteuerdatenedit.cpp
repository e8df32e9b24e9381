/*
 * Shows and edits control settings kept in a database table: a tree holds the sections of the
 * keys, and a double click on one loads its rows into the table beside it. Item edits arrive in
 * SlotData and edits in cell editors in schreibe_default; both end in schreibe_spalte, which
 * updates one column of the row with the given id. A search keeps its query open so that
 * SlotEWeiter can step through the hits, and the last hit, fgefunden, is what the value buttons
 * act on. ffuellen is set while code fills the widgets, so that the change handlers do not write
 * those values back.
 */
#include "foundation/steuer/gui/csteuerdatenedit.h"
#include "foundation/steuer/gui/sektionsbaum.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/steuer/gui/sted_delegates.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/textplatz.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSplitter>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Stands for "no value" in numbers read from the database and in type codes. It is also the upper
// limit of the spin boxes in the Default column.
constexpr int NICHT_GESETZT = 99999999;
// Role on the item in column 1 that holds the full key, because the cell shows only its last part.
constexpr int ROLLE_SCHLUESSEL = Qt::UserRole;
// Property on a cell editor that holds the id of its record, so a write does not depend on the
// editor's row.
const char* const ID_EIGENSCHAFT = "st_id";
// A Default editor of a double: its text is stored with "." as decimal point.
const char* const ZAHL_EIGENSCHAFT = "st_zahl";

// Table column -> column enumerator.
const unsigned int spalten_enum[10] = {ST_ID,  ST_KEY,   ST_MODUS, ST_INVIS,   ST_RONLY,
                                       ST_NEU, ST_KUNDE, ST_TYP,   ST_DEFAULT, ST_INFO};

// LIKE pattern of a literal text with "!" as escape character.
QString like_literal(const QString& text)
{
    // The result fits the ESCAPE '!' clause in Slot_TitemDoubleClicked. The escape character is
    // escaped as well, or a "!" in a key would be taken as the start of an escape: "a_1!" becomes
    // "a!_1!!".
    QString ergebnis;
    for (const QChar zeichen : text) {
        if (zeichen == QLatin1Char('!') || zeichen == QLatin1Char('%') ||
            zeichen == QLatin1Char('_'))
            ergebnis += QLatin1Char('!');
        ergebnis += zeichen;
    }
    return ergebnis;
}

// Makes a cell that can be selected but not edited. The caller hands the item to the table with
// setItem, which then owns it.
QTableWidgetItem* nur_lesen(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

// ---------------------------------------------------------------------------
// CtLineEdit, CtSpinBox

CtLineEdit::CtLineEdit(QWidget* eltern, CSteuerDatenEdit* editor, int zeile, int spalte)
    : CLineEdit(eltern, CQString()), feditor(editor), fzeile(zeile), fspalte(spalte)
{
    setze_ohne_euro(true);
    // A text change only sets a flag; the write waits until editing is finished. That gives one
    // database update per edit instead of one per keystroke.
    connect(this, &CLineEdit::text_changed_signal, this, &CtLineEdit::SlotTextChanged);
    connect(this, &QLineEdit::editingFinished, this, &CtLineEdit::SlotFertig);
}

CtLineEdit::~CtLineEdit() = default;

void CtLineEdit::SlotTextChanged(bool)
{
    fgeaendert = true;
}

// editingFinished also comes when the field merely loses the focus, so without a change nothing is
// written.
void CtLineEdit::SlotFertig()
{
    if (!fgeaendert || !feditor) return;
    // Cleared before the write, because a message box raised by a failed write takes the focus and
    // can make the field report the end of editing again.
    fgeaendert = false;
    if (ist_gueltig()) feditor->schreibe_default(this, gib_text());
}

CtSpinBox::CtSpinBox(QWidget* eltern, CSteuerDatenEdit* editor, int zeile, int spalte)
    : QSpinBox(eltern), feditor(editor), fzeile(zeile), fspalte(spalte)
{
    // Unlike the line edit, the spin box writes with each change of its value, so each step of the
    // arrows is an update of its own.
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &CtSpinBox::SlotValueChanged);
}

CtSpinBox::~CtSpinBox() = default;

void CtSpinBox::SlotValueChanged(int wert)
{
    if (feditor) feditor->schreibe_default(this, QString::number(wert));
}

// ---------------------------------------------------------------------------
// CSteuerDatenEdit

CSteuerDatenEdit::CSteuerDatenEdit() : QWidget(nullptr)
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    auto* raster = new QGridLayout(this);
    raster->setSpacing(3);
    raster->setContentsMargins(3, 3, 3, 3);
    auto* teiler = new QSplitter(Qt::Horizontal, this);
    // Neither the tree nor the table can be dragged down to zero width.
    teiler->setChildrenCollapsible(false);
    teiler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fbaum = new QTreeWidget(teiler);
    fbaum->setColumnCount(1);
    fbaum->header()->setVisible(false);
    ftabelle = new CTableWidget(teiler);
    ftabelle->setAutoScroll(false);
    ftabelle->horizontalHeader()->setStretchLastSection(true);
    teiler->addWidget(fbaum);
    teiler->addWidget(ftabelle);
    // Extra width goes to the table; the tree keeps its size when the window grows.
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    // The splitter spans the eight columns 0 to 7 that the button row below it uses.
    raster->addWidget(teiler, 0, 0, 1, 8);

    fbutton_neu = new QPushButton(tr("Neu"), this);
    fbutton_neu->setToolTip(tr("Neuen Steuerschlüssel anlegen"));
    fbutton_suchen = new QPushButton(tr("Suchen"), this);
    fbutton_weiter = new QPushButton(tr("Weitersuchen"), this);
    fbutton_weiter->setEnabled(false);
    flabel_suchtext = new QLabel(this);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHorizontalStretch(1);
    flabel_suchtext->setSizePolicy(politik);
    // The label shows what the user typed, so it must not be read as rich text.
    flabel_suchtext->setTextFormat(Qt::PlainText);
    fbutton_gibwert = new QPushButton(tr("Gib Wert"), this);
    fbutton_gibwert->setToolTip(tr("Zeigt den Wert der (gefunden) Steuervariablen"));
    fbutton_setzewert = new QPushButton(tr("Setze Wert"), this);
    fbutton_setzewert->setToolTip(tr("Setzt den Wert der (gefunden) Steuervariablen"));
    fbutton_hilfe = new QPushButton(tr("Generiere Hilfe"), this);
    fbutton_hilfe->setToolTip(tr("Hilfe zu den Steuerdaten generieren"));
    raster->addWidget(fbutton_neu, 1, 0);
    raster->addWidget(fbutton_suchen, 1, 1);
    raster->addWidget(fbutton_weiter, 1, 2);
    raster->addWidget(flabel_suchtext, 1, 3);
    raster->addWidget(fbutton_gibwert, 1, 4);
    raster->addWidget(fbutton_setzewert, 1, 5);
    raster->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 6);
    raster->addWidget(fbutton_hilfe, 1, 7);

    ffuellen = true;
    fpfad = CQString();
    floeschschluessel = CQString();
    fsuchtext = CQString();
    // Both brushes belong to this object and are freed in the destructor. lade_zeile uses them to
    // colour the type cell.
    fpinsel_weiss = new QBrush(Qt::white, Qt::SolidPattern);
    fpinsel_undefiniert = new QBrush(gib_pflichtfarbe(), Qt::SolidPattern);

    // Has to run before the search query is made, because it sets fdb. The signals are connected
    // after it, so this first filling reaches no slot.
    fuelle_baum();
    fsuche = std::make_unique<CSqlAbfrage>(fdb);

    connect(fbaum, &QTreeWidget::itemDoubleClicked, this,
            &CSteuerDatenEdit::Slot_TitemDoubleClicked);
    connect(ftabelle, &QTableWidget::cellClicked, this, &CSteuerDatenEdit::SlotcellClicked);
    connect(ftabelle, &CTableWidget::mouseRelease_signal, this,
            &CSteuerDatenEdit::SlotmouseReleaseEvent);
    connect(ftabelle, &QTableWidget::itemChanged, this, &CSteuerDatenEdit::SlotData);
    connect(fbutton_neu, &QPushButton::released, this, &CSteuerDatenEdit::SlotNeu);
    connect(fbutton_suchen, &QPushButton::released, this, &CSteuerDatenEdit::SlotSuchen);
    connect(fbutton_weiter, &QPushButton::released, this, &CSteuerDatenEdit::SlotEWeiter);
    connect(fbutton_gibwert, &QPushButton::released, this, &CSteuerDatenEdit::SlotGibWert);
    connect(fbutton_setzewert, &QPushButton::released, this, &CSteuerDatenEdit::SlotSetzeWert);
    connect(fbutton_hilfe, &QPushButton::released, this, &CSteuerDatenEdit::SlotHelpgen);
    ffuellen = false;
}

CSteuerDatenEdit::~CSteuerDatenEdit()
{
    ffuellen = true;
    fsuche.reset();
    // A view does not own its delegates, so they are deleted here. Each one is detached first, so
    // the table keeps no pointer to a deleted object; for a column without one, deleting null does
    // nothing.
    for (int spalte = 0; spalte < ftabelle->columnCount(); ++spalte) {
        QAbstractItemDelegate* delegate = ftabelle->itemDelegateForColumn(spalte);
        ftabelle->setItemDelegateForColumn(spalte, nullptr);
        delete delegate;
    }
    delete fpinsel_weiss;
    delete fpinsel_undefiniert;
}

// Precondition for the database work in the slots: storage, open connection, structure and table
// description must all be there. fuelle_baum sets these pointers.
bool CSteuerDatenEdit::hat_speicher() const
{
    return fsteuerdaten && fdb && fdb->ist_offen() && fstruktur && ftabdesc;
}

// With melden the refusal is shown to the user, as fits a button or click. Without it the method
// only answers, which lade_zeile uses to choose cell flags and schreibe_spalte to return its own
// error text.
bool CSteuerDatenEdit::darf_aendern(bool melden)
{
    if (gib_steuer_rechte().ist_administrator()) return true;
    if (melden)
        melde_kritisch(
            gib_hauptwidget(), gib_programmname(),
            tr("Keine Berechtigung: nur ein Administrator darf die Steuerdaten ändern!"));
    return false;
}

// Fetches the storage and its connection anew, rebuilds the tree from the keys and prepares the
// empty table with its combo boxes. It runs at construction and after a new key. Note that it
// leaves ffuellen false on each way out, whatever the value was before.
void CSteuerDatenEdit::fuelle_baum()
{
    ffuellen = true;
    fsteuerdaten = gib_steuerdaten_speicher();
    // Without storage the three derived pointers become null, so hat_speicher() answers false and
    // the other methods stay away from the database.
    if (!fsteuerdaten) {
        fdb = nullptr;
        fstruktur = nullptr;
        ftabdesc = nullptr;
        ffuellen = false;
        return;
    }
    fdb = fsteuerdaten->gib_verbindung();
    fstruktur = fsteuerdaten->gib_datenstruktur();
    ftabdesc = fsteuerdaten->gib_tabellenbeschreibung();
    // A query belongs to the connection it was made with, so a change of connection needs a new
    // one.
    if (fsuche && fsuche->gib_verbindung() != fdb) fsuche = std::make_unique<CSqlAbfrage>(fdb);

    fbaum->clear();
    // clear() has just deleted the tree items, so the remembered one must be dropped before
    // lade_neu could use it.
    fgeladen = nullptr;
    const CQString tabelle = fsteuerdaten->gib_tabellenname();
    const CQString schluessel = fsteuerdaten->gib_spaltenname(ST_KEY);
    // Table and column names cannot be bound as parameters. They go into the SQL text, so they are
    // checked first here and before the other statements built in this class.
    if (fdb && ist_sql_name(tabelle) && ist_sql_name(schluessel)) {
        const CQString sql(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 ASC").arg(schluessel, tabelle));
        CSqlAbfrage abfrage(sql, fdb);
        // If the query failed, isActive() is false and the tree simply stays empty.
        while (abfrage.isActive() && abfrage.next()) {
            fuege_sektionen_ein(fbaum, fdb->gib_text(abfrage.value(0)));
        }
    }
    fbaum->resizeColumnToContents(0);

    bereite_tabelle_vor();

    // The new delegate is set before the old one is deleted, so the table at no time refers to a
    // deleted delegate. On the first filling there is no old one.
    auto setze_delegate = [this](int spalte, STED_ComboDelegate* neu) {
        QAbstractItemDelegate* alt = ftabelle->itemDelegateForColumn(spalte);
        ftabelle->setItemDelegateForColumn(spalte, neu);
        delete alt;
    };
    auto kombi = [](const QStringList& liste, const char* aktuell) {
        return new STED_ComboDelegate(liste, CQString(aktuell), CQString(), CQString(), CQString(),
                                      false, false, 0, NICHT_GESETZT, NICHT_GESETZT);
    };
    QStringList module;
    // Modules 0 to 7 are offered, and numbers without a name are left out. SlotData turns the
    // chosen name back into its number by searching the same range, so both loops must be changed
    // together.
    for (unsigned int modul = 0; modul <= 7; ++modul) {
        const CQString name = gib_modulname(modul);
        if (!name.isEmpty()) module << name;
    }
    module << QStringLiteral("Alle");
    setze_delegate(2, kombi(module, "Alle"));
    QStringList kunden;
    CSteuerGuiDienste& dienste = gib_steuer_gui_dienste();
    // Offers the identifiers of the numbers 1 to 78 and of 93 and 94, as far as they have one.
    // SlotData searches the same numbers when it turns an identifier back, so the two places have
    // to agree.
    for (int nummer = 1; nummer <= 78; ++nummer) {
        const CQString kennung = dienste.gib_kundenversion_kennung(nummer);
        if (!kennung.isEmpty()) kunden << kennung;
    }
    for (int nummer : {93, 94}) {
        const CQString kennung = dienste.gib_kundenversion_kennung(nummer);
        if (!kennung.isEmpty()) kunden << kennung;
    }
    // Entry for "no customer version"; SlotData stores it as NULL.
    kunden << QStringLiteral("xku_leer");
    setze_delegate(6, kombi(kunden, "xku_leer"));
    QStringList typen;
    for (int typ : {ST_TYP_UNSIGNED, ST_TYP_INT, ST_TYP_DOUBLE, ST_TYP_EBOOL, ST_TYP_STRING,
                    ST_TYP_QSTRING, ST_TYP_PASSWORD, ST_TYP_COLOR})
        typen << CSteuerDatenSpeicher::gib_typname(typ);
    setze_delegate(7, kombi(typen, "string"));
    ffuellen = false;
}

// Clears the table and sets up its ten columns, where table column i shows the field
// spalten_enum[i]. The names are kept in fspalten because the header labels are set again whenever
// rows are reloaded. Without storage the names are empty.
void CSteuerDatenEdit::bereite_tabelle_vor()
{
    ftabelle->clear();
    ftabelle->setRowCount(0);
    ftabelle->setColumnCount(10);
    fspalten.clear();
    for (unsigned int spalte : spalten_enum)
        fspalten << (fsteuerdaten ? QString(fsteuerdaten->gib_spaltenname(spalte)) : QString());
    richte_variablentabelle_ein(ftabelle, fspalten);
}

// Replaces the table's rows by the keys that lie directly in the section of the item. Besides the
// double click, zeige_knoten and lade_neu call it from code. It sets ffuellen for its whole run,
// which lade_zeile relies on.
void CSteuerDatenEdit::Slot_TitemDoubleClicked(QTreeWidgetItem* item, int)
{
    ffuellen = true;
    ftabelle->clearContents();
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fspalten);

    QString pfad;
    // Walks from the item up to the root and puts each name in front: item "b" below "a" gives
    // "/a/b", and fpfad becomes "/a/b/".
    for (QTreeWidgetItem* knoten = item; knoten; knoten = knoten->parent())
        pfad.prepend(QLatin1Char('/') + knoten->text(0));
    fpfad = item ? CQString(pfad + QLatin1Char('/')) : CQString();
    fgeladen = item;

    if (hat_speicher()) {
        QStringList namen;
        // The SELECT lists the fields in the order of spalten_enum, so value i of a record belongs
        // to table column i. namen.at(1) is therefore the key column.
        for (unsigned int spalte : spalten_enum) namen << fsteuerdaten->gib_spaltenname(spalte);
        const CQString tabelle = fsteuerdaten->gib_tabellenname();
        bool namen_ok = ist_sql_name(tabelle);
        for (const QString& name : namen) namen_ok = namen_ok && ist_sql_name(name);
        if (namen_ok) {
            const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIKE ? ESCAPE '!'")
                                   .arg(namen.join(QLatin1Char(',')), tabelle, namen.at(1)));
            CSqlFelder werte;
            // For the section "/a/b" the pattern is "/a/b/%". The closing slash keeps out
            // neighbours such as "/a/bc/x", and the path itself is escaped so that a "_" in it
            // matches only itself.
            werte.binde(QVariant(like_literal(pfad + QLatin1Char('/')) + QLatin1Char('%')));
            CSqlAbfrage abfrage(sql, werte, fdb);
            // Sorting is off during the filling. Otherwise a row could move as soon as its sort
            // cell is set, and lade_zeile would put the remaining cells into another row.
            const bool sortiert = ftabelle->isSortingEnabled();
            ftabelle->setSortingEnabled(false);
            while (abfrage.isActive() && abfrage.next()) {
                QVariantList zeile;
                for (int i = 0; i < 10; ++i) zeile << abfrage.value(i);
                // LIKE also returns keys from deeper sections, such as "/a/b/c/d" for "/a/b".
                // Comparing the section path leaves only the section's own keys.
                if (sektionspfad(fdb->gib_text(zeile.at(1))) == pfad) lade_zeile(zeile);
            }
            ftabelle->setSortingEnabled(sortiert);
        }
    }
    ftabelle->resizeColumnToContents(0);
    // The Default editors show their widest value.
    int breite = ftabelle->columnWidth(8);
    for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile) {
        // Only some types have an editor in this column, so the pointer can be null.
        if (QWidget* zelleneditor = ftabelle->cellWidget(zeile, 8))
            breite = std::max(breite, zelleneditor->sizeHint().width());
    }
    ftabelle->setColumnWidth(8, breite);
    ffuellen = false;
}

// Appends one row from ten values in the order of spalten_enum. The caller must have set ffuellen
// and switched sorting off, because setting the cells raises itemChanged and the row number has to
// stay valid until the end.
void CSteuerDatenEdit::lade_zeile(const QVariantList& werte)
{
    // Asked once and without a message: users who may not change anything still see the row, but
    // with cells that cannot be edited.
    const bool aendern = darf_aendern(false);
    const int zeile = ftabelle->rowCount();
    ftabelle->insertRow(zeile);

    const int id = fdb->gib_int_oder_minus1(werte.at(0));
    auto* id_item = nur_lesen(QString());
    // Stored as a number, not as text, so that sorting is numeric (9 before 10) and the slots can
    // read it back with toInt().
    id_item->setData(Qt::DisplayRole, id);
    ftabelle->setItem(zeile, 0, id_item);

    const QString schluessel = fdb->gib_text(werte.at(1));
    const QStringList teile = teile_von(schluessel);
    // The key "/a/b/c" appears as "c", since the tree already shows the section. The slots take
    // the full key from the role set below.
    auto* element = nur_lesen(teile.isEmpty() ? schluessel : teile.last());
    element->setData(ROLLE_SCHLUESSEL, schluessel);
    ftabelle->setItem(zeile, 1, element);

    const Qt::ItemFlags editierbar =
        aendern ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable)
                : (Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    const Qt::ItemFlags pruefbar =
        aendern ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable)
                : (Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    const int modus = fdb->gib_int_roh(werte.at(2));
    // Both 99 and "not set" appear as "Alle". When the user picks "Alle", SlotData writes 99.
    auto* modus_item =
        new QTableWidgetItem((modus == 99 || modus == NICHT_GESETZT)
                                 ? QStringLiteral("Alle")
                                 : QString(gib_modulname(static_cast<unsigned>(modus))));
    modus_item->setFlags(editierbar);
    ftabelle->setItem(zeile, 2, modus_item);

    for (int spalte : {3, 4}) {
        auto* flagge = new QTableWidgetItem();
        flagge->setFlags(pruefbar);
        flagge->setCheckState(fdb->gib_bool(werte.at(spalte), false) ? Qt::Checked : Qt::Unchecked);
        ftabelle->setItem(zeile, spalte, flagge);
    }
    // For information only: the flag is written by SlotNeu, and SlotData ignores this column.
    ftabelle->setItem(zeile, 5,
                      nur_lesen(fdb->gib_bool(werte.at(5), false) ? QStringLiteral("true")
                                                                  : QStringLiteral("false")));

    const int kunde = fdb->gib_int_roh(werte.at(6));
    // A number that is not set gets the same text that the combo box offers for it, so it can be
    // chosen and stored again.
    auto* kunde_item = new QTableWidgetItem(
        kunde == NICHT_GESETZT
            ? QStringLiteral("xku_leer")
            : QString(gib_steuer_gui_dienste().gib_kundenversion_kennung(kunde)));
    kunde_item->setFlags(editierbar);
    ftabelle->setItem(zeile, 6, kunde_item);

    const int typ = fdb->gib_int_roh(werte.at(7));
    const QString typname = CSteuerDatenSpeicher::gib_typname(typ);
    auto* typ_item = new QTableWidgetItem(typname);
    typ_item->setFlags(editierbar);
    // An undefined type stands out by its colour. SlotNeu stores no type with a new key, so the
    // user still has to pick one here.
    typ_item->setBackground(typname == QLatin1String("undefiniert") ? *fpinsel_undefiniert
                                                                    : *fpinsel_weiss);
    ftabelle->setItem(zeile, 7, typ_item);

    const QString standard = fdb->gib_text(werte.at(8));
    const bool kennwort = ist_kennwort(CQString(schluessel), typ);
    auto* standard_item = new QTableWidgetItem(kennwort ? sterne(standard.size()) : standard);
    // Not editable in place: the value is changed through the editor laid over the cell or, for a
    // boolean, through the check box set further down.
    standard_item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    ftabelle->setItem(zeile, 8, standard_item);
    QWidget* zelleneditor = nullptr;
    // The type decides how the default is edited: whole numbers get a spin box, floating-point
    // numbers a line edit with a validator, texts and colours a plain line edit. A boolean uses
    // the item itself, and other types show only the item's text.
    if (typ == ST_TYP_UNSIGNED || typ == ST_TYP_INT) {
        auto* box = new CtSpinBox(nullptr, this, zeile, 8);
        // Setting range and value would emit valueChanged, which is connected to the write. The
        // blocker lasts until the end of this branch.
        const QSignalBlocker sperre(box);
        // The range must be set before the value, because setValue() cuts to the current range:
        // with the preset 0 to 99 a stored 250 would become 99. Signed numbers start at -99999,
        // unsigned ones at 0.
        box->setRange(typ == ST_TYP_INT ? -99999 : 0, NICHT_GESETZT);
        bool ok = false;
        const int zahl = standard.toInt(&ok, 10);
        // A text that is no whole number, an empty one included, is shown as 0. Nothing is stored
        // by that; a write needs a change by the user.
        box->setValue(ok ? zahl : 0);
        zelleneditor = box;
    } else if (typ == ST_TYP_DOUBLE) {
        auto* edit = new CtLineEdit(nullptr, this, zeile, 8);
        const QSignalBlocker sperre(edit);
        edit->setze_dezimalpunkt_lassen(true);
        // The edit is the validator's parent and frees it.
        edit->setze_validator(new CDoubleValidator(-99999999.0, 99999999.0, 9, edit));
        edit->setze_farbe(gib_pflichtfarbe());
        edit->setze_text(CQString(QString::number(CQString(standard).toDouble(), 'g', 6)));
        // Tells schreibe_default to turn a decimal comma into a point before it stores the text.
        edit->setProperty(ZAHL_EIGENSCHAFT, true);
        zelleneditor = edit;
    } else if (typ == ST_TYP_EBOOL) {
        // The text is removed so that the cell shows only the check box.
        standard_item->setText(QString());
        standard_item->setFlags(pruefbar);
        // Only the exact text "Ja" counts as set. SlotData writes "Ja" or "Nein" in return.
        standard_item->setCheckState(standard == QLatin1String("Ja") ? Qt::Checked : Qt::Unchecked);
    } else if (typ == ST_TYP_STRING || typ == ST_TYP_QSTRING || typ == ST_TYP_COLOR) {
        auto* edit = new CtLineEdit(nullptr, this, zeile, 8);
        const QSignalBlocker sperre(edit);
        edit->setze_text(CQString(standard));
        zelleneditor = edit;
    }
    if (zelleneditor) {
        // schreibe_default reads the id from here. Without this property it would drop the edit.
        zelleneditor->setProperty(ID_EIGENSCHAFT, id);
        // An editor does not follow the flags of the item below it, so it has to be disabled
        // separately for users without the right.
        zelleneditor->setEnabled(aendern);
        // From here on the table owns the editor and deletes it with the row.
        ftabelle->setCellWidget(zeile, 8, zelleneditor);
    }

    auto* info_item = new QTableWidgetItem(fdb->gib_text(werte.at(9)));
    info_item->setFlags(editierbar);
    ftabelle->setItem(zeile, 9, info_item);
}

// A key counts as a password by its stored type or because the program variable of that name says
// so. A key without a variable, or with one of another class, gives null in the cast and thus
// false.
bool CSteuerDatenEdit::ist_kennwort(const CQString& schluessel, int typ) const
{
    if (typ == ST_TYP_PASSWORD) return true;
    auto* text =
        dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable(schluessel.toStdString()));
    return text && text->ist_kennwort();
}

// Does nothing; SlotmouseReleaseEvent handles clicks into the table.
void CSteuerDatenEdit::SlotcellClicked(int, int) {}

// Acts on the current cell after a click: in column 1 it offers to delete the key, in column 9 it
// opens the editor for the remark. Clicks in other columns need nothing here.
void CSteuerDatenEdit::SlotmouseReleaseEvent()
{
    if (ffuellen) return;
    const int zeile = ftabelle->currentRow();
    const int spalte = ftabelle->currentColumn();
    // The current row is -1 as long as no cell is current.
    if (zeile < 0) return;
    QTableWidgetItem* element = ftabelle->item(zeile, 1);
    if (!element) return;
    const CQString schluessel(element->data(ROLLE_SCHLUESSEL).toString());
    if (spalte == 1) {
        // Deleting is offered only for keys that the storage reports as new.
        if (!fsteuerdaten || !fsteuerdaten->ist_neuer_schluessel(schluessel)) return;
        // Slot_Delete takes no arguments, so the key is handed over in this member. It must be set
        // before the menu opens, because the slot runs while exec() is still waiting.
        floeschschluessel = schluessel;
        QMenu menue(this);
        QAction* loeschen = menue.addAction(gib_steuer_gui_dienste().gib_icon_minicross(),
                                            tr("Löschen Steuerschlüssel '%1'").arg(schluessel));
        menue.addAction(tr("Quit"));
        connect(loeschen, &QAction::triggered, this, &CSteuerDatenEdit::Slot_Delete);
        menue.exec(QCursor::pos());
    } else if (spalte == 9) {
        bearbeite_bemerkung(zeile);
    }
}

// Turns a key into the path of a file directly inside the folder. Slashes become "+", while
// control characters and characters that Windows forbids in file names become "_": "/a/b:c" gives
// "+a+b_c.html". The result is empty for an empty key and for a path that would leave the folder.
QString CSteuerDatenEdit::gib_bemerkungsdatei(const QString& ordner, const QString& schluessel)
{
    QString name;
    for (const QChar zeichen : schluessel) {
        if (zeichen == QLatin1Char('/')) {
            name += QLatin1Char('+');
        } else if (zeichen.unicode() < 32 || zeichen == QLatin1Char('\\') ||
                   QStringLiteral(":*?\"<>|").contains(zeichen)) {
            name += QLatin1Char('_');
        } else {
            name += zeichen;
        }
    }
    if (name.isEmpty()) return QString();
    name += QStringLiteral(".html");
    const QDir verzeichnis(ordner);
    const QString pfad = QDir::cleanPath(verzeichnis.absoluteFilePath(name));
    // absolutePath() of a file is its directory, so after cleaning it must equal the folder
    // itself; a subfolder is refused too.
    if (QFileInfo(pfad).absolutePath() != QDir::cleanPath(verzeichnis.absolutePath()))
        return QString();
    return pfad;
}

// Lets the user edit the remark as HTML and stores it twice, first in the database and then in a
// file. If the database refuses it, the file is not touched. If only the file fails, the user is
// told and the database keeps the new text.
void CSteuerDatenEdit::bearbeite_bemerkung(int zeile)
{
    QTableWidgetItem* id_item = ftabelle->item(zeile, 0);
    QTableWidgetItem* element = ftabelle->item(zeile, 1);
    QTableWidgetItem* info = ftabelle->item(zeile, 9);
    if (!id_item || !element || !info) return;
    if (!darf_aendern(true)) return;
    const CQString schluessel(element->data(ROLLE_SCHLUESSEL).toString());
    CQString html(info->text());
    // The editor works on the local copy, so a false result leaves cell, database and file as they
    // were.
    if (!gib_steuer_gui_dienste().bearbeite_html(
            nullptr, CQString(tr("Bearbeite st_info von %1").arg(schluessel)), html))
        return;
    // The remark is the column st_info (the help page reads it) and a file.
    const CQString fehler =
        schreibe_spalte(id_item->data(Qt::DisplayRole).toInt(), ST_INFO, QVariant(QString(html)));
    if (!fehler.isEmpty()) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(), fehler);
        return;
    }
    // The database already has the text; without the flag setText() would reach SlotData and write
    // it a second time.
    ffuellen = true;
    info->setText(html);
    ffuellen = false;

    const QString ordner =
        gib_support_dir(false).absolutePath() + gib_pfad_trenner() + QStringLiteral("steuer_data");
    const QString pfad = gib_bemerkungsdatei(ordner, schluessel);
    // Prepared here because two ways out use it. If no file path could be formed, the message
    // names the folder instead.
    const CQString dateifehler(
        tr("Die Bemerkung zu '%1' konnte nicht in die Datei '%2' geschrieben werden !")
            .arg(schluessel, pfad.isEmpty() ? ordner : pfad));
    if (pfad.isEmpty()) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(), dateifehler);
        return;
    }
    CQIODatei datei{CQString(pfad)};
    bool geschrieben = datei.oeffne(false, true, true, false, true);
    if (geschrieben) {
        datei.setze_utf8(false);
        QTextStream* strom = datei.gib_stream();
        if (strom) {
            *strom << html << '\n';
            // A text stream buffers its output, so only after the flush does the status tell
            // whether the text could be written.
            strom->flush();
        }
        // A missing stream counts as a failure as well.
        geschrieben = strom && strom->status() == QTextStream::Ok;
        datei.schliesse();
    }
    if (!geschrieben) melde_kritisch(gib_hauptwidget(), gib_programmname(), dateifehler);
}

// Asks for a text and starts the search with it. The dialog is built on first use and then kept as
// a child of this widget; each call fills in the last search text again. Cancelling leaves the
// previous search and its hit untouched.
void CSteuerDatenEdit::SlotSuchen()
{
    fgross_klein = false;
    if (!fsuchdialog) {
        fsuchdialog = new CEingabeString(this, CQString("Suchen"), true, Qt::WindowFlags());
        fsuchdialog->setWindowTitle(tr("Eingabe des Suchstrings"));
        fsuchdialog->textLabel1->hide();
        fsuchdialog->textLabel2->hide();
        fsuchdialog->groupBox->show();
        fsuchdialog->checkBox->setText(tr("Suche im Schlüssel"));
        fsuchdialog->checkBox->setChecked(true);
        // Shown but fixed: suche_schluessel looks only into the key column.
        fsuchdialog->checkBox->setEnabled(false);
        auto* gross_klein =
            new QCheckBox(tr("Groß-\\Kleinschreibung beachten"), fsuchdialog->groupBox);
        gross_klein->setChecked(fgross_klein);
        gross_klein->setEnabled(false);
        // Row 0 of the group already holds the dialog's own check box.
        fsuchdialog->gridLayout->addWidget(gross_klein, 1, 0);
    }
    fsuchdialog->lineEdit->setze_text(fsuchtext);
    if (fsuchdialog->exec() != QDialog::Accepted) return;
    suche_schluessel(fsuchdialog->lineEdit->gib_text(), false);
}

// Starts a new search and moves to its first hit. The return value only tells whether the query
// ran; whether a key was found is in ftreffer. SlotNeu needs both to recognise an existing key.
bool CSteuerDatenEdit::suche_schluessel(const CQString& text, bool exakt)
{
    // The old result is dropped before anything can fail, so after a failed search neither the
    // button for the next hit nor the value buttons work on an outdated key.
    fbutton_weiter->setEnabled(false);
    fsuchtext = text;
    fgefunden = CQString();
    ftreffer = false;
    flabel_suchtext->setText(text);
    ftabelle->clearSelection();
    if (!hat_speicher()) return false;

    const CQString tabelle = fsteuerdaten->gib_tabellenname();
    const CQString id = fsteuerdaten->gib_spaltenname(ST_ID);
    const CQString schluessel = fsteuerdaten->gib_spaltenname(ST_KEY);
    if (!ist_sql_name(tabelle) || !ist_sql_name(id) || !ist_sql_name(schluessel)) return false;
    // Exact: the key itself; otherwise the text anywhere in it (its "%" and
    // "_" act as wildcards).
    const CQString sql(
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 %4 ?")
            .arg(id, schluessel, tabelle, exakt ? QStringLiteral("=") : QStringLiteral("LIKE")));
    // The query stays open as a member after this method, because SlotEWeiter fetches one further
    // record from it per click.
    fsuche = std::make_unique<CSqlAbfrage>(fdb);
    if (!fsuche->prepare(sql)) return false;
    // Searching for "farbe" binds "%farbe%". An empty text gives "%%", which matches any key.
    fsuche->addBindValue(exakt ? QString(text) : QLatin1Char('%') + text + QLatin1Char('%'));
    if (!fsuche->exec() || !fsuche->isActive()) return false;
    SlotEWeiter();
    return true;
}

// Finds the tree item of the section a key belongs to, going down one level per part of the path.
// The last part names the element, not a section, and is removed first. The result is null if no
// part matched.
QTreeWidgetItem* CSteuerDatenEdit::suche_knoten(const CQString& schluessel) const
{
    QStringList teile = teile_von(schluessel);
    if (teile.isEmpty()) return nullptr;
    teile.removeLast();
    QTreeWidgetItem* knoten = nullptr;
    for (const QString& teil : teile) {
        const int anzahl = knoten ? knoten->childCount() : fbaum->topLevelItemCount();
        QTreeWidgetItem* gleich = nullptr;
        QTreeWidgetItem* enthaelt = nullptr;
        // An item with exactly this name wins and ends the loop; otherwise the first one that
        // contains the name is taken.
        for (int i = 0; i < anzahl && !gleich; ++i) {
            QTreeWidgetItem* kind = knoten ? knoten->child(i) : fbaum->topLevelItem(i);
            if (kind->text(0) == teil)
                gleich = kind;
            else if (!enthaelt && kind->text(0).contains(teil))
                enthaelt = kind;
        }
        // A part without a match is skipped and the search goes on below the item reached so far.
        // For "/a/x/c" with no "x" below "a", the result is the item "a".
        if (gleich)
            knoten = gleich;
        else if (enthaelt)
            knoten = enthaelt;
    }
    return knoten;
}

// Makes the item current and loads its section. The loading is called directly, because
// setCurrentItem() raises no double click.
void CSteuerDatenEdit::zeige_knoten(QTreeWidgetItem* knoten)
{
    if (!knoten) return;
    fbaum->setCurrentItem(knoten);
    Slot_TitemDoubleClicked(knoten, 0);
    // Lets the tree and table process the change before the caller scrolls to a row.
    QApplication::processEvents();
}

// Selects the first row whose shown text, the last part of the key, equals the given one, and
// scrolls it to the middle. The section must be loaded already; without a match nothing happens.
void CSteuerDatenEdit::waehle_zeile(const CQString& element)
{
    for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile) {
        QTableWidgetItem* item = ftabelle->item(zeile, 1);
        if (item && item->text() == element) {
            ftabelle->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            ftabelle->setRangeSelected(QTableWidgetSelectionRange(zeile, 0, zeile, 9), true);
            return;
        }
    }
}

// Fetches the next record of the open search and shows it in tree and table. suche_schluessel
// calls it for the first hit, the button for the following ones.
void CSteuerDatenEdit::SlotEWeiter()
{
    ftreffer = false;
    if (fsuche && fsuche->isActive() && fsuche->next()) {
        // A record without a valid id does not count as a hit and ends the search.
        ftreffer = fdb->gib_int_oder_minus1(fsuche->value(0)) >= 0;
        fgefunden = fdb->gib_text(fsuche->value(1));
    }
    // After the last hit the button is disabled and a beep sounds. If no further record came,
    // fgefunden keeps the last hit, so its value can still be shown or set.
    if (!ftreffer) {
        fbutton_weiter->setEnabled(false);
        QApplication::beep();
        return;
    }
    fbutton_weiter->setEnabled(true);
    QTreeWidgetItem* knoten = suche_knoten(fgefunden);
    if (knoten && knoten != fbaum->currentItem()) zeige_knoten(knoten);
    const QStringList teile = teile_von(fgefunden);
    waehle_zeile(CQString(teile.isEmpty() ? QString(fgefunden) : teile.last()));
}

// Creates a key in several steps: ask for it, refuse existing or badly formed ones, obtain a
// record, write key and flag into it, then rebuild the tree and show the result. Until
// NeuerDatensatz is called nothing in the database has changed, so the earlier returns need no
// cleaning up.
void CSteuerDatenEdit::SlotNeu()
{
    if (!darf_aendern(true)) return;
    if (!hat_speicher()) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(),
                       tr("Die Steuerdaten-Datenbank ist nicht geöffnet!"));
        return;
    }
    CQString schluessel;
    {
        auto* dialog = new CEingabeString(this, CQString(), true, Qt::WindowFlags());
        dialog->setWindowTitle(tr("Eingabe des neuen Steuerschlüssels"));
        dialog->textLabel1->setText(
            tr("Der Schlüssel muss einen Pfad enthalten: /<Pfad>/<Element>"));
        dialog->textLabel1->setTextFormat(Qt::PlainText);
        dialog->textLabel2->setText(tr("Anschließend muss der Typ gesetzt werden. Dann ist die "
                                       "Steuervariable nach Programmneustart verfügbar"));
        const bool angenommen = dialog->exec() == QDialog::Accepted;
        // Has to be read before the dialog is deleted.
        schluessel = dialog->lineEdit->gib_text().trimmed();
        delete dialog;
        if (!angenommen || schluessel.isEmpty()) return;
    }

    auto fehler = [](const QString& text) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(), CQString(text));
    };
    // This is the ordinary search, so it also changes the shown search text and the current hit,
    // and for a key that does not exist yet SlotEWeiter beeps.
    const bool gelaufen = suche_schluessel(schluessel, true);
    // Ends the open SELECT before records are written to the same table.
    if (fsuche) fsuche->finish();
    if (gelaufen && ftreffer) {
        fehler(tr("Der Steuerschlüssel '%1' ist bereits vorhanden !").arg(schluessel));
        return;
    }
    if (!schluessel.startsWith(QLatin1Char('/'))) {
        fehler(tr("Der Steuerschlüssel '%1' muss mit '/' beginnen !").arg(schluessel));
        return;
    }
    if (schluessel.endsWith(QLatin1Char('/'))) {
        fehler(tr("Der Steuerschlüssel '%1' darf nicht '/' enden !").arg(schluessel));
        return;
    }
    // "/a/b" splits into "", "a" and "b", and these three parts are the minimum. "/b" gives only
    // two and is refused for its missing section.
    const QStringList teile = schluessel.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (teile.size() <= 2) {
        fehler(tr("Der Steuerschlüssel '%1' enthält keinen Pfad !").arg(schluessel));
        return;
    }
    // Starts at 1, because part 0 is empty in any key with a leading slash. "/a//b" is refused
    // here for its empty part 2.
    for (int i = 1; i < teile.size(); ++i) {
        if (teile.at(i).isEmpty()) {
            fehler(tr("Der Steuerschlüssel '%1' enthält leere Bestandteile !").arg(schluessel));
            return;
        }
    }

    const CQString tabelle = fsteuerdaten->gib_tabellenname();
    const CQString id_spalte = fsteuerdaten->gib_spaltenname(ST_ID);
    const CQString schluessel_spalte = fsteuerdaten->gib_spaltenname(ST_KEY);
    const CQString neu_spalte = fsteuerdaten->gib_spaltenname(ST_NEU);
    if (!ist_sql_name(schluessel_spalte) || !ist_sql_name(neu_spalte)) return;
    int id = 0;
    bool einfuegen = false;
    // Supplies the id and tells through einfuegen how to go on: if true, the record is still to be
    // inserted with this id; if false, it exists already and is completed by an UPDATE.
    const CQString meldung = fdb->NeuerDatensatz(tabelle, id_spalte, id, einfuegen);
    if (!meldung.isEmpty()) {
        fehler(meldung);
        return;
    }
    // In this case the record came into being inside the call, so its INSERT is logged separately.
    if (!einfuegen)
        fsteuerdaten->schreibe_protokoll(-1,
                                         CQString(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                                                      .arg(tabelle, id_spalte)
                                                      .arg(id)));

    CSqlFelder felder;
    CQString sql;
    if (einfuegen) {
        felder.haenge_spalte_an(id_spalte);
        haenge_wert_an(true, felder, CQString("?"), QVariant(id), CQString(QString::number(id)));
        felder.haenge_spalte_an(schluessel_spalte);
        haenge_wert_an(true, felder, CQString("?"), QVariant(QString(schluessel)),
                       gib_sql_literal(QVariant(QString(schluessel))));
        felder.haenge_spalte_an(neu_spalte);
        haenge_wert_an(true, felder, CQString("?"), QVariant(QStringLiteral("1")), CQString("'1'"));
        // Columns and placeholders are collected with a separator in front of each entry; mid(1)
        // cuts off the first one.
        sql = CQString(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabelle, felder.spalten().mid(1), felder.werte().mid(1)));
    } else {
        felder.haenge_spalte_an(schluessel_spalte);
        haenge_wert_an(false, felder, CQString("?"), QVariant(QString(schluessel)),
                       gib_sql_literal(QVariant(QString(schluessel))));
        felder.haenge_spalte_an(neu_spalte);
        haenge_wert_an(false, felder, CQString("?"), QVariant(QStringLiteral("1")),
                       CQString("'1'"));
        sql = CQString(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                           .arg(tabelle, felder.spalten().mid(1), id_spalte));
        // Bound last, because the placeholder for the id comes last in the statement. Values must
        // be bound in the order of the question marks.
        felder.binde(QVariant(id), CQString(QString::number(id)));
    }
    bool ok = false;
    {
        CSqlAbfrage abfrage(sql, felder, fdb);
        // Anything but exactly one affected record counts as a failure, even if the statement
        // itself ran.
        ok = abfrage.isActive() && abfrage.numRowsAffected() == 1;
        if (!abfrage.isActive())
            zeige_sql_fehler(abfrage, sql, felder, funktion_klasse(), CQString("SlotNeu"), tabelle);
    }
    if (!ok) {
        // No row without its key stays behind.
        if (!einfuegen) {
            CSqlFelder loesch;
            loesch.binde(QVariant(id), CQString(QString::number(id)));
            const CQString entfernen(
                QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tabelle, id_spalte));
            CSqlAbfrage abfrage(entfernen, loesch, fdb);
            // The log already has the INSERT for this record, so its removal is logged too.
            if (abfrage.isActive())
                fsteuerdaten->schreibe_protokoll(-1, loesch.gib_anzeigetext(entfernen));
        }
        fehler(tr("Der Steuerschlüssel '%1' konnte nicht angelegt werden !").arg(schluessel));
        return;
    }
    fsteuerdaten->schreibe_protokoll(-1, felder.gib_anzeigetext(sql));

    // The tree comes first, because the new key may bring sections that do not exist in it yet.
    // The search then opens the section and selects the new row.
    fuelle_baum();
    suche_schluessel(schluessel, true);
}

// Deletes the key that SlotmouseReleaseEvent left in floeschschluessel, after a question to the
// user. The rights are checked again here, apart from the choice made when the menu was offered.
void CSteuerDatenEdit::Slot_Delete()
{
    if (floeschschluessel.isEmpty()) return;
    if (!darf_aendern(true) || !hat_speicher()) return;
    const CQString schluessel = floeschschluessel;
    {
        auto* dialog =
            new CEingabeString(this, CQString("Steuerschlüssel löschen"), true, Qt::WindowFlags());
        dialog->setWindowTitle(tr("Steuerschlüssel löschen"));
        dialog->textLabel1->hide();
        dialog->textLabel2->hide();
        // With the input hidden, the dialog serves as a yes/no question whose text stands in the
        // bold caption.
        dialog->lineEdit->hide();
        dialog->EingabeLabel->setTextFormat(Qt::PlainText);
        dialog->EingabeLabel->setText(
            tr("Soll der Steuerschlüssel '%1' wirklich gelöscht werden ?").arg(schluessel));
        const bool angenommen = dialog->exec() == QDialog::Accepted;
        delete dialog;
        if (!angenommen) return;
    }
    // The lookup gives the id of the record. A negative or unset id means there is nothing to
    // delete, so the method ends without a message.
    const int id = fsteuerdaten->lese_wert_db(schluessel);
    if (id < 0 || id == NICHT_GESETZT) {
        floeschschluessel = CQString();
        return;
    }
    const CQString tabelle = fsteuerdaten->gib_tabellenname();
    const CQString id_spalte = fsteuerdaten->gib_spaltenname(ST_ID);
    if (!ist_sql_name(tabelle) || !ist_sql_name(id_spalte)) return;
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tabelle, id_spalte));
    CSqlFelder werte;
    werte.binde(QVariant(id), CQString(QString::number(id)));
    {
        CSqlAbfrage abfrage(sql, werte, fdb);
        // A statement that ran but removed no record is a failure too. Details of the SQL error
        // are shown only if there was one.
        if (!abfrage.isActive() || abfrage.numRowsAffected() < 1) {
            if (!abfrage.isActive())
                zeige_sql_fehler(abfrage, sql, werte, funktion_klasse(), CQString("Slot_Delete"),
                                 tabelle);
            melde_kritisch(
                gib_hauptwidget(), gib_programmname(),
                tr("Der Steuerschlüssel '%1' konnte nicht gelöscht werden !").arg(schluessel));
            floeschschluessel = CQString();
            return;
        }
    }
    fsteuerdaten->schreibe_protokoll(-1, schluessel + QStringLiteral(": ") +
                                             werte.gib_anzeigetext(sql));

    // The table is emptied first, so the deleted row disappears even if no section is found and
    // zeige_knoten returns at once.
    ffuellen = true;
    ftabelle->clearContents();
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fspalten);
    ffuellen = false;
    zeige_knoten(suche_knoten(schluessel));
    floeschschluessel = CQString();
}

// Shows the value of the key found last in a dialog without input or cancel button. Without
// storage the value stays an invalid QVariant, which is shown as an empty text.
void CSteuerDatenEdit::SlotGibWert()
{
    if (fgefunden.isEmpty()) return;
    const int typ = fsteuerdaten ? fsteuerdaten->gib_typ(fgefunden) : NICHT_GESETZT;
    const bool kennwort = ist_kennwort(fgefunden, typ);
    QVariant wert;
    if (fsteuerdaten) wert = fsteuerdaten->gib_einstellung(fgefunden, !kennwort);
    auto* dialog = new CEingabeString(this, CQString(), true, Qt::WindowFlags());
    const QString titel = tr("Wert des Steuerschlüssels '%1'").arg(fgefunden);
    dialog->setWindowTitle(titel);
    dialog->textLabel1->setTextFormat(Qt::PlainText);
    dialog->textLabel1->setText(titel);
    // A value that contains markup has to appear literally.
    dialog->EingabeLabel->setTextFormat(Qt::PlainText);
    dialog->EingabeLabel->setText(wert.toString());
    dialog->textLabel2->hide();
    dialog->lineEdit->hide();
    dialog->bNNCancel->hide();
    dialog->exec();
    delete dialog;
}

// Asks for a new value for the key found last. This goes through the storage's setze_einstellung,
// not through the Default column of the table.
void CSteuerDatenEdit::SlotSetzeWert()
{
    if (fgefunden.isEmpty()) return;
    if (!darf_aendern(true)) return;
    const int typ = fsteuerdaten ? fsteuerdaten->gib_typ(fgefunden) : NICHT_GESETZT;
    auto* dialog = new CEingabeString(this, CQString("Wert setzen"), true, Qt::WindowFlags());
    dialog->setWindowTitle(tr("Wert setzen"));
    dialog->textLabel1->hide();
    dialog->textLabel2->setTextFormat(Qt::PlainText);
    dialog->textLabel2->setText(tr("Wert des Steuerschlüssels '%1' setzen").arg(fgefunden));
    dialog->lineEdit->setze_text(CQString());
    // For a password the typed characters are not shown.
    if (ist_kennwort(fgefunden, typ)) dialog->lineEdit->setEchoMode(QLineEdit::Password);
    const bool angenommen = dialog->exec() == QDialog::Accepted;
    const CQString text = dialog->lineEdit->gib_text();
    delete dialog;
    if (!angenommen) return;
    // An empty input sets nothing, just like cancelling.
    if (!text.isEmpty()) {
        try {
            if (fsteuerdaten) fsteuerdaten->setze_einstellung(fgefunden, text);
        } catch (CFehlerBasis& f) {
            fang_melde(f);
        }
        // Also runs after a reported error, so the user sees the value that the storage now
        // returns.
        SlotGibWert();
    }
}

// Writes one field of the record with this id and logs the statement. The result is empty on
// success, otherwise a message that the caller shows; this method itself displays only SQL errors.
// spalte is an enumerator such as ST_INFO, not a table column.
CQString CSteuerDatenEdit::schreibe_spalte(int id, unsigned int spalte, const QVariant& wert)
{
    if (!darf_aendern(false))
        return CQString(
            tr("Keine Berechtigung: nur ein Administrator darf die Steuerdaten ändern!"));
    if (!hat_speicher()) return CQString(tr("Die Steuerdaten-Datenbank ist nicht geöffnet!"));
    const CQString tabelle = fsteuerdaten->gib_tabellenname();
    const CQString name = fsteuerdaten->gib_spaltenname(spalte);
    const CQString id_spalte = fsteuerdaten->gib_spaltenname(ST_ID);
    const CQString fehlertext(tr("Fehler beim Update des Datenfeldes %1 in %2").arg(name, tabelle));
    if (!ist_sql_name(tabelle) || !ist_sql_name(name) || !ist_sql_name(id_spalte))
        return fehlertext;
    CSqlFelder felder;
    felder.haenge_spalte_an(name);
    // A null value goes into the statement as the word NULL and needs no binding. SlotData uses
    // this to clear the customer version.
    if (wert.isNull())
        haenge_wert_an(false, felder, CQString("NULL"));
    else
        haenge_wert_an(false, felder, CQString("?"), wert, gib_sql_literal(wert));
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                           .arg(tabelle, felder.spalten().mid(1), id_spalte));
    // Follows the value, as the id's placeholder is the last one in the statement.
    felder.binde(QVariant(id), CQString(QString::number(id)));
    CSqlAbfrage abfrage(sql, felder, fdb);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, funktion_klasse(), CQString("schreibe_spalte"),
                         tabelle);
        return fehlertext;
    }
    int zeilen = abfrage.numRowsAffected();
    if (zeilen == 0) {
        // MySQL counts only changed rows: an unchanged row still exists.
        CSqlFelder schluessel;
        schluessel.binde(QVariant(id), CQString(QString::number(id)));
        CSqlAbfrage pruefung(
            CQString(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=?").arg(tabelle, id_spalte)),
            schluessel, fdb);
        if (pruefung.isActive() && pruefung.next()) zeilen = pruefung.value(0).toInt();
    }
    // If the stored value was already the same, 0 changed rows turn into a count of 1 and the
    // write succeeds. If the record is gone, the count is 0 as well and the error is returned.
    if (zeilen != 1) return fehlertext;
    fsteuerdaten->schreibe_protokoll(id, felder.gib_anzeigetext(sql));
    return CQString();
}

// Takes over the text of an editor in the Default column. The record is found through the id
// property, and an editor without one is ignored.
void CSteuerDatenEdit::schreibe_default(QWidget* zelleneditor, const QString& text)
{
    if (ffuellen || !zelleneditor) return;
    bool ok = false;
    const int id = zelleneditor->property(ID_EIGENSCHAFT).toInt(&ok);
    if (!ok) return;
    QString gespeichert = text;
    if (zelleneditor->property(ZAHL_EIGENSCHAFT).toBool())
        gespeichert.replace(QLatin1Char(','), QLatin1Char('.'));
    const CQString fehler = schreibe_spalte(id, ST_DEFAULT, QVariant(gespeichert));
    if (!fehler.isEmpty()) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(), fehler);
        return;
    }
    // The item below the editor gets the stored text as well. Its row is found by comparing the
    // widget, because sorting may have moved it since it was loaded.
    for (int zeile = 0; zeile < ftabelle->rowCount(); ++zeile) {
        if (ftabelle->cellWidget(zeile, 8) == zelleneditor) {
            ffuellen = true;
            if (QTableWidgetItem* item = ftabelle->item(zeile, 8)) item->setText(gespeichert);
            ffuellen = false;
        }
    }
}

// Turns the changed cell back into the value to be stored, the reverse of lade_zeile, and writes
// it by the id from column 0. A text that matches no known name is dropped without a write.
// Changes made by code are kept out by ffuellen.
void CSteuerDatenEdit::SlotData(QTableWidgetItem* item)
{
    if (ffuellen || !item) return;
    const int zeile = item->row();
    const int spalte = item->column();
    QTableWidgetItem* id_item = ftabelle->item(zeile, 0);
    if (!id_item) return;
    const int id = id_item->data(Qt::DisplayRole).toInt();
    const QString text = item->text();
    QVariant wert;
    unsigned int st_spalte = 0;
    bool neu_laden = false;
    switch (spalte) {
    case 2: {
        int modus = -1;
        // With 99 set here the loop below does not run; otherwise it stops at the first module of
        // that name.
        if (text == QLatin1String("Alle")) modus = 99;
        for (unsigned int i = 0; i <= 7 && modus < 0; ++i) {
            if (gib_modulname(i) == text) modus = static_cast<int>(i);
        }
        if (modus < 0) return;
        wert = QVariant(modus);
        st_spalte = ST_MODUS;
        break;
    }
    case 3:
    case 4:
        wert =
            QVariant(item->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
        st_spalte = spalte == 3 ? ST_INVIS : ST_RONLY;
        break;
    case 6: {
        if (text == QLatin1String("xku_leer")) {
            // A null integer, which schreibe_spalte writes as NULL.
            wert = QVariant(QVariant::Int);
        } else {
            // The number whose identifier the combo box offered.
            CSteuerGuiDienste& dienste = gib_steuer_gui_dienste();
            int kunde = -1;
            for (int nummer = 1; nummer <= 94 && kunde < 0; ++nummer) {
                // Leaves out 79 to 92, which the combo box does not offer either.
                if ((nummer <= 78 || nummer >= 93) &&
                    dienste.gib_kundenversion_kennung(nummer) == text)
                    kunde = nummer;
            }
            if (kunde < 0) return;
            wert = QVariant(kunde);
        }
        st_spalte = ST_KUNDE;
        break;
    }
    case 7: {
        const int typ = CSteuerDatenSpeicher::gib_typcode(text);
        if (typ == NICHT_GESETZT) return;
        wert = QVariant(typ);
        st_spalte = ST_TYP;
        // The type decides which editor the Default cell has, so the row has to be built again.
        neu_laden = true;
        break;
    }
    case 8:
        // Only boolean defaults have a check box in this cell. The other types are written by
        // their editors through schreibe_default, so a change of the item alone must not be
        // stored.
        if (!(item->flags() & Qt::ItemIsUserCheckable)) return;
        wert = QVariant(item->checkState() == Qt::Checked ? QStringLiteral("Ja")
                                                          : QStringLiteral("Nein"));
        st_spalte = ST_DEFAULT;
        break;
    case 9:
        wert = QVariant(text);
        st_spalte = ST_INFO;
        break;
    default: return;
    }
    const CQString fehler = schreibe_spalte(id, st_spalte, wert);
    if (!fehler.isEmpty()) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(), fehler);
        neu_laden = true;
    }
    // The row is built anew (type-dependent Default cell, or the stored
    // state after a failure) once the change has been handled.
    if (neu_laden) QTimer::singleShot(0, this, &CSteuerDatenEdit::lade_neu);
}

// Loads the current section again and restores the selection. It is started through a timer,
// because loading deletes the very item whose change SlotData is still handling.
void CSteuerDatenEdit::lade_neu()
{
    // The name is copied before the reload, since the selected items do not survive it. Only the
    // first selected row is restored.
    const QList<QTableWidgetItem*> auswahl = ftabelle->selectedItems();
    const QString element = auswahl.isEmpty() || !ftabelle->item(auswahl.first()->row(), 1)
                                ? QString()
                                : ftabelle->item(auswahl.first()->row(), 1)->text();
    Slot_TitemDoubleClicked(fgeladen, 0);
    if (!element.isEmpty()) waehle_zeile(CQString(element));
}
