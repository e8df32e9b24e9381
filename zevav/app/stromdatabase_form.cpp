/*
 * Builds the database settings page in code: small helpers create named widgets with a size
 * policy, setupUi places them in nested grids, and retranslateUi fills in the texts. Creation
 * comes first, then layout, then texts, then the connection of slots by name, because each step
 * uses what the one before it made. The widgets belong to the page and the layout items to their
 * layouts, so nothing is deleted here. The page has no behaviour of its own: it opens no database
 * and counts no locks.
 */
#include "zevav/app/stromdatabase_form.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// The German text is itself the lookup key within the context "ui_stromdatabase". Changing a
// letter of the text or the context loses its translation, and the German source text is then
// shown.
QString tr_form(const char* text) { return QCoreApplication::translate("ui_stromdatabase", text); }

// A = maximum/fixed, B = preferred/minimum, C = fixed/fixed, D = expanding/fixed,
// E = expanding/preferred; height-for-width as the widget has it.
void setze_politik(QWidget* w, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    // A new QSizePolicy has no height-for-width flag, so the widget's flag is read from its old
    // policy before that is replaced. Without this a widget whose height depends on its width
    // would lose that link.
    QSizePolicy p(h, v);
    p.setHorizontalStretch(0);
    p.setVerticalStretch(0);
    p.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(p);
}
// Maximum makes the size hint the upper limit of the width: the widget may shrink, while spare
// width goes to the expanding spacers beside it.
void politik_a(QWidget* w) { setze_politik(w, QSizePolicy::Maximum, QSizePolicy::Fixed); }
// Preferred lets the width grow beyond the hint when there is room; Minimum keeps the height from
// falling below the hint.
void politik_b(QWidget* w) { setze_politik(w, QSizePolicy::Preferred, QSizePolicy::Minimum); }
// Fixed in both directions holds the widget at its size hint unless an explicit minimum or maximum
// says otherwise.
void politik_c(QWidget* w) { setze_politik(w, QSizePolicy::Fixed, QSizePolicy::Fixed); }

// The page as parent owns the label. The object name is what connectSlotsByName, findChild and
// style sheets go by, so it should stay equal to the member's name.
QLabel* neues_label(QWidget* seite, const char* name)
{
    auto* l = new QLabel(seite);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(false);
    return l;
}

// Field labels of the connection grid.
QLabel* feldlabel(QWidget* seite, const char* name)
{
    QLabel* l = neues_label(seite, name);
    politik_c(l);
    // A floor for short texts: a label whose hint is 30 pixels wide still takes 50. The height of
    // 0 sets no floor.
    l->setMinimumSize(50, 0);
    return l;
}

// laenge counts characters, and QLineEdit cuts off longer text, also when it is set by the
// program. A stored value longer than the limit would therefore come back shortened.
QLineEdit* neues_feld(QWidget* seite, const char* name, int laenge)
{
    auto* e = new QLineEdit(seite);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(laenge);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return e;
}

// Gives policy A; callers add a minimum width where short captions would make the button too
// narrow. Buttons that need another policy are created directly in setupUi.
QPushButton* neuer_knopf(QWidget* seite, const char* name)
{
    auto* b = new QPushButton(seite);
    b->setObjectName(QString::fromLatin1(name));
    politik_a(b);
    return b;
}

// Starts unchecked, as QCheckBox does; stored settings have to be put in after setupUi.
QCheckBox* neue_box(QWidget* seite, const char* name)
{
    auto* c = new QCheckBox(seite);
    c->setObjectName(QString::fromLatin1(name));
    politik_a(c);
    c->setEnabled(true);
    return c;
}

// A QFrame with the shape HLine draws just a horizontal line, used here to part the blocks of the
// page.
QFrame* neue_linie(QWidget* seite, const char* name)
{
    auto* f = new QFrame(seite);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// A counter label pair of the lock block.
void lockpaar(QWidget* seite, QLabel*& titel, const char* titelname, QLabel*& anzahl, const char* anzahlname)
{
    // Both pointers are passed by reference, so the form's own members are set. The title keeps to
    // its hint while the number beside it may widen, which leaves room for longer counts.
    titel = neues_label(seite, titelname);
    politik_a(titel);
    anzahl = neues_label(seite, anzahlname);
    politik_b(anzahl);
}

}  // namespace

// Call once for each page and before any use of the members. A second call would create a second
// set of widgets and overwrite the pointers to the first, while a QWidget accepts only one layout.
void Ui_stromdatabase::setupUi(QWidget* seite)
{
    // A name the caller has already given is kept. It matters for style sheets and for lookups of
    // the page by name.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_stromdatabase"));
    seite->resize(834, 519);
    // Only the width has an explicit floor; with 0 the height is left to the layout's own minimum.
    seite->setMinimumSize(760, 0);
    seite->setMaximumSize(32767, 32767);

    // Made with the page as parent, this grid becomes the page's layout. The inner grids are made
    // without a parent and get one when addLayout puts them into this one.
    gridLayout_3 = new QGridLayout(seite);
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setSpacing(6);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Spacers are plain layout items without a parent widget. They belong to nobody until addItem
    // hands them to a grid, so each one created must also be placed.
    spacer_verbinden = new QSpacerItem(548, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Created here and not through neuer_knopf because it is to expand over its two grid columns
    // instead of stopping at its hint.
    bConnect = new QPushButton(seite);
    bConnect->setObjectName(QStringLiteral("bConnect"));
    setze_politik(bConnect, QSizePolicy::Expanding, QSizePolicy::Fixed);
    bConnect->setMinimumSize(170, 0);
    xAutocon = neue_box(seite, "xAutocon");
    spacer_optionen = new QSpacerItem(242, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);
    textLabel1 = neues_label(seite, "textLabel1");
    sSQLdebug = new QSpinBox(seite);
    sSQLdebug->setObjectName(QStringLiteral("sSQLdebug"));
    // The range has to come before the size hint is read, since QSpinBox derives the hint from its
    // widest value. With a hint of 52 the width limit becomes 52, with a hint of 36 it stays at
    // 40.
    sSQLdebug->setRange(0, 999);
    // 40 pixels, or what the font needs to show 999.
    sSQLdebug->setMaximumSize(qMax(40, sSQLdebug->sizeHint().width()), 16777215);
    xAutoTest = neue_box(seite, "xAutoTest");
    textFilter = neues_label(seite, "textFilter");
    xTempTable = new QSpinBox(seite);
    xTempTable->setObjectName(QStringLiteral("xTempTable"));
    // Disabled for the user, yet setValue still works from code. Values outside 0 to 2 are
    // clamped, so 5 would become 2.
    xTempTable->setEnabled(false);
    xTempTable->setRange(0, 2);
    xTempTable->setValue(2);
    xTempTable->setMinimumSize(0, 0);
    xTempTable->setMaximumSize(40, 16777215);
    xEinlesenVU = neue_box(seite, "xEinlesenVU");
    // Fixed width, unlike the other horizontal spacers: it holds a constant gap between the two
    // check boxes of its row instead of taking up spare room.
    spacer_vu = new QSpacerItem(108, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    xVirtuell_in_Real = neue_box(seite, "xVirtuell_in_Real");
    xVirtuell_in_Real->setMinimumSize(250, 0);
    line1 = neue_linie(seite, "line1");
    line1_3 = neue_linie(seite, "line1_3");
    // Each pair is created title first. The names repeat the member names, so a renamed member
    // needs its string changed too.
    lockpaar(seite, tl_lock_netz, "tl_lock_netz", anz_lock_netz, "anz_lock_netz");
    lockpaar(seite, tl_lock_region, "tl_lock_region", anz_lock_region, "anz_lock_region");
    lockpaar(seite, tl_lock_standort, "tl_lock_standort", anz_lock_standort, "anz_lock_standort");
    lockpaar(seite, tl_lock_struktur, "tl_lock_struktur", anz_lock_struktur, "anz_lock_struktur");
    lockpaar(seite, tl_lock_stoe, "tl_lock_stoe", anz_lock_stoe, "anz_lock_stoe");
    spacer_unlock = new QSpacerItem(410, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    push_unlock = neuer_knopf(seite, "push_unlock");
    push_unlock->setMinimumSize(120, 0);
    lockpaar(seite, tl_lock_schaeden, "tl_lock_schaeden", anz_lock_schaeden, "anz_lock_schaeden");
    spacer_globallock = new QSpacerItem(410, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    push_globallock = neuer_knopf(seite, "push_globallock");
    push_globallock->setMinimumSize(120, 0);
    anz_glob_lock = neues_label(seite, "anz_glob_lock");
    politik_b(anz_glob_lock);
    // A copy of the label's font is changed and then set again; without setFont the label would
    // keep its normal weight.
    QFont fett = anz_glob_lock->font();
    fett.setBold(true);
    fett.setWeight(75);
    anz_glob_lock->setFont(fett);
    line1_3_2 = neue_linie(seite, "line1_3_2");
    importherstellerButton = neuer_knopf(seite, "importherstellerButton");
    importherstellerButton->setMaximumSize(32767, 32767);
    importherstellerButton->setFlat(false);
    AusfuehrenSQLButton = neuer_knopf(seite, "AusfuehrenSQLButton");
    AusfuehrenSQLButton->setMinimumSize(110, 0);
    AusfuehrenSQLButton->setMaximumSize(32767, 32767);
    AusfuehrenSQLButton->setFlat(false);
    zeige_sql = neuer_knopf(seite, "zeige_sql");
    zeige_sql->setMinimumSize(120, 0);
    spacer_wartung = new QSpacerItem(383, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    clearTempButton = neuer_knopf(seite, "clearTempButton");
    clearButton = neuer_knopf(seite, "clearButton");
    push_delete = neuer_knopf(seite, "push_delete");
    copyButton = neuer_knopf(seite, "copyButton");
    copyButton->setMinimumSize(110, 0);
    pruefButton = neuer_knopf(seite, "pruefButton");
    pruefButton->setMinimumSize(120, 0);
    spacer_unten_links = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    spacer_unten_rechts = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);

    // The connection fields are created last although they stand at the top. Without a call of
    // setTabOrder the Tab key follows the order of creation, so moving these lines changes the
    // keyboard path even if the grid positions stay the same.
    gridLayout = new QGridLayout();
    gridLayout->setSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lHost = feldlabel(seite, "lHost");
    eHost = neues_feld(seite, "eHost", 256);
    lDB = feldlabel(seite, "lDB");
    eDB = neues_feld(seite, "eDB", 256);
    // Starts disabled and at most 30 pixels wide, enough for its caption of three dots.
    filpushButton = new QPushButton(seite);
    filpushButton->setObjectName(QStringLiteral("filpushButton"));
    filpushButton->setEnabled(false);
    filpushButton->setMaximumSize(30, 32767);
    filpushButton->setFlat(false);
    lUser = feldlabel(seite, "lUser");
    eUser = neues_feld(seite, "eUser", 256);
    lPass = feldlabel(seite, "lPass");
    ePass = neues_feld(seite, "ePass", 100);
    // Hides the characters on screen only; text() still returns the password as typed. Its limit
    // is 100 characters, not the 256 of the other fields.
    ePass->setEchoMode(QLineEdit::Password);
    ldriver = feldlabel(seite, "ldriver");
    // setupUi itself adds no entries, so the list of drivers has to be filled afterwards.
    cDriver = new CComboBox(false, seite, CQString());
    cDriver->setObjectName(QStringLiteral("cDriver"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    folderButton = new QPushButton(seite);
    folderButton->setObjectName(QStringLiteral("folderButton"));
    politik_c(folderButton);
    folderButton->setMaximumSize(32767, 32767);
    folderButton->setFlat(false);
    folderLabel = neues_label(seite, "folderLabel");
    // Expanding lets the label take the rest of the row, so that the button beside it stays at its
    // hint while long folder paths get the room.
    setze_politik(folderLabel, QSizePolicy::Expanding, QSizePolicy::Preferred);
    folderLabel->setMinimumSize(0, 0);
    folderLabel->setFrameShape(QFrame::NoFrame);
    folderLabel->setFrameShadow(QFrame::Plain);
    folderLabel->setLineWidth(1);
    folderLabel->setMidLineWidth(0);

    // Column 0 holds the labels and column 1 the inputs. Column 2 is used in row 1 alone, for the
    // file button, yet it narrows column 1 in all rows, so the inputs end at the same edge.
    gridLayout->addWidget(lHost, 0, 0);
    gridLayout->addWidget(eHost, 0, 1);
    gridLayout->addWidget(lDB, 1, 0);
    gridLayout->addWidget(eDB, 1, 1);
    gridLayout->addWidget(filpushButton, 1, 2);
    gridLayout->addWidget(lUser, 2, 0);
    gridLayout->addWidget(eUser, 2, 1);
    gridLayout->addWidget(lPass, 3, 0);
    gridLayout->addWidget(ePass, 3, 1);
    gridLayout->addWidget(ldriver, 4, 0);
    gridLayout->addWidget(cDriver, 4, 1);

    // The numbers are row, column, row span and column span. The spacer covers columns 0 to 2 and
    // pushes the button into columns 3 and 4, above the two spin boxes and their labels.
    gridLayout_2->addItem(spacer_verbinden, 0, 0, 1, 3);
    gridLayout_2->addWidget(bConnect, 0, 3, 1, 2);
    gridLayout_2->addWidget(xAutocon, 1, 0);
    gridLayout_2->addItem(spacer_optionen, 1, 1, 1, 2);
    gridLayout_2->addWidget(textLabel1, 1, 3);
    gridLayout_2->addWidget(sSQLdebug, 1, 4);
    gridLayout_2->addWidget(xAutoTest, 2, 0);
    gridLayout_2->addWidget(textFilter, 2, 3);
    gridLayout_2->addWidget(xTempTable, 2, 4);
    gridLayout_2->addWidget(xEinlesenVU, 3, 0);
    gridLayout_2->addItem(spacer_vu, 3, 1);
    // Starts in column 2, after the fixed gap in column 1, and runs on into column 3; column 4
    // stays empty in this row.
    gridLayout_2->addWidget(xVirtuell_in_Real, 3, 2, 1, 2);

    horizontalLayout->addWidget(folderButton, 0);
    horizontalLayout->addWidget(folderLabel, 0);

    // The outer grid has eight columns, 0 to 7, so anything over the full width starts at 0 and
    // spans 8. A new column on the right means widening these spans as well.
    gridLayout_3->addLayout(gridLayout, 0, 0, 1, 8);
    gridLayout_3->addLayout(gridLayout_2, 1, 0, 1, 8);
    gridLayout_3->addWidget(line1, 2, 0, 1, 8);
    gridLayout_3->addLayout(horizontalLayout, 3, 0, 1, 8);
    gridLayout_3->addWidget(line1_3, 4, 0, 1, 8);
    // In the lock block titles stand in column 0 and numbers in column 2.
    gridLayout_3->addWidget(tl_lock_netz, 5, 0);
    gridLayout_3->addWidget(anz_lock_netz, 5, 2);
    gridLayout_3->addWidget(tl_lock_region, 6, 0);
    gridLayout_3->addWidget(anz_lock_region, 6, 2);
    // Row 6 carries a second pair: the title takes columns 3 and 4, the number columns 5 and 6.
    // Column 7 stays clear for the buttons of rows 8 and 9.
    gridLayout_3->addWidget(tl_lock_standort, 6, 3, 1, 2);
    gridLayout_3->addWidget(anz_lock_standort, 6, 5, 1, 2);
    gridLayout_3->addWidget(tl_lock_struktur, 7, 0);
    gridLayout_3->addWidget(anz_lock_struktur, 7, 2);
    gridLayout_3->addWidget(tl_lock_stoe, 8, 0);
    gridLayout_3->addWidget(anz_lock_stoe, 8, 2);
    // Covers columns 3 to 6, so the button keeps to column 7 at the right edge.
    gridLayout_3->addItem(spacer_unlock, 8, 3, 1, 4);
    gridLayout_3->addWidget(push_unlock, 8, 7);
    gridLayout_3->addWidget(tl_lock_schaeden, 9, 0);
    gridLayout_3->addWidget(anz_lock_schaeden, 9, 2);
    gridLayout_3->addItem(spacer_globallock, 9, 3, 1, 4);
    gridLayout_3->addWidget(push_globallock, 9, 7);
    // Spans columns 0 to 6. The label is not hidden here, so the warning is visible with the page
    // until hide() or setVisible(false) is called on it.
    gridLayout_3->addWidget(anz_glob_lock, 10, 0, 1, 7);
    gridLayout_3->addWidget(line1_3_2, 11, 0, 1, 8);
    // Two rows high, 12 and 13, like the two SQL buttons at the right. The spacer between them
    // sits in row 13, columns 4 and 5, and keeps the two groups apart.
    gridLayout_3->addWidget(importherstellerButton, 12, 0, 2, 2);
    gridLayout_3->addWidget(AusfuehrenSQLButton, 12, 6, 2, 1);
    gridLayout_3->addWidget(zeige_sql, 12, 7, 2, 1);
    gridLayout_3->addItem(spacer_wartung, 13, 4, 1, 2);
    gridLayout_3->addWidget(clearTempButton, 14, 0);
    gridLayout_3->addWidget(clearButton, 14, 1);
    gridLayout_3->addWidget(push_delete, 14, 2, 1, 2);
    gridLayout_3->addWidget(copyButton, 14, 6);
    gridLayout_3->addWidget(pruefButton, 14, 7);
    // The last row holds two spacers that expand downwards. They take up extra height, so the rows
    // above stay together at the top when the page grows.
    gridLayout_3->addItem(spacer_unten_links, 15, 1);
    gridLayout_3->addItem(spacer_unten_rechts, 15, 7);

    // Needs all widgets to exist, as it uses their pointers without a test.
    retranslateUi(seite);
    // Connects slots of the page named on_<object name>_<signal>. It must follow the naming of the
    // children, and a renamed object silently loses such a slot apart from a warning at run time.
    QMetaObject::connectSlotsByName(seite);
}

// May be called again after a change of language, but not before setupUi, while the pointers are
// still null. It also overwrites texts set at run time: the lock counts return to their
// placeholder words and the folder path becomes empty, so both have to be written again
// afterwards.
void Ui_stromdatabase::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(tr_form("Datenbank"));
    lHost->setText(tr_form("Host"));
    lDB->setText(tr_form("Datenbank"));
    filpushButton->setText(tr_form("..."));
    filpushButton->setToolTip(tr_form("Auswahl einer MS Access Datenbank"));
    lUser->setText(tr_form("Benutzer"));
    eUser->setToolTip(tr_form("Benutzerkennung für Zugriff auf Datenbank"));
    lPass->setText(tr_form("Passwort"));
    ePass->setToolTip(tr_form("Kennwort des Datenbank Benutzers"));
    ldriver->setText(tr_form("Treiber"));
    bConnect->setText(tr_form("Datenbank verbinden"));
    xAutocon->setText(tr_form("automatische Verbindung bei Start"));
    textLabel1->setText(tr_form("SQL-Debug Level"));
    // The <BR> makes Qt treat the tooltip as rich text and break the line there. Translations must
    // keep the tags.
    sSQLdebug->setToolTip(tr_form("1: Kommandos<BR>2: Antworten des Servers"));
    xAutoTest->setText(tr_form("automatische Tabellenprüfung"));
    // Adjacent literals are joined before the lookup, so the key is the whole sentence; the space
    // at the end of the first part belongs to it.
    xAutoTest->setToolTip(tr_form("Existenz der für Orvesta erforderlichen Tabellen wird gerüft. Erfordert "
                                  "ausreichende Datenbankberechtigungen"));
    textFilter->setText(tr_form("Filterung"));
    textFilter->setToolTip(tr_form("Verfahren zur Störungsfilterung"));
    xTempTable->setToolTip(tr_form("Verfahren zur Störungsfilterung<BR>Siehe Online-Hilfe"));
    xEinlesenVU->setText(tr_form("Einlesen Versorgungsstufen beim Verbinden mit DB"));
    xEinlesenVU->setToolTip(tr_form("Versorgungsstufen werden mit den Störungen eingelesen (am Anfang) bzw. erst "
                                    "dann, wenn die Störung als Maske oder für Auswertung verwendet wird"));
    xVirtuell_in_Real->setText(tr_form("virtuelle Netze als reale Netze einlesen"));
    xVirtuell_in_Real->setToolTip(tr_form("In diesem Fall werden die Mutternetze NICHT eingelesen"));
    folderButton->setText(tr_form("Dokumenten Ordner"));
    folderButton->setToolTip(QString());
    // Left empty because the label shows a path, not a fixed text; the explanation is in its
    // tooltip.
    folderLabel->setText(QString());
    folderLabel->setToolTip(tr_form("Ordner zur Ablage von Zusatzdokumenten"));
    tl_lock_netz->setText(tr_form("Gelockte Netze:"));
    // Only a placeholder that stands until a count is written into the label. The same holds for
    // the other labels with names in anz_lock_.
    anz_lock_netz->setText(tr_form("netze"));
    tl_lock_region->setText(tr_form("Gelockte Regionen:"));
    anz_lock_region->setText(tr_form("regionen"));
    tl_lock_standort->setText(tr_form("Gelockte Standorte:"));
    anz_lock_standort->setText(tr_form("standorte"));
    tl_lock_struktur->setText(tr_form("Gelockte Strukturd.:"));
    anz_lock_struktur->setText(tr_form("strukturen"));
    tl_lock_stoe->setText(tr_form("Gelockte Störungen:"));
    anz_lock_stoe->setText(tr_form("stoerungen"));
    push_unlock->setText(tr_form("Lockeinträge löschen"));
    push_unlock->setToolTip(tr_form("Löschen der Lockeinträge des Anwenders bei Netzen und Störungen, die infolge "
                                    "eines Programmabsturzes nicht mehr entfernt wurden."));
    tl_lock_schaeden->setText(tr_form("Gelockte Schäden:"));
    anz_lock_schaeden->setText(tr_form("schäden"));
    push_globallock->setText(tr_form("Global Lock entfernen"));
    push_globallock->setToolTip(
        tr_form("Löschen des globalen Locks, welcher infolge eines Programmabsturzes nicht mehr entfernt wurde."));
    anz_glob_lock->setText(tr_form("Achtung: Die Datenbank ist global gelockt. Störungsdaten können nicht "
                                   "modifiziert oder angelegt werden!"));
    importherstellerButton->setText(tr_form("Import Hersteller (Schadenerfassung)"));
    importherstellerButton->setToolTip(QString());
    AusfuehrenSQLButton->setText(tr_form("Ausführen SQL-Script"));
    AusfuehrenSQLButton->setToolTip(QString());
    zeige_sql->setText(tr_form("SQL für Tabellen"));
    zeige_sql->setToolTip(tr_form("SQL Befehle zum Anlegen der Orvesta Tabellen ausgeben"));
    clearTempButton->setText(tr_form("Hilfstabellen leeren"));
    clearTempButton->setToolTip(tr_form("Leeren der Hilfstabellen zur Störungsfilterung"));
    clearButton->setText(tr_form("Löschen"));
    // The condition is described here as text only. This form does not look at the program's
    // options, and enabling or disabling the button is left to its user.
    clearButton->setToolTip(tr_form("Löschen der Daten in Datenbank<BR>(Störungen, Netze, Netzrechte)<BR>Diese "
                                    "Funktion ist nur verfügbar, wenn<BR>das Programm mit der Option \"-service\" "
                                    "aufgerufen wurde."));
    push_delete->setText(tr_form("Tabellen neu aufbauen"));
    push_delete->setToolTip(tr_form(
        "Alle ORVESTA Datenbank Tabellen werden gelöscht und neu angelegt.<BR>Für diese Funktionen sind "
        "ausreichende Datenbankberechtigungen erforderlich !<BR>ACHTUNG alle Daten werden belöscht ! !<BR>Diese "
        "Funktion ist nur verfügbar, wenn<BR>1. Das Programm mit der Option \"-service\" aufgerufen wurde<BR>2. "
        "die Option \"automatische Tabellenprüfung\" aktiviert wurde."));
    copyButton->setText(tr_form("Datenbank kopieren"));
    copyButton->setToolTip(tr_form("Kopieren der Daten in eine andere Datenbank<BR>Diese Funktion ist nur "
                                   "verfügbar, wenn<BR>das Programm mit der Option \"-service\" aufgerufen wurde."));
    pruefButton->setText(tr_form("Update Störungsdaten"));
    pruefButton->setToolTip(tr_form("Prüfstatus aller Störungen aktualisieren<BR>Nach der Prüfung werden die "
                                    "Störungen in die Datenbank geschrieben.<BR>Diese Funktion ist nur verfügbar, "
                                    "wenn<BR>'admin' Rechte vorhanden sind."));
}
